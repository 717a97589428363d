#pragma once

#include "access/duty_passwords.h"
#include "domain/subjects.h"

// A duty ties a person of the teachers' register to what he or she does this year. Its code is the key of its
// password, and of the tests planned under it.

namespace sorandi::school {

using access::DutyKind;

/// The two names of a staff duty. A counsellor counts as a homeroom teacher.
inline const QString homeroomDuty = "Wali Kelas";
inline const QString officeDuty = "Tata Usaha";

struct Duty {
    DutyKind kind = DutyKind::Subject;
    QString code;
    QString NIP;
    QString NamaGuru;
    QString namaMP; ///< The subject's or the group's name, or one of the two names above.
    QString Kelas;
    QString detail; ///< The religion, the variant or the activity, for a subject that has one.
    QString Konsep; ///< The competencies aimed at by the end of the year. A staff duty keeps none.
};

/// What a duty of some subjects says beyond its `matapel` row, in a row of another table.
enum class Detail { None, Religion, Variant, Activity };

Detail detailOf(const Subject& subject);
/// None also for a name that is not in the catalogue.
Detail detailOf(Database& db, const QString& namaMP);

/// Where a kind of detail is kept.
struct DetailTable {
    Detail detail;
    const char* name;
    const char* column;
};

inline constexpr DetailTable detailTables[] = {
    {Detail::Religion, "Agama", "namaAgm"},
    {Detail::Variant, "Keterampilan", "namaKet"},
    {Detail::Activity, "EksKul", "NamaEksKul"},
};

/// In table order.
QStringList dutyCodes(Database& db, DutyKind kind);

/// Letter case is ignored. A duty whose detail row is missing has an empty detail.
std::optional<Duty> readDuty(Database& db, DutyKind kind, const QString& code);

/// The subject duties of a class in table order, without their details.
std::vector<Duty> subjectDutiesOf(Database& db, const QString& Kelas);

/// In table order.
std::vector<Duty> staffDuties(Database& db);

} // namespace sorandi::school
