/*
 * Applies the application-wide style, font and palette, and offers helpers that restyle a single
 * widget or paint a box. The widget helpers copy the present palette or font, change one aspect
 * and set it again, so the other settings stay.
 */
#include "widgets/theme.h"

#include "widgets/flat_style.h"

#include <QApplication>
#include <QPainter>
#include <QWidget>

namespace sorandi::theme {

void apply()
{
    // QApplication takes ownership of the style.
    QApplication::setStyle(new FlatStyle);
    QApplication::setFont(QFont("Liberation Sans", 10));

    const QColor surface(0xee, 0xf2, 0xf1);
    // This constructor derives the remaining roles from the two colours; the lines below then
    // replace some of them.
    QPalette palette(surface, surface);
    palette.setColor(QPalette::Base, Qt::white);
    palette.setColor(QPalette::AlternateBase, tint);
    palette.setColor(QPalette::Highlight, brand);
    palette.setColor(QPalette::HighlightedText, Qt::white);
    palette.setColor(QPalette::Disabled, QPalette::Base, QColor(0xf0, 0xf0, 0xf0));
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
    // Without this a child widget would not paint its Window colour.
    widget.setAutoFillBackground(true);
}

void embolden(QWidget& widget, double scale)
{
    QFont font = widget.font();
    font.setBold(true);
    // Repeated calls multiply: 10 points at 1.5 become 15, then 22.5.
    font.setPointSizeF(font.pointSizeF() * scale);
    widget.setFont(font);
}

void drawBox(QPainter& painter, const QRect& area, int radius, const QPen& outline, QColor fill)
{
    // A pen straddles its path, so a width of 2 needs an inset of 1.
    const double inset = outline.widthF() / 2;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(outline);
    painter.setBrush(fill);
    painter.drawRoundedRect(QRectF(area).adjusted(inset, inset, -inset, -inset), radius, radius);
    painter.restore();
}

} // namespace sorandi::theme
