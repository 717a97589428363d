#pragma once

#include "domain/subjects.h"
#include "domain/test_types.h"

// The names of the tables that come in families. None holds anything a user typed, so they may stand in a statement.

namespace sorandi {

/// "NilaiTes1" to "NilaiTes7": a row for each test and student.
QString scoreTable(const SchoolClass& schoolClass);
/// "KFIS", "KEKS1": each KD's mean and mastery text, for both semesters.
QString competencyTable(const SubjectSlot& slot);
/// "LedgerL": the mean of each subject and group.
QString semesterLedger(Semester semester);
/// "LeggerAspekJurLK", or "LeggerLKEks" for the groups: the means of concept or of practice tests, also by aspect.
QString aspectLedger(LedgerSide side, Semester semester, TestType type);
/// "LeggerJurLA": the mean of each attitude level. The groups have none.
QString attitudeLedger(LedgerSide side, Semester semester);
/// "LeggerLASum": each subject's attitude mean and letter.
QString attitudeSummary(Semester semester);
/// "RaporL1" or "RaporP2": the two of the six report-card records that are ever filled.
QString reportCardTable(Semester semester);
/// "KomentarKL": here the type's letter comes before the semester's.
QString commentTable(TestType type, Semester semester);
/// "KepribadianL"
QString personalityTable(Semester semester);
/// "dataabsensiswaL"
QString attendanceTable(Semester semester);
/// "JurusanIPA": the three subjects by which a student is admitted to the programme.
QString streamingTable(Programme programme);

enum class TableFamily {
    SemesterLedger,
    AspectLedger,
    AttitudeLedger,
    AttitudeSummary,
    ReportCard,
    Competency,
    Comment,
    Personality,
    Promotion,
};

/// A table with a row for every student, found by `NIS`, `NoPeserta`, `Kelas`, `Pararel` and `TA`.
struct StudentTable {
    QString name;
    TableFamily family;
    std::optional<Semester> semester = std::nullopt; ///< Without one the table has no column `Semester`.
    std::optional<LedgerSide> side = std::nullopt;   ///< For a ledger that holds one side only.

    /// Whether class coding writes "-" into `TND`.
    bool startsUnmarked() const { return family == TableFamily::Competency || family == TableFamily::Personality; }
};

/// The 66 per-student tables, in the order in which class coding visits them.
std::span<const StudentTable> studentTables();

/// The four tables that hold one more row of the register for each student, under the key `NIS`.
QStringList studentDetailTables();
/// The four tables of the alumni register.
QStringList alumniTables();

/// The seven tables of earlier editions in which a leaver's exam number becomes "EX", as in the 66.
QStringList olderMarkedTables();
/// The 48 per-grade tables of earlier editions from which a miswritten `NIS` is purged. A file may lack some.
QStringList olderPurgedTables();

} // namespace sorandi
