#include "domain/classes.h"

namespace sorandi {

std::span<const SchoolClass> schoolClasses()
{
    static const SchoolClass classes[] = {
        {"10", 1, 10, Programme::None, "X"},
        {"11/IPA", 2, 11, Programme::IPA, "XI/Ilmu-Ilmu Alam"},
        {"11/IPS", 3, 11, Programme::IPS, "XI/Ilmu-Ilmu Sosial"},
        {"11/IPB", 4, 11, Programme::IPB, "XI/Ilmu-Ilmu Bahasa"},
        {"12/IPA", 5, 12, Programme::IPA, "XII/Ilmu-Ilmu Alam"},
        {"12/IPS", 6, 12, Programme::IPS, "XII/Ilmu-Ilmu Sosial"},
        {"12/IPB", 7, 12, Programme::IPB, "XII/Ilmu-Ilmu Bahasa"},
    };
    return classes;
}

QStringList codesOf(std::span<const SchoolClass> classes)
{
    QStringList codes;
    for (const SchoolClass& schoolClass : classes)
        codes << schoolClass.code;
    return codes;
}

std::optional<SchoolClass> findClassIn(std::span<const SchoolClass> classes, const QString& code)
{
    for (const SchoolClass& schoolClass : classes)
        if (schoolClass.code == code)
            return schoolClass;
    return std::nullopt;
}

QStringList classCodes()
{
    return codesOf(schoolClasses());
}

std::optional<SchoolClass> findClass(const QString& code)
{
    return findClassIn(schoolClasses(), code);
}

} // namespace sorandi
