#pragma once

#include "printing/document.h"

#include <functional>
#include <initializer_list>

namespace sorandi {

/// A text with the x at which it starts.
struct Cell {
    double x = 0;
    QString text;
};

/// What a print function draws on: a cursor in centimetres that writes into a Document, page after page.
/// A text is put at the cursor's y and either leaves its line open or ends it.
class Canvas {
public:
    explicit Canvas(const QString& title, Orientation orientation = Orientation::Portrait);

    const Font& font() const { return m_font; }
    /// Sets everything at once: `setFont({.size = 11, .bold = true})` is Arial 11 bold, upright, not underlined.
    void setFont(const Font& font) { m_font = font; }
    void setFace(const QString& face) { m_font.face = face; }
    void setSize(double points) { m_font.size = points; }
    void setBold(bool bold) { m_font.bold = bold; }
    void setItalic(bool italic) { m_font.italic = italic; }
    void setUnderline(bool underline) { m_font.underline = underline; }
    double lineHeight() const { return sorandi::lineHeight(m_font); }
    double textWidth(const QString& text) const { return sorandi::textWidth(text, m_font); }

    double x() const { return m_cursor.x(); }
    double y() const { return m_cursor.y(); }
    void moveTo(double x, double y) { m_cursor = {x, y}; }
    void setY(double y) { m_cursor.setY(y); }
    void down(double distance) { m_cursor.ry() += distance; }

    /// Writes at x and leaves the line open. Line breaks and tabs inside a text print as blanks.
    void put(double x, const QString& text);
    /// Goes on where the last text ended.
    void append(const QString& text) { put(x(), text); }
    /// Writes at x and ends the line.
    void line(double x, const QString& text);
    /// Writes the cells side by side and ends the line.
    void line(const std::vector<Cell>& cells);
    /// Ends the open line, or leaves an empty one.
    void newLine(int count = 1);

    /// Like a pen, a rule leaves the cursor at its end point.
    void rule(double x1, double y1, double x2, double y2);
    void horizontalRule(double x1, double x2, double y) { rule(x1, y, x2, y); }
    /// The upright rules between a table's columns. They leave the cursor where it is.
    void separators(const std::vector<double>& xs, double top, double bottom);
    /// Leaves the cursor at the second corner.
    void box(double x1, double y1, double x2, double y2);

    /// Stretches the image over the frame; a null image draws nothing.
    void picture(const QImage& image, double x, double y, double width, double height);

    /// Puts the cursor at the corner of a new sheet; the font stays.
    void newPage();
    int pageNumber() const { return static_cast<int>(m_document.pages.size()); }

    /// Wraps a text at blanks into exactly `count` lines of at most `width` characters; surplus words are dropped.
    /// One word longer than `width` makes all lines empty, and is reported when the document is printed.
    QStringList PecahBaris(const QString& text, int width, int count);
    /// Wraps a text at blanks into as many lines of `centimetres` as it needs in the current font, at least one.
    /// Nothing is dropped: a word that is wider stands on a line of its own.
    QStringList wrapToWidth(const QString& text, double centimetres) const;

    /// The y at which `draw` would leave the cursor. Nothing stays drawn, so `draw` must change only this canvas.
    double endOf(const std::function<void()>& draw);
    /// Whether this is such a trial, of which nothing may be remembered.
    bool onTrial() const { return m_onTrial; }

    /// The canvas is spent afterwards. A last page that nothing was drawn on is left out.
    Document finish();

private:
    Page& page() { return m_document.pages.back(); }

    Document m_document;
    QPointF m_cursor;
    Font m_font;
    bool m_onTrial = false;
};

} // namespace sorandi
