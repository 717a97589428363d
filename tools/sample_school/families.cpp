/*
 * Invents a household from a seed and, as a separate step, writes it to the parents' register. The
 * inventing draws everything from one Dice, so a draw that is added, dropped or moved changes what
 * comes after it. The recording draws nothing: it stores father and mother as one entry and a
 * guardian with his wife as a second, linking the children to an entry before saving it.
 */
#include "sample_school/families.h"

#include "platform/database.h"
#include "sample_school/accepted.h"
#include "students/parents/family_entry.h"
#include "students/parents/parents.h"

namespace sorandi::sample {
namespace {

using students::Kinship;

// A row is drawn whole, so that schooling, work, position and income fit together.
struct Living {
    const char* Pendidikan;
    const char* Pekerjaan;
    const char* Jabatan;
    const char* Penghasilan;
    const char* profession = "";
};

constexpr Living livings[] = {
    {"Di bawah SLTA", "Wira Swasta", "Buruh/Staf", "Tingkat Bawah"},
    {"SLTA", "Karyawan Swasta", "Buruh/Staf", "Menengah ke Bawah"},
    {"SLTA", "Wira Swasta", "Pemilik Perusahaan", "Menengah"},
    {"SLTA", "Pegawai Negeri", "Buruh/Staf", "Menengah ke Bawah"},
    {"Sarjana Muda", "Karyawan Swasta", "Supervisor/Low Manager", "Menengah"},
    {"Sarjana Strata 1", "Pegawai Negeri", "Supervisor/Low Manager", "Menengah"},
    {"Sarjana Strata 1", "Karyawan Swasta", "Middle Manager", "Menengah ke Atas"},
    {"Sarjana Strata 1", students::professional, "Middle Manager", "Menengah ke Atas", "Dokter"},
    {"Sarjana Strata 2", students::professional, "Top Manager", "Tingkat Atas", "Notaris"},
};
// Kept out of livings because men draw from that table too.
constexpr Living housewife = {"SLTA", "Ibu Rumah Tangga", "Isteri", "Tingkat Bawah"};

Assignments inventAdult(Dice& dice, Sex sex, const Assignments& home, QDate died = {})
{
    const bool isWoman = sex == Sex::Female;
    // Men are born from 1954 to 1960 and women from 1957 to 1963, all before 1980, so namesOf
    // gives them names of the older generation.
    const Person person = inventPerson(dice, sex, dice.between(1954, 1960) + (isWoman ? 3 : 0));
    // For a man && skips the chance and he draws from livings; a woman who misses the 65 in 100
    // draws from the same table.
    const Living living = isWoman && dice.chance(0.65) ? housewife : dice.oneOf(livings);
    const Assignments entered = {
        {"Nama", person.name},
        {"TmpLahir", person.birthplace},
        {"TglLahir", person.birthday},
        {"Agama", "Islam"},
        {"WN", "WNI"},
        {"Pendidikan", living.Pendidikan},
        {"Pekerjaan", living.Pekerjaan},
        {"Jabatan", living.Jabatan},
        {"Penghasilan", living.Penghasilan},
        {"Hidup", died.isValid() ? students::deceased : students::alive},
        {"TglMati", died},
    };
    return students::personColumns(entered + home, living.profession);
}

void recordPair(Database& db, const Assignments& man, const Assignments& woman, const QStringList& childrensNIS,
                Kinship kinship)
{
    auto entry = students::FamilyEntry::newPair(students::BuatKunciSementara());
    for (const QString& NIS : childrensNIS)
        require(entry.link(db, NIS, kinship), "the family of " + NIS);
    entry.save(db, man, woman);
}

} // namespace

Family inventFamily(const QString& seed)
{
    // The prefix keeps these draws apart from others seeded with the same text.
    Dice dice("family " + seed);
    Family family{.children = dice.between(2, 5), .home = inventAddress(dice)};
    // About 4 families in 100 get a widowed mother and 4 a guardian.
    if (dice.chance(0.08))
        family.upbringing = dice.chance(0.5) ? Upbringing::WidowedMother : Upbringing::Guardian;

    const bool hasGuardian = family.upbringing == Upbringing::Guardian;
    // The children live at family.home, which is the guardian's address if there is one; the
    // parents then get another.
    const Assignments parentsHome = hasGuardian ? inventAddress(dice) : family.home;
    // The latest possible day is 24 June 2003; an invalid date marks the father as alive.
    const QDate fathersDeath =
        family.upbringing == Upbringing::WidowedMother ? QDate(1998, 1, 1).addDays(dice.between(0, 2000)) : QDate();
    family.father = inventAdult(dice, Sex::Male, parentsHome, fathersDeath);
    family.mother = inventAdult(dice, Sex::Female, parentsHome);
    if (hasGuardian) {
        family.guardian = inventAdult(dice, Sex::Male, family.home);
        family.guardiansWife = inventAdult(dice, Sex::Female, family.home);
    }
    return family;
}

void recordFamily(Database& db, const Family& family, const QStringList& childrensNIS)
{
    const bool isWidow = family.upbringing == Upbringing::WidowedMother;
    // A dead father is still stored in the pair, but the children are linked through their mother.
    recordPair(db, family.father, family.mother, childrensNIS, isWidow ? Kinship::Mother : Kinship::Father);
    if (family.upbringing == Upbringing::Guardian)
        recordPair(db, family.guardian, family.guardiansWife, childrensNIS, Kinship::Guardian);
}

} // namespace sorandi::sample
