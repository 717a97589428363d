#pragma once

#include "domain/roster.h"
#include "domain/school_record.h"
#include "domain/subjects.h"

#include <QDate>

namespace sorandi::ledger {

/// Whose marks a ledger lists, and who signs it when.
struct LedgerSelection {
    SchoolClass schoolClass;
    QString Pararel;
    Semester semester;
    Teacher homeroomTeacher;
    QDate date;
};

/// One subject's three cells in a student's block, as they are printed.
struct SubjectCells {
    QString PPK; ///< Concept.
    QString PRK; ///< Practice.
    QString SKP; ///< Attitude.
};

struct LedgerEntry {
    Student student;
    /// One for each column. Empty for a student who lacks a concept row: that one keeps a number but is not printed.
    std::vector<SubjectCells> cells;
};

struct ClassLedger {
    SchoolRecord school;
    LedgerSelection selection;
    QStringList columns; ///< The subjects' codes.
    std::vector<LedgerEntry> entries;
    /// The earlier edition of the ledger signs its pages without the product line.
    bool footer = true;
};

/// The subjects' codes in the order of the ledger's columns for a programme.
QStringList ledgerColumns(Programme programme);

/// The `NIS` of the first student in the whole school who has no exam number yet.
std::optional<QString> firstUncodedStudent(Database& db);

/// Makes the target of each subject on the class's report card the mean target of its concept and practice tests of
/// that semester: unrounded, zeros included. A subject without such tests keeps its target.
void HitungUlangTarget(Database& db, const SchoolClass& schoolClass, Semester semester);

/// The letters "A" to "D" of earlier editions as today's codes; any other text as it is.
QString KonversiAfektif(const QString& letter);

/// What "Cetak" does before it prints: recomputes the targets, then reads the group's marks.
ClassLedger prepareClassLedger(Database& db, const LedgerSelection& selection);

} // namespace sorandi::ledger
