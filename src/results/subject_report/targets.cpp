/*
 * Works out the mastery targets of a subject, an aspect and a KD as averages, and stores them.
 * HitungUlangTarget chooses the source by type and semester, either the planned tests in tesehb or
 * the indicators in SKBM. SimpanTarget then writes the results to the tables that hold them.
 */
#include "results/subject_report/targets.h"

#include "domain/columns.h"

namespace sorandi::results {
namespace {

/// Attitude tests have the standard 0 and never count.
Number meanOfTests(Database& db, const Filter& tests)
{
    // Tests with 70, 80 and 0 give 75, not 50. AVG over no rows is NULL, which leaves the target
    // without a value.
    return db.scalar("SELECT AVG(Kompetensi) FROM tesehb WHERE Kompetensi > 0 AND " + tests.sql(), tests.parameters())
        .number();
}

/// Every KD weighs the same, however many indicators it has.
Number meanOfCompetencies(Database& db, const Filter& indicators)
{
    // A KD with indicators of 60, 70 and 80 averages 70. Beside a KD with a single 90 the result
    // is 80, where a plain average of all four would give 75.
    const QString sql =
        "SELECT AVG(target) FROM (SELECT AVG(TargetSKBM) AS target FROM SKBM WHERE %1 GROUP BY UraianKD)";
    return db.scalar(sql.arg(indicators.sql()), indicators.parameters()).number();
}

} // namespace

Targets HitungUlangTarget(Database& db, const Selection& selection)
{
    const QString& Kelas = selection.schoolClass.code;
    const Filter tests = Filter{{"NamaMP", selection.NamaMP}, {"Kelas", Kelas}}.upTo(selection.semester);
    const Filter testsOfAspect = tests.with("Aspek", selection.Aspek);

    // Here the subject and the KD come from the indicators, but the aspect still comes from the
    // tests.
    if (selection.type == TestType::Concept && selection.semester == Semester::First) {
        const Filter indicators{{"NamaMP", selection.NamaMP},
                                {"Kelas", classKey(selection.subject, Kelas)},
                                {"Semester", semesterCode(selection.semester)},
                                {"Ekstensi", selection.Ekstensi}};
        return {.subject = meanOfCompetencies(db, indicators),
                .aspect = meanOfTests(db, testsOfAspect),
                .KD = meanOfCompetencies(db, indicators.with("UraianKD", selection.KD))};
    }

    // In the other cases the KD's mean takes in tests of all aspects.
    const bool keepsToAspect = selection.type == TestType::Practice && selection.semester == Semester::Second;
    const Filter testsOfKD =
        (keepsToAspect ? testsOfAspect : tests).with("KD", selection.KD).with("Ekstensi", selection.Ekstensi);
    return {
        .subject = meanOfTests(db, tests), .aspect = meanOfTests(db, testsOfAspect), .KD = meanOfTests(db, testsOfKD)};
}

void SimpanTarget(Database& db, const Selection& selection, const Targets& targets)
{
    const SchoolClass& schoolClass = selection.schoolClass;
    storeSubjectTarget(db, selection.subject.NoMP, schoolClass, selection.semester, targets.subject);
    // MIN(rowid) limits the update to one row when an aspect is listed twice. Without a match it
    // is NULL and no row changes.
    db.update("Aspek", {{aspectTargetColumn(schoolClass, selection.semester), targets.aspect}},
              "rowid = (SELECT MIN(rowid) FROM Aspek WHERE NamaMP = ? AND Ekstensi = ? AND Aspek = ?)",
              {selection.subject.NamaMapel, selection.Ekstensi, selection.Aspek});
    if (selection.subject.isGroup())
        db.update("EksKul", {{"SKBM", targets.KD}}, "NamaEksKul = ? AND Kelas = ? AND TA = ?",
                  {selection.NamaMP, schoolClass.code, KodeTA});
}

} // namespace sorandi::results
