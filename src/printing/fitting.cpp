#include "printing/fitting.h"

#include <algorithm>
#include <cmath>

namespace sorandi {
namespace {

/// Narrower letters cannot be read. A text that needs more is a fault of the layout, and is left to be seen as one.
constexpr double narrowest = 0.4;
/// How far a text keeps from the right edge of the sheet, and a page's lowest line from its foot.
constexpr double rightMargin = 0.3;
/// Below this, a text already keeps its distance.
constexpr double tolerance = 0.0005;

/// Printers differ in which way they turn a landscape page, so either of two opposite edges may be the wider one.
QRectF printableArea(const QMarginsF& unprintable, const Document& document)
{
    const QRectF sheet({0, 0}, document.sheet());
    if (document.orientation == Orientation::Portrait)
        return sheet.marginsRemoved(unprintable);
    const double sides = std::max(unprintable.top(), unprintable.bottom());
    const double topAndBottom = std::max(unprintable.left(), unprintable.right());
    return sheet.marginsRemoved({sides, topAndBottom, sides, topAndBottom});
}

bool textsLieInside(const QRectF& area, const Page& page)
{
    return std::ranges::all_of(page.texts, [&](const Text& text) {
        QRectF letters = text.ink();
        letters.setBottom(text.y + lineHeight(text.font)); // With the tails of "g" and "y".
        return area.contains(letters);
    });
}

void shrink(Page& page, double scale, QPointF corner)
{
    const auto place = [&](double& x, double& y) {
        x = corner.x() + x * scale;
        y = corner.y() + y * scale;
    };
    for (Text& text : page.texts) {
        place(text.x, text.y);
        text.font.size *= scale;
    }
    for (Rule& rule : page.rules) {
        place(rule.x1, rule.y1);
        place(rule.x2, rule.y2);
    }
    for (Picture& picture : page.pictures)
        picture.frame = {corner + picture.frame.topLeft() * scale, picture.frame.size() * scale};
}

} // namespace

void fitTexts(Page& page, double sheetWidth)
{
    const std::vector<std::vector<Obstacle>> ahead = obstaclesAhead(page);
    for (std::size_t index = 0; index < page.texts.size(); ++index) {
        Text& text = page.texts[index];
        const double end = text.ink().right();
        const auto squeezeTo = [&](double limit) { return (limit - text.x) / (end - text.x); };

        if (const double squeeze = squeezeTo(sheetWidth - rightMargin); squeeze > 0 && squeeze < 1)
            text.squeeze = squeeze;
        // With less than a blank between them, two texts read as one.
        const double blank = std::max(textWidth(" ", text.font), clearance);
        for (const Obstacle& obstacle : ahead[index]) {
            const double limit = obstacle.left - (obstacle.kind == Obstacle::Kind::Text ? blank : clearance);
            if (limit < end - tolerance && squeezeTo(limit) >= narrowest)
                text.squeeze = std::min(text.squeeze, squeezeTo(limit));
        }
    }
}

Document narrowedTo(double rightEdge, Document document)
{
    for (Page& page : document.pages)
        for (Text& text : page.texts)
            if (const double end = text.ink().right(); text.x < rightEdge && end > rightEdge)
                text.squeeze *= (rightEdge - text.x) / (end - text.x);
    return document;
}

Document keptOnSheet(Document document)
{
    const QSizeF sheet = document.sheet();
    const double foot = sheet.height() - rightMargin;
    for (Page& page : document.pages) {
        double lowest = 0;
        for (const Text& text : page.texts)
            lowest = std::max(lowest, text.y + lineHeight(text.font));
        if (lowest > foot) {
            const double scale = foot / lowest;
            shrink(page, scale, {sheet.width() / 2 * (1 - scale), 0});
        }
    }
    return document;
}

Document shrunkInside(const QMarginsF& unprintable, Document document)
{
    const QRectF area = printableArea(unprintable, document);
    if (std::ranges::all_of(document.pages, [&](const Page& page) { return textsLieInside(area, page); }))
        return document;
    const QSizeF sheet = document.sheet();
    const double scale = std::min(area.width() / sheet.width(), area.height() / sheet.height());
    const QPointF corner = area.center() - QPointF(sheet.width(), sheet.height()) * scale / 2;
    for (Page& page : document.pages)
        shrink(page, scale, corner);
    return document;
}

} // namespace sorandi
