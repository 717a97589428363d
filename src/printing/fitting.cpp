#include "printing/fitting.h"

#include <algorithm>

namespace sorandi {
namespace {

/// Narrower letters cannot be read. A text that needs more is a fault of the layout, and is left to be seen as one.
constexpr double narrowest = 0.4;
constexpr double gap = 0.05;
constexpr double rightMargin = 0.3;
/// A text that goes on where the one before it ended touches that one, and is no obstacle to it.
constexpr double touching = 0.005;

/// Where the texts and upright rules of a page stand.
std::vector<QRectF> obstaclesOf(const Page& page)
{
    std::vector<QRectF> obstacles;
    obstacles.reserve(page.texts.size());
    for (const Text& text : page.texts)
        obstacles.push_back(text.ink());
    for (const Rule& rule : page.rules)
        if (rule.x1 == rule.x2)
            obstacles.push_back(QRectF(QPointF(rule.x1, rule.y1), QPointF(rule.x2, rule.y2)).normalized());
    return obstacles;
}

} // namespace

void fitTexts(Page& page, double sheetWidth)
{
    const std::vector<QRectF> obstacles = obstaclesOf(page);
    for (std::size_t index = 0; index < page.texts.size(); ++index) {
        Text& text = page.texts[index];
        const QRectF& ink = obstacles[index];
        const double middle = ink.center().y();
        const auto squeezeTo = [&](double limit) { return (limit - text.x) / (ink.right() - text.x); };

        if (const double squeeze = squeezeTo(sheetWidth - rightMargin); squeeze > 0 && squeeze < 1)
            text.squeeze = squeeze;
        for (const QRectF& other : obstacles) {
            const bool inTheWay = other.top() < middle && middle < other.bottom() && other.left() > ink.left() &&
                                  other.left() < ink.right() - touching;
            if (inTheWay && squeezeTo(other.left() - gap) >= narrowest)
                text.squeeze = std::min(text.squeeze, squeezeTo(other.left() - gap));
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

} // namespace sorandi
