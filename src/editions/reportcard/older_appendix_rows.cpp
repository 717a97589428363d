/*
 * Reads and prints the rows of an older appendix table. The printing routines share an
 * AppendixTable: each row ends by storing its closing rule in the table's bottom, from which some
 * routines place the next row and to which the upright rules are drawn. Some rows start at the
 * cursor and others set it themselves, so the caller has to know which kind comes next. The
 * readers fetch activities, comments and competences beforehand, and the printing routines never
 * touch the database.
 */
#include "editions/reportcard/older_appendix_rows.h"

#include "domain/dates.h"
#include "domain/tables.h"
#include "editions/reportcard/older_appendix.h"
#include "editions/reportcard/older_comment_rows.h"
#include "platform/database.h"
#include "printing/blocks.h"
#include "printing/canvas.h"

namespace sorandi::editions::frmRaporBaru {
namespace {

constexpr double numberX = 2;
constexpr double nameX = 2.75;
constexpr double valueX = 8.25;
// Lies 0.25 cm left of valueX, so that the values do not touch the rule.
constexpr double divider = 8;

/// The three older activities are the catalogue's groups from this number on, each with a comment column.
constexpr int firstActivity = 20;
// Indexed by the offset from firstActivity; the loop in readEkstraLama runs over exactly these
// three.
const QString activityColumns[] = {"Satu", "Dua", "Tiga"};

/// The upright rules of the live appendix: both edges and the divider before the values.
void GarisTabelLampiran(Canvas& page, const AppendixTable& table)
{
    // The rules reach only as far as table.bottom at the time of the call, so a row is enclosed
    // only when this runs after its closeRow.
    page.separators({table.left, divider, table.right}, table.top, table.bottom);
}

/// Rules the row off `gap` under the cursor.
void closeRow(Canvas& page, AppendixTable& table, double gap)
{
    // The new bottom must be stored, since the next row and the upright rules are placed by it and
    // not by the cursor.
    table.bottom = page.y() + gap;
    page.horizontalRule(table.left, table.right, table.bottom);
}

QString wholeNumber(Number value)
{
    // A missing value prints as nothing, not as 0. Halves go to the even neighbour: 72.5 gives 72
    // and 73.5 gives 74.
    return value ? QString::number(roundToEven(*value)) : QString();
}

QString standard(Number SKBM)
{
    return "(SKBM = " + shortNumber(SKBM) + ")";
}

/// The KD texts of one kind that say something, each followed by ", ". A KD never posted holds no text or "-".
QString joinedTexts(const Record& row, const QString& prefix)
{
    // The columns are the prefix with 1 to 16 behind it. With "A" in ST1, "-" in ST2, "B" in ST3
    // and nothing further, the result is "A, B, ", the last separator included.
    QString joined;
    for (int kd = 1; kd <= 16; ++kd)
        if (const QString text = row[prefix + QString::number(kd)].text(); !text.isEmpty() && text != "-")
            joined += text + ", ";
    return joined;
}

/// "Sudah Tuntas : " and the first wrapped line beside it, the others under it where they say something.
void competenceLines(Canvas& page, const QString& label, const QString& texts)
{
    constexpr double linesX = 10;
    // At most four lines of 65 characters. Taking front() and sliced(1) requires that the wrapping
    // give at least one line, even for an empty text.
    const QStringList lines = page.PecahBaris(texts, 65, 4);
    // put leaves the line open, so the first wrapped line lands beside the label.
    page.put(valueX, label);
    page.line(linesX, lines.front());
    for (const QString& line : lines.sliced(1))
        if (!line.isEmpty())
            page.line(linesX, line);
}

} // namespace

void GarisTepiTabel(Canvas& page, const AppendixTable& table)
{
    // Unlike GarisTabelLampiran it leaves out the divider, and it too needs the final
    // table.bottom.
    page.separators({table.left, table.right}, table.top, table.bottom);
}

std::vector<OlderActivityComments> readEkstraLama(Database& db, const CommentStudent& student)
{
    const DomainRows comments = BukaKomentar(db, student);
    std::vector<OlderActivityComments> activities;
    for (int index = 0; index < 3; ++index) {
        const std::optional<QString> name = scoredActivity(db, student.NIS, firstActivity + index);
        if (!name)
            continue;
        // The list gets three entries in any case, "-" among them; leaving those out is the work
        // of CetakKomentarEkstra.
        OlderActivityComments activity{.name = *name};
        for (const std::optional<Record>& row : {comments.conceptRow, comments.practiceRow, comments.attitudeRow})
            activity.comments << commentOf(row, activityColumns[index]);
        activities.push_back(activity);
    }
    return activities;
}

void CetakEkstraLama(Canvas& page, AppendixTable& table, const std::vector<OlderActivityComments>& activities)
{
    page.setFont({.size = 9});
    for (const OlderActivityComments& activity : activities) {
        // The start comes from the last rule, so the cursor's earlier position does not matter.
        // closeRow moves that rule down for the next round.
        page.setY(table.bottom + 0.1);
        page.put(numberX, "1."); // The older page numbers every activity row alike.
        page.put(nameX, activity.name);
        // Number and name are still on an open line here. This call must end it, or closeRow would
        // measure from the name's own line and rule through the text.
        CetakKomentarEkstra(page, activity.comments);
        closeRow(page, table, 0.1);
    }
    // Drawn once after the loop, when the bottom covers all rows. With no activities the table's
    // existing height is ruled and the cursor still moves.
    GarisTabelLampiran(page, table);
    page.setY(table.bottom + 0.1);
}

void CetakKomentarEkstra(Canvas& page, const QStringList& texts)
{
    // An empty text counts as printed and takes a line; only "-" is passed over. Three times "-"
    // therefore ends the open line once, which the row's height depends on.
    bool printed = false;
    for (const QString& text : texts)
        if (text != "-") {
            page.line(valueX, text);
            printed = true;
        }
    if (!printed)
        page.newLine();
}

void CetakBarisEkstra(Canvas& page, AppendixTable& table, const ExtraGroupRow& row)
{
    page.setFont({.size = 9});
    // Starts at the cursor, which the caller must have set below the last rule. A missing value
    // leaves its label with nothing behind it.
    page.line({{numberX, printedNumber(row.number)},
               {nameX, row.name},
               {valueX, "Pemahaman Konsep : " + wholeNumber(row.conceptValue) +
                            "; Praktik/Unjuk Kerja : " + wholeNumber(row.practiceValue)}});
    page.line({{nameX, standard(row.SKBM)}, {valueX, row.sentence}});
    closeRow(page, table, 0.2);
    // Has to follow closeRow to include this row.
    GarisTabelLampiran(page, table);
}

std::optional<ExtraCompetences> readKDEkstra(Database& db, const CommentStudent& student, int NoMP)
{
    // Checked first, so that no competency table is looked up for another group.
    if (NoMP != 22 && NoMP != 23)
        return std::nullopt;
    const std::optional<Record> row = db.first("SELECT * FROM " + competencyTable(subjectSlot(NoMP)) +
                                                   " WHERE NIS = ? AND NoPeserta = ? AND TA = ? ORDER BY rowid LIMIT 1",
                                               {student.NIS, student.NoPeserta, KodeTA});
    if (!row)
        return std::nullopt;
    // The ST columns fill the achieved texts and the TT columns those not yet achieved; the order
    // here must follow the struct's fields.
    return ExtraCompetences{joinedTexts(*row, "ST"), joinedTexts(*row, "TT")};
}

void CetakKDEkstra(Canvas& page, AppendixTable& table, const ExtraCompetenceRow& row)
{
    // Only the weight is set; the size stays as the caller left it.
    page.setBold(false);
    page.line({{numberX, printedNumber(row.number)},
               {nameX, row.name},
               {valueX, printedWhole(row.score)},
               {9.25, standard(row.SKBM)}});
    // Without competences the row is a single line, and the group name is left out as well.
    if (row.competences) {
        page.put(nameX, "(Kelompok Eks-Kul : " + row.groupName + ")");
        competenceLines(page, "Sudah Tuntas : ", row.competences->achieved);
        page.down(0.1);
        competenceLines(page, "Belum Tuntas : ", row.competences->notYet);
    }
    // No upright rules are drawn here, so the caller draws them once the rows are done.
    closeRow(page, table, 0.2);
}

void CetakBarisNilaiKomentar(Canvas& page, AppendixTable& table, const SubjectCommentRow& row)
{
    // Drawn before the row, these end at the previous row's rule. The stretch beside the new row
    // is covered only by a later call that draws upright rules.
    GarisTabelLampiran(page, table);
    page.setY(table.bottom + 0.1);
    page.setFont({.size = 10});
    // A comment that says nothing leaves its place empty, and the name lines keep theirs.
    const auto comment = [&](int line) {
        // value() gives an empty string past the end of the list, so fewer than three comments
        // print as blanks.
        return row.comments.value(line) == "-" ? QString() : row.comments.value(line);
    };
    page.line({{numberX, QString::number(row.number) + "."}, {nameX, row.name}, {valueX, comment(0)}});
    page.line({{nameX, row.secondLine}, {valueX, comment(1)}});
    page.line({{nameX, "Nilai = " + wholeNumber(row.score) + " " + standard(row.target)}, {valueX, comment(2)}});
    closeRow(page, table, 0.1);
}

void TandaTanganLama(Canvas& page, const OlderSigning& signing)
{
    constexpr double guardian = 2;
    constexpr double head = 8;
    constexpr double homeroom = 14;
    const QDate date = signing.semester == Semester::First ? signing.firstSemesterDate : signing.secondSemesterDate;
    page.down(0.5);
    page.setFont({.size = 10, .bold = true});
    page.line(homeroom, signing.Kota + ", " + longDate(date));
    page.line(head, "Mengetahui,");
    page.line({{guardian, "Orangtua/Wali Siswa,"}, {head, "Kepala Sekolah,"}, {homeroom, "Wali Kelas,"}});
    // Room for the handwritten signatures.
    page.newLine(3);
    page.line({{guardian, signing.guardian}, {homeroom, signing.homeroom}});
    // The head's name stands one line below the other two names, beside the homeroom teacher's
    // NIP, and his own NIP follows alone.
    page.line({{head, signing.NamaKasek}, {homeroom, "NIP. " + signing.NipWali}});
    page.line(head, "NIP. " + signing.NipKasek);
    footer(page, head, 28, 8);
}

} // namespace sorandi::editions::frmRaporBaru
