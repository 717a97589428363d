/*
 * Reads a scanner's text file into answer sheets, stages them in TabelScan and turns the staged
 * rows into score rows. readAnswerSheets() refuses a file as a whole or returns at least one
 * sheet, so ImporFileScan() gets no empty set from it to replace the staged rows with.
 * scoreAnswerSheets() later reads those rows back by test code, pairs each answer with an item of
 * datates by position, and writes sums to the staged row and averages to the class's score table.
 * The test code links the file name, the staged rows, the items and the test's header in tesehb.
 */
#include "editions/scoring/answer_sheets.h"

#include "domain/classes.h"
#include "domain/dates.h"
#include "domain/semester.h"
#include "domain/tables.h"
#include "platform/files.h"

#include <QDir>
#include <QFile>

namespace sorandi::editions {
namespace {

constexpr int indicators = 5;
// Columns 1 to 7 hold the exam number. Column 8, at index 7, is read by neither part.
constexpr qsizetype examColumns = 7;
constexpr qsizetype answersFrom = 8; // column 9, counted from 0
constexpr qsizetype lastColumn = 108;

QString numbered(const QString& column, int k)
{
    return column + QString::number(k);
}

QString answerFileName(const QString& KodeTes)
{
    return KodeTes + ".TX2";
}

QString unreadable(const QString& name)
{
    return "File " + name + " tidak ditemukan atau tidak dapat dibuka.";
}

std::array<int, indicators> itemsPerIndicator(const QStringList& itemIndicators)
{
    std::array<int, indicators> items{};
    // A NoInd that is not a number converts to 0 and, like 6 or more, counts for no indicator. "3"
    // adds one to items[2].
    for (const QString& NoInd : itemIndicators)
        if (const int k = NoInd.trimmed().toInt(); k >= 1 && k <= indicators)
            ++items.at(k - 1);
    return items;
}

} // namespace

std::optional<QString> answerFilePath(const QString& KodeTes)
{
    return findFile(QDir::currentPath(), answerFileName(KodeTes));
}

std::variant<std::vector<AnswerSheet>, QString> readAnswerFile(const QString& KodeTes)
{
    const auto path = answerFilePath(KodeTes);
    if (!path)
        return unreadable(answerFileName(KodeTes));
    return readAnswerSheets(*path);
}

std::variant<std::vector<AnswerSheet>, QString> readAnswerSheets(const QString& path)
{
    const QString name = QFileInfo(path).fileName();
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return unreadable(name);
    const QString tooLarge = "File " + name + " lebih besar dari 32 MB, bukan file hasil scan.";
    // This refuses a large ordinary file before any of it is loaded; the check after the read
    // covers sources whose size says nothing.
    if (file.size() > maxAnswerFileBytes)
        return tooLarge;
    // A device or a pipe reads as a file of no size and may never end, so no more than one byte past the limit is
    // read, whatever the size says.
    const QByteArray content = file.read(maxAnswerFileBytes + 1);
    if (content.size() > maxAnswerFileBytes)
        return tooLarge;
    // A zero byte marks binary content, which is refused before it is split into lines.
    if (content.contains('\0'))
        return "File " + name + " bukan file teks, bukan file hasil scan.";

    std::vector<AnswerSheet> sheets;
    const QList<QByteArray> lines = content.split('\n');
    for (qsizetype number = 0; number < lines.size(); ++number) {
        QByteArray line = lines[number];
        if (line.endsWith('\r'))
            line.chop(1);
        // Measured after the CR is dropped but before the header is skipped, so an overlong header
        // refuses the file too. The message counts lines from 1.
        if (line.size() > maxAnswerLineLength)
            return "Baris " + QString::number(number + 1) + " file " + name +
                   " lebih panjang dari 10.000 karakter, bukan file hasil scan.";
        if (number == 0)
            continue; // the header
        // The file is plain 8-bit text; only the letters A to E and the exam number's digits mean anything.
        const QString text = QString::fromLatin1(line.left(lastColumn));
        // The empty piece that split() leaves after a final line break is dropped here too.
        if (text.left(examColumns).trimmed().isEmpty())
            continue;
        // The text was cut at column 108, so there are at most 100 answers. A shorter line gives
        // fewer: one of 20 characters yields 12.
        sheets.push_back({text.left(examColumns), text.mid(answersFrom)});
    }
    // An empty file, a header alone or lines that end in CR alone give no sheet: that is no scan to replace the
    // staged sheets with.
    if (sheets.empty())
        return "File " + name + " tidak berisi lembar jawaban.";
    return sheets;
}

void ImporFileScan(Database& db, const std::vector<AnswerSheet>& sheets, const QString& KodeTes)
{
    // Clearing and inserting share one transaction, so that the test's staged rows are replaced as
    // a whole.
    db.transaction([&] {
        clearAnswerSheets(db, KodeTes);
        for (const AnswerSheet& sheet : sheets)
            db.insert("TabelScan", {{"NoUjian", sheet.NoUjian}, {"Jawaban", sheet.Jawaban}, {"KodeTes", KodeTes}});
    });
}

QString BuatKodeNoTabel(Database& db)
{
    return db.transaction([&] {
        // The row added last decides, not the highest code. After "Tabel00041", mid(5, 5) gives
        // "00041", so the next code is "Tabel00042"; with an empty table numbering starts at 1.
        const QString last = db.scalar("SELECT KodeTabel FROM KodeTabel ORDER BY rowid DESC").text();
        const int number = last.isEmpty() ? 1 : QStringView(last).mid(5, 5).toInt() + 1;
        const QString code = "Tabel" + QString::number(number).rightJustified(5, '0');
        db.insert("KodeTabel", {{"KodeTabel", code}});
        return code;
    });
}

int answerPoints(QChar answer)
{
    const char16_t letter = answer.unicode();
    // The letters are consecutive, so the distance from A is taken off 5: "B" gives 5 - 1 = 4.
    return letter >= u'A' && letter <= u'E' ? 5 - (letter - u'A') : 0;
}

std::array<int, indicators> itemsPerIndicator(Database& db, const QString& KodeTes)
{
    return itemsPerIndicator(db.texts("SELECT NoInd FROM datates WHERE KodeTes = ?", {KodeTes}));
}

Processed scoreAnswerSheets(Database& db, const QString& KodeTes, const QString& NamaMP, const QString& semesterEntry,
                            const Progress& progress)
{
    return refusingRows([&] { return db.transaction([&] {
        const auto header = db.first("SELECT * FROM tesehb WHERE KodeTes = ?", {KodeTes});
        const auto semester = findSemester(semesterEntry);
        const auto schoolClass = header ? findClass((*header)["Kelas"].text()) : std::nullopt;
        // Finding a semester is not enough: the entry must match its label exactly. These checks
        // come before the first write, so a return of 0 leaves the tables unchanged.
        if (!header || !semester || semesterEntry != semesterLabel(*semester) || !schoolClass)
            return 0;
        // Answer p belongs to the p-th item by number.
        const QStringList itemIndicators =
            db.texts("SELECT NoInd FROM datates WHERE KodeTes = ? ORDER BY NoSoal", {KodeTes});
        const Records sheets =
            db.select("SELECT rowid, NoUjian, Jawaban FROM TabelScan WHERE KodeTes = ? ORDER BY rowid", {KodeTes});
        if (itemIndicators.isEmpty() || sheets.empty())
            return 0;

        const std::array<int, indicators> itemsOf = itemsPerIndicator(itemIndicators);

        const scoring::ScoreRows rows = {scoreTable(*schoolClass), (*header)["KodeMP"].text(), KodeTes};
        for (int done = 0; const Record& sheet : sheets) {
            // Every run counts from nothing, so a second run gives the same scores.
            std::array<double, indicators> points{};
            double total = 0;
            const QString answers = sheet["Jawaban"].text();
            // Stops at the shorter of the two. Answers beyond the last item are ignored, and items
            // beyond the last answer earn nothing.
            for (qsizetype p = 0; p < itemIndicators.size() && p < answers.size(); ++p) {
                const int earned = answerPoints(answers[p]);
                // An item whose indicator lies outside 1 to 5 still counts in the total. With
                // indicators 1, 1, 2 and answers "ACB", indicator 1 gets 5 + 3 = 8, indicator 2
                // gets 4, and the total is 12.
                if (const int k = itemIndicators[p].trimmed().toInt(); k >= 1 && k <= indicators)
                    points.at(k - 1) += earned;
                total += earned;
            }
            // The staged row takes the raw sums; the averages go to the score row below.
            Assignments staged = {{"Komp", total}};
            for (int k = 1; k <= indicators; ++k)
                staged.push_back({numbered("Komp", k), points.at(k - 1)});
            db.update("TabelScan", staged, "rowid = ?", {sheet["rowid"]});

            // Placed after the sheets before it are written, so that a number read twice finds its row.
            const scoring::ScorePlace place = placeOfStagedRow(db, rows, schoolClass->code, sheet["NoUjian"].text());
            Assignments row = {
                {"NamaMP", NamaMP},
                {"Semester", semesterCode(*semester)},
                {"TipeTes", (*header)["Tipe"]},
                {"NIS", place.student.NIS},
                {"Nama", place.student.Namalengkap},
                {"Kelas", schoolClass->code},
                {"Aspek", (*header)["Aspek"]},
                {"Pararel", place.student.Pararel},
                {"Tanggal", parseDate((*header)["TanggalTest"].text())},
                {"NilaiKomp", total / static_cast<double>(itemIndicators.size())},
            };
            for (int k = 1; k <= indicators; ++k) {
                const int items = itemsOf.at(k - 1);
                // An indicator without items gets 0 instead of a division by zero.
                row.push_back({numbered("NilaiKomp", k), items == 0 ? 0.0 : points.at(k - 1) / items});
                row.push_back({numbered("Kesimpulan", k), "-"});
            }
            row.push_back({"Kesimpulan", "-"});
            scoring::writeScoreRow(db, rows, place, std::move(row));
            tellProgress(progress, ++done, sheets.size());
        }
        // The test is marked after the last sheet and in the same transaction as the scores.
        db.update("tesehb", {{"TND", "OK"}}, "KodeTes = ?", {KodeTes});
        return static_cast<int>(sheets.size());
    }); });
}

void clearAnswerSheets(Database& db, const QString& KodeTes)
{
    db.execute("DELETE FROM TabelScan WHERE KodeTes = ?", {KodeTes});
}

QStringList attitudeTestCodes(Database& db, const QString& NamaMP)
{
    return db.texts("SELECT KodeTes FROM tesehb WHERE BentukTes = 'Tes Sikap' AND NamaMP = ? ORDER BY rowid", {NamaMP});
}

} // namespace sorandi::editions
