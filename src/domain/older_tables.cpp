/*
 * Joins a fixed stem with letters for semester, type or programme and with a class index or number
 * to name a table. Nothing here looks into a database, so a name is no sign that its table exists.
 * The index goes in as given, and callers must pass one that the family has.
 */
#include "domain/older_tables.h"

#include "platform/failure.h"

namespace sorandi {

QString olderScoreTable(const SchoolClass& schoolClass)
{
    // Decided before the switch, so grade 10 needs no programme.
    if (schoolClass.grade == 10)
        return "nilaites1";
    // Grade 11 gives "2" and grade 12 gives "3".
    const QString grade = QString::number(schoolClass.grade - 9);
    switch (schoolClass.programme) {
    case Programme::IPA:
        return "nilaites" + grade + "A";
    case Programme::IPS:
        return "nilaites" + grade + "S";
    case Programme::IPB:
        return "nilaites" + grade + "B";
    case Programme::None:
        break;
    }
    // A junior class such as "7" ends here, having no programme.
    throw Failure("Kelas " + schoolClass.code + " tidak mempunyai tabel nilai lama");
}

QStringList olderProgrammeScoreTables()
{
    QStringList tables;
    // Skipping classes without a programme also keeps olderScoreTable() from throwing.
    for (const SchoolClass& schoolClass : schoolClasses())
        if (schoolClass.programme != Programme::None)
            tables << olderScoreTable(schoolClass);
    return tables;
}

QString perClassLedger(Semester semester, int classIndex, TestType type)
{
    return "Legger" + semesterLetter(semester) + QString::number(classIndex) + testTypeLetter(type);
}

QString perClassAttitudeSummary(Semester semester, int classIndex)
{
    return "Legger" + semesterLetter(semester) + QString::number(classIndex) + "ASum";
}

QString perClassSemesterLedger(Semester semester, int classIndex)
{
    return "Ledger" + semesterLetter(semester) + QString::number(classIndex);
}

QString intermediateLedger(Semester semester, TestType type)
{
    return "Legger" + semesterLetter(semester) + testTypeLetter(type);
}

QString perClassCommentTable(TestType type, int classIndex, Semester semester)
{
    // Index before semester: concept, class 2, first semester gives "KomentarK2L". In
    // cardCommentTable() the last two parts change places, so swapping them here would name a
    // table of the other family.
    return "Komentar" + testTypeLetter(type) + QString::number(classIndex) + semesterLetter(semester);
}

QString cardCommentTable(TestType type, Semester semester, int classIndex)
{
    return "Komentar" + testTypeLetter(type) + semesterLetter(semester) + QString::number(classIndex);
}

QString subAreaCommentTable(bool mastered)
{
    return mastered ? "KomentarST1P" : "KomentarTT1P";
}

QString perClassAttendanceTable(Semester semester, int classIndex)
{
    return "dataabsensiswa" + semesterLetter(semester) + QString::number(classIndex);
}

QString olderPersonalityTable(Semester semester)
{
    return "Kepribadian1" + semesterLetter(semester);
}

QString olderPracticeLedger(int number)
{
    return "LeggerP" + QString::number(number) + "L";
}

} // namespace sorandi
