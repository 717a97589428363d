/*
 * Measures where the letters of a page's texts lie, and reports texts that leave the sheet, cover
 * each other or stand too close to what follows them. The checks rest on the ink box, which leaves
 * out the blanks around a text. To find what lies ahead, horizontal rules are first joined into
 * stretches, then these, the upright rules and the other texts are held against that box. Fitting
 * and the crowding check both take their obstacles from here, so a change in what counts as one
 * moves both. The document itself is only read.
 */
#include "printing/document.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace sorandi {
namespace {

/// A text that goes on where the one before it ended touches that one, and is no obstacle to it.
constexpr double touching = 0.005;
/// Rules and texts placed by arithmetic on centimetres miss each other by less than this.
constexpr double rounding = 1e-6;

/// Where the sheet's horizontal rules stand, those of one height that meet or overlap taken together.
struct Stretch {
    double y;
    double left;
    double right;
};

// Rules at y 3 from 1 to 5 and from 5 to 9 become one stretch from 1 to 9. Without this, a row
// whose rules are drawn cell by cell would end at its first column.
std::vector<Stretch> horizontalStretches(const Page& page)
{
    std::vector<Stretch> pieces;
    for (const Rule& rule : page.rules)
        if (rule.y1 == rule.y2 && rule.x1 != rule.x2)
            pieces.push_back({rule.y1, std::min(rule.x1, rule.x2), std::max(rule.x1, rule.x2)});
    // The merge below compares a piece with the last stretch alone, so pieces of one height must
    // follow each other from left to right.
    std::ranges::sort(pieces, {}, [](const Stretch& piece) { return std::pair(piece.y, piece.left); });
    std::vector<Stretch> stretches;
    for (const Stretch& piece : pieces) {
        if (!stretches.empty() && std::abs(stretches.back().y - piece.y) < rounding &&
            piece.left <= stretches.back().right + rounding)
            stretches.back().right = std::max(stretches.back().right, piece.right);
        else
            stretches.push_back(piece);
    }
    return stretches;
}

/// Where the rules above and below a text end, when it stands between two that reach under its beginning.
std::optional<double> rowEnd(const QRectF& ink, const std::vector<Stretch>& stretches)
{
    const Stretch* above = nullptr;
    const Stretch* below = nullptr;
    for (const Stretch& stretch : stretches) {
        // A stretch counts only if it covers the text's left end. The slack admits a rule that
        // begins where the text does, but for rounding.
        if (stretch.left > ink.left() + rounding || stretch.right < ink.left())
            continue;
        if (stretch.y <= ink.top() && (!above || stretch.y > above->y))
            above = &stretch;
        if (stretch.y >= ink.bottom() && (!below || stretch.y < below->y))
            below = &stretch;
    }
    if (!above || !below)
        return std::nullopt;
    // The shorter one decides: with the rule above ending at 19 and the one below at 12, the row
    // ends at 12.
    return std::min(above->right, below->right);
}

// The text is joined on after the arg() calls, so a "%1" inside it is not taken for a placeholder.
QString describe(const Text& text, int pageNumber)
{
    return QString("page %1 (%2, %3) ").arg(pageNumber).arg(text.x).arg(text.y) + '"' + text.text + '"';
}

/// The same text in the same font and place prints as one, however often it is drawn.
bool isRepeated(const Text& text, const Text& earlier)
{
    // Compared exactly: a copy shifted slightly, or drawn in bold over the plain one, is not a
    // repeat.
    return text.text == earlier.text && text.x == earlier.x && text.y == earlier.y && text.font == earlier.font &&
           text.squeeze == earlier.squeeze;
}

QString describe(const Obstacle& obstacle, const Page& page, int pageNumber)
{
    switch (obstacle.kind) {
    case Obstacle::Kind::Text:
        return describe(page.texts[obstacle.text], pageNumber);
    case Obstacle::Kind::Rule:
        return QString("the rule at %1").arg(obstacle.left);
    case Obstacle::Kind::RowEnd:
        return QString("the end of its row at %1").arg(obstacle.left);
    }
    return {};
}

} // namespace

std::vector<std::vector<Obstacle>> obstaclesAhead(const Page& page)
{
    std::vector<QRectF> inks;
    std::vector<double> ends;
    inks.reserve(page.texts.size());
    ends.reserve(page.texts.size());
    for (const Text& text : page.texts) {
        inks.push_back(text.ink());
        // Unlike the ink, this end includes trailing blanks, since that is where an appended text
        // starts.
        ends.push_back(text.x + textWidth(text.text, text.font) * text.squeeze);
    }
    const std::vector<Stretch> stretches = horizontalStretches(page);

    std::vector<std::vector<Obstacle>> ahead(page.texts.size());
    for (std::size_t index = 0; index < page.texts.size(); ++index) {
        const QRectF& ink = inks[index];
        const double middle = ink.center().y();
        // The middle of the letters must lie between top and bottom, so a neighbour that merely
        // grazes them from another line is no obstacle. One that starts at the same x is not ahead
        // either.
        const auto onTheLine = [&](double top, double bottom, double left) {
            return top < middle && middle < bottom && left > ink.left();
        };
        for (std::size_t other = 0; other < page.texts.size(); ++other) {
            const QRectF& next = inks[other];
            const bool goesOn = std::abs(page.texts[other].x - ends[index]) < touching ||
                                std::abs(next.left() - ink.right()) < touching;
            if (other != index && !goesOn && onTheLine(next.top(), next.bottom(), next.left()))
                ahead[index].push_back({Obstacle::Kind::Text, next.left(), other});
        }
        for (const Rule& rule : page.rules)
            if (rule.x1 == rule.x2 && onTheLine(std::min(rule.y1, rule.y2), std::max(rule.y1, rule.y2), rule.x1))
                ahead[index].push_back({Obstacle::Kind::Rule, rule.x1});
        if (const auto end = rowEnd(ink, stretches))
            ahead[index].push_back({Obstacle::Kind::RowEnd, *end});
    }
    return ahead;
}

QRectF Text::ink() const
{
    const QString letters = text.trimmed();
    const double indent = textWidth(text.left(text.indexOf(letters)), font);
    // From the top of the capitals to the baseline.
    const double size = font.size * centimetresPerPoint;
    // At 10 points the size is 0.353 cm, so the ink runs from 0.071 to 0.318 below y. Leading
    // blanks are squeezed along with the letters, hence the factor on the indent.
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
            // Each box gives up 0.01 on every side, so boxes that overlap by less than 0.02 in
            // either direction are not reported.
            const QRectF ink = text.ink().adjusted(tolerance, tolerance, -tolerance, -tolerance);
            for (std::size_t earlier = 0; earlier < inks.size(); ++earlier)
                if (inks[earlier].intersects(ink) && !isRepeated(text, page.texts[earlier]))
                    found << describe(text, number) + " over " + describe(page.texts[earlier], number);
            // Added after the comparison, so a text never meets itself and each pair is reported
            // once, the later text first.
            inks.push_back(ink);
        }
        ++number;
    }
    return found;
}

QStringList Document::crowdedTexts() const
{
    // Wider than the 0.0005 that fitTexts lets pass. Before a rule at 8 a text should end by 7.9;
    // one ending at 7.9005 is left alone there and not reported here.
    constexpr double tolerance = 0.001;
    QStringList found;
    for (int number = 1; const Page& page : pages) {
        const std::vector<std::vector<Obstacle>> ahead = obstaclesAhead(page);
        for (std::size_t index = 0; index < page.texts.size(); ++index) {
            const double end = page.texts[index].ink().right();
            for (const Obstacle& obstacle : ahead[index])
                if (end > obstacle.left - clearance + tolerance)
                    found << describe(page.texts[index], number) + " within a millimetre of " +
                                 describe(obstacle, page, number);
        }
        ++number;
    }
    return found;
}

} // namespace sorandi
