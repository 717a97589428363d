#include "results/posting/destinations.h"

#include "domain/posted_marks.h"

namespace sorandi::results {
namespace {

const QStringList withoutPracticeMark = {"Wna", "Mat", "Geo", "Eko", "Sos", "Sas", "Ant", "Sej"};

/// The twenty fixed subjects are known by their names, those that the school names itself by their numbers.
const SubjectSlot* slotOf(const Subject& subject)
{
    if (subject.NoMP >= SubjectNumber::LocalContent && subject.NoMP <= SubjectNumber::LastGroup)
        return &subject.slot();
    for (const SubjectSlot& slot : subjectSlots())
        if (slot.NoMP < SubjectNumber::LocalContent && slot.name == subject.NamaMapel)
            return &slot;
    return nullptr;
}

bool teachesLanguageAsSkill(Database& db)
{
    const std::optional<Subject> skills = findSubject(db, SubjectNumber::Skills);
    return skills && variantText(SubjectNumber::Skills, skills->Ekstensi) && isLanguageSkill(skills->Ekstensi);
}

} // namespace

const SubjectSlot* competencySlot(const Selection& selection)
{
    const SubjectSlot* slot = slotOf(selection.subject);
    const bool lacksMark = slot && selection.type == TestType::Practice && withoutPracticeMark.contains(slot->code);
    return lacksMark ? nullptr : slot;
}

const SubjectSlot* ledgerSlot(Database& db, const Selection& selection)
{
    const SubjectSlot* slot = competencySlot(selection);
    if (!slot)
        return nullptr;

    // There is one column for a foreign language, and a language taught as the skills subject has first claim to it.
    if (const SubjectSlot& posted = postedSlot(*slot, selection.Ekstensi); posted.NoMP != slot->NoMP)
        return &posted;
    if (slot->NoMP == SubjectNumber::ForeignLanguage && teachesLanguageAsSkill(db))
        return nullptr;

    if (selection.type == TestType::Concept && !hasConceptMark(*slot))
        return nullptr;
    return selection.type == TestType::Attitude && slot->isGroup() ? nullptr : slot;
}

} // namespace sorandi::results
