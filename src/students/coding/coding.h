#pragma once

#include "domain/roster.h"
#include "platform/database.h"
#include "platform/progress.h"

#include <variant>

// Exam numbers: class digit, group label, roll number (`NoAbsen`) and running number (`NoUrut`), as in "2B07042".
// Scores and results find a student by this number.

namespace sorandi::students {

/// Why a group or a student gets no exam number.
enum class CodingRefusal {
    EmptyGroup,
    NotInGroup,
    AlreadyCoded,
    CodedMeanwhile, ///< Since a number was proposed.
    UnknownClass,
    RollNumberTooHigh,
    RunningNumberTooHigh,
};

/// A student with the three numbers that go together.
struct Numbering {
    Student student;
    int NoAbsen = 0;
    int NoUrut = 0;
};

using NumberingOrRefusal = std::variant<Numbering, CodingRefusal>;

/// Gives the student the exam number that is made of these two.
NumberingOrRefusal withExamNumber(Student student, int NoAbsen, int NoUrut);

/// Numbers a group 1, 2, 3 ... by name, namesakes by NIS, and returns its register rows in that order.
Records writeRollNumbers(Database& db, const QString& Kelas, const QString& Pararel);

/// Each hears how many of how many students are done.
struct CodingProgress {
    Progress numbered = [](int, int) {};
    Progress rowsWritten = [](int, int) {};
};

/// Class coding, in one transaction: roll numbers for the group, running numbers for its whole class, exam numbers
/// and result rows for the group, whose scores go along to the new numbers. The other groups keep their numbers.
[[nodiscard]] std::optional<CodingRefusal> codeGroup(Database& db, const QString& Kelas, const QString& Pararel,
                                                     const CodingProgress& progress = {});

/// The numbers that put a transfer-in student after the highest of the group and of the class. Nothing is stored.
NumberingOrRefusal proposeTransferNumber(Database& db, const QString& Kelas, const QString& Pararel,
                                         const QString& NIS);

/// Stores the proposal in the register and in the student's result rows, in one transaction. Scores that a leaver
/// left under the number are kept apart from the student's.
[[nodiscard]] std::optional<CodingRefusal> storeTransferNumber(Database& db, const Numbering& numbering);

} // namespace sorandi::students
