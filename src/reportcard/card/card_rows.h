#pragma once

#include "domain/subjects.h"

// The numbered rows of a report card. Whose marks stand in a row is fixed for each class, while the name and the
// target beside them are those of the subject that carries the row's number in `MataAjaran`.

namespace sorandi::reportcard {

/// The subject that the catalogue puts into a row. Everything is empty when no subject carries the row's number.
struct RowSubject {
    QString NamaMapel;
    QString firstLine; ///< Of the printed name.
    QString secondLine;
    Number target;
    QString Ekstensi;
    QString analysisClass; ///< What `SKBM.Kelas` holds for the subject's indicators.
};

/// A skills subject without a target of its own (exactly 0) gives its row to "Bahasa Asing".
RowSubject CariMapel(Database& db, const std::vector<Subject>& catalogue, int rowNumber, const SchoolClass& schoolClass,
                     Semester semester);

struct CardRow {
    int number = 0;
    /// Names the row's ledger columns and its competency table.
    SubjectSlot slot;
    /// One of the programme's own subjects, of which a student may fail only one.
    bool ofProgramme = false;
    /// The skills row, where the foreign language has no row of its own and may take this one.
    bool sharedWithLanguage = false;
    RowSubject subject;

    /// " 7." or "12."
    QString label() const { return QString::number(number).rightJustified(2) + "."; }
};

/// Eighteen rows for class 10, fifteen for the others.
std::vector<CardRow> cardRows(Database& db, const SchoolClass& schoolClass, Semester semester);

} // namespace sorandi::reportcard
