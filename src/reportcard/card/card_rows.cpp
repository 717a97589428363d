/*
 * Works out which subjects stand on a card, in what order and under what printed name. A
 * programme's plan gives the sequence of subject codes, and the position in it is the row number
 * by which CariMapel() finds the subject in the catalogue. Order is therefore data here: moving a
 * code also changes the catalogue subject it is paired with.
 */
#include "reportcard/card/card_rows.h"

#include <QHash>

namespace sorandi::reportcard {
namespace {

/// The rows that follow the six which every card begins with.
struct CardPlan {
    QStringList programmeSubjects;
    QStringList otherSubjects;
};

const QStringList openingSubjects = {"Agm", "Wna", "Ind", "Arb", "Eng", "Mat"};

// The enum's numeric value is the index, so the plans must follow the order of Programme. With the
// six opening subjects, the first plan makes 18 rows and the others 15 each.
const CardPlan& planOf(Programme programme)
{
    static const std::array<CardPlan, 4> plans = {{
        {{}, {"Fis", "Kim", "Bio", "Sej", "Geo", "Eko", "Sos", "Sen", "Jas", "Tik", "Ket", "Mlk"}},
        {{"Fis", "Kim", "Bio"}, {"Sej", "Sen", "Jas", "Tik", "Ket", "Mlk"}},
        {{"Sej", "Geo", "Eko", "Sos"}, {"Sen", "Jas", "Tik", "Ket", "Mlk"}},
        {{"Asg", "Sas", "Ant"}, {"Sej", "Sen", "Jas", "Tik", "Ket", "Mlk"}},
    }};
    return plans.at(static_cast<std::size_t>(programme));
}

using NameLines = std::pair<QString, QString>;

/// `subject` is the catalogue's row, whose variant stands under the name even where the name is another's.
NameLines printedName(const QString& name, const Subject& subject)
{
    static const QHash<QString, NameLines> namesOnTwoLines = {
        {"Pendidikan Agama", {"Pendidikan Agama", "Islam"}},
        {"Pendidikan Kewarganegaraan", {"Pendidikan", "Kewarganegaraan"}},
        {"Pendidikan Jasmani", {"Pendidikan Jasmani,", "OR & Kes"}},
        {"Teknologi Informasi dan Komunikasi", {"Teknologi Informasi", "dan Komunikasi"}},
    };
    // Tested before the names, so a local subject gets this second line even if its name has an
    // entry above.
    if (subject.Ekstensi == "MLK")
        return {name, "(Muatan Lokal)"};
    if (name == "Seni Budaya" || name == "Keterampilan" || name == "Bahasa Asing")
        return {name, subject.Keterangan};
    // A name that belongs to no slot, like the placeholder "-", is printed as an empty first line.
    const bool isFixedName =
        name != "-" && std::ranges::any_of(subjectSlots(), [&](const SubjectSlot& slot) { return slot.name == name; });
    return namesOnTwoLines.value(name, {isFixedName ? name : QString(), {}});
}

} // namespace

RowSubject CariMapel(Database& db, const std::vector<Subject>& catalogue, int rowNumber, const SchoolClass& schoolClass,
                     Semester semester)
{
    // The catalogue keeps row numbers as text of two digits: row 7 is looked up as "07".
    const QString twoDigits = zeroPadded(rowNumber, 2);
    const auto subject = std::ranges::find_if(
        catalogue, [&](const Subject& candidate) { return candidate.cardRow(schoolClass.programme) == twoDigits; });
    // A row without a catalogue subject stays on the card with an empty RowSubject, so the
    // numbering of the others is unaffected.
    if (subject == catalogue.end())
        return {};

    const auto describe = [&](const Subject& taught) {
        return RowSubject{.NamaMapel = taught.NamaMapel,
                          .target = subjectTarget(db, taught.NoMP, schoolClass, semester),
                          .Ekstensi = taught.Ekstensi,
                          .analysisClass = classKey(taught, schoolClass.code)};
    };
    RowSubject found = describe(*subject);
    // A target of 0 for Keterampilan means that the row goes to the foreign language. If the
    // catalogue has no such subject, the row still takes its name, with the plain class code and
    // the target of 0.
    if (found.NamaMapel == "Keterampilan" && found.target == 0) {
        found.NamaMapel = "Bahasa Asing";
        found.analysisClass = schoolClass.code;
        if (const std::optional<Subject> language = findSubject(db, found.NamaMapel))
            found = describe(*language);
    }
    // Has to wait until the name is settled, because the language may have replaced it.
    std::tie(found.firstLine, found.secondLine) = printedName(found.NamaMapel, *subject);
    return found;
}

std::vector<CardRow> cardRows(Database& db, const SchoolClass& schoolClass, Semester semester)
{
    const CardPlan& plan = planOf(schoolClass.programme);
    const QStringList codes = openingSubjects + plan.programmeSubjects + plan.otherSubjects;
    // Read once and passed to each lookup, which spares a query of the whole catalogue per row.
    const std::vector<Subject> catalogue = allSubjects(db);
    std::vector<CardRow> rows;
    for (int number = 1; const QString& code : codes) {
        // The "Ket" row is shared only where the plan has no "Asg" row of its own, which is the
        // case in the first three plans.
        rows.push_back({.number = number,
                        .slot = subjectSlot(code),
                        .ofProgramme = plan.programmeSubjects.contains(code),
                        .sharedWithLanguage = code == "Ket" && !codes.contains("Asg"),
                        .subject = CariMapel(db, catalogue, number, schoolClass, semester)});
        ++number;
    }
    return rows;
}

} // namespace sorandi::reportcard
