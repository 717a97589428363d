/*
 * Turns a test's Excel workbook into scores in two steps. importWorkbook loads the test, its items
 * and its class into an Examination, lets SheetReader read the worksheet against it, and puts the
 * rows into `TabelScan` in place of the test's earlier ones. scoreStagedRows takes them from
 * there, checks them against a freshly loaded Examination, stores the scores and clears the staged
 * rows. Failures travel upwards as Refusal values with an Indonesian message, to which callers add
 * the row, the column or the file. A refusal ends either step before anything is written.
 */
#include "scoring/import.h"

#include "domain/columns.h"
#include "platform/files.h"

#include <QHash>

namespace sorandi::scoring {
namespace {

using Kind = WorksheetCell::Kind;

/// A spreadsheet keeps no more digits of a number than these.
constexpr int exactDigits = 15;
/// Far more than any answer needs. A small file can show one huge text in each of its rows.
constexpr int longestCell = 200;
/// How much of a remark under `NOUJIAN` is quoted.
constexpr int longestRemark = 20;

/// A test with its items and the students of its class: all that turns a row into scores.
class Examination {
public:
    Examination(Database& db, const QString& KodeTes)
        : test(planning::storedTest(db, KodeTes)), items(planning::itemsOfTest(db, KodeTes))
    {
        for (const QString& Pararel : groupsOfClass(db, test.Kelas))
            for (const Student& student : studentsOfGroup(db, test.Kelas, Pararel))
                if (isExamNumber(student.NoPeserta)) {
                    const QString number = student.NoPeserta.toUpper();
                    // The earlier holder is copied to `m_sharedNumbers` before the insert below
                    // overwrites his entry; in the other order he would be lost, and checkHolder
                    // could not name both. Numbers are compared in capitals, so "ab12345" and
                    // "AB12345" count as one.
                    if (const auto holder = m_students.constFind(number); holder != m_students.cend())
                        m_sharedNumbers.insert(number, holder.value());
                    m_students.insert(number, student);
                }
    }

    /// A student who moved to another group keeps his number until his new group is coded, and a coding of the
    /// old one may have given it to another: whose answers a sheet holds under it, nobody can tell.
    Verdict checkHolder(const QString& number) const
    {
        const auto first = m_sharedNumbers.constFind(number.toUpper());
        if (first == m_sharedNumbers.cend())
            return {};
        const Student& second = m_students.value(number.toUpper());
        return Refusal{QString("Nomor ujian %1 dipakai oleh dua siswa: %2 (pararel %3) dan %4 (pararel %5). Lakukan "
                               "dahulu pengkodean kelas, agar setiap siswa mempunyai nomor ujian sendiri.")
                           .arg(number, first->Namalengkap, first->Pararel, second.Namalengkap, second.Pararel)};
    }

    /// A number that nobody has is still stored, so that a slip of the pen loses no answers.
    bool takes(const QString& number) const
    {
        // A number of the class is taken at any length, an unknown one only with six to eight
        // characters: "-" or "Jumlah siswa" is passed over, "1234567" is kept.
        return m_students.contains(number.toUpper()) || (number.size() >= 6 && number.size() <= 8);
    }

    // For an unknown number the result carries the NIS "-", by which ImportedRow::hasStudent tells
    // it apart, and the number as it was typed. A known one comes back with the number as the
    // class has it.
    Student student(const QString& number) const
    {
        return m_students.value(number.toUpper(), {.NIS = "-", .Namalengkap = "", .Pararel = "-", .NoPeserta = number});
    }

    OrRefusal<ImportedRow> mark(const QString& number, const QString& answers) const
    {
        if (Verdict refusal = checkHolder(number))
            return *refusal;
        const OrRefusal<IndicatorScores> scores = scoreAnswers(test, items, answers);
        if (const auto* refusal = std::get_if<Refusal>(&scores))
            return *refusal;
        return ImportedRow{student(number), answers, std::get<IndicatorScores>(scores)};
    }

    const PlannedTest test;
    const std::vector<TestItem> items;

private:
    QHash<QString, Student> m_students;
    /// The first of two students who bear one number, by that number; `m_students` holds the second.
    QHash<QString, Student> m_sharedNumbers;
};

OrRefusal<ImportedRow> readAnswers(const Examination& exam, const QString& number, const WorksheetCell& cell)
{
    // A spreadsheet drops a number's leading zeros and rounds a long one, and either would shift or alter answers.
    if (cell.kind == Kind::Number) {
        // With five items, 01101 typed as a number arrives as 1101: four digits are too few, so
        // the cell is refused rather than read one item off. A decimal point, a sign or an
        // exponent fails the digit test, and more than 15 digits may have been rounded.
        const bool onlyDigits = std::ranges::all_of(cell.text, [](QChar character) { return character.isDigit(); });
        if (!onlyDigits || cell.text.size() > exactDigits || cell.text.size() < std::ssize(exam.items))
            return Refusal{QString("JAWABAN tersimpan sebagai bilangan %1, yang tidak memuat %2 jawaban dengan utuh. "
                                   "Ubahlah format kolomnya menjadi Teks, lalu ketik ulang.")
                               .arg(cell.text)
                               .arg(exam.items.size())};
    }
    QString answers = cell.text;
    // Only the end is trimmed. Each character belongs to the item at its position, so a leading
    // blank stands for the first item, while trailing ones could push the length past the number
    // of items, which scoreAnswers refuses.
    while (!answers.isEmpty() && answers.back().isSpace())
        answers.chop(1);
    return exam.mark(number, answers);
}

OrRefusal<ImportedRow> readScores(const Examination& exam, const QString& number, std::span<const WorksheetCell> cells)
{
    if (Verdict refusal = exam.checkHolder(number))
        return *refusal;
    ImportedRow row{exam.student(number)};
    for (const WorksheetCell& cell : cells) {
        const OrRefusal<double> score = readScore(exam.test, cell.text);
        // One score has been added for each earlier cell, so the size plus one is the number of
        // the failing column: after two good cells the message says NILAI3.
        if (const auto* refusal = std::get_if<Refusal>(&score))
            return Refusal{QString("Kolom NILAI%1: ").arg(row.scores.size() + 1) + refusal->reason};
        // The cell's text has 15 digits and its number more; but a formula's 100.00000000000001 is 100.
        const double shown = std::get<double>(score);
        // A whole number is taken from the text, a fraction from the cell's own number, which
        // keeps the digits that the text has lost. A text cell has only its parsed text to offer.
        row.scores.push_back(cell.kind == Kind::Number && shown != std::floor(shown) ? cell.number : shown);
    }
    return row;
}

Verdict checkCell(const QString& column, const WorksheetCell& cell)
{
    if (cell.kind == Kind::Error)
        return Refusal{"Kolom " + column + " berisi kesalahan " + cell.text};
    if (cell.text.size() > longestCell)
        return Refusal{QString("Kolom %1 berisi lebih dari %2 karakter.").arg(column).arg(longestCell)};
    return {};
}

/// Reads a worksheet row by row, up to the first that is wrong.
class SheetReader {
public:
    // The exam number must be the first name and the data columns must follow: read(row) takes the
    // first cell as the number and hands on the rest by position.
    SheetReader(const Examination& exam, Sheet sheet) : m_exam(exam), m_sheet(sheet)
    {
        m_names << "NOUJIAN";
        m_names << (sheet == Sheet::Answers ? QStringList{"JAWABAN"} : numberedColumns("NILAI", exam.test.JumlahInd()));
    }

    OrRefusal<Import> read(const Worksheet& worksheet)
    {
        for (const QString& name : m_names) {
            const auto column = worksheet.column(name);
            if (!column)
                return inRow(std::max(worksheet.header.number, 1), {"Judul kolom " + name + " tidak ditemukan."});
            m_columns.push_back(*column);
        }
        for (const WorksheetRow& row : worksheet.rows)
            if (const Verdict refusal = read(row))
                return inRow(row.number, *refusal);
        // A sheet without a single usable row is refused, as staging it would wipe the test's
        // earlier rows and leave nothing to score.
        if (m_import.rows.empty())
            return Refusal{"Tidak ada baris yang berisi nomor ujian."};
        m_import.skipped.removeDuplicates();
        return m_import;
    }

private:
    static Refusal inRow(int number, const Refusal& refusal)
    {
        return {QString("Baris %1: ").arg(number) + refusal.reason};
    }

    Verdict read(const WorksheetRow& row)
    {
        std::vector<WorksheetCell> cells;
        for (const int column : m_columns)
            cells.push_back(row.cell(column));
        const QString number = cells.front().text.left(longestCell).trimmed();
        // Rows without an exam number are left before their other cells are checked, so an error
        // in a row of totals does not refuse the file. An error in the number cell itself is not
        // skipped: checkCell refuses it below, as a student's row may be hidden behind it.
        if (cells.front().kind != Kind::Error && !m_exam.takes(number)) {
            if (!number.isEmpty())
                m_import.skipped << number.left(longestRemark);
            return {};
        }
        for (qsizetype index = 0; const WorksheetCell& cell : cells)
            if (Verdict refusal = checkCell(m_names.at(index++), cell))
                return refusal;
        // The hash gives 0 for a number not met before, so 0 means "unseen" here and no row may be
        // numbered 0.
        if (const int first = m_rowOfNumber.value(number.toUpper()))
            return Refusal{"Nomor ujian " + number + " sudah ada di baris " + QString::number(first) + "."};
        m_rowOfNumber.insert(number.toUpper(), row.number);

        // The sheet of answers has two columns, so the last cell is JAWABAN; for scores everything
        // after the exam number is passed on.
        const OrRefusal<ImportedRow> imported = m_sheet == Sheet::Answers
                                                    ? readAnswers(m_exam, number, cells.back())
                                                    : readScores(m_exam, number, std::span(cells).subspan(1));
        if (const auto* refusal = std::get_if<Refusal>(&imported))
            return *refusal;
        m_import.rows.push_back(std::get<ImportedRow>(imported));
        return {};
    }

    // Only referred to, so the Examination must outlive the reader.
    const Examination& m_exam;
    Sheet m_sheet;
    QStringList m_names;
    std::vector<int> m_columns;
    QHash<QString, int> m_rowOfNumber;
    Import m_import;
};

OrRefusal<Import> readWorkbook(const Examination& exam, const QString& FolderDatabase, Sheet sheet)
{
    // Keys and maximum scores matter only when answers are to be marked; a sheet of ready scores
    // is accepted without them.
    if (const Verdict refusal = sheet == Sheet::Answers ? checkScorable(exam.test, exam.items) : Verdict())
        return *refusal;
    const OrRefusal<Worksheet> worksheet =
        findWorksheet(FolderDatabase, exam.test.KodeTes, sheet == Sheet::Answers ? "SCAN" : "NILAI");
    if (const auto* refusal = std::get_if<Refusal>(&worksheet))
        return *refusal;
    return SheetReader(exam, sheet).read(std::get<Worksheet>(worksheet));
}

// Writes either the answers or the scores. For answers the loop below does not run, as readStaged
// works their scores out again; a row of scores has no value in `Jawaban`, by which readStaged
// knows it.
void stage(Database& db, const QString& KodeTes, const ImportedRow& row)
{
    Assignments values = {{"KodeTes", KodeTes}, {"NoUjian", row.student.NoPeserta}, {"Jawaban", row.answers}};
    for (int number = 1; number <= std::ssize(row.scores) && !row.answers; ++number)
        values.push_back({numberedColumn("Nilai", number), row.scores[number - 1]});
    db.insert("TabelScan", values);
}

/// The test may have been edited since the row was staged, so the row is judged again.
OrRefusal<ImportedRow> readStaged(const Examination& exam, const Record& staged)
{
    const QString number = staged["NoUjian"].text();
    if (const auto answers = staged["Jawaban"].optionalText()) {
        const Verdict refusal = checkScorable(exam.test, exam.items);
        return refusal ? *refusal : exam.mark(number, *answers);
    }
    std::vector<WorksheetCell> cells;
    for (const QString& column : numberedColumns("Nilai", exam.test.JumlahInd())) {
        const Number score = staged[column].number();
        // An empty column means that the test now has more indicators than when the row was
        // staged.
        if (!score)
            return Refusal{"Jumlah indikator tes ini sudah berubah."};
        // A stored 0 goes back as a blank, since readScore turns a blank into 0 but refuses a
        // written 0 for an attitude test, whose range begins at 1. Other values carry their number
        // along, so readScores can keep a fraction's full precision.
        cells.push_back({Kind::Number, *score == 0 ? QString() : plainNumber(score), *score});
    }
    return readScores(exam, number, cells);
}

} // namespace

QString workbookName(const PlannedTest& test)
{
    return workbookName(test.KodeTes);
}

QString workbookName(const QString& KodeTes)
{
    return KodeTes + ".xls";
}

OrRefusal<Worksheet> findWorksheet(const QString& FolderDatabase, const QString& KodeTes, const QString& sheetName)
{
    const QString name = workbookName(KodeTes);
    const auto path = findFile(FolderDatabase, name);
    // Looked for only when the .xls is absent, so that a workbook in the newer format gets advice
    // instead of a plain "not found".
    if (!path && findFile(FolderDatabase, name + "x"))
        return Refusal{"Yang ada hanya " + name + "x. Simpan ulang sebagai Excel 97-2003 (.xls)."};
    if (!path)
        return Refusal{"File tidak ditemukan di folder " + FolderDatabase + "."};
    WorksheetOrRefusal worksheet = readWorksheet(*path, sheetName);
    if (const auto* refusal = std::get_if<WorkbookRefusal>(&worksheet))
        return Refusal{refusal->reason};
    return std::get<Worksheet>(std::move(worksheet));
}

OrRefusal<Import> importWorkbook(Database& db, const QString& FolderDatabase, const QString& KodeTes, Sheet sheet)
{
    const Examination exam = db.snapshot([&] { return Examination(db, KodeTes); });
    // The file is read in full before the transaction begins, so a refused file leaves the rows
    // staged earlier as they were.
    OrRefusal<Import> import = readWorkbook(exam, FolderDatabase, sheet);
    if (const auto* refusal = std::get_if<Refusal>(&import))
        return Refusal{"File " + workbookName(exam.test) + " tidak dapat ditransfer.\n" + refusal->reason};
    db.transaction([&] {
        discardStagedRows(db, KodeTes);
        for (const ImportedRow& row : std::get<Import>(import).rows)
            stage(db, exam.test.KodeTes, row);
    });
    return import;
}

OrRefusal<std::vector<ImportedRow>> scoreStagedRows(Database& db, const QString& KodeTes, Attempt attempt, QDate date,
                                                    const Progress& progress)
{
    // Reading, storing and clearing share one transaction, so the staged rows go together with the
    // storing of their scores.
    return db.transaction([&]() -> OrRefusal<std::vector<ImportedRow>> {
        const Examination exam(db, KodeTes);
        std::vector<ImportedRow> rows;
        for (const Record& staged : db.select("SELECT * FROM TabelScan WHERE KodeTes = ? ORDER BY rowid", {KodeTes})) {
            const OrRefusal<ImportedRow> row = readStaged(exam, staged);
            if (const auto* refusal = std::get_if<Refusal>(&row))
                return Refusal{"Tes ini berubah setelah filenya ditransfer. Ulangi transfer file.\n" + refusal->reason};
            rows.push_back(std::get<ImportedRow>(row));
        }
        if (rows.empty())
            return Refusal{"Tidak ada data yang menunggu penilaian. Lakukan dahulu transfer file."};
        // All are placed before any is stored, so that a refusal stores nothing.
        std::vector<ScorePlace> places;
        for (const ImportedRow& row : rows) {
            OrRefusal<ScorePlace> place = placeOfScore(db, exam.test, row.student);
            if (const auto* refusal = std::get_if<Refusal>(&place))
                return *refusal;
            places.push_back(std::get<ScorePlace>(std::move(place)));
        }
        for (std::size_t index = 0; index < rows.size(); ++index) {
            storeScore(db, exam.test, places[index], rows[index].scores, attempt, date);
            tellProgress(progress, static_cast<int>(index) + 1, rows.size());
        }
        discardStagedRows(db, KodeTes);
        return rows;
    });
}

void discardStagedRows(Database& db, const QString& KodeTes)
{
    db.execute("DELETE FROM TabelScan WHERE KodeTes = ?", {KodeTes});
}

} // namespace sorandi::scoring
