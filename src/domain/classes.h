#pragma once

#include <QStringList>

#include <optional>
#include <span>

namespace sorandi {

/// Grade 10 is taught together; from grade 11 on a class belongs to one of three programmes.
enum class Programme { None, IPA, IPS, IPB };

/// One of the seven classes of the school.
struct SchoolClass {
    QString code;   ///< "11/IPA", as it is stored and picked.
    int NomorKelas; ///< 1 to 7: selects the score table and the target columns, and begins an exam number.
    int grade;      ///< 10, 11 or 12.
    Programme programme;
    QString printedName; ///< "XI/Ilmu-Ilmu Alam"
};

std::span<const SchoolClass> schoolClasses();

/// The seven codes in the order in which every class picker offers them.
QStringList classCodes();

/// The codes of these classes, in their order.
QStringList codesOf(std::span<const SchoolClass> classes);
/// The class of exactly this code among these.
std::optional<SchoolClass> findClassIn(std::span<const SchoolClass> classes, const QString& code);

/// Pickers also take typed text, so a code may name no class. The comparison is exact.
std::optional<SchoolClass> findClass(const QString& code);

/// The school-year marker that the `TA` column of every current row carries.
inline const QString KodeTA = "1";

} // namespace sorandi
