/*
 * Draws ruled tables, signatures and footers through the cursor of a Canvas. A RuledTable is begun
 * with begin() or head(), gets endRow() after each row, and ruleColumns() last, which joins the
 * top and last rule noted on the way.
 */
#include "printing/blocks.h"

namespace sorandi {

RuledTable::RuledTable(Canvas& canvas, double left, double right, std::vector<double> separators)
    : m_canvas(canvas), m_left(left), m_right(right), m_separators(std::move(separators))
{
}

void RuledTable::begin()
{
    m_top = m_canvas.y();
    m_canvas.horizontalRule(m_left, m_right, m_top);
    endRow(0.1, 0.1);
}

void RuledTable::head(const std::vector<std::vector<Cell>>& lines, double after)
{
    begin();
    for (const std::vector<Cell>& cells : lines)
        m_canvas.line(cells);
    // Two rules 0.01 apart look like one heavy rule.
    endRow(0.1, 0);
    endRow(0.01, after);
}

void RuledTable::endRow(double gap, double after)
{
    m_canvas.horizontalRule(m_left, m_right, m_canvas.y() + gap);
    // Canvas::endOf() puts the canvas back after a trial, but not this table. A rule noted on
    // trial would make the separators end at a row that may not be on the page.
    if (!m_canvas.onTrial())
        m_lastRule = m_canvas.y();
    m_canvas.down(after);
}

void RuledTable::ruleColumns()
{
    ruleColumns(m_separators);
}

void RuledTable::ruleColumns(const std::vector<double>& separators)
{
    m_canvas.separators(separators, m_top, m_lastRule);
}

void signatureBlock(Canvas& canvas, const Signature& signature)
{
    for (const QString& text : signature.heading)
        canvas.line(signature.x, text);
    canvas.newLine(signature.room);
    canvas.line(signature.x, signature.name);
    canvas.line(signature.x, "NIP. " + signature.NIP);
}

void signatureBlocks(Canvas& canvas, const std::vector<Signature>& signatures)
{
    const double top = canvas.y();
    double bottom = top;
    for (const Signature& signature : signatures) {
        canvas.setY(top);
        signatureBlock(canvas, signature);
        // Blocks that end at 12 and 10 leave the cursor at 12, whichever comes last.
        bottom = std::max(bottom, canvas.y());
    }
    canvas.setY(bottom);
}

void footer(Canvas& canvas, double x, double y, double size)
{
    // Only the font is put back; the cursor stays below the footer.
    const Font before = canvas.font();
    canvas.setFont({.size = size, .bold = true});
    canvas.setY(y);
    canvas.line(x, productLine);
    canvas.setFont(before);
}

void landscapeFooter(Canvas& canvas)
{
    footer(canvas, 13, landscapeFooterY, 10);
}

} // namespace sorandi
