#pragma once

#include "printing/canvas.h"

// The pieces that many documents share.

namespace sorandi {

/// The product family's line.
inline const QString productLine = "Velkira (VKQ)";

/// The school's name as it heads a list: Arial Black 12, underlined.
inline const Font schoolNameFont{.face = "Arial Black", .size = 12, .underline = true};

/// A table ruled in the house style: a double rule, the column heads, a heavy rule, then a rule under each row.
/// It remembers where it stands on the page, so that its columns can be ruled off when the page is done.
class RuledTable {
public:
    RuledTable(Canvas& canvas, double left, double right, std::vector<double> separators = {});

    /// Draws only the double rule, for a table with heads of its own making.
    void begin();
    /// Draws the head at the cursor in the current font, one line of cells for each entry of `lines`.
    /// The first row begins `after` below the heavy rule.
    void head(const std::vector<std::vector<Cell>>& lines, double after = 0.2);
    /// Rules off the row just written, `gap` below the cursor, and leaves the cursor `after` below that rule.
    void endRow(double gap, double after = 0.1);
    /// Draws the separators from the top of the head down to the last rule.
    void ruleColumns();
    /// The same with other separators, as a page of a list may have.
    void ruleColumns(const std::vector<double>& separators);

private:
    Canvas& m_canvas;
    double m_left;
    double m_right;
    std::vector<double> m_separators;
    double m_top = 0;
    double m_lastRule = 0;
};

/// Who signs, and the lines that stand above the signature ("Mengetahui,", "Kepala Sekolah,").
struct Signature {
    double x = 0;
    QStringList heading;
    QString name;
    QString NIP;
    /// Empty lines left for the pen.
    int room = 2;
};

/// The heading, room to sign, the name and "NIP. " with the number, in the current font from the cursor down.
void signatureBlock(Canvas& canvas, const Signature& signature);

/// Several blocks side by side, all beginning at the cursor, which is left under the longest.
void signatureBlocks(Canvas& canvas, const std::vector<Signature>& signatures);

/// The product line in bold Arial at the foot of a page. The font stays as it was.
void footer(Canvas& canvas, double x = 8, double y = 28, double size = 8);

/// The footer of the lists that lie across the sheet.
void landscapeFooter(Canvas& canvas);
/// Where it stands; rows and signatures must end above.
inline constexpr double landscapeFooterY = 20;

} // namespace sorandi
