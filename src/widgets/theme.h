#pragma once

#include <QColor>

class QPainter;
class QPen;
class QRect;
class QWidget;

/// The program's own look, the same on every desktop.
namespace sorandi::theme {

inline constexpr QColor brand{0x00, 0x6b, 0x6b};
inline constexpr QColor hint{0x5f, 0x6b, 0x6b};
inline constexpr QColor warning{0xb0, 0x1e, 0x1e};
/// The outline of a card.
inline constexpr QColor edge{0xcd, 0xd8, 0xd5};
/// Locked fields, buttons and every other row of a grid.
inline constexpr QColor tint{0xe8, 0xf3, 0xf0};

/// Sets the style, font and colours of the application.
void apply();

void setTextColour(QWidget& widget, QColor colour);
void setBackground(QWidget& widget, QColor colour);
/// Makes the widget's font bold and `scale` times as large.
void embolden(QWidget& widget, double scale = 1);

/// A box with round corners whose outline lies wholly inside `area`.
void drawBox(QPainter& painter, const QRect& area, int radius, const QPen& outline, QColor fill);

} // namespace sorandi::theme
