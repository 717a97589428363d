#include "widgets/flat_style.h"

#include "widgets/theme.h"

#include <QPainter>
#include <QPushButton>
#include <QStyleOption>

namespace sorandi {
namespace {

constexpr int cornerRadius = 3;
constexpr QColor buttonEdge{0x9d, 0xb3, 0xb0};
constexpr QColor buttonHovered{0xd9, 0xea, 0xe7};
constexpr QColor buttonPressed{0xbf, 0xdb, 0xd6};
constexpr QColor columnTitles{0xd9, 0xe6, 0xe3};
constexpr QColor gridLine{0xdd, 0xe4, 0xe2};

void drawFocusRing(const QStyleOption& option, QPainter& painter)
{
    if (option.state & QStyle::State_HasFocus)
        theme::drawBox(painter, option.rect, cornerRadius, QPen(theme::brand, 2), Qt::transparent);
}

void drawButton(const QStyleOption& option, QPainter& painter)
{
    if (!(option.state & QStyle::State_Enabled))
        return theme::drawBox(painter, option.rect, cornerRadius, theme::edge, Qt::transparent);
    const auto* button = qstyleoption_cast<const QStyleOptionButton*>(&option);
    const bool isDefault = button && (button->features & QStyleOptionButton::DefaultButton);
    QColor face = theme::tint;
    if (option.state & (QStyle::State_Sunken | QStyle::State_On))
        face = buttonPressed;
    else if (option.state & (QStyle::State_MouseOver | QStyle::State_HasFocus))
        face = buttonHovered;
    theme::drawBox(painter, option.rect, cornerRadius, isDefault ? theme::brand : buttonEdge, face);
    drawFocusRing(option, painter);
}

void drawTab(const QStyleOptionTab& tab, QPainter& painter)
{
    const bool isCurrent = tab.state & QStyle::State_Selected;
    const QRect shape = tab.rect.adjusted(0, 0, -4, 0);
    theme::drawBox(painter, shape, cornerRadius, isCurrent ? theme::brand : theme::edge,
                   isCurrent ? theme::brand : Qt::white);
    if (tab.state & QStyle::State_HasFocus)
        theme::drawBox(painter, shape.adjusted(2, 2, -2, -2), cornerRadius, QColor(Qt::white), Qt::transparent);
    painter.save();
    painter.setPen(isCurrent ? Qt::white : tab.palette.color(QPalette::WindowText));
    painter.drawText(shape, Qt::AlignCenter | Qt::TextShowMnemonic, tab.text);
    painter.restore();
}

void drawColumnTitle(const QRect& cell, QPainter& painter)
{
    painter.fillRect(cell, theme::edge);
    painter.fillRect(cell.adjusted(0, 0, -1, -1), columnTitles);
}

} // namespace

FlatStyle::FlatStyle() : QProxyStyle("Fusion") {}

void FlatStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                              const QWidget* widget) const
{
    // A tab's page lies on the window's own surface, so that its cards line up with those of any other window.
    if (element == PE_FrameTabWidget)
        return;
    // A button shows its focus by its ring alone.
    if (element == PE_FrameFocusRect && qobject_cast<const QPushButton*>(widget))
        return;
    QProxyStyle::drawPrimitive(element, option, painter, widget);
    if (element == PE_FrameLineEdit || element == PE_Frame)
        drawFocusRing(*option, *painter);
}

void FlatStyle::drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                            const QWidget* widget) const
{
    const auto* tab = qstyleoption_cast<const QStyleOptionTab*>(option);
    if (element == CE_PushButtonBevel)
        drawButton(*option, *painter);
    else if (element == CE_TabBarTab && tab)
        drawTab(*tab, *painter);
    else if (element == CE_HeaderSection)
        drawColumnTitle(option->rect, *painter);
    else
        QProxyStyle::drawControl(element, option, painter, widget);
}

void FlatStyle::drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
                                   const QWidget* widget) const
{
    QProxyStyle::drawComplexControl(control, option, painter, widget);
    if (control == CC_ComboBox || control == CC_SpinBox)
        drawFocusRing(*option, *painter);
}

QRect FlatStyle::subElementRect(SubElement element, const QStyleOption* option, const QWidget* widget) const
{
    if (element == SE_TabWidgetTabContents)
        return QProxyStyle::subElementRect(SE_TabWidgetTabPane, option, widget).adjusted(0, 10, 0, 0);
    return QProxyStyle::subElementRect(element, option, widget);
}

QSize FlatStyle::sizeFromContents(ContentsType type, const QStyleOption* option, const QSize& contents,
                                  const QWidget* widget) const
{
    const QSize size = QProxyStyle::sizeFromContents(type, option, contents, widget);
    return type == CT_TabBarTab ? size + QSize(12, 0) : size;
}

int FlatStyle::styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                         QStyleHintReturn* returned) const
{
    switch (hint) {
    case SH_LineEdit_PasswordCharacter:
        return '*';
    case SH_Table_GridLineColor:
        return static_cast<int>(gridLine.rgba());
    case SH_EtchDisabledText:
        return false;
    default:
        return QProxyStyle::styleHint(hint, option, widget, returned);
    }
}

} // namespace sorandi
