#pragma once

#include "editions/reportcard/older_grading.h"
#include "platform/record.h"

// Routines of an earlier layout that the live report-card window keeps as operations of its own: no control of the
// live window starts them.

namespace sorandi::editions::frmRaporBaru {

/// The student whose older comment rows are read, as the live window's pickers give him.
struct CommentStudent {
    QString NIS;
    QString NoPeserta;
    SchoolClass schoolClass;
    QString Pararel;
    Semester semester = Semester::First;
};

/// The sentence on a practical value against the subject's target T, with q = T / 4; no sentence outside 0 to 100.
std::optional<QString> KomentarUnjukKerja(Number value, Number target);

/// Writes the sentence on the student's practical value of the subject into his practical comment row of the class
/// and semester. Only the first-year classes and those of grade 11 have an older practical ledger. Returns false,
/// writing nothing, when the subject has no column there, or the ledger row, its value or the comment row is missing.
bool IsiKomentarPraktik(Database& db, const CommentStudent& student, const QString& NamaMapel, Number target);

/// The older second-semester conclusion: four or more subjects below target repeat the class; otherwise class 10 is
/// advised by the student's `Rapor` row, two empty lines when it has none or advice that is not worded.
std::optional<OlderConclusion> KesimpulanKenaikan(Database& db, const CommentStudent& student, int belowTarget);

/// The means of each programme's requirement for class 10, by the column that the table's first row uses; no value
/// for a table whose first row uses neither.
struct ProgrammeRequirements {
    Number IPA;
    Number IPS;
    Number IPB;
};
ProgrammeRequirements RataSyaratJurusan(Database& db);

/// "Unjuk Kerja pada program kegiatan <name> ..." for a value against the activity's target T, with q = T / 4.
std::optional<QString> KomentarKegiatan(Number value, Number target, const QString& activity);

/// The live window keeps the older cards' grade of interest and repeat mark under the same rules.
inline std::optional<InterestGrade> PredikatMinat(Number value)
{
    return PredikatAfektif(value);
}
using editions::TandaMengulang;

/// "AB" is 4, "Bk" 3, "Kr" 2, "Rd" 1; any other letter has no value.
std::optional<int> NilaiSikap(const QString& letter);

/// The attitude letters of a student's summary row added up over the subjects of a class group; a letter without a
/// value adds nothing.
int JumlahSikapX(const Record& attitude);
int JumlahSikapIPA(const Record& attitude);
int JumlahSikapIPS(const Record& attitude);
int JumlahSikapIPB(const Record& attitude);

} // namespace sorandi::editions::frmRaporBaru
