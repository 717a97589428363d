/*
 * Offers the standards, competencies and tests found in the class's score table, and looks up the
 * numbers that choose their columns for posting. The filters build on one another: scoresOfType()
 * sets subject, type and variant, and scoresOfAspect() adds group and aspect. A step filters by
 * the choices already in the selection, so SK must be set before scoredCompetencies(), and KD too
 * before scoredTests().
 */
#include "results/selection/choices.h"

#include "domain/tables.h"

namespace sorandi::results {
namespace {

Filter scoresOfType(const Selection& selection)
{
    const Filter filter{
        {"NamaMP", selection.NamaMP}, {"TipeTes", testTypeText(selection.type)}, {"Ekstensi", selection.Ekstensi}};
    return filter.upTo(selection.semester);
}

Filter scoresOfAspect(const Selection& selection)
{
    return scoresOfType(selection).with("Pararel", selection.Pararel).with("Aspek", selection.Aspek);
}

QString distinctScores(const Selection& selection, const QString& columns, const Filter& filter)
{
    // One arg() call fills all three places, so a percent sign within the filter is not taken for
    // a placeholder.
    return QString("SELECT DISTINCT %1 FROM %2 WHERE %3 ORDER BY %1")
        .arg(columns, scoreTable(selection.schoolClass), filter.sql());
}

/// The first of the columns, once for each distinct row of them all.
QStringList offered(Database& db, const Selection& selection, const QString& columns, const Filter& filter)
{
    return db.texts(distinctScores(selection, columns, filter), filter.parameters());
}

} // namespace

QStringList scoredStandards(Database& db, const Selection& selection)
{
    const QString columns = selection.semester == Semester::First ? "SK" : "SK, KD, RL, KodeMP";
    return offered(db, selection, columns, scoresOfAspect(selection));
}

QStringList scoredCompetencies(Database& db, const Selection& selection, StandardEntry entry)
{
    const bool firstSemester = selection.semester == Semester::First;
    // KD stands first because only the first column is offered. KodeTes keeps the tests apart: a
    // KD with three tests is listed three times.
    const QString eachTest = "KD, Aspek, RL, KodeMP, KodeTes";
    const auto ofStandard = [&](const QString& columns, const Filter& filter) {
        return offered(db, selection, columns, filter.with("SK", selection.SK));
    };

    // This must precede the test of the entry, so that class 10 gets each KD once however the SK
    // was chosen.
    if (firstSemester && selection.schoolClass.code == "10")
        return ofStandard("KD", scoresOfAspect(selection));
    if (firstSemester && entry == StandardEntry::Typed)
        return ofStandard(eachTest, scoresOfAspect(selection));
    // Neither group nor aspect narrows this list; the last case below still keeps to the group.
    if (selection.schoolClass.code == "12/IPA")
        return ofStandard(eachTest, scoresOfType(selection));
    return ofStandard(eachTest, scoresOfType(selection).with("Pararel", selection.Pararel));
}

Records scoredTests(Database& db, const Selection& selection)
{
    const Filter filter = scoresOfAspect(selection).with("SK", selection.SK).with("KD", selection.KD);
    const QString columns = "KodeTes, Aspek, KD, TipeTes, SK, NamaMP, Ekstensi, Pararel, Semester";
    return db.select(distinctScores(selection, columns, filter), filter.parameters());
}

int competencyNumber(Database& db, const Selection& selection)
{
    const auto firstHeader = [&](const Filter& filter) {
        return db.first("SELECT NoKD FROM tesehb WHERE " + filter.sql() + " ORDER BY rowid", filter.parameters());
    };
    // The first header found ends the search, whatever its NoKD holds.
    if (const auto header = firstHeader({{"Ekstensi", selection.Ekstensi},
                                         {"KD", selection.KD},
                                         {"Kelas", selection.schoolClass.code},
                                         {"Semester", semesterCode(selection.semester)}}))
        return (*header)["NoKD"].integer();

    // A KD of the first semester that is reported in the second has no header there.
    for (const Record& test : scoredTests(db, selection))
        if (const auto header = firstHeader({{"KodeTes", test["KodeTes"]}}))
            return (*header)["NoKD"].integer();
    // Numbers start at 1, so posting takes 0 as no column and reports the students as unposted.
    return 0;
}

int aspectNumber(Database& db, const Selection& selection)
{
    const QString sql = "SELECT NoAspek FROM Aspek WHERE Ekstensi = ? AND Aspek = ? ORDER BY rowid";
    return db.scalar(sql, {selection.Ekstensi, selection.Aspek}).integer();
}

} // namespace sorandi::results
