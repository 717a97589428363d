#pragma once

#include "domain/numbers.h"
#include "domain/older_types.h"
#include "domain/semester.h"
#include "platform/database.h"

// What the junior-high class report covers, and the junior-high edition's own table of subjects. Its subject names,
// aspect texts and numbering are older than the live catalogue's, and stay apart from it: the live ledgers order and
// name the aspects otherwise.

namespace sorandi::editions {

/// The assessment models, as they are typed into `cmbModelTes`.
namespace JuniorModel {
inline const QString Concept = "Pemahaman/Penguasaan Konsep";
inline const QString Attitude = "Sikap/Minat";
inline const QString Practice = "Praktik";
} // namespace JuniorModel

/// The subject numbers at which the junior-high edition changes its rules.
namespace JuniorNumber {
/// From here on a subject has no competency table and no posting; its means go to a group column.
inline constexpr int FirstWithoutPosting = 17;
/// From here on a subject has no attitude report.
inline constexpr int FirstWithoutAttitude = 20;
} // namespace JuniorNumber

/// The boxes of the window as they stand when the report is printed. Every text is as typed.
struct JuniorChoice {
    QString NamaMP;
    QString religion; ///< The religion box, which the title of "Pendidikan Agama" shows.
    int nomorMapel = 0;
    int vNoMapel = 0;
    QString Ekstensi;
    QString Kelas;
    QString Pararel;
    QString semesterText;
    QString model;
    QString Aspek;
    QString KD;

    std::optional<SchoolClass> juniorClass() const { return findJuniorClass(Kelas); }
    /// Only "SM 1 (Ganjil)" and "SM 2 (Genap)" name a semester here.
    std::optional<Semester> semester() const;
    /// Concept, attitude or practice for the three model texts.
    std::optional<TestType> type() const;
};

/// The junior-high edition's subject with its ledger columns.
struct JuniorSubject {
    QString name;
    QString competencyTable; ///< "KFIS"
    QString code;            ///< "Fis"; empty for a subject that has only its competency table.
    /// The concept aspects and the number of the ledger column that each fills: "Kinerja Ilmiah" fills `Fis2`.
    std::vector<std::pair<QString, int>> aspects;
    /// How many affective levels the attitude ledger keeps: 5, 1 for the local content, 0 for none.
    int attitudeLevels = 0;
    /// Whether the attitude summary has a column for it.
    bool hasAttitudeCode = false;
    /// "IPA", "IPS", or empty.
    QString composite;

    /// The numbers of the aspect columns, each once.
    std::vector<int> aspectNumbers() const;
};

/// By the exact name; the live catalogue's "Bahasa Indonesia" and "Bahasa Arab" are none of them.
const JuniorSubject* findJuniorSubject(const QString& name);

/// The names that count as the local content and are posted under KD number 1.
inline const QString localContent = "Muatan Lokal";

/// The variant boxes of the subjects that are taught in several forms, and the subject number each stands for.
enum class VariantBox { Religion = 1, Arts = 6, Skills = 15 };

/// The texts that the box recognises, in their order.
QStringList variantTexts(VariantBox box);
/// "ISL" for "Islam"; no value for a text that the box does not know.
std::optional<QString> variantCodeOf(VariantBox box, const QString& text);
/// The box of "Pendidikan Agama", "Kesenian" or "Keterampilan"; none for any other name.
std::optional<VariantBox> variantBoxOf(const QString& NamaMP);

/// The subject's stored target for the class and semester, read by the subject's name; no value without one.
Number KeteranganKD(Database& db, const JuniorChoice& choice);

/// The code of the subject that the report files its tests under: the `KODEMP` of its first aspect, else the
/// `Ekstensi` of its first planned test; none when neither holds one.
std::optional<QString> juniorSubjectCode(Database& db, const QString& NamaMP);

/// The subject's aspects in table order.
QStringList juniorAspects(Database& db, const QString& NamaMP);

/// One aspect of the subject with the code and number that it is filed under.
struct JuniorAspect {
    QString Aspek;
    QString KODEMP;
    QString NOASPEK;
};

/// The first row of the aspect; none for an aspect that the subject does not have.
std::optional<JuniorAspect> findJuniorAspect(Database& db, const QString& NamaMP, const QString& Aspek);

/// The KDs filed under the subject's code, in table order.
QStringList juniorKDs(Database& db, const QString& Ekstensi);

/// The subject's `NoMP` as stored; none for a name that the catalogue does not hold.
std::optional<Value> findSubjectNumber(Database& db, const QString& NamaMapel);

/// The subject's `NoMP`; 0 for a name that the catalogue does not hold.
int subjectNumber(Database& db, const QString& NamaMapel);

} // namespace sorandi::editions
