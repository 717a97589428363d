/*
 * Finds the name and variant code under which a subject's tests and scores are stored, and counts
 * a student's score rows under them. countScores matches name, class, group, code and NIS
 * together, so a code that differs from the stored one gives zero counts and no error.
 */
#include "ledger/portfolio/portfolio_subject.h"

#include "domain/tables.h"
#include "platform/database.h"

namespace sorandi::ledger {

PortfolioSubject portfolioSubject(Database& db, const Subject& subject, const QString& religion,
                                  const QString& activity)
{
    Value code;
    if (subject.isGroup()) {
        // Two groups may have activities of the same name.
        code = db.scalar("SELECT Ekstensi FROM EksKul WHERE NamaEksKul = ? AND TA = ? ORDER BY NamaMP = ? DESC, rowid",
                         {activity, KodeTA, subject.NamaMapel});
    } else if (subject.NoMP == SubjectNumber::Religion) {
        code = db.scalar("SELECT Ekstensi FROM Agama WHERE NamaAgm = ? AND TA = ? ORDER BY rowid", {religion, KodeTA});
    }
    // For an ordinary subject no query has run, so the code is still empty and the subject's own
    // applies.
    return {subject, subject.isGroup() ? activity : subject.NamaMapel, code.optionalText().value_or(subject.Ekstensi)};
}

ScoreCounts countScores(Database& db, const PortfolioSubject& subject, const Student& student,
                        std::optional<Semester> semester)
{
    const auto schoolClass = findClass(student.Kelas);
    if (!schoolClass)
        return {};

    const Records rows = db.select("SELECT TipeTes, Semester FROM " + scoreTable(*schoolClass) +
                                       " WHERE NamaMP = ? AND Kelas = ? AND Pararel = ? AND Ekstensi = ? AND NIS = ?",
                                   {subject.NamaMP, student.Kelas, student.Pararel, subject.Ekstensi, student.NIS});
    ScoreCounts counts;
    for (const Record& row : rows) {
        // The second semester, or none, takes in all rows: with 4 rows in the first and 3 in the
        // second, First gives 4 and Second gives 7.
        if (semester == Semester::First && findSemester(row["Semester"].text()) != semester)
            continue;
        // Counted before the type is looked up, so a row of an unknown type is in `all` but in no
        // entry of byType.
        ++counts.all;
        if (const auto type = findTestType(row["TipeTes"].text()))
            ++counts.byType[*type];
    }
    return counts;
}

} // namespace sorandi::ledger
