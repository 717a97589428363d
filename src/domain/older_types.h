#pragma once

#include "domain/classes.h"
#include "domain/test_types.h"

// The types of the earlier editions, beside their live counterparts. No live window offers any of them.

namespace sorandi {

/// The junior-high classes "7", "8" and "9" of the junior-high edition: class index 1 to 3, printed "VII" to "IX".
/// Their scores and targets lie beside those of the senior classes of the same index, told apart by `Kelas`.
std::span<const SchoolClass> juniorClasses();
/// The three codes, "7" first.
QStringList juniorClassCodes();
/// The comparison is exact; "10" names no junior class.
std::optional<SchoolClass> findJuniorClass(const QString& code);

/// The older class texts "1" to "6" that the older lists and the per-class portfolio offer as class entries.
QStringList olderClassTexts();

/// "XI/Ilmu-ilmu Alam": a senior class as the earlier portfolio prints it, the second word in lower case.
QString olderPrintedClass(const SchoolClass& schoolClass);

/// The type codes that the earlier editions store in `tesehb.Tipe` and `TipeTes`: "PPK", "Tes Psikomotorik", "SKP".
QString olderTypeCode(TestType type);
/// Concept, practice and attitude, in that order.
QStringList olderTypeCodes();
/// The comparison is exact; a live type text is no older code.
std::optional<TestType> findOlderTypeCode(const QString& code);

} // namespace sorandi
