#pragma once

#include "printing/font.h"

#include <QImage>
#include <QRectF>
#include <QStringList>

#include <vector>

// All positions and lengths are centimetres from the top left corner of an A4 sheet.

namespace sorandi {

enum class Orientation { Portrait, Landscape };

/// One run of text; `y` is the top of its line.
struct Text {
    double x = 0;
    double y = 0;
    QString text;
    Font font;
    /// Below 1 where the letters were narrowed to keep the text in its column.
    double squeeze = 1;

    /// The part of the sheet that the letters cover, without the blanks around them.
    QRectF ink() const;
};

struct Rule {
    double x1 = 0;
    double y1 = 0;
    double x2 = 0;
    double y2 = 0;
    double thickness = 0.015;
};

struct Picture {
    QImage image;
    QRectF frame;
};

struct Page {
    std::vector<Text> texts;
    std::vector<Rule> rules;
    std::vector<Picture> pictures;
};

/// The least room that a text's letters leave before what follows them on their line: a millimetre, which the eye
/// needs to see where one text ends and a column begins.
inline constexpr double clearance = 0.1;

/// Something that a text meets to its right on its line.
struct Obstacle {
    enum class Kind {
        Text,   ///< Another text, unless it goes on where this one ends.
        Rule,   ///< An upright rule.
        RowEnd, ///< The end of the rules above and below, between which the text stands as in a table's row.
    };
    Kind kind;
    /// Where it begins.
    double left;
    /// Of the page's texts, for a text.
    std::size_t text = 0;
};

/// For each text of the page, what lies ahead of it on its line, in no order.
std::vector<std::vector<Obstacle>> obstaclesAhead(const Page& page);

/// A finished print-out as plain data: tests read it, and one output step sends it to a printer or a PDF.
struct Document {
    /// Names the print job and the PDF file.
    QString title;
    Orientation orientation = Orientation::Portrait;
    std::vector<Page> pages;
    /// Words that were too long to wrap. Their texts are missing from the pages, so the user is told of each.
    QStringList overlongWords;

    QSizeF sheet() const { return orientation == Orientation::Portrait ? QSizeF(21, 29.7) : QSizeF(29.7, 21); }

    /// Rules may run past the edge of the sheet; texts may not.
    QStringList textsOffSheet() const;
    /// Pairs of texts that are printed over each other. A text drawn again in its own place is no such pair.
    QStringList overprintedTexts() const;
    /// Texts that end within the clearance of what lies ahead of them.
    QStringList crowdedTexts() const;
};

} // namespace sorandi
