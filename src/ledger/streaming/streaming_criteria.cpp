/*
 * Maintains the figures by which students of the streamed class are sorted into programmes: each
 * key subject's target and selection threshold, and each student's mean score in it.
 * HitungUlangTarget ties them together, taking a new target from the tests where they have one and
 * then having HitungNilaiJurusan rewrite the students' values. That call opens a transaction
 * inside the caller's own, so transaction() has to allow nesting. storeThresholds checks its input
 * against the stored targets, so targets have to be settled first.
 */
#include "ledger/streaming/streaming_criteria.h"

#include "domain/tables.h"
#include "ledger/student_rows.h"

#include <map>

namespace sorandi::ledger {
namespace {

SchoolClass gradeTen()
{
    return findClass(streamedClass).value();
}

void storeCriterion(Database& db, Programme programme, const SubjectSlot& subject, const Assignment& value)
{
    // Changes an existing row only; a subject that is not in the programme's table is passed over
    // silently.
    db.update(streamingTable(programme), {value}, "NamaMapel = ?", {subject.name});
}

Number meanTestTarget(Database& db, const SubjectSlot& subject)
{
    // Tests without a target above 0 are left out so that they do not pull the mean down. If none
    // remains, AVG gives NULL and the result has no value.
    return db
        .scalar("SELECT AVG(Kompetensi) FROM tesehb WHERE Kompetensi > 0 AND NamaMP = ? AND Kelas = ? AND TND = 'NA'",
                {subject.name, streamedClass})
        .number();
}

Number meanScore(Database& db, const SubjectSlot& subject, const Student& student)
{
    // Attitude runs from 1 to 4 and cannot be averaged with marks. "Tes Afektif" is its name in earlier editions.
    const QString marks = "NamaMP = ? AND TipeTes NOT IN ('Tes Afektif', ?)";
    // Each test counts once, by its latest row, as the posting counts it; a test never scored has 0. Test codes are
    // told apart as the database tells them apart.
    std::map<QString, double> latest;
    for (const Record& row :
         scoreRows(db, student, "KodeTes, NilaiKomp", marks, {subject.name, testTypeText(TestType::Attitude)}))
        latest[nocaseKey(row["KodeTes"].text())] = row["NilaiKomp"].number().value_or(0);
    std::vector<double> scores;
    for (const auto& [KodeTes, score] : latest)
        if (score > 0)
            scores.push_back(score);
    return mean(scores);
}

std::vector<Student> streamedStudents(Database& db)
{
    std::vector<Student> students;
    for (const QString& group : groupsOfClass(db, streamedClass))
        std::ranges::move(studentsOfGroup(db, streamedClass, group), std::back_inserter(students));
    return students;
}

} // namespace

void refreshKeyTargets(Database& db, Semester semester)
{
    db.transaction([&] {
        for (const Programme programme : allProgrammes) {
            for (const QString& code : keySubjectCodes(programme)) {
                const SubjectSlot& slot = subjectSlot(code);
                // A key subject that is not found among the subjects keeps the target it had.
                if (const auto subject = findSubject(db, slot.name))
                    storeCriterion(db, programme, slot,
                                   {"TargetSKBM", subjectTarget(db, subject->NoMP, gradeTen(), semester)});
            }
        }
    });
}

void HitungNilaiJurusan(Database& db, const SubjectSlot& subject, Semester semester, const Progress& progress)
{
    db.transaction([&] {
        const std::vector<Student> students = streamedStudents(db);
        const int total = static_cast<int>(students.size());
        for (int done = 0; const Student& student : students) {
            // A student without a mean is not written, so a value already in the ledger stays.
            // Progress still counts that student and so reaches the total.
            if (const Number value = meanScore(db, subject, student))
                db.update(semesterLedger(semester), {{subject.code, value}}, "NIS = ? AND NoPeserta = ?",
                          {student.NIS, student.NoPeserta});
            tellProgress(progress, ++done, total);
        }
    });
}

std::optional<QString> HitungUlangTarget(Database& db, Programme programme, Semester semester, StreamingMode mode,
                                         const Progress& progress)
{
    return db.transaction([&]() -> std::optional<QString> {
        for (const QString& code : keySubjectCodes(programme)) {
            const SubjectSlot& subject = subjectSlot(code);
            if (const Number mean = meanTestTarget(db, subject)) {
                // Outside Mastery mode a subject whose tests give a target ends the run, and its
                // name tells the caller which one. Subjects without such a target go on to the
                // recalculation in every mode.
                if (mode != StreamingMode::Mastery)
                    return subject.name;
                // Halves go to the even neighbour: 74.5 becomes 74 and 75.5 becomes 76. The same
                // whole number is stored for the programme and for the subject, so the two agree.
                const int target = roundToEven(*mean);
                storeCriterion(db, programme, subject, {"TargetSKBM", target});
                storeSubjectTarget(db, subject.NoMP, gradeTen(), semester, target);
            }
            // Progress starts again from the first student for each key subject.
            HitungNilaiJurusan(db, subject, semester, progress);
        }
        return std::nullopt;
    });
}

void storeMode(Database& db, Programme programme, StreamingMode mode)
{
    // There is no WHERE, so every row of the programme's table carries the mode, in the column
    // NoMP.
    db.execute("UPDATE " + streamingTable(programme) + " SET NoMP = ?", {static_cast<int>(mode)});
}

bool isAcceptableThreshold(const KeySubject& subject, double threshold)
{
    // A threshold equal to the target passes: with a target of 75, 75 is accepted and 74 is not.
    return !isBelow(threshold, subject.TargetSKBM);
}

std::optional<std::size_t> storeThresholds(Database& db, Programme programme, const std::vector<double>& thresholds)
{
    return db.transaction([&]() -> std::optional<std::size_t> {
        const std::vector<KeySubject> subjects = readStreamingCriteria(db, programme).subjects;
        // All thresholds are checked before the first is written, so a rejected one leaves the
        // table as it was and its index is returned. They must come in the order of
        // readStreamingCriteria; with too few, at() throws.
        for (std::size_t index = 0; index < subjects.size(); ++index)
            if (!isAcceptableThreshold(subjects[index], thresholds.at(index)))
                return index;
        for (std::size_t index = 0; index < subjects.size(); ++index)
            storeCriterion(db, programme, subjects[index].slot, {"TargetSeleksi", thresholds[index]});
        return std::nullopt;
    });
}

} // namespace sorandi::ledger
