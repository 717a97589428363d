#include "printing/document.h"

namespace sorandi {
namespace {

QString describe(const Text& text, int pageNumber)
{
    return QString("page %1 (%2, %3) ").arg(pageNumber).arg(text.x).arg(text.y) + '"' + text.text + '"';
}

/// The same text in the same font and place prints as one, however often it is drawn.
bool isRepeated(const Text& text, const Text& earlier)
{
    return text.text == earlier.text && text.x == earlier.x && text.y == earlier.y && text.font == earlier.font &&
           text.squeeze == earlier.squeeze;
}

} // namespace

QRectF Text::ink() const
{
    const QString letters = text.trimmed();
    const double indent = textWidth(text.left(text.indexOf(letters)), font);
    // From the top of the capitals to the baseline.
    const double size = font.size * centimetresPerPoint;
    return {x + indent * squeeze, y + 0.2 * size, textWidth(letters, font) * squeeze, 0.7 * size};
}

QStringList Document::textsOffSheet() const
{
    const QRectF paper({0, 0}, sheet());
    QStringList found;
    for (int number = 1; const Page& page : pages) {
        for (const Text& text : page.texts)
            if (!paper.contains(text.ink()))
                found << describe(text, number);
        ++number;
    }
    return found;
}

QStringList Document::overprintedTexts() const
{
    constexpr double tolerance = 0.01;
    QStringList found;
    for (int number = 1; const Page& page : pages) {
        std::vector<QRectF> inks;
        for (const Text& text : page.texts) {
            const QRectF ink = text.ink().adjusted(tolerance, tolerance, -tolerance, -tolerance);
            for (std::size_t earlier = 0; earlier < inks.size(); ++earlier)
                if (inks[earlier].intersects(ink) && !isRepeated(text, page.texts[earlier]))
                    found << describe(text, number) + " over " + describe(page.texts[earlier], number);
            inks.push_back(ink);
        }
        ++number;
    }
    return found;
}

} // namespace sorandi
