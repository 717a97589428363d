/*
 * Looks up what can be chosen next, and which texts belong to a KD number, from the analysis in
 * SKBM, the tests in tesehb and the activities in EksKul. The queries on the analysis use the
 * selection's classKey(), those on the tests its plain Kelas. Values are bound to the question
 * marks by position, so a change to a condition needs the same change in the list below it.
 */
#include "planningdocs/selection.h"

#include "platform/database.h"

namespace sorandi::planningdocs {
namespace {

// Reads the first two columns, number and text. A query may select a third merely to sort by it or
// to keep rows distinct.
Competencies competenciesFrom(const Records& numbersAndTexts)
{
    Competencies competencies;
    for (const Record& row : numbersAndTexts)
        competencies.push_back({row.at(0).integer(), row.at(1).text()});
    return competencies;
}

} // namespace

QStringList numbersOf(const Competencies& competencies)
{
    QStringList numbers;
    for (const Competency& competency : competencies)
        numbers << QString::number(competency.number);
    return numbers;
}

// The number is a double because it may have been typed: 2 finds the competency numbered 2, while
// 2.5 equals no whole number and gives an empty text.
QString textOf(const Competencies& competencies, double number)
{
    const auto found = std::ranges::find(competencies, number, &Competency::number);
    return found == competencies.end() ? QString() : found->text;
}

// Uses NamaMapel and not NamaMP(), which for a group would return the activity that is still to be
// chosen.
QStringList activityNames(Database& db, const Selection& chosen)
{
    return db.texts("SELECT DISTINCT NamaEksKul FROM EksKul WHERE NamaMP = ? AND Ekstensi = ? AND Kelas = ?"
                    " ORDER BY NamaEksKul",
                    {chosen.NamaMapel, chosen.subject.Ekstensi, chosen.Kelas});
}

Competencies analysedStandards(Database& db, const Selection& chosen)
{
    return competenciesFrom(
        db.select("SELECT DISTINCT NoSK, UraianSK FROM SKBM"
                  " WHERE NamaMP = ? AND Ekstensi = ? AND Kelas = ? AND Semester = ? ORDER BY NoSK, UraianSK",
                  {chosen.NamaMP(), chosen.subject.Ekstensi, chosen.classKey(), chosen.Semester}));
}

// UraianSK is selected for the sorting and is not passed on. A KD stored under two SK texts with
// the same NoSK therefore comes twice.
Competencies analysedCompetencies(Database& db, const Selection& chosen, double NoSK)
{
    return competenciesFrom(
        db.select("SELECT DISTINCT NoKD, UraianKD, UraianSK FROM SKBM"
                  " WHERE NamaMP = ? AND Ekstensi = ? AND Kelas = ? AND Semester = ? AND NoSK = ?"
                  " ORDER BY UraianSK, NoKD, UraianKD",
                  {chosen.NamaMP(), chosen.subject.Ekstensi, chosen.classKey(), chosen.Semester, NoSK}));
}

// The SK is matched by its trimmed text, not by its number. NoSK takes part in DISTINCT, so one KD
// stored under two SK numbers comes twice.
Competencies testedCompetencies(Database& db, const Selection& chosen)
{
    return competenciesFrom(
        db.select("SELECT DISTINCT NoKD, KD, NoSK FROM tesehb"
                  " WHERE SK = ? AND NamaMP = ? AND Ekstensi = ? AND Kelas = ? AND Semester = ?"
                  " ORDER BY NoKD, NoSK, KD",
                  {chosen.SK.trimmed(), chosen.NamaMP(), chosen.subject.Ekstensi, chosen.Kelas, chosen.Semester}));
}

// There is no DISTINCT, so a text stored in several rows is selected once for each of them.
QStringList analysedTexts(Database& db, const Selection& chosen, double NoKD)
{
    return db.texts("SELECT UraianKD FROM SKBM"
                    " WHERE NamaMP = ? AND UraianSK = ? AND Kelas = ? AND Semester = ? AND NoKD = ? ORDER BY UraianKD",
                    {chosen.NamaMP(), chosen.SK, chosen.classKey(), chosen.Semester, NoKD});
}

QStringList textsTestedInClass(Database& db, const Selection& chosen, double NoKD)
{
    return db.texts("SELECT KD FROM tesehb"
                    " WHERE NamaMP = ? AND SK = ? AND Kelas = ? AND Semester = ? AND NoKD = ? ORDER BY NoSK, KD",
                    {chosen.NamaMP(), chosen.SK, chosen.Kelas, chosen.Semester, NoKD});
}

// KodeMP narrows the result to the tests of one duty; its condition stands last, and so does its
// value.
QStringList textsTestedByDuty(Database& db, const Selection& chosen, double NoKD)
{
    return db.texts("SELECT KD FROM tesehb WHERE NamaMP = ? AND SK = ? AND Kelas = ? AND Semester = ? AND NoKD = ?"
                    " AND KodeMP = ? ORDER BY NoSK, KD",
                    {chosen.NamaMP(), chosen.SK.trimmed(), chosen.Kelas, chosen.Semester, NoKD, chosen.KodeMP});
}

} // namespace sorandi::planningdocs
