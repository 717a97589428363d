/*
 * Stages a test's worksheet in TabelScan and later turns the staged rows into score rows of the
 * class's table. Staging and processing are separate calls joined only by KodeTes, and staging
 * must come first, since processing finds nothing to write otherwise. Each of the two works in one
 * transaction. A row that belongs to another student leaves processing as a RefusedRow exception,
 * which undoes the transaction before it is turned into a Refusal for the caller.
 */
#include "editions/scoring/score_transfers.h"

#include "domain/classes.h"
#include "domain/columns.h"
#include "domain/numbers.h"
#include "domain/older_tables.h"
#include "domain/older_types.h"
#include "domain/tables.h"
#include "scoring/import.h"
#include "scoring/score_rows.h"

namespace sorandi::editions {
namespace {

// The number of the numbered NilaiKomp and Kesimpulan columns that a transfer fills.
constexpr int indicators = 5;
/// An exam number has at most this many characters; a longer text is a remark.
constexpr int longestExamNumber = 10;

// Compared exactly with the run's Tagihan; any other text counts as neither attempt and leaves the
// counters alone.
const QString firstAttempt = "Perdana";
const QString remedialAttempt = "Remedial";

} // namespace

// Junior classes are tried first, so a code known to both lookups gets the junior table.
std::optional<QString> olderScoreTableOf(const QString& kelas)
{
    if (const auto junior = findJuniorClass(kelas))
        return scoreTable(*junior);
    if (const auto senior = findClass(kelas))
        return olderScoreTable(*senior);
    return std::nullopt;
}

std::optional<Refusal> stageTransferWorkbook(Database& db, const QString& FolderDatabase, const QString& KodeTes,
                                             const QString& sheetName)
{
    const auto worksheet = scoring::findWorksheet(FolderDatabase, KodeTes, sheetName);
    if (const auto* refusal = std::get_if<Refusal>(&worksheet))
        return *refusal;
    const Worksheet& sheet = std::get<Worksheet>(worksheet);
    // Both headings are checked before anything is deleted, so a sheet without one of them leaves
    // the test's earlier staged rows as they were.
    const auto NOUJIAN = sheet.column("NOUJIAN");
    const auto JAWABAN = sheet.column("JAWABAN");
    for (const auto& [column, name] : {std::pair(NOUJIAN, "NOUJIAN"), std::pair(JAWABAN, "JAWABAN")})
        if (!column)
            return Refusal{QString("Judul kolom ") + name + " tidak ditemukan."};

    db.transaction([&] {
        // Limited to this test, so rows staged for other tests stay. Deleting and inserting share
        // the transaction, so a failure brings the earlier rows back.
        db.execute("DELETE FROM TabelScan WHERE KodeTes = ?", {KodeTes});
        for (const WorksheetRow& row : sheet.rows) {
            const QString number = row.cell(*NOUJIAN).text.trimmed();
            if (number.isEmpty())
                continue;
            // The cell's text of a number carries a point and all its digits, whatever the desktop's language.
            db.insert("TabelScan", {{"NoUjian", number.left(longestExamNumber)},
                                    {"Jawaban", row.cell(*JAWABAN).text},
                                    {"KodeTes", KodeTes}});
        }
    });
    return std::nullopt;
}

QString nextRemedialCounter(const QString& stored, const QString& Tagihan)
{
    if (Tagihan == firstAttempt)
        return "-";
    if (Tagihan != remedialAttempt)
        return stored;
    // Counted-up values carry a leading space, which must go before the comparison with "-". For
    // example, " 2" is trimmed to "2" and comes back as " 3".
    const QString counter = stored.trimmed();
    if (counter.isEmpty() || counter == "-")
        return "1";
    return " " + QString::number(static_cast<int>(leadingNumber(counter)) + 1);
}

namespace {

int writeTransfer(Database& db, const TransferRun& run, const Progress& progress)
{
    return db.transaction([&] {
        const auto table = olderScoreTableOf(run.Kelas);
        // Rows come in the order in which they were staged.
        const Records staged =
            db.select("SELECT rowid, NoUjian, Jawaban FROM TabelScan WHERE KodeTes = ? ORDER BY rowid", {run.KodeTes});
        if (!table || staged.empty())
            return 0;
        // The rows go under the duty whose gate let the transfer through.
        const scoring::ScoreRows rows = {
            *table, db.scalar("SELECT KodeMP FROM tesehb WHERE KodeTes = ?", {run.KodeTes}).text(), run.KodeTes};
        for (int done = 0; const Record& row : staged) {
            // Placed after the rows before it are written, so that a number staged twice finds its row.
            const scoring::ScorePlace place = placeOfStagedRow(db, rows, run.Kelas, row["NoUjian"].text());
            const Student& student = place.student;
            // Without a stored row this is an empty record, so the count below starts from 0 and a
            // first "Remedial" gives Jumrem 1.
            const Record stored = place.row.value_or(Record());
            const double score = leadingNumber(row["Jawaban"].text());
            db.update("TabelScan", {{"Komp1", score}, {"Komp", score}}, "rowid = ?", {row["rowid"]});

            Assignments values = {
                {"NamaMP", run.NamaMP},
                {"Semester", run.Semester},
                {"TipeTes", run.TipeTes},
                {"NIS", student.NIS},
                {"Nama", student.Namalengkap},
                {"Kelas", run.Kelas},
                {"Pararel", student.Pararel},
                {"Tanggal", run.Tanggal},
                {"Aspek", run.Aspek},
                {"Tagihan", run.Tagihan},
                {"NilaiKomp1", score},
                {"NilaiKomp", score},
            };
            if (run.KD)
                values.push_back({"KD", *run.KD});
            // Starts at 2 because NilaiKomp1 already holds the score. A score of 85 gives 85 in
            // NilaiKomp1 and NilaiKomp, and 0 in NilaiKomp2 to NilaiKomp5.
            for (int k = 2; k <= indicators; ++k)
                values.push_back({numberedColumn("NilaiKomp", k), 0});
            for (int k = 1; k <= indicators; ++k)
                values.push_back({numberedColumn("Kesimpulan", k), "-"});
            values.push_back({"Kesimpulan", "-"});
            switch (run.counting) {
            case RemedialCount::Jumrem:
                if (run.Tagihan == remedialAttempt)
                    values.push_back({"Jumrem", stored["Jumrem"].number().value_or(0) + 1});
                else if (run.Tagihan == firstAttempt)
                    values.push_back({"Jumrem", 0});
                break;
            case RemedialCount::TndCounter:
                // A new row counts from an empty text, so "Remedial" gives "1" and "Perdana" gives
                // "-".
                values.push_back({"TND", nextRemedialCounter(place.row ? stored["TND"].text() : QString(), run.Tagihan)});
                break;
            case RemedialCount::None:
                break;
            }
            // A run should set Tnd only with a counting other than TndCounter, or TND would stand
            // in the list twice.
            if (run.Tnd)
                values.push_back({"TND", *run.Tnd});

            scoring::writeScoreRow(db, rows, place, std::move(values));
            tellProgress(progress, ++done, staged.size());
        }
        // Has no condition on KodeTes, so rows staged for other tests go too and must be staged
        // again before their own processing.
        db.execute("DELETE FROM TabelScan");
        db.execute("DELETE FROM KodeTabel");
        return static_cast<int>(staged.size());
    });
}

} // namespace

// For a number that nobody has, Pararel is taken from its second character: "3B012" gives "B", and
// a number of one character gives an empty text.
scoring::ScorePlace placeOfStagedRow(Database& db, const scoring::ScoreRows& rows, const QString& Kelas,
                                     const QString& NoPeserta)
{
    const auto found = db.first(
        "SELECT NIS, Namalengkap, Kelas, Pararel, NoPeserta FROM dataprisiswa WHERE Kelas = ? AND NoPeserta = ?",
        {Kelas, NoPeserta});
    // A number that nobody in the class has gets a row of blanks.
    const Student student = found ? studentFrom(*found) : Student{" ", " ", Kelas, NoPeserta.mid(1, 1), NoPeserta};
    auto place = scoring::placeOfScore(db, rows, student);
    // The return type has no room for a refusal, and only an exception leaves the caller's
    // transaction in a way that undoes the rows already written.
    if (auto* refusal = std::get_if<Refusal>(&place))
        throw RefusedRow{std::move(*refusal)};
    return std::get<scoring::ScorePlace>(std::move(place));
}

// The exception is caught out here, after it has left the transaction; caught inside, the rows
// written before it would be committed.
Processed processTransfer(Database& db, const TransferRun& run, const Progress& progress)
{
    return refusingRows([&] { return writeTransfer(db, run, progress); });
}

} // namespace sorandi::editions
