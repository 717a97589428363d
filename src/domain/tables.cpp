/*
 * Composes table names from fixed words and the letters of semester and test type, and lists the
 * tables that bulk work on students must visit. The public name functions also supply most of the
 * list behind studentTables(), so a name used singly and the same name in the list cannot drift
 * apart. That list is built once and kept, while the shorter lists are made anew on each call. The
 * order in which the private helpers append is the order that callers see.
 */
#include "domain/tables.h"

#include "domain/older_tables.h"

#include "platform/failure.h"

namespace sorandi {
namespace {

// Attitude is left out because its means go to ledgers with names and a layout of their own.
constexpr TestType markedTypes[] = {TestType::Concept, TestType::Practice};
// The order, Jur before Umum, carries over into the list of student tables. Eks is absent since
// sideWord() rejects it.
constexpr LedgerSide subjectSides[] = {LedgerSide::Jur, LedgerSide::Umum};
constexpr int yearsOfStudy[] = {1, 2, 3};

QString sideWord(LedgerSide side)
{
    // Stops a request for a group's attitude ledger, which does not exist, before a name for it
    // can be made up.
    if (side == LedgerSide::Eks)
        throw Failure("Kegiatan ekstra kurikuler tidak mempunyai legger sikap");
    return side == LedgerSide::Umum ? "Umum" : "Jur";
}

QString reportCardTable(Semester semester, int number)
{
    // Takes any year of study, so the list can name all six tables; the public overload picks the
    // number itself.
    return "Rapor" + semesterLetter(semester) + QString::number(number);
}

void addLedgers(std::vector<StudentTable>& tables)
{
    // Adds four tables for a side: two types in two semesters. The groups get theirs in a separate
    // call at the end, which keeps them out of the attitude loop. In all, addLedgers() appends 2 +
    // 8 + 4 + 2 + 4 = 20 tables.
    const auto addAspectLedgers = [&](LedgerSide side) {
        for (const TestType type : markedTypes)
            for (const Semester semester : bothSemesters)
                tables.push_back({aspectLedger(side, semester, type), TableFamily::AspectLedger, semester, side});
    };

    for (const Semester semester : bothSemesters)
        tables.push_back({semesterLedger(semester), TableFamily::SemesterLedger, semester});
    for (const LedgerSide side : subjectSides)
        addAspectLedgers(side);
    for (const LedgerSide side : subjectSides)
        for (const Semester semester : bothSemesters)
            tables.push_back({attitudeLedger(side, semester), TableFamily::AttitudeLedger, semester, side});
    for (const Semester semester : bothSemesters)
        tables.push_back({attitudeSummary(semester), TableFamily::AttitudeSummary, semester});
    addAspectLedgers(LedgerSide::Eks);
}

void addCompetencyTables(std::vector<StudentTable>& tables)
{
    // Written out because this order differs from that of `NoMP`. Each code passes through
    // subjectSlot(), so a misspelt one raises a Failure instead of yielding a wrong table name.
    // The 21 codes and the 10 groups make 31 tables, which have no semester since each serves
    // both.
    for (const char* code : {"Agm", "Sej", "Sen", "Ket", "Jas", "Wna", "Ind", "Eng", "Mat", "Fis", "Bio",
                             "Kim", "Sos", "Eko", "Geo", "Ant", "Tik", "Sas", "Arb", "Asg", "Mlk"})
        tables.push_back({competencyTable(subjectSlot(code)), TableFamily::Competency});
    for (const SubjectSlot& slot : subjectSlots())
        if (slot.isGroup())
            tables.push_back({competencyTable(slot), TableFamily::Competency});
}

std::vector<StudentTable> listStudentTables()
{
    // The parts add up to 66: 20 ledgers, 6 report cards, 31 competency tables, 6 comment tables,
    // 2 for personality and the single "Rapor".
    std::vector<StudentTable> tables;
    addLedgers(tables);
    for (const int year : yearsOfStudy)
        for (const Semester semester : bothSemesters)
            tables.push_back({reportCardTable(semester, year), TableFamily::ReportCard, semester});
    addCompetencyTables(tables);
    for (const TestType type : {TestType::Attitude, TestType::Concept, TestType::Practice})
        for (const Semester semester : bothSemesters)
            tables.push_back({commentTable(type, semester), TableFamily::Comment, semester});
    for (const Semester semester : bothSemesters)
        tables.push_back({personalityTable(semester), TableFamily::Personality, semester});
    tables.push_back({"Rapor", TableFamily::Promotion});
    return tables;
}

} // namespace

QString scoreTable(const SchoolClass& schoolClass)
{
    return "NilaiTes" + QString::number(schoolClass.NomorKelas);
}

QString competencyTable(const SubjectSlot& slot)
{
    // A group goes by its `groupCode`, as its `code`, such as "Satu", is meant for ledger columns.
    // Subject codes are raised to capitals, so "Fis" becomes "KFIS".
    return "K" + (slot.isGroup() ? slot.groupCode : slot.code.toUpper());
}

QString semesterLedger(Semester semester)
{
    return "Ledger" + semesterLetter(semester);
}

QString aspectLedger(LedgerSide side, Semester semester, TestType type)
{
    const QString letters = semesterLetter(semester) + testTypeLetter(type);
    // The groups must be handled before sideWord() is reached, because it throws for them. Their
    // name also has the side at the end, not in the middle.
    if (side == LedgerSide::Eks)
        return "Legger" + letters + "Eks";
    return "LeggerAspek" + sideWord(side) + letters;
}

QString attitudeLedger(LedgerSide side, Semester semester)
{
    return "Legger" + sideWord(side) + semesterLetter(semester) + "A";
}

QString attitudeSummary(Semester semester)
{
    return "Legger" + semesterLetter(semester) + "ASum";
}

QString reportCardTable(Semester semester)
{
    // The number follows from the semester, so "RaporP1" and "RaporL2" never come from here,
    // though studentTables() lists them.
    return reportCardTable(semester, semester == Semester::First ? 1 : 2);
}

QString commentTable(TestType type, Semester semester)
{
    return "Komentar" + testTypeLetter(type) + semesterLetter(semester);
}

QString personalityTable(Semester semester)
{
    return "Kepribadian" + semesterLetter(semester);
}

QString attendanceTable(Semester semester)
{
    return "dataabsensiswa" + semesterLetter(semester);
}

QString streamingTable(Programme programme)
{
    switch (programme) {
    case Programme::IPA:
        return "JurusanIPA";
    case Programme::IPS:
        return "JurusanIPS";
    case Programme::IPB:
        return "JurusanIPB";
    // Leaves the switch for the Failure below, so no caller receives an empty table name.
    case Programme::None:
        break;
    }
    throw Failure("Kelas 10 tidak mempunyai program studi");
}

std::span<const StudentTable> studentTables()
{
    // Built at the first call and not changed afterwards, which keeps the returned span valid. If
    // building throws, the next call tries again.
    static const std::vector<StudentTable> tables = listStudentTables();
    return tables;
}

QStringList studentDetailTables()
{
    return {"datarumahsiswa", "datahobisiswa", "dataperkembangansiswa", "datapendsiswa"};
}

QStringList alumniTables()
{
    return {"datausaipendsiswa", "dataprialumni", "datarumahalumni", "datapendalumni"};
}

QStringList olderMarkedTables()
{
    return {"LeggerLA", "LeggerPA", "LeggerLK", "LeggerPK", "RaporL", "RaporP", "KEKS"};
}

QStringList olderPurgedTables()
{
    QStringList tables;
    // Each pass for a year and semester adds two tables and then two for each of the three test
    // types, so 6 passes of 8 give 48.
    for (const int yearOfStudy : yearsOfStudy)
        for (const Semester semester : bothSemesters) {
            tables << "Kepribadian" + QString::number(yearOfStudy) + semesterLetter(semester)
                   << perClassSemesterLedger(semester, yearOfStudy);
            for (const TestType type : allTestTypes)
                tables << perClassLedger(semester, yearOfStudy, type) << perClassCommentTable(type, yearOfStudy, semester);
        }
    return tables;
}

} // namespace sorandi
