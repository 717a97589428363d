/*
 * Holds the junior classes and the older type codes as fixed lists, and searches them by exact
 * text. The class functions all draw on the one array in juniorClasses(), and the code functions
 * all go through olderTypeCode(), so a list and its search cannot disagree.
 */
#include "domain/older_types.h"

namespace sorandi {

std::span<const SchoolClass> juniorClasses()
{
    // Static because the returned span only points at the array, which must outlive the call.
    static const SchoolClass classes[] = {
        {"7", 1, 7, Programme::None, "VII"},
        {"8", 2, 8, Programme::None, "VIII"},
        {"9", 3, 9, Programme::None, "IX"},
    };
    return classes;
}

QStringList juniorClassCodes()
{
    return codesOf(juniorClasses());
}

std::optional<SchoolClass> findJuniorClass(const QString& code)
{
    return findClassIn(juniorClasses(), code);
}

QStringList olderClassTexts()
{
    return {"1", "2", "3", "4", "5", "6"};
}

QString olderPrintedClass(const SchoolClass& schoolClass)
{
    // Works on a copy, so the class keeps its own printed name.
    return QString(schoolClass.printedName).replace("Ilmu-Ilmu", "Ilmu-ilmu");
}

QString olderTypeCode(TestType type)
{
    switch (type) {
    case TestType::Concept:
        return "PPK";
    case TestType::Practice:
        return "Tes Psikomotorik";
    case TestType::Attitude:
        return "SKP";
    }
    return {};
}

QStringList olderTypeCodes()
{
    QStringList codes;
    for (const TestType type : allTestTypes)
        codes << olderTypeCode(type);
    return codes;
}

std::optional<TestType> findOlderTypeCode(const QString& code)
{
    for (const TestType type : allTestTypes)
        if (olderTypeCode(type) == code)
            return type;
    return std::nullopt;
}

} // namespace sorandi
