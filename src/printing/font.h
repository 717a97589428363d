#pragma once

#include <QString>

class QFont;

namespace sorandi {

/// A typeface as documents name it; its size is in points.
struct Font {
    QString face = "Arial";
    double size = 10;
    bool bold = false;
    bool italic = false;
    bool underline = false;

    bool operator==(const Font&) const = default;
};

constexpr double centimetresPerPoint = 2.54 / 72;

/// In centimetres: 1.15 times the size, whichever face the computer has, so that pages break alike everywhere.
inline double lineHeight(const Font& font)
{
    return 1.15 * font.size * centimetresPerPoint;
}

/// In centimetres.
double textWidth(const QString& text, const Font& font);

/// The installed face that stands for `font`, without a size.
QFont installedFont(const Font& font);

} // namespace sorandi
