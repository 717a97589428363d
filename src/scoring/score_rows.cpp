/*
 * Finds the database row that holds a student's scores for one test, and reads or writes it.
 * rowOfStudent() makes the choice for both directions: scoresOfGroup() reads through it, and
 * placeOfScore() turns its answer into a ScorePlace or a refusal. storeScore() builds the values
 * for such a place and writeScoreRow() updates or inserts the row. saveEntries() runs all of this
 * in one transaction and settles every place before the first write.
 */
#include "scoring/score_rows.h"

#include "domain/columns.h"
#include "domain/dates.h"

namespace sorandi::scoring {
namespace {

using planning::scoreTableOf;

ScoreRows rowsOf(const PlannedTest& test)
{
    return {scoreTableOf(test), test.KodeMP, test.KodeTes};
}

std::optional<Record> rowWith(Database& db, const ScoreRows& rows, const QString& column, const QString& value)
{
    // `column` becomes part of the statement, so it must be a name fixed in the code; the value is
    // bound. Of several matches the highest rowid comes first, and writeScoreRow() needs the alias
    // `id` to update that row.
    return db.first("SELECT rowid id, * FROM " + rows.table + " WHERE KodeMP = ? AND KodeTes = ? AND " + column +
                        " = ? ORDER BY rowid DESC",
                    {rows.KodeMP, rows.KodeTes, value});
}

std::optional<IndicatorScores> scoresIn(const std::optional<Record>& row, const PlannedTest& test)
{
    // No row stays distinct from a row of zeros, as the window shows the former as not yet scored.
    // An empty column in an existing row counts as 0.
    if (!row)
        return std::nullopt;
    IndicatorScores scores;
    for (const QString& column : numberedColumns("NilaiKomp", test.JumlahInd()))
        scores.push_back(row.value()[column].number().value_or(0));
    return scores;
}

/// The earlier editions give the row of a number that nobody has the NIS " ".
bool isNIS(const QString& NIS)
{
    const QString trimmed = NIS.trimmed();
    return !trimmed.isEmpty() && trimmed != "-";
}

bool hasStudent(const Record& row)
{
    return isNIS(row["NIS"].text());
}

bool isRegistered(const Student& student)
{
    return isNIS(student.NIS);
}

/// The student's own row, or a row without a student under the number. A student's row may bear an earlier number
/// in a file that was coded before scores went along with their numbers.
std::optional<Record> rowOfStudent(Database& db, const ScoreRows& rows, const Student& student)
{
    // The order is: the row under the present number if it bears the student's NIS, then another
    // row with that NIS, then a row under the number without a student. If number 15 is another
    // student's and the own row is still under 9, the row of 9 is returned. Taking the free row
    // earlier would pass over scores kept under an old number.
    const auto numbered = rowWith(db, rows, "NoPeserta", student.NoPeserta);
    const auto free = numbered && !hasStudent(*numbered) ? numbered : std::nullopt;
    if (!isRegistered(student))
        return free;
    if (numbered && numbered.value()["NIS"] == student.NIS)
        return numbered;
    if (auto own = rowWith(db, rows, "NIS", student.NIS))
        return own;
    return free;
}

/// Where the scores typed for a student go.
OrRefusal<ScorePlace> addressee(Database& db, const PlannedTest& test, const ScoreEntry& entry)
{
    const Student student = storedStudent(db, entry.NIS);
    // A student without an exam number can still have an existing row corrected; only a new row
    // needs the number.
    if (!isExamNumber(student.NoPeserta) && !rowOfStudent(db, rowsOf(test), student))
        return Refusal{student.Namalengkap + " belum mempunyai nomor peserta. Lakukan dahulu pengkodean kelas."};
    return placeOfScore(db, test, student);
}

Verdict checkEntry(const PlannedTest& test, const ScoreEntry& entry)
{
    // saveEntries() reads the test afresh, so its indicators may have changed since the entry was
    // typed.
    if (entry.scores.size() != test.indicators.size())
        return Refusal{QString("Tes ini mempunyai %1 indikator.").arg(test.JumlahInd())};
    for (const Number score : entry.scores) {
        // A 0 is checked as blank text, which readScore() takes as 0. In an attitude test 0 is not
        // a mark but stands for an emptied cell.
        const OrRefusal<double> read = readScore(test, score == 0 ? QString() : plainNumber(score));
        if (const auto* refusal = std::get_if<Refusal>(&read))
            return *refusal;
    }
    return {};
}

} // namespace

QStringList attemptTexts()
{
    return {"Perdana", "Remedial"};
}

bool isExamNumber(const QString& NoPeserta)
{
    return !NoPeserta.isEmpty() && NoPeserta != "-" && NoPeserta.toUpper() != leaverNumber;
}

OrRefusal<ScorePlace> placeOfScore(Database& db, const PlannedTest& test, const Student& student)
{
    return placeOfScore(db, rowsOf(test), student);
}

OrRefusal<ScorePlace> placeOfScore(Database& db, const ScoreRows& rows, const Student& student)
{
    if (auto row = rowOfStudent(db, rows, student))
        return ScorePlace{student, std::move(row)};
    // rowOfStudent() would have returned a row under this number that was the student's own or
    // free, so one found here belongs to somebody else.
    if (const auto taken = rowWith(db, rows, "NoPeserta", student.NoPeserta)) {
        const QString whose = isRegistered(student) ? student.Namalengkap : "nomor ujian " + student.NoPeserta;
        return Refusal{QString("Nilai %1 tidak dapat disimpan: pada tes ini nomor peserta %2 sudah berisi nilai %3.")
                           .arg(whose, student.NoPeserta, taken.value()["Nama"].text())};
    }
    return ScorePlace{student, std::nullopt};
}

void storeScore(Database& db, const PlannedTest& test, const ScorePlace& place, const IndicatorScores& scores,
                Attempt attempt, QDate date)
{
    const Student& student = place.student;
    const Record before = place.row.value_or(Record());
    Assignments values = planning::curriculumFields(test);
    values.insert(values.end(), {{"NIS", student.NIS},
                                 {"Nama", student.Namalengkap},
                                 {"Pararel", student.Pararel},
                                 {"NilaiKomp", testScore(test, scores)},
                                 {"Kesimpulan", "-"}});
    // The loop also covers indicators that the test does not have: with 3 scores, the columns from
    // the fourth on get 0, so no old value remains in them.
    for (int number = 1; number <= maxIndicators; ++number) {
        values.push_back({numberedColumn("NilaiKomp", number), number <= std::ssize(scores) ? scores[number - 1] : 0});
        values.push_back({numberedColumn("Kesimpulan", number), "-"});
    }
    // Correcting an existing row leaves both fields as they are. A remedial raises a Jumrem of 2
    // to 3, and a correction without a row is written as "Perdana" with 0.
    if (attempt != Attempt::Correction || !place.row) {
        const bool remedial = attempt == Attempt::Remedial;
        values.push_back({"Tagihan", attemptTexts().at(remedial ? 1 : 0)});
        values.push_back({"Jumrem", remedial ? before["Jumrem"].integer() + 1 : 0});
    }
    if (date.isValid() || !place.row)
        values.push_back({"Tanggal", date.isValid() ? date : parseDate(test.TanggalTest)});

    writeScoreRow(db, rowsOf(test), place, std::move(values));
}

void writeScoreRow(Database& db, const ScoreRows& rows, const ScorePlace& place, Assignments values)
{
    // A row of an earlier number takes the present one, unless somebody else's row has it.
    QString NoPeserta = place.student.NoPeserta;
    // For a row under 9 and a student now numbered 15, the row moves to 15 if no row of this test
    // has that number; otherwise it stays under 9.
    if (place.row && place.row.value()["NoPeserta"] != NoPeserta &&
        (!isExamNumber(NoPeserta) || rowWith(db, rows, "NoPeserta", NoPeserta)))
        NoPeserta = place.row.value()["NoPeserta"].text();
    values.insert(values.begin(), {{"KodeMP", rows.KodeMP}, {"KodeTes", rows.KodeTes}, {"NoPeserta", NoPeserta}});
    if (place.row)
        db.update(rows.table, values, "rowid = ?", {place.row.value()["id"]});
    else
        db.insert(rows.table, values);
}

std::vector<StudentScore> scoresOfGroup(Database& db, const PlannedTest& test, const QString& Pararel)
{
    return db.snapshot([&] {
        std::vector<StudentScore> group;
        for (const Student& student : studentsOfGroup(db, test.Kelas, Pararel)) {
            StudentScore& line = group.emplace_back(StudentScore{student});
            const auto row = rowOfStudent(db, rowsOf(test), student);
            line.scores = scoresIn(row, test);
            line.Jumrem = row.value_or(Record())["Jumrem"].integer();
        }
        return group;
    });
}

IndicatorScores scoresAfter(const ScoreEntry& entry, const std::optional<IndicatorScores>& stored)
{
    // Stored scores of 65.5 and 70 with an entry of none and 80 give 65.5 and 80; with nothing
    // stored the result is 0 and 80. The entry needs at least as many places as the stored scores,
    // or at() throws.
    IndicatorScores scores = stored.value_or(IndicatorScores(entry.scores.size()));
    for (std::size_t index = 0; index < scores.size(); ++index)
        scores[index] = entry.scores.at(index).value_or(scores[index]);
    return scores;
}

Verdict saveEntries(Database& db, const QString& KodeTes, const std::vector<ScoreEntry>& entries)
{
    return db.transaction([&]() -> Verdict {
        const PlannedTest test = planning::storedTest(db, KodeTes);
        std::vector<ScorePlace> places;
        for (const ScoreEntry& entry : entries) {
            if (Verdict refusal = checkEntry(test, entry))
                return refusal;
            OrRefusal<ScorePlace> place = addressee(db, test, entry);
            if (const auto* refusal = std::get_if<Refusal>(&place))
                return *refusal;
            places.push_back(std::get<ScorePlace>(std::move(place)));
        }
        // `places` has one element for each entry in the same order, so both advance together.
        // Scores that an entry leaves out come from the row as read in this transaction, not from
        // the window.
        for (auto place = places.begin(); const ScoreEntry& entry : entries) {
            storeScore(db, test, *place, scoresAfter(entry, scoresIn(place->row, test)),
                       entry.remedial ? Attempt::Remedial : Attempt::Correction);
            ++place;
        }
        return {};
    });
}

} // namespace sorandi::scoring
