/*
 * Lays out the three pages of the card on a Canvas from top to bottom. Each page begins with
 * olderIdentityBlock, draws its tables row by row, closes with olderSignatures and is then
 * narrowed and kept on its sheet. Upright rules are drawn last, from the remembered top of a table
 * to the cursor, because the height is known only after the last row. Font and cursor live in the
 * Canvas and carry over from one helper to the next, so the order of calls decides size, weight
 * and position.
 */
#include "editions/reportcard/older_card_print.h"

#include "domain/dates.h"
#include "printing/canvas.h"
#include "printing/fitting.h"

namespace sorandi::editions {
namespace {

// The edges of the tables in centimetres. The texts of the rows have x positions of their own, so
// moving an edge does not move them.
constexpr double left = 1.75;
constexpr double right = 19.75;
/// The card prints its texts on one line as stored: one that would run on past the right edge of its table, as a long
/// comment or school name may, is narrowed to end clear of that edge.
constexpr double runOnClearance = 0.15;

/// Where the upright rules of the table of marks begin.
struct HeadRules {
    double top = 0;
    // The rules between the three groups of marks start here and not at the top, or they would cut
    // through the title that spans all three.
    double underMarksTitle = 0;
};

/// A label of the identity block with its colon and value; the right-hand column sets its colon further off.
void particular(Canvas& page, double x, double colonX, const QString& label, const QString& value)
{
    // `put` leaves the line open, which lets two particulars share it; the caller ends it with
    // newLine.
    page.put(x, label);
    page.put(colonX, ":");
    page.put(colonX + 0.25, value);
}

// Each text carries its own size, as one line of the head mixes 9 and 11 point.
struct HeadCell {
    double x;
    double size;
    QString text;
};

/// One line of the table's head, as tall as its last text.
void headLine(Canvas& page, std::initializer_list<HeadCell> cells)
{
    for (const HeadCell& cell : cells) {
        page.setSize(cell.size);
        page.put(cell.x, cell.text);
    }
    page.newLine();
}

HeadRules tableHead(Canvas& page, CardEdition edition)
{
    // The table starts 0.4 below the identity block. The two rules lie 0.1 apart and the text
    // begins at the lower one.
    HeadRules rules{.top = page.y() + 0.4};
    page.horizontalRule(left, right, rules.top);
    page.horizontalRule(left, right, rules.top + 0.1);
    page.setY(rules.top + 0.1);
    headLine(page, {{6.25, 9, "Standar"}});
    headLine(page, {{2, 11, "No."}, {2.75, 11, "Mata Pelajaran"}, {6.25, 9, "Ketuntasan"},
                    {11, 11, "NILAI HASIL BELAJAR"}});

    rules.underMarksTitle = page.y();
    // Starts at 8.25, right of the target column, so that the heading of that column can run on
    // over several lines without being crossed.
    page.horizontalRule(8.25, right, rules.underMarksTitle);
    // The older head needs one line here and a small gap, the alumni head two lines. Both end at
    // the same rule below, which is placed by the cursor and so follows either height.
    if (edition == CardEdition::Older) {
        headLine(page,
                 {{6.25, 9, "Minimal"}, {8.5, 11, "Kognitif"}, {13.35, 11, "Psikomotorik"}, {18.1, 11, "Afektif"}});
        page.down(0.1);
    } else {
        headLine(page, {{6.25, 9, "Belajar"}, {8.5, 11, "Pengetahuan dan"}, {13.35, 11, "Praktek"}, {18.1, 11, "Sikap/"}});
        headLine(page, {{6.25, 9, "Minimal"}, {8.5, 11, "Pemahaman Konsep"}, {18.1, 11, "Minat"}});
    }
    // Starts at 6 to leave the cells of number and subject undivided down to the end of the head.
    page.horizontalRule(6, right, page.y());
    headLine(page, {{6.5, 9, "Angka"}, {8.5, 9, "Angka"}, {9.75, 9, "Huruf"}, {13.35, 9, "Angka"}, {14.6, 9, "Huruf"},
                    {18.1, 9, "Predikat"}});
    // A rule leaves the cursor on itself, where the next row begins.
    page.horizontalRule(left, right, page.y() + 0.2);
    return rules;
}

// A row is two lines high: the first holds the marks and the first half of name and predicate, the
// second their other halves. The marks are set with `put`, which keeps the line open until the
// predicate ends it. The closing rule leaves the cursor on itself, ready for the next row or for
// the upright rules.
void CetakBaris(Canvas& page, const OlderResultRow& row)
{
    page.down(0.1);
    page.put(2, row.label);
    page.put(2.75, row.subject.line1);
    page.put(6.75, shortNumber(row.subject.target));
    page.put(8.5, row.conceptFigure);
    page.put(9.75, row.conceptWords);
    page.put(13.5, row.practiceFigure);
    page.put(14.6, row.practiceWords);
    page.line(18.1, row.predicate.firstLine);
    page.line({{2.75, row.subject.line2}, {18.1, row.predicate.secondLine}});
    page.horizontalRule(left, right, page.y() + 0.1);
}

void GarisTabelNilai(Canvas& page, const HeadRules& rules)
{
    // Has to run directly after the last row, while the cursor still stands on its closing rule;
    // anything printed in between would lengthen the upright rules.
    page.separators({left, 6, 8.25, right}, rules.top, page.y());
    page.separators({13.1, 17.85}, rules.underMarksTitle, page.y());
}

/// Where the second page puts its columns; the alumni copy widens the table by 0.8 cm on both sides.
struct AttainmentColumns {
    double left;
    double right;
    double number;
    double subject;
    double comment;
    double divider;
};

AttainmentColumns attainmentColumns(CardEdition edition)
{
    // The values fill the struct by position: left, right, number, subject, comment, divider. In
    // both editions the comment starts 0.25 right of the divider, at 8.25 after 8 and at 7.25
    // after 7.
    if (edition == CardEdition::Older)
        return {left, right, 2, 2.75, 8.25, 8};
    return {left - 0.8, right + 0.8, 1.2, 1.75, 7.25, 7};
}

void attainmentHead(Canvas& page, const AttainmentColumns& columns, double top)
{
    page.horizontalRule(columns.left, columns.right, top);
    page.horizontalRule(columns.left, columns.right, top + 0.1);
    page.setFont({.size = 11, .bold = true});
    page.setY(top + 0.2);
    // Kept because the text line moves the cursor on. With a top of 5 the text stands at 5.2, the
    // rule at 5.7 and the first row at 5.9, whatever the height of the line.
    const double headY = page.y();
    page.line({{2, "No."}, {2.75, "Mata Pelajaran"}, {8.25, "Keterangan"}});
    page.horizontalRule(columns.left, columns.right, headY + 0.5);
    page.setY(headY + 0.5 + 0.2);
}

// The first two lines are printed even without comments, since they carry the subject's name and
// its target. `value` gives an empty text where a list is too short, so a row may come with one
// comment line or none.
void KetercapaianBaris(Canvas& page, const AttainmentColumns& columns, const OlderAttainmentRow& row)
{
    if (row.setOff)
        page.down(0.1);
    constexpr double verdictX = 12.75;
    page.line({{columns.number, row.label},
               {columns.subject, row.subject.NamaMapel},
               {columns.comment, row.lines.value(0)},
               {verdictX, row.verdicts.value(0)}});
    // A row that no subject carries has no target to tell.
    const QString target =
        row.subject.target ? "(Ketuntasan: " + formatNumber(row.subject.target, "###.##") + "%)" : QString();
    page.line({{columns.subject, target}, {columns.comment, row.lines.value(1)}, {verdictX, row.verdicts.value(1)}});
    // Only the comment lines set the height of the row: a verdict past the second line needs a
    // comment line beside it to be printed, though that line may be empty.
    for (int line = 2; line < row.lines.size(); ++line)
        page.line({{columns.comment, row.lines[line]}, {verdictX, row.verdicts.value(line)}});
    page.horizontalRule(columns.left, columns.right, page.y() + 0.1);
}

/// The heights of one table of the appendix: of its head over the top rules, and of a row between its rules.
struct AppendixGaps {
    double head;
    double rowStart;
    double rowEnd;
};

/// The title on a line of its own, then the ruled head; returns the y of the top rule, where the upright rules begin.
double appendixHead(Canvas& page, const QString& title, double titleSize, const QStringList& heads,
                    const AppendixGaps& gaps)
{
    page.setFont({.size = titleSize, .bold = true});
    page.line(left, title);
    // Taken after the title, so the upright rules start below it.
    const double top = page.y();
    page.horizontalRule(left, right, top);
    page.horizontalRule(left, right, top + 0.1);
    // This font is still set on return, so each table chooses the font of its rows after calling
    // this.
    page.setFont({.size = 11, .bold = true});
    page.setY(top + 0.1 + gaps.head);
    // Needs three headings; they are indexed without a check.
    page.line({{2, heads[0]}, {2.75, heads[1]}, {8.25, heads[2]}});
    page.horizontalRule(left, right, page.y() + 0.2);
    return top;
}

// `cells` make up the first line of the row, and `more` continues the column at 8.25 below it.
// With an empty `more` the row is one line high.
void appendixRow(Canvas& page, const std::vector<Cell>& cells, const QStringList& more, const AppendixGaps& gaps)
{
    page.down(gaps.rowStart);
    page.line(cells);
    for (const QString& line : more)
        page.line(8.25, line);
    page.horizontalRule(left, right, page.y() + gaps.rowEnd);
}

void activityTable(Canvas& page, const OlderCard& card, const std::vector<OlderActivity>& activities)
{
    constexpr AppendixGaps gaps{0.3, 0.1, 0.1};
    const bool alumni = card.edition == CardEdition::Alumni;
    const double top =
        appendixHead(page, alumni ? "MUATAN LOKAL DAN KEGIATAN EKSTRA KURIKULER" : "KEGIATAN EKSTRA KURIKULER", 11,
                     {"No.", "Jenis Kegiatan", "Keterangan"}, gaps);
    page.setFont({.size = 9});
    // The first comment line stands beside number and name, and the rest go below it. An activity
    // with one line or none gives an empty `mid(1)` and a row of a single line.
    for (const OlderActivity& activity : activities)
        appendixRow(page,
                    {{2, printedNumber(activity.number)}, {2.75, activity.name}, {8.25, activity.lines.value(0)}},
                    activity.lines.mid(1), gaps);
    // Without activities the cursor is still on the rule under the head, so the upright rules then
    // enclose the head alone.
    page.separators({left, 8, right}, top, page.y());
}

void absenceTable(Canvas& page, const OlderCard& card, const OlderAppendix& appendix)
{
    constexpr AppendixGaps gaps{0.3, 0.2, 0.2};
    // The two empty lines are set in the font that the table before left behind.
    page.newLine(2);
    const double top = appendixHead(page, "KETIDAK HADIRAN", 12, {"No.", "Alasan Ketidakhadiran", "Keterangan/Lama"}, gaps);
    page.setFont({.size = 11});
    // The order here gives the printed numbers 1 to 3, and the loop below has that count written
    // into it, so a further reason needs both changed.
    const std::pair<QString, int> reasons[] = {
        {"Sakit", appendix.sick},
        {card.edition == CardEdition::Alumni ? "Izin" : "Ijin", appendix.leave},
        {"Tanpa keterangan", appendix.absent},
    };
    for (int row = 0; row < 3; ++row)
        appendixRow(page,
                    {{2, QString::number(row + 1) + "."},
                     {2.75, reasons[row].first},
                     {8.25, printedNumber(reasons[row].second)},
                     {9, "hari"}},
                    {}, gaps);
    page.separators({left, 8, right}, top, page.y());
}

void behaviourTable(Canvas& page, const OlderAppendix& appendix)
{
    constexpr AppendixGaps gaps{0.2, 0.2, 0.2};
    page.setFont({.size = 11});
    page.newLine(2);
    const double top = appendixHead(page, "KEPRIBADIAN", 12, {"No.", "Kepribadian", "Keterangan"}, gaps);
    page.setFont({.size = 11});
    const QString labels[] = {"Kelakuan", "Kerajinan/Kedisiplinan", "Kerapihan", "Kebersihan"};
    // Label and text are paired by position, so `behaviour` must hold its four entries in the
    // order of the labels.
    for (int row = 0; row < 4; ++row)
        appendixRow(page, {{2, QString::number(row + 1) + "."}, {2.75, labels[row]}, {8.25, appendix.behaviour[row]}},
                    {}, gaps);
    page.separators({left, 8, right}, top, page.y());
}

void conclusion(Canvas& page, const OlderConclusion& verdict)
{
    // The empty line above the conclusion is set in 9 point, before the font changes for the text.
    page.setFont({.size = 9});
    page.newLine();
    page.setFont({.size = 11, .bold = true});
    // With a heading only the heading is underlined; without one the lines themselves are.
    if (verdict.heading) {
        page.setUnderline(true);
        page.line(2, "KESIMPULAN :");
        page.setUnderline(false);
    } else {
        page.setUnderline(true);
    }
    for (const QString& line : verdict.lines)
        page.line(2, line);
    // In the case without a heading the underline is still on here, and it must end before the
    // signatures follow.
    page.setUnderline(false);
}

} // namespace

void olderIdentityBlock(Canvas& page, const OlderCard& card, const QString& title, double titleX)
{
    page.setFont({.size = 12, .bold = true});
    // An absolute position: the block starts at the same height on each page, and whatever follows
    // it is placed from the cursor it leaves.
    page.setY(1);
    page.line(titleX, title);
    page.line(6.5, "SISWA SEKOLAH MENENGAH ATAS");
    page.newLine();
    page.setSize(11);
    constexpr double leftColon = 4;
    constexpr double rightColon = 13.5;
    // Each pair of particulars shares one line, student on the left and school on the right, and
    // newLine then ends it.
    particular(page, 1, leftColon, "Nama Siswa", card.student.Namalengkap);
    particular(page, 10, rightColon, "Nama Sekolah", card.Namsek);
    page.newLine();
    particular(page, 1, leftColon, "Nomor Induk", card.student.NIS);
    particular(page, 10, rightColon, "Tahun Pelajaran", olderSchoolYear(card));
    page.newLine();
    particular(page, 1, leftColon, "No.ID.Reg", olderRegistrationLine(card));
    particular(page, 10, rightColon, "Kelas/Semester",
               classAndSemesterLine(card.student.schoolClass, card.student.semester));
    page.newLine();
}

void olderSignatures(Canvas& page, const OlderCard& card, const SignatureSpacing& spacing)
{
    // Counted from the cursor, so the signatures move down with the length of the tables above
    // them.
    page.down(spacing.gap);
    page.setFont({.size = 11, .bold = spacing.boldDate});
    page.line(14, "Merbalin, " + longDate(card.date));
    // Only the date line may be plain; from here on the signatures are bold in any case.
    page.setBold(true);
    page.line(8, "Mengetahui,");
    page.line({{2, "Orangtua/Wali Siswa,"}, {8, "Kepala Sekolah"}, {14, "Wali Kelas,"}});
    // The room for signing, between the titles and the names.
    page.newLine(spacing.emptyLines);
    page.line({{2, card.guardian}, {8, card.NamaKasek}, {14, card.homeroom}});
    page.line({{8, "NIP. " + card.NipKasek}, {14, "NIP. " + card.NipWali}});
}

Document CetakHalaman1(const OlderCard& card, const OlderLearningResults& results)
{
    Canvas page("Rapor " + card.student.NIS + " halaman 1");
    olderIdentityBlock(page, card, "LAPORAN HASIL BELAJAR", 7.5);
    const HeadRules rules = tableHead(page, card.edition);
    // The head changes sizes only and keeps the bold of the identity block, so the rows need a
    // font of their own.
    page.setFont({.size = 9});
    for (const OlderResultRow& row : results.rows)
        CetakBaris(page, row);
    // Incomplete results still print the rows they have, but without upright rules; the conclusion
    // does not depend on this.
    if (results.complete)
        GarisTabelNilai(page, rules);
    if (results.conclusion)
        conclusion(page, *results.conclusion);
    olderSignatures(page, card);
    // Texts are narrowed to end by 19.75 - 0.15 = 19.6. This works on the finished page, so it
    // covers the identity block and the signatures too.
    return keptOnSheet(narrowedTo(right - runOnClearance, page.finish()));
}

Document CetakHalaman2(const OlderCard& card, const OlderAttainment& attainment)
{
    Canvas page("Rapor " + card.student.NIS + " halaman 2");
    olderIdentityBlock(page, card, "LAPORAN KETERCAPAIAN KOMPETENSI", 6);
    // The columns follow the edition stored with the attainment, not that of the card.
    const AttainmentColumns columns = attainmentColumns(attainment.edition);
    // Used for the head and again for the upright rules, so that both begin at the same height.
    const double top = page.y() + 0.4;
    attainmentHead(page, columns, top);
    page.setFont({.size = 9});
    for (const OlderAttainmentRow& row : attainment.rows) {
        // A row with verdicts belongs to the aspect form and is set in the older columns, also
        // when the table around it has the wider ones of the alumni copy.
        const bool aspectRow = !row.verdicts.isEmpty();
        KetercapaianBaris(page, aspectRow ? attainmentColumns(CardEdition::Older) : columns, row);
    }
    if (attainment.complete)
        page.separators({columns.left, columns.divider, columns.right}, top, page.y());
    if (attainment.edition == CardEdition::Alumni && !attainment.aspects)
        page.newLine();
    olderSignatures(page, card, {.gap = 0, .boldDate = false, .emptyLines = 2});
    // The limit moves with the table: 19.6 for the older columns, 20.55 - 0.15 = 20.4 for the
    // wider ones.
    return keptOnSheet(narrowedTo(columns.right - runOnClearance, page.finish()));
}

Document CetakHalaman3(const OlderCard& card, const OlderAppendix& appendix)
{
    Canvas page("Rapor " + card.student.NIS + " halaman 3");
    olderIdentityBlock(page, card, "LAMPIRAN LAPORAN HASIL BELAJAR", 6);
    page.newLine(2);
    // The three tables hang together through the cursor: each begins below the last rule of the
    // one before, so a long list of activities pushes the others and the signatures down.
    activityTable(page, card, appendix.activities);
    absenceTable(page, card, appendix);
    behaviourTable(page, appendix);
    if (card.edition == CardEdition::Alumni)
        page.newLine();
    olderSignatures(page, card, {.gap = 0, .boldDate = false, .emptyLines = 3});
    return keptOnSheet(narrowedTo(right - runOnClearance, page.finish()));
}

} // namespace sorandi::editions
