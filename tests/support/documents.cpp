/*
 * Turns the positioned texts of a printed page into lines a test can compare. Both linesOf()
 * functions do the reading; lineWith() and linesFrom() search their result, while findText() looks
 * at the raw texts.
 */
#include "support/documents.h"

#include "platform/failure.h"

namespace sorandi::test {

QStringList linesOf(const Page& page)
{
    constexpr double sameLine = 0.12;
    std::vector<Text> texts = page.texts;
    std::ranges::stable_sort(texts, {}, &Text::y);

    QStringList lines;
    for (auto first = texts.begin(); first != texts.end();) {
        // The band is measured from the topmost text of the line, not from the previous one. With
        // texts at 1.00, 1.10 and 1.15, the first two share a line and 1.15 starts the next, as it
        // exceeds 1.12.
        const auto end =
            std::find_if(first, texts.end(), [&](const Text& text) { return text.y > first->y + sameLine; });
        std::ranges::stable_sort(first, end, {}, &Text::x);
        QStringList cells;
        for (; first != end; ++first)
            cells << first->text.trimmed();
        lines << cells.join('|');
    }
    return lines;
}

QStringList linesOf(const Document& document)
{
    QStringList lines;
    for (const Page& page : document.pages)
        lines << linesOf(page);
    return lines;
}

QString lineWith(const Document& document, const QString& text)
{
    return linesOf(document).filter(text).value(0);
}

Text findText(const Page& page, const QString& text)
{
    const auto found = std::ranges::find(page.texts, text, &Text::text);
    if (found == page.texts.end())
        throw Failure("the page does not say \"" + text + "\"");
    return *found;
}

QStringList linesFrom(const Document& document, const QString& text, int count)
{
    const QStringList lines = linesOf(document);
    const qsizetype first = lines.indexOf(lineWith(document, text));
    return first < 0 ? QStringList() : lines.mid(first, count);
}

} // namespace sorandi::test
