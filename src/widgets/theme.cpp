#include "widgets/theme.h"

#include <QApplication>
#include <QWidget>

namespace sorandi::theme {

void apply()
{
    QApplication::setStyle("Fusion");
    QApplication::setFont(QFont("Liberation Sans", 10));

    const QColor surface(0xf2, 0xf5, 0xf4);
    QPalette palette(surface, surface);
    palette.setColor(QPalette::Base, Qt::white);
    palette.setColor(QPalette::AlternateBase, QColor(0xe9, 0xf0, 0xee));
    palette.setColor(QPalette::Highlight, brand);
    palette.setColor(QPalette::HighlightedText, Qt::white);
    palette.setColor(QPalette::Disabled, QPalette::Base, surface);
    palette.setColor(QPalette::Disabled, QPalette::Text, hint);
    palette.setColor(QPalette::Disabled, QPalette::ButtonText, QColor(0x9a, 0xa3, 0xa3));
    QApplication::setPalette(palette);
}

void setTextColour(QWidget& widget, QColor colour)
{
    QPalette palette = widget.palette();
    palette.setColor(QPalette::WindowText, colour);
    widget.setPalette(palette);
}

void setBackground(QWidget& widget, QColor colour)
{
    QPalette palette = widget.palette();
    palette.setColor(QPalette::Window, colour);
    widget.setPalette(palette);
    widget.setAutoFillBackground(true);
}

void embolden(QWidget& widget, double scale)
{
    QFont font = widget.font();
    font.setBold(true);
    font.setPointSizeF(font.pointSizeF() * scale);
    widget.setFont(font);
}

} // namespace sorandi::theme
