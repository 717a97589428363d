#include "editions/reportcard/older_comment_rows.h"

#include "domain/older_tables.h"
#include "platform/database.h"
#include "printing/canvas.h"

namespace sorandi::editions::frmRaporBaru {
namespace {

constexpr int firstRow = 8;
constexpr int lastRow = 16;
/// The rows that close a block of the table.
constexpr int blockEnds[] = {13, 16};

/// The skills comment, or the foreign language's where the skills subject has no concept comment.
const QString skillsOrLanguage = "Ket/Asg";

/// The comment column of each row, for the classes in the order of their index: "10", "11/IPA" ... "12/IPB". An
/// empty column tells no comment, and no subject name either.
const QString rowColumns[lastRow - firstRow + 1][7] = {
    {"Sej", "Geo", "Sej", "Sej", "Geo", "Sej", "Sej"},
    {"Geo", "Fis", "Geo", "Ant", "Fis", "Geo", "Ant"},
    {"Eko", "Kim", "Eko", "Sas", "Kim", "Eko", "Sas"},
    {"Sos", "Bio", "Sos", "Asg", "Bio", "Sos", "Asg"},
    {"Fis", "Tik", "Tik", "Tik", "Tik", "Tik", "Tik"},
    {"Kim", skillsOrLanguage, skillsOrLanguage, "Ket", "", "", ""},
    {"Bio", "Bio", "Bio", "Bio", "Bio", "Bio", "Bio"},
    {"Tik", "Tik", "Tik", "Tik", "Tik", "Tik", "Tik"},
    {skillsOrLanguage, "Ket", "Ket", "Ket", "Ket", "Ket", "Ket"},
};

std::optional<Record> commentRow(Database& db, TestType type, const CommentStudent& student)
{
    return db.first(
        "SELECT * FROM " + perClassCommentTable(type, student.schoolClass.NomorKelas, student.semester) +
            " WHERE NIS = ? AND NoPeserta = ? AND Kelas = ? AND Pararel = ? AND Semester = ? "
            "ORDER BY rowid LIMIT 1",
        {student.NIS, student.NoPeserta, student.schoolClass.code, student.Pararel, semesterCode(student.semester)});
}

/// Rows 13 and 16 name the subject with its second line in brackets, empty or not; row 13 of class 10 with its first
/// alone. A row that no subject carries has no name.
QString printedName(int number, const CommentStudent& student, const reportcard::RowSubject& subject)
{
    const bool withSecondLine = number == lastRow || (number == 13 && student.schoolClass.grade != 10);
    if (!withSecondLine || subject.NamaMapel.isEmpty())
        return subject.NamaMapel;
    return subject.NamaMapel + " (" + subject.secondLine + ")";
}

bool closesBlock(int number)
{
    return std::ranges::find(blockEnds, number) != std::end(blockEnds);
}

} // namespace

DomainRows BukaKomentar(Database& db, const CommentStudent& student, const reportcard::RowSubject& subject)
{
    if (student.schoolClass.grade == 10 && student.semester == Semester::First)
        IsiKomentarPraktik(db, student, subject.NamaMapel, subject.target);
    return db.snapshot([&] {
        return DomainRows{commentRow(db, TestType::Concept, student), commentRow(db, TestType::Practice, student),
                          commentRow(db, TestType::Attitude, student)};
    });
}

CommentRow readCommentRow(Database& db, const CommentStudent& student, int number)
{
    const reportcard::RowSubject subject =
        reportcard::CariMapel(db, allSubjects(db), number, student.schoolClass, student.semester);
    CommentRow row{.number = number, .target = subject.target};
    const DomainRows comments = BukaKomentar(db, student, subject);
    QString column = rowColumns[number - firstRow][student.schoolClass.NomorKelas - 1];
    if (column.isEmpty())
        return row;
    if (column == skillsOrLanguage)
        column = commentOf(comments.conceptRow, "Ket") == "-" ? "Asg" : "Ket";
    row.name = printedName(number, student, subject);
    row.comment =
        "Kompetensi tentang : " + commentOf(comments.conceptRow, column) + commentOf(comments.practiceRow, column);
    return row;
}

void KomentarBaris(Canvas& page, CommentTable& table, const CommentRow& row)
{
    constexpr double commentX = 7.25;
    constexpr double subjectX = 1.75;
    if (row.number >= 14)
        page.down(0.1);
    page.setFont({.size = 9});
    const QStringList lines = page.PecahBaris(row.comment, 83, 3);
    page.put(1.2, zeroPadded(row.number, 2) + ".");
    page.put(subjectX, row.name);
    page.line(commentX, lines[0]);
    // A row that no subject carries has no target to tell.
    if (row.target)
        page.put(subjectX, "(Ketuntasan: " + formatNumber(row.target, "###.##") + "%)");
    page.line(commentX, lines[1]);
    page.line(commentX, lines[2]);
    const double rule = page.y() + 0.1;
    page.horizontalRule(table.left - 0.8, table.right + 0.8, rule);
    if (closesBlock(row.number))
        table.bottom = rule;
}

void GarisTabelKomentar(Canvas& page, const CommentTable& table)
{
    page.separators({table.left - 0.8, 7, table.right + 0.8}, table.top, table.bottom);
}

} // namespace sorandi::editions::frmRaporBaru
