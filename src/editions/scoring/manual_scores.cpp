/*
 * Scores a hand-marked test one indicator at a time, with the scratch table `TempSoal` as the
 * state shared between calls. `copyItems` fills it for one test, `startIndicator` zeroes the items
 * of an indicator, and `setItemValue` changes single items as they are typed. `saveManualScore`
 * then reads the raw scores back from that table, not from its caller, turns them into a
 * percentage and writes it to the score table that belongs to the class. A save without copied
 * items is therefore refused with `NoItems`. The two `ManualKind` constants select which tests are
 * listed and how the steps differ.
 */
#include "editions/scoring/manual_scores.h"

#include "domain/classes.h"
#include "domain/columns.h"
#include "domain/dates.h"
#include "domain/older_tables.h"
#include "scoring/score_rows.h"

namespace sorandi::editions {
namespace {

constexpr int indicators = 5;

/// "1" to "5" as the indicator's number; 0 for anything else.
int indicatorNumber(const QString& NoKomp)
{
    // The length test comes before the conversion, so " 3 " gives 3, while "12" and "03" give 0
    // without being converted. A single character that is no digit also ends as 0, because `toInt`
    // returns 0 when it fails.
    const QString trimmed = NoKomp.trimmed();
    const int number = trimmed.size() == 1 ? trimmed.toInt() : 0;
    return number >= 1 && number <= indicators ? number : 0;
}

} // namespace

// `BentukTes` is more than a label: `manualTests` and `markEssayTested` compare it with the column
// in `tesehb`, so changing the wording here would stop stored tests from being found.
const ManualKind essayScores = {
    .window = "frmNilUraian",
    .caption = "Nilai Tes Kognitif Non Pilihan Ganda (Manual)",
    .frameCaption = "Isian Nilai Tes Kognitif Non Pilihan Ganda (Tes Bentuk Uraian atau lainnya)",
    .indicatorLabel = "Tema/Konsep Kemampuan Dasar yg ke:",
    .competenceLabel = "Kemampuan Dasar Yg.Diuji :",
    .BentukTes = "Tes Uraian",
    .notFound = "Data Tes Uraian berkode tsb. tidak ditemukan...",
    .testListCaption = "DAFTAR TES KOGNITIF (NON PILIHAN GANDA)",
    // Scores of 0 to 100 of concept understanding.
    .TipeTes = "PPK",
    .keepsValues = true,
    .marksTested = true,
    .showsExamNumber = true,
    .studentNameWidth = 2000,
    .semesterAlignment = Qt::AlignHCenter,
    .buttonsFirst = false,
};

// With `keepsValues` false, `startIndicator` leaves the old `Nilai` of the items in place.
// `saveManualScore` still writes `Nilai` for this kind too, since it does not ask the flag.
const ManualKind practicalScores = {
    .window = "frmPsiko",
    .caption = "Nilai Tes Psikomotorik (Manual)",
    .frameCaption = "Isian Nilai Tes Psikomotorik (Tes Unjuk Kerja)",
    .indicatorLabel = "Tema/Konsep Unjuk Kerja yg ke:",
    .competenceLabel = "Unjuk Kerja Kemampuan Yg.Diuji",
    .BentukTes = "Tes Pengamatan",
    .notFound = "Data Tes Psikomotorik berkode tsb. tidak ditemukan...",
    .testListCaption = "DAFTAR TES UNJUK KERJA (TES PSIKOMOTORIK)",
    .TipeTes = "Tes Psikomotorik",
    .keepsValues = false,
    .marksTested = false,
    .showsExamNumber = false,
    .studentNameWidth = 2200,
    .semesterAlignment = Qt::AlignLeft,
    .buttonsFirst = true,
};

Records manualTests(Database& db, const ManualKind& kind, const QString& beginning)
{
    // The beginning is compared through `substr`, not LIKE, so a "%" or "_" in the typed text
    // counts as an ordinary character. Typing "ur" finds "UR01" as well as "ur02".
    return db.select("SELECT KodeTes, NamaMP, TanggalTest, Kelas, Semester, JumlahInd, BentukTes FROM tesehb "
                     "WHERE BentukTes = ? AND substr(KodeTes, 1, length(?)) = ? COLLATE NOCASE ORDER BY KodeTes",
                     {kind.BentukTes, beginning, beginning});
}

void copyItems(Database& db, const QString& KodeTes)
{
    // Emptying and refilling belong to one transaction, since a copy that stopped between them
    // would leave the entry without items. The DELETE has no condition: the table holds the items
    // of one test at a time, and whatever was typed for the previous one goes.
    db.transaction([&] {
        db.execute("DELETE FROM TempSoal");
        // The indicator number is called `NoInd` in `datates` and `NoKomp` in the scratch table.
        // `Skor` and `Nilai` are not copied; `startIndicator` sets the raw score to 0 before
        // typing begins.
        db.execute("INSERT INTO TempSoal (KodeTes, NoSoal, NoKomp, SkorMax, BobotSoal) SELECT ?, NoSoal, NoInd, "
                   "SkorMax, BobotSoal FROM datates WHERE KodeTes = ? ORDER BY NoSoal",
                   {KodeTes, KodeTes});
    });
}

bool hasCopiedItems(Database& db, const QString& KodeTes)
{
    return db.exists("SELECT 1 FROM TempSoal WHERE KodeTes = ?", {KodeTes});
}

std::optional<QString> manualScoreTable(const QString& kelas)
{
    if (const auto schoolClass = findClass(kelas))
        return olderScoreTable(*schoolClass);
    return std::nullopt;
}

Records recordedScores(Database& db, const QString& KodeTes, const QString& kelas, const QString& Pararel)
{
    // The table name is joined into the statement because SQL parameters can stand for values but
    // not for names. It comes from `olderScoreTable`, not from the class text itself, and a text
    // that is no class gives an empty list instead of a query.
    const auto table = manualScoreTable(kelas);
    if (!table)
        return {};
    return db.select("SELECT rowid, NoPeserta, Nama, NilaiKomp1, NilaiKomp2, NilaiKomp3, NilaiKomp4, NilaiKomp5 FROM " +
                         *table + " WHERE KodeTes = ? AND Kelas = ? AND Pararel = ? ORDER BY rowid",
                     {KodeTes, kelas, Pararel});
}

Records startIndicator(Database& db, const ManualKind& kind, const QString& KodeTes, const QString& NoKomp)
{
    return db.transaction([&] {
        // Choosing an indicator again discards the raw scores typed for it before; items of the
        // other indicators keep theirs. The rows are read after the update, so the caller receives
        // the zeros.
        Assignments zero = {{"Skor", 0}};
        if (kind.keepsValues)
            zero.push_back({"Nilai", 0});
        db.update("TempSoal", zero, "KodeTes = ? AND NoKomp = ?", {KodeTes, NoKomp});
        return db.select("SELECT rowid, KodeTes, NoKomp, NoSoal, BobotSoal, SkorMax, Skor, Nilai FROM TempSoal WHERE "
                         "KodeTes = ? AND NoKomp = ? ORDER BY NoSoal",
                         {KodeTes, NoKomp});
    });
}

void setItemValue(Database& db, const QString& KodeTes, const QString& NoSoal, const QString& column, double value)
{
    // The item is found by its number within the test, without the indicator. The change stays in
    // the scratch copy, so a maximum typed here does not alter `datates`.
    db.update("TempSoal", {{column, value}}, "KodeTes = ? AND NoSoal = ?", {KodeTes, NoSoal});
}

std::optional<ManualRefused> saveManualScore(Database& db, const ManualKind& kind, const ManualEntry& entry)
{
    return db.transaction([&]() -> std::optional<ManualRefused> {
        const Records items = db.select("SELECT rowid, BobotSoal, SkorMax, Skor FROM TempSoal WHERE KodeTes = ? AND "
                                        "NoKomp = ? ORDER BY rowid",
                                        {entry.KodeTes, entry.NoKomp});
        if (items.empty())
            return ManualRefused{ManualRefusal::NoItems};
        // Each item earns weight * raw score / maximum. With weights 2 and 3, maxima 10 and 5 and
        // raw scores 5 and 5, the items earn 1 and 3, so `attained` is 4, `attainable` is 5 and
        // the indicator's score is 100 * 4 / 5 = 80.
        double attained = 0;
        double attainable = 0;
        std::vector<double> values;
        for (const Record& item : items) {
            const double maximum = item["SkorMax"].number().value_or(0);
            const double weight = item["BobotSoal"].number().value_or(0);
            // A maximum that is missing or not numeric has become 0 above and would be a division
            // by zero below. The check returns before any item's value is stored.
            if (maximum == 0)
                return ManualRefused{ManualRefusal::NoMaximumOrWeight};
            // A raw score above the maximum is taken as it is.
            values.push_back(weight * item["Skor"].number().value_or(0) / maximum);
            attained += values.back();
            attainable += weight;
        }
        // One item of weight 0 is accepted and adds nothing. A total of 0 is refused, because the
        // percentage divides by it.
        if (attainable == 0)
            return ManualRefused{ManualRefusal::NoMaximumOrWeight};
        // `values` was filled in the order of `items`, so the same index pairs a value with its
        // row. Writing waits until every item has passed the checks.
        for (size_t index = 0; index < items.size(); ++index)
            db.update("TempSoal", {{"Nilai", values[index]}}, "rowid = ?", {items[index]["rowid"]});
        const auto table = manualScoreTable(entry.kelas);
        if (!table)
            return ManualRefused{ManualRefusal::NoScoreTable};

        // A test without a row in `tesehb` gets an empty subject code here, and the average at the
        // end is left out because J becomes 0.
        const auto header = db.first("SELECT KodeMP, JumlahInd FROM tesehb WHERE KodeTes = ?", {entry.KodeTes});
        const scoring::ScoreRows rows = {*table, header ? (*header)["KodeMP"].text() : QString(), entry.KodeTes};
        // The picked student's own row, found as the live score editor finds it; never another student's.
        const Student student{entry.NIS, entry.Nama, entry.kelas, entry.Pararel, entry.NoPeserta};
        const auto placed = scoring::placeOfScore(db, rows, student);
        if (const auto* refusal = std::get_if<planning::Refusal>(&placed))
            return ManualRefused{ManualRefusal::RowOfAnother, refusal->reason};
        const scoring::ScorePlace& place = std::get<scoring::ScorePlace>(placed);

        Assignments row = {
            {"NamaMP", entry.NamaMP},
            {"Semester", entry.Semester},
            {"TipeTes", kind.TipeTes},
            {"Tanggal", parseDate(entry.TanggalTest.trimmed())},
            {"Nama", entry.Nama},
            {"NIS", entry.NIS},
            {"Kelas", entry.kelas},
            {"Pararel", entry.Pararel},
        };
        // The indicators of a new row start at 0, and the one typed takes its score.
        const int n = indicatorNumber(entry.NoKomp);
        // For a student who already has a row, the other indicators are left out of the
        // assignments and so keep their scores. Typing indicator 2 for a new row gives 0, 80, 0,
        // 0, 0; for an existing one it changes `NilaiKomp2` alone.
        for (int k = 1; k <= indicators; ++k)
            if (k == n)
                row.push_back({numberedColumn("NilaiKomp", k), 100 * attained / attainable});
            else if (!place.row)
                row.push_back({numberedColumn("NilaiKomp", k), 0});
        scoring::writeScoreRow(db, rows, place, row);

        // The test's score is the mean of its first J indicators, so one not yet entered counts as
        // 0: with J = 3 and scores 80, 0 and 70 it becomes 50. A J outside 1 to 5 leaves
        // `NilaiKomp` untouched.
        const int J = header ? static_cast<int>((*header)["JumlahInd"].number().value_or(0)) : 0;
        if (J >= 1 && J <= indicators) {
            QStringList sum;
            for (int k = 1; k <= J; ++k)
                sum << numberedColumn("NilaiKomp", k);
            // The row just written is the student's own, which the place finds again.
            const auto written = std::get<scoring::ScorePlace>(scoring::placeOfScore(db, rows, student)).row;
            // The ".0" forces a real division; SQLite would cut the fraction off if both sides
            // were integers. The row is looked up again because `place` was taken before the write
            // and holds no row for a student who was new then.
            db.execute("UPDATE " + *table + " SET NilaiKomp = (" + sum.join(" + ") + ") / " + QString::number(J) +
                           ".0 WHERE rowid = ?",
                       {written.value()["id"]});
        }
        return std::nullopt;
    });
}

void markEssayTested(Database& db, const QString& KodeTes)
{
    // The condition on `BentukTes` keeps a test of another form unmarked, even if its code is
    // passed in.
    db.update("tesehb", {{"TND", "OK"}}, "KodeTes = ? AND BentukTes = ?", {KodeTes, essayScores.BentukTes});
}

} // namespace sorandi::editions
