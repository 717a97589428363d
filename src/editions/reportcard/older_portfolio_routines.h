#pragma once

#include "domain/classes.h"
#include "domain/roster.h"

#include <optional>

// Routines of an earlier layout that the live portfolio window keeps as operations of its own: no control of the
// live window starts them.

namespace sorandi {
class Canvas;
class Database;
}

namespace sorandi::ledger {
struct Portfolio;
}

namespace sorandi::editions::frmFortoFolio {

/// The variant code of an arts subject by its name: "Seni Rupa" is "SEN1" ... "Kerajinan" "SEN5"; none for another.
std::optional<QString> KodeSeni(const QString& name);

/// The teacher of the first test of a subject and class under a duty code.
std::optional<Teacher> PilihKodeMP(Database& db, const QString& NamaMP, const QString& Kelas, const QString& KodeMP);

/// The older page header: the live one, but with the class code as chosen and the semester without its word,
/// "Kelas : 11/IPA / A" and "SEMESTER :  (Genap)". Leaves the cursor under its last line, in Arial 11 bold.
void CetakKepala2(Canvas& page, const ledger::Portfolio& portfolio);

/// The older column heading over the practical tests, whose last column names the basic cognitive ability. Leaves
/// the cursor 0.2 below its rules, in Arial 10.
void CetakJudulKolom(Canvas& page);

/// What a rewrite of a student's stored conclusions came to.
enum class ConclusionRewrite { Rewritten, NoScores };

/// Judges again each of the student's concept, practice and attitude scores of the subject in the older score table of
/// his class, with the portfolio's bands against the target, and stores the words beside them. Rows of another type,
/// and a score in no band, keep their words.
ConclusionRewrite CekDataNilai(Database& db, const SchoolClass& schoolClass, const QString& NamaMP, const Student& student,
                               double target);

/// "Data nilai untuk mata pelajaran <subject>tidak ditemukan!", as the older window says it.
QString noScoresMessage(const QString& NamaMP);

} // namespace sorandi::editions::frmFortoFolio
