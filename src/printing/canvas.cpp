/*
 * Collects texts, rules and pictures page by page into a Document, without printing anything
 * itself. Drawing goes through a cursor that put() moves along the line and newLine() moves down,
 * so the order of calls shapes the page. endOf() tries out a drawing to learn where it would end,
 * and finish() fits the texts and hands the document over, after which the canvas is spent.
 */
#include "printing/canvas.h"

#include "printing/fitting.h"

#include <algorithm>

namespace sorandi {

Canvas::Canvas(const QString& title, Orientation orientation) : m_document{title, orientation, {Page()}} {}

void Canvas::put(double x, const QString& text)
{
    // The pair goes first, so that a Windows line break becomes one blank and not two.
    QString oneLine = QString(text).replace("\r\n", " ");
    for (const char control : {'\r', '\n', '\t'})
        oneLine.replace(control, ' ');
    // Blank text moves the cursor too, though it is not stored.
    m_cursor.setX(x + textWidth(oneLine));
    if (!oneLine.trimmed().isEmpty())
        page().texts.push_back({x, y(), oneLine, m_font});
}

void Canvas::line(double x, const QString& text)
{
    put(x, text);
    newLine();
}

void Canvas::line(const std::vector<Cell>& cells)
{
    for (const Cell& cell : cells)
        put(cell.x, cell.text);
    newLine();
}

void Canvas::newLine(int count)
{
    moveTo(0, y() + count * lineHeight());
}

void Canvas::rule(double x1, double y1, double x2, double y2)
{
    page().rules.push_back({x1, y1, x2, y2});
    moveTo(x2, y2);
}

void Canvas::separators(const std::vector<double>& xs, double top, double bottom)
{
    for (const double x : xs)
        page().rules.push_back({x, top, x, bottom});
}

void Canvas::box(double x1, double y1, double x2, double y2)
{
    separators({x1, x2}, y1, y2);
    horizontalRule(x1, x2, y1);
    horizontalRule(x1, x2, y2);
}

void Canvas::picture(const QImage& image, double x, double y, double width, double height)
{
    if (!image.isNull())
        page().pictures.push_back({image, {x, y, width, height}});
}

void Canvas::newPage()
{
    m_document.pages.emplace_back();
    moveTo(0, 0);
}

// Breaks text into exactly `count` lines of at most `width` characters, unused ones empty. With
// width 10 and count 2, "satu dua tiga empat" gives "satu dua" and "tiga empat"; words beyond the
// last line are dropped. One overlong word leaves all lines empty and is noted in the document.
QStringList Canvas::PecahBaris(const QString& text, int width, int count)
{
    QStringList lines(count);
    const QStringList words = text.split(' ');
    const auto overlong = std::ranges::find_if(words, [&](const QString& word) { return word.size() > width; });
    if (overlong != words.end()) {
        m_document.overlongWords << *overlong;
        return lines;
    }

    int current = 0;
    for (auto word = words.begin(); word != words.end() && current < count; ++word) {
        const QString candidate = lines[current].isEmpty() ? *word : lines[current] + " " + *word;
        if (candidate.size() <= width)
            lines[current] = candidate;
        else if (++current < count)
            lines[current] = *word;
    }
    return lines;
}

// A word wider than the limit gets a line of its own, unbroken. Empty text gives one empty line.
QStringList Canvas::wrapToWidth(const QString& text, double centimetres) const
{
    QStringList lines;
    for (const QString& word : text.simplified().split(' ')) {
        if (!lines.isEmpty() && textWidth(lines.back() + " " + word) <= centimetres)
            lines.back() += " " + word;
        else
            lines << word;
    }
    return lines;
}

double Canvas::endOf(const std::function<void()>& draw)
{
    // The trial is drawn on a blank stand-in for the pages so far, which are put back afterwards.
    std::vector<Page> pages(m_document.pages.size());
    m_document.pages.swap(pages);
    // Copied while the blank pages are in place, which spares copying the drawn ones. It brings
    // back cursor, font, noted overlong words and the trial flag, so a trial within a trial leaves
    // the outer one on.
    Canvas before = *this;
    m_onTrial = true;
    draw();
    const double end = y();
    *this = std::move(before);
    m_document.pages.swap(pages);
    return end;
}

Document Canvas::finish()
{
    // Drops a last page that was begun but never drawn on.
    if (page().texts.empty() && page().rules.empty() && page().pictures.empty())
        m_document.pages.pop_back();
    for (Page& finished : m_document.pages)
        fitTexts(finished, m_document.sheet().width());
    return std::move(m_document);
}

} // namespace sorandi
