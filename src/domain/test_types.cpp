/*
 * Keeps one description for each test type, with its stored text, its letter and its forms, and
 * answers the public lookups from it. Searches by text run through the same descriptions, so
 * writing and recognising a type cannot disagree. Which types a subject has depends on its
 * `Karakteristik`.
 */
#include "domain/test_types.h"

#include "domain/subjects.h"

namespace sorandi {
namespace {

struct TypeDescription {
    QString text;
    QString letter;
    QStringList forms;
};

const TypeDescription& describe(TestType type)
{
    using namespace TestForm;
    // Indexed by the value of TestType, so the entries must stay in the order Concept, Practice,
    // Attitude.
    static const TypeDescription descriptions[] = {
        {"Pemahaman Konsep/Penerapan", "K", {MultipleChoice, GradedEssay, TrueFalseEssay, Oral}},
        {"Praktik", "P", {GradedPractice, ChecklistPractice}},
        {"Sikap/Minat", "A", {AttitudeScale}},
    };
    return descriptions[static_cast<int>(type)];
}

} // namespace

QString testTypeText(TestType type)
{
    return describe(type).text;
}

QStringList testTypeTexts()
{
    QStringList texts;
    for (const TestType type : allTestTypes)
        texts << testTypeText(type);
    return texts;
}

QString testTypeLetter(TestType type)
{
    return describe(type).letter;
}

std::optional<TestType> findTestType(const QString& text)
{
    for (const TestType type : allTestTypes)
        if (testTypeText(type) == text)
            return type;
    return std::nullopt;
}

bool hasTestType(const Subject& subject, TestType type)
{
    // "0" rules out concept and "1" rules out practice; with any other value both remain.
    return !(type == TestType::Concept && subject.Karakteristik == "0") &&
           !(type == TestType::Practice && subject.Karakteristik == "1");
}

std::optional<QString> testTypeRefusal(const Subject& subject, TestType type)
{
    // Must be asked separately, since hasTestType() accepts attitude for every subject, groups
    // included.
    if (type == TestType::Attitude && subject.isGroup())
        return "Tidak ada pengukuran Sikap/Minat untuk kegiatan Ekstra-Kurikuler";
    if (hasTestType(subject, type))
        return std::nullopt;
    return type == TestType::Concept ? "Tidak ada pengukuran Teoretik untuk Mata Pelajaran tersebut."
                                     : "Tidak ada pengukuran Praktik untuk kegiatan Mata Pelajaran tersebut";
}

QStringList testForms(TestType type)
{
    return describe(type).forms;
}

QStringList attitudeLevels()
{
    return {"Menerima", "Menanggapi", "Menilai", "Mengelola", "Menghayati"};
}

std::optional<int> findAttitudeLevel(const QString& KD)
{
    // indexOf() gives -1 for an unknown text; otherwise "Menilai" at index 2 becomes level 3.
    const auto index = static_cast<int>(attitudeLevels().indexOf(KD));
    return index < 0 ? std::nullopt : std::optional(index + 1);
}

} // namespace sorandi
