#pragma once

#include <QColor>

class QWidget;

/// The program's own look, the same on every desktop.
namespace sorandi::theme {

inline constexpr QColor brand{0x00, 0x6b, 0x6b};
inline constexpr QColor hint{0x5f, 0x6b, 0x6b};
inline constexpr QColor warning{0xb0, 0x1e, 0x1e};

/// Sets the style, font and colours of the application.
void apply();

void setTextColour(QWidget& widget, QColor colour);
void setBackground(QWidget& widget, QColor colour);
/// Makes the widget's font bold and `scale` times as large.
void embolden(QWidget& widget, double scale = 1);

} // namespace sorandi::theme
