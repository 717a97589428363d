#include "scoring/score_rows.h"

#include "domain/columns.h"
#include "domain/dates.h"

namespace sorandi::scoring {
namespace {

using planning::scoreTableOf;

std::optional<Record> rowWith(Database& db, const PlannedTest& test, const QString& column, const QString& value)
{
    return db.first("SELECT rowid id, * FROM " + scoreTableOf(test) + " WHERE KodeMP = ? AND KodeTes = ? AND " +
                        column + " = ? ORDER BY rowid DESC",
                    {test.KodeMP, test.KodeTes, value});
}

std::optional<IndicatorScores> scoresIn(const std::optional<Record>& row, const PlannedTest& test)
{
    if (!row)
        return std::nullopt;
    IndicatorScores scores;
    for (const QString& column : numberedColumns("NilaiKomp", test.JumlahInd()))
        scores.push_back(row.value()[column].number().value_or(0));
    return scores;
}

bool belongsToAnother(const Record& row, const Student& student)
{
    const QString NIS = row["NIS"].text();
    return !NIS.isEmpty() && NIS != "-" && NIS.compare(student.NIS, Qt::CaseInsensitive) != 0;
}

/// A score stays under the exam number that it was stored with, also when the class is coded anew. So the student's
/// row may bear an earlier number, and the present number may be that of somebody else's row.
std::optional<Record> rowOfStudent(Database& db, const PlannedTest& test, const Student& student)
{
    const auto numbered = rowWith(db, test, "NoPeserta", student.NoPeserta);
    if (numbered && numbered.value()["NIS"] == student.NIS)
        return numbered;
    if (auto earlier = rowWith(db, test, "NIS", student.NIS))
        return earlier;
    return numbered && !belongsToAnother(*numbered, student) ? numbered : std::nullopt;
}

/// The student, under the exam number of the row that takes the entry.
OrRefusal<Student> addressee(Database& db, const PlannedTest& test, const ScoreEntry& entry)
{
    Student student = storedStudent(db, entry.NIS);
    if (const auto row = rowOfStudent(db, test, student))
        student.NoPeserta = row.value()["NoPeserta"].text();
    else if (!isExamNumber(student.NoPeserta))
        return Refusal{student.Namalengkap + " belum mempunyai nomor peserta. Lakukan dahulu pengkodean kelas."};
    else if (const auto taken = rowWith(db, test, "NoPeserta", student.NoPeserta))
        return Refusal{QString("Nilai %1 tidak dapat disimpan: pada tes ini nomor peserta %2 sudah berisi nilai %3.")
                           .arg(student.Namalengkap, student.NoPeserta, taken.value()["Nama"].text())};
    return student;
}

Verdict checkEntry(const PlannedTest& test, const ScoreEntry& entry)
{
    if (entry.scores.size() != test.indicators.size())
        return Refusal{QString("Tes ini mempunyai %1 indikator.").arg(test.JumlahInd())};
    for (const Number score : entry.scores) {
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

void storeScore(Database& db, const PlannedTest& test, const Student& student, const IndicatorScores& scores,
                Attempt attempt, QDate date)
{
    const auto stored = rowWith(db, test, "NoPeserta", student.NoPeserta);
    const Record before = stored.value_or(Record());
    Assignments values = planning::curriculumFields(test);
    values.insert(values.end(), {{"KodeMP", test.KodeMP},
                                 {"KodeTes", test.KodeTes},
                                 {"NoPeserta", student.NoPeserta},
                                 {"NIS", student.NIS},
                                 {"Nama", student.Namalengkap},
                                 {"Pararel", student.Pararel},
                                 {"NilaiKomp", testScore(test, scores)},
                                 {"Kesimpulan", "-"}});
    for (int number = 1; number <= maxIndicators; ++number) {
        values.push_back({numberedColumn("NilaiKomp", number), number <= std::ssize(scores) ? scores[number - 1] : 0});
        values.push_back({numberedColumn("Kesimpulan", number), "-"});
    }
    if (attempt != Attempt::Correction || !stored) {
        const bool remedial = attempt == Attempt::Remedial;
        values.push_back({"Tagihan", attemptTexts().at(remedial ? 1 : 0)});
        values.push_back({"Jumrem", remedial ? before["Jumrem"].integer() + 1 : 0});
    }
    if (date.isValid() || !stored)
        values.push_back({"Tanggal", date.isValid() ? date : parseDate(test.TanggalTest)});

    if (stored)
        db.update(scoreTableOf(test), values, "rowid = ?", {before["id"]});
    else
        db.insert(scoreTableOf(test), values);
}

std::vector<StudentScore> scoresOfGroup(Database& db, const PlannedTest& test, const QString& Pararel)
{
    return db.snapshot([&] {
        std::vector<StudentScore> group;
        for (const Student& student : studentsOfGroup(db, test.Kelas, Pararel)) {
            StudentScore& line = group.emplace_back(StudentScore{student});
            const auto row = rowOfStudent(db, test, student);
            line.scores = scoresIn(row, test);
            line.Jumrem = row.value_or(Record())["Jumrem"].integer();
        }
        return group;
    });
}

IndicatorScores scoresAfter(const ScoreEntry& entry, const std::optional<IndicatorScores>& stored)
{
    IndicatorScores scores = stored.value_or(IndicatorScores(entry.scores.size()));
    for (std::size_t index = 0; index < scores.size(); ++index)
        scores[index] = entry.scores.at(index).value_or(scores[index]);
    return scores;
}

Verdict saveEntries(Database& db, const QString& KodeTes, const std::vector<ScoreEntry>& entries)
{
    return db.transaction([&]() -> Verdict {
        const PlannedTest test = planning::storedTest(db, KodeTes);
        std::vector<Student> students;
        for (const ScoreEntry& entry : entries) {
            if (Verdict refusal = checkEntry(test, entry))
                return refusal;
            const OrRefusal<Student> student = addressee(db, test, entry);
            if (const auto* refusal = std::get_if<Refusal>(&student))
                return *refusal;
            students.push_back(std::get<Student>(student));
        }
        for (auto student = students.begin(); const ScoreEntry& entry : entries) {
            const auto stored = scoresIn(rowWith(db, test, "NoPeserta", student->NoPeserta), test);
            storeScore(db, test, *student++, scoresAfter(entry, stored),
                       entry.remedial ? Attempt::Remedial : Attempt::Correction);
        }
        return {};
    });
}

} // namespace sorandi::scoring
