/*
 * Turns a selection into a query on dataortu, and the parents it finds into families. filterOf
 * chooses a condition with its parameters and order, and readParentList sets these into its one
 * SELECT, where conditions can call the table parent. readFamilies is a separate, later step that
 * looks up the mother linked to each father and the students in the charge of either.
 */
#include "registers/categories/parent_lists.h"

#include "domain/parent_links.h"

#include <map>

namespace sorandi::registers {
namespace {

/// Which rows of `dataortu`, called `parent`, are on a list.
struct ParentQuery {
    // SQL text that enters the query as it stands, with one ? for each parameter, in the same
    // order. Values belong in the parameters.
    QString condition;
    Parameters parameters;
    QString order = "rowid";
};

struct Guardianship {
    QString name;
    QString condition;
    Parameters parameters;
};

// The order here is the order in which the names are offered. In the last condition IS NOT also
// matches a student whose Ayah is null, whom <> would pass over.
const Guardianship guardianshipFilters[] = {
    {"Ayah Kandung", "Ampu > 0 AND EXISTS (SELECT 1 FROM dataprisiswa "
                     "WHERE Wali = parent.KTP AND Ayah = Wali AND IDOrtu = Wali)"},
    // Children in their mother's charge are counted on her row, so the father's own count says nothing.
    {"Ibu Kandung",
     "TND = ? AND EXISTS (SELECT 1 FROM dataprisiswa JOIN dataibu mother ON mother.KTP = Wali "
     "WHERE IDOrtu = parent.KTP AND mother.KTPAyah = parent.KTP)",
     {ParentRole::motherInCharge}},
    {"Bukan Orangtua Kandung", "EXISTS (SELECT 1 FROM dataprisiswa WHERE Wali = parent.KTP AND Ayah IS NOT Wali)"},
};

std::optional<ParentQuery> guardianshipFilter(const QString& name)
{
    // A name that matches none gives no filter at all, which callers can tell from a filter that
    // finds nobody.
    const auto found = std::ranges::find(guardianshipFilters, name, &Guardianship::name);
    if (found == std::end(guardianshipFilters))
        return std::nullopt;
    return ParentQuery{found->condition, found->parameters, "KTP"};
}

/// A profession is stored as "Profesional", one separating character and its name.
ParentQuery professionFilter(const QString& profession)
{
    // substr counts from 1: in "Profesional/Dokter" characters 1 to 11 are the kind, 12 is the
    // separator and the name starts at 13. NOCASE lets "dokter" match too, but folds only ASCII
    // letters.
    return {"Ampu > 0 AND substr(Pekerjaan, 1, 11) = ? COLLATE NOCASE AND substr(Pekerjaan, 13) = ? COLLATE NOCASE",
            {students::professional, profession.trimmed()}};
}

ParentQuery columnFilter(const QString& column, const QString& value)
{
    // The column is joined into the SQL, so pass fixed names only. A parent whose Ampu is 0 stays
    // off the list even when the value matches.
    return {"Ampu > 0 AND " + column + " = ?", {value}};
}

std::optional<ParentQuery> filterOf(const ParentSelection& selection)
{
    const QString& value = selection.value;
    switch (selection.by) {
    case ParentsBy::Income:
        // Of the values compared with a column, only the income is trimmed; the others must match
        // with their spaces.
        return columnFilter("Penghasilan", value.trimmed());
    case ParentsBy::Education:
        return columnFilter("Pendidikan", value);
    case ParentsBy::Work:
        return selection.isProfession() ? professionFilter(selection.profession) : columnFilter("Pekerjaan", value);
    case ParentsBy::Guardianship:
        return guardianshipFilter(value);
    case ParentsBy::ChildrenInCare:
        return ParentQuery{value == oneChildInCare ? "Ampu = 1" : "Ampu > 1"};
    case ParentsBy::Position:
        return columnFilter("Jabatan", value);
    }
    // Reached only by a value without a case. Leaving out a default lets the compiler warn when a
    // new ParentsBy value is not handled.
    return std::nullopt;
}

Ward ward(const Record& student)
{
    // The query has already matched Wali to one of the two parents, yet Ayah or Ibu may hold
    // another key. The parent is then a guardian to this student, and can still be a father to the
    // next.
    const InCharge inCharge = student["Wali"] == student["Ayah"]  ? InCharge::Father
                              : student["Wali"] == student["Ibu"] ? InCharge::Mother
                                                                  : InCharge::Guardian;
    return {student["NIS"].text(), student["Namalengkap"].text(), student["Kelas"].text(), student["Pararel"].text(),
            inCharge};
}

Family familyOf(Database& db, const Parent& father)
{
    // A missing mother's key is no value, which matches no student.
    const Record mother = findMotherByFather(db, father.KTP).value_or(Record());
    Family family{father, mother["KTP"].text(), mother["Nama"].text()};
    // Table order matters beyond looks: the printed relation depends on a student's place in this
    // list.
    for (const Record& student : db.select("SELECT NIS, Namalengkap, Kelas, Pararel, Ayah, Ibu, Wali "
                                           "FROM dataprisiswa WHERE Wali IN (?, ?) ORDER BY rowid",
                                           {father.KTP, mother["KTP"]}))
        family.wards.push_back(ward(student));
    return family;
}

} // namespace

QString classificationName(ParentsBy by)
{
    static const std::map<ParentsBy, QString> names = {
        {ParentsBy::Income, "Berdasarkan Penghasilan"},
        {ParentsBy::Education, "Berdasarkan Pendidikan"},
        {ParentsBy::Work, "Berdasarkan Pekerjaan"},
        {ParentsBy::Guardianship, "Berdasarkan Perwalian"},
        {ParentsBy::ChildrenInCare, "Berdasarkan Pengampuan"},
        {ParentsBy::Position, "Berdasarkan Jabatan"},
    };
    return names.at(by);
}

QStringList guardianships()
{
    QStringList names;
    for (const Guardianship& guardianship : guardianshipFilters)
        names << guardianship.name;
    return names;
}

std::optional<ParentList> readParentList(Database& db, const ParentSelection& selection)
{
    const std::optional<ParentQuery> filter = filterOf(selection);
    if (!filter)
        return std::nullopt;
    // The alias parent is what the subqueries of the guardianship conditions refer to. Position
    // gives "WHERE Ampu > 0 AND Jabatan = ? ORDER BY rowid".
    const QString query = "SELECT * FROM dataortu parent WHERE " + filter->condition + " ORDER BY " + filter->order;
    ParentList list{selection};
    for (const Record& row : db.select(query, filter->parameters))
        list.parents.push_back({row["KTP"].text(), row["Nama"].text(), Address::of(row), row["TND"].text()});
    return list;
}

std::vector<Family> readFamilies(Database& db, const std::vector<Parent>& parents)
{
    // Each father takes two lookups, one for the mother and one for the students. One snapshot
    // around them all keeps the families consistent with each other.
    return db.snapshot([&] {
        std::vector<Family> families;
        families.reserve(parents.size());
        for (const Parent& father : parents)
            families.push_back(familyOf(db, father));
        return families;
    });
}

} // namespace sorandi::registers
