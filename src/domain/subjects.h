#pragma once

#include "domain/classes.h"
#include "domain/numbers.h"
#include "domain/semester.h"

#include <array>
#include <vector>

namespace sorandi {

class Database;

/// The `NoMP` of the subjects that have rules of their own.
namespace SubjectNumber {
inline constexpr int Religion = 1;
inline constexpr int Mathematics = 6;
inline constexpr int ForeignLanguage = 13;
inline constexpr int Arts = 17;
inline constexpr int PhysicalEducation = 18;
inline constexpr int Skills = 20;
inline constexpr int LocalContent = 21;
inline constexpr int FirstGroup = 22;
inline constexpr int LastGroup = 31;
} // namespace SubjectNumber

/// The ledgers keep general subjects, programme subjects and extracurricular groups in tables of their own.
enum class LedgerSide { Umum, Jur, Eks };

/// One of the 31 fixed places of the catalogue: 20 subjects, the local content and 10 extracurricular groups.
struct SubjectSlot {
    int NoMP;
    QString name; ///< "-" for the slots that the school names itself.
    QString code; ///< Names the slot's ledger columns: "Agm", or "Satu" to "Sepuluh" for a group.
    LedgerSide side;
    QString groupCode; ///< "EKS1" to "EKS9", "EKS0"; empty for a subject.

    bool isGroup() const { return side == LedgerSide::Eks; }
    /// `MataAjaran.TND`: "AL" when all programmes share the subject, "SP" when not, "-" for a slot without a fixed
    /// name.
    QString tag() const;
};

/// All 31, by `NoMP`.
std::span<const SubjectSlot> subjectSlots();
/// A number outside 1 to 31 is a Failure.
const SubjectSlot& subjectSlot(int NoMP);
/// The slot with this ledger code, such as "Fis"; any other text is a Failure.
const SubjectSlot& subjectSlot(const QString& code);

/// One form of a subject that is taught in several: its text and its `Ekstensi`.
struct Variant {
    QString text;
    QString code;
};

/// The variants of religion, arts or skills; none for any other subject.
std::span<const Variant> variantsOf(int NoMP);
/// What the subject's picker offers, in its order. The skills variant "Bahasa Arab" is accepted only when typed.
QStringList offeredVariants(int NoMP);
std::optional<QString> variantCode(int NoMP, const QString& text);
std::optional<QString> variantText(int NoMP, const QString& code);
/// Whether a variant code of "Keterampilan" is a language, whose marks go to the ledger columns of "Bahasa Asing".
bool isLanguageSkill(const QString& Ekstensi);

/// A row of `MataAjaran`: what the school has made of a slot.
struct Subject {
    int NoMP = 0;
    QString NamaMapel; ///< "-" while the slot is not in use.
    QString Ekstensi;
    QString Keterangan;    ///< The chosen variant's text, or "-".
    QString Karakteristik; ///< Which types of test it has; see hasTestType().
    QString TND;
    std::array<QString, 4> cardRows; ///< By Programme.

    const SubjectSlot& slot() const { return subjectSlot(NoMP); }
    bool isGroup() const { return NoMP >= SubjectNumber::FirstGroup; }
    /// The two-digit number of its row on that report card, or "-".
    const QString& cardRow(Programme programme) const { return cardRows.at(static_cast<size_t>(programme)); }
};

/// In table order, the unnamed slots too.
std::vector<Subject> allSubjects(Database& db);
/// What a subject picker offers: the slots that have a name, in table order.
QStringList subjectNames(Database& db);
/// Letter case is ignored; "-" names no subject.
std::optional<Subject> findSubject(Database& db, const QString& NamaMapel);
std::optional<Subject> findSubject(Database& db, int NoMP);

/// The subject's minimum mastery target. A recomputation that found nothing to average leaves no value.
Number subjectTarget(Database& db, int NoMP, const SchoolClass& schoolClass, Semester semester);
void storeSubjectTarget(Database& db, int NoMP, const SchoolClass& schoolClass, Semester semester, Number target);

/// What `SKBM.Kelas` holds: the grade for a subject that all programmes share, else the whole class code.
QString classKey(const Subject& subject, const QString& classCode);

/// A row of `EksKul`: one activity of an extracurricular group in one class.
struct Activity {
    QString KodeMP;
    QString NamaEksKul;
    QString Kelas;
    QString Ekstensi;
    int slot = 0; ///< 1 to 5 within its group and class.
    Number SKBM;  ///< The activity's target.
};

/// The activities of the group of that name in one class, in table order.
std::vector<Activity> activitiesOf(Database& db, const QString& groupName, const QString& Kelas);

/// This year's activities of the group by name, once for each class that has them.
QStringList activityNames(Database& db, const Subject& group);

/// The names of the group's activities in one class, each once and sorted, of every year.
QStringList activityNames(Database& db, const QString& groupName, const QString& Kelas);

/// The variant in which arts or skills is taught this year; no value while nobody teaches it.
std::optional<QString> taughtVariant(Database& db, const Subject& subject);

/// A row of `Aspek`: one side from which a subject is assessed.
struct Aspect {
    int NoAspek = 0;
    QString Aspek;
};

/// The aspects of a subject or variant code, in table order.
std::vector<Aspect> aspectsOf(Database& db, const QString& Ekstensi);

} // namespace sorandi
