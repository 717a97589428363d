/*
 * Searches students and alumni by the beginning of their names and collects the database rows
 * behind one register sheet. ownRows reads the rows kept under the person's own NIS from the
 * tables of the chosen register, and readRegisterSheet adds the parents and guardian through the
 * keys in the personal row. Members that a register does not use stay empty.
 */
#include "registers/sheets/register_sheets.h"

#include "domain/parent_links.h"
#include "domain/roster.h"
#include "students/register_table.h"

namespace sorandi::registers {
namespace {

std::vector<Person> people(const Records& rows)
{
    std::vector<Person> found;
    // Only the search by year selects Angkatan, so the column is tested for before it is read.
    for (const Record& row : rows)
        found.push_back(
            {row["NIS"].text(), row["Namalengkap"].text(), row.has("Angkatan") ? row["Angkatan"].text() : QString()});
    return found;
}

RegisterSheet ownRows(Database& db, Register of, const QString& NIS)
{
    using namespace students;
    // An alumnus has a career row but neither hobbies nor scholarship; for a student it is the
    // other way round.
    if (of == Register::Alumni)
        return {.of = of,
                .NIS = NIS,
                .personal = dataprialumni.read(db, NIS),
                .address = datarumahalumni.read(db, NIS),
                .schooling = datapendalumni.read(db, NIS),
                .career = datausaipendsiswa.read(db, NIS)};
    return {.of = of,
            .NIS = NIS,
            .personal = dataprisiswa.read(db, NIS),
            .address = datarumahsiswa.read(db, NIS),
            .schooling = datapendsiswa.read(db, NIS),
            .hobbies = datahobisiswa.read(db, NIS),
            .scholarship = dataperkembangansiswa.read(db, NIS)};
}

} // namespace

std::vector<Person> studentsNamed(Database& db, const QString& Kelas, const QString& Pararel, const QString& beginning)
{
    std::vector<Person> found;
    for (const Student& student : studentsOfGroupNamed(db, Kelas, Pararel, beginning))
        found.push_back({student.NIS, student.Namalengkap});
    return found;
}

std::vector<Person> alumniOfYearNamed(Database& db, const QString& Angkatan, const QString& beginning)
{
    // The inner join leaves out schooling rows without a personal row. An empty beginning turns
    // the pattern into "%", which matches whatever name is stored.
    return people(db.select("SELECT NIS, person.Namalengkap, Angkatan "
                            "FROM datapendalumni schooling JOIN dataprialumni person USING (NIS) "
                            "WHERE Angkatan = ? AND person.Namalengkap LIKE ? ORDER BY schooling.rowid",
                            {Angkatan, beginning + "%"}));
}

std::vector<Person> alumniNamed(Database& db, const QString& beginning)
{
    return people(db.select("SELECT NIS, Namalengkap FROM dataprialumni WHERE Namalengkap LIKE ? ORDER BY rowid",
                            {beginning + "%"}));
}

QStringList alumniYears(Database& db)
{
    return db.texts("SELECT DISTINCT Angkatan FROM datapendalumni WHERE Angkatan IS NOT NULL ORDER BY Angkatan");
}

std::optional<RegisterSheet> readRegisterSheet(Database& db, Register of, const QString& NIS)
{
    // The sheet is put together from several queries; running them in one snapshot keeps its rows
    // from different states of the database apart.
    return db.snapshot([&]() -> std::optional<RegisterSheet> {
        RegisterSheet sheet = ownRows(db, of, NIS);
        // The personal row alone decides whether the person exists, and the lookups below need its
        // keys.
        if (!sheet.personal)
            return std::nullopt;
        const Record& person = *sheet.personal;
        // Father and mother are both found through the key in Ayah, so the mother depends on the
        // father's entry. The guardian has his own key in Wali; where it equals Ayah, both lookups
        // ask for the same person.
        sheet.father = findFatherOrGuardian(db, person["Ayah"]);
        sheet.mother = findMotherByFather(db, person["Ayah"]);
        sheet.guardian = findFatherOrGuardian(db, person["Wali"]);
        return sheet;
    });
}

} // namespace sorandi::registers
