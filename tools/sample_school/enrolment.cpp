/*
 * Fills the register with invented students and alumni through the program's own saving functions.
 * A Seat fixes class, group, entry year and number, and its NIS seeds the dice, so a student's
 * data depend on the seat and the family alone. enrol adds the student and then saves address,
 * schooling, hobbies and any scholarship under that NIS. enrolStudents records the families once
 * everyone is enrolled, because siblings share one, and codes the groups last; recordAlumni enrols
 * its people the same way and then moves them to the alumni.
 */
#include "sample_school/enrolment.h"

#include "domain/dates.h"
#include "domain/parent_links.h"
#include "sample_school/accepted.h"
#include "sample_school/families.h"
#include "sample_school/pictures.h"
#include "students/alumni/alumni.h"
#include "students/alumni/leavers.h"
#include "students/coding/coding.h"
#include "students/details/details.h"
#include "students/personal/students.h"

namespace sorandi::sample {
namespace {

/// A student's place at the school.
struct Seat {
    SchoolClass schoolClass;
    QString Pararel;
    int entryYear = 0;
    int number = 0; ///< Within the class, from 1.

    // Number 7 of a class that entered in 2005 gets "05", the NomorKelas and "007". Numbers run on
    // through the groups of a class, so no two students of one class and year share a NIS. It also
    // seeds the dice: another format would change every invented student.
    QString NIS() const
    {
        return QString("%1%2%3")
            .arg(entryYear % 100, 2, 10, QChar('0'))
            .arg(schoolClass.NomorKelas)
            .arg(number, 3, 10, QChar('0'));
    }
};

// The dice come by reference, so each roll shifts the later ones of the same student: a roll added
// here alters schooling and hobbies too. A distance of 1 or 2 means walking and takes no roll for
// the transport.
void recordHome(Database& db, Dice& dice, const Seat& seat, const Family& family)
{
    const int distance = dice.between(1, 12);
    const Assignments way = {
        {"Tinggal", family.upbringing == Upbringing::Guardian ? "Rumah Walinya" : "Rumah Orangtua"},
        {"Jarak", distance},
        {"Transportasi", distance <= 2 ? "Jalan kaki" : dice.oneOf({"Kendaraan Umum", "Kendaraan Pribadi"})},
    };
    // Empty for a grade not reached yet. A student of class 11 who entered in 2005 gets 2005 for
    // grade 10, 2006 for grade 11 and nothing for grade 12.
    const auto yearOfEntering = [&](int grade) {
        return grade <= seat.schoolClass.grade ? QString::number(seat.entryYear + grade - 10) : QString();
    };
    const Assignments years = {{"TahunSTTB", yearOfEntering(10)},
                               {"NoSTTB", QString("DN-02 DI %1").arg(dice.between(1'000'000, 2'999'999))},
                               {"Rapor2", yearOfEntering(11)},
                               {"Rapor3", yearOfEntering(12)}};
    require(students::saveAddress(db, seat.NIS(), family.home + way, years), "the address of " + seat.NIS());
}

void recordSchooling(Database& db, Dice& dice, const Seat& seat, Sex sex)
{
    const QString town = dice.oneOf(places()).Kota;
    // Gives girls 150 to 165 and boys 159 to 174. The weight is taken from the height so that the
    // two agree: 160 leads to 47 to 56.
    const int height = dice.between(150, 165) + (sex == Sex::Male ? 9 : 0);
    const Assignments schooling = {
        {"GolDarah", dice.oneOf({"A", "B", "O", "O", "AB"})},
        {"Penyakit", dice.chance(0.15) ? dice.oneOf({"TIFUS", "ASMA", "DEMAM BERDARAH"}) : "-"},
        {"Cacat", "-"},
        {"Tinggi", QString::number(height)},
        {"Berat", QString::number(height - dice.between(104, 113))},
        {"Lulusandari", dice.oneOf({"MTS NEGERI 1 ", "MTS AL-FALAH ", "SMP NEGERI 1 ", "SMP NEGERI 2 "}) + town},
        {"AlamatLulusandari", "JL. RAYA " + town},
        {"LamaBelajar", "3 tahun"},
        {"Pindahan", "-"},
        {"Alasan", "-"},
        {"Dikelas", "10"},
        {"TglDiterima", QDate(seat.entryYear, 7, 17)},
    };
    require(students::saveSchooling(db, seat.NIS(), schooling), "the schooling of " + seat.NIS());
}

void recordHobbies(Database& db, Dice& dice, const QString& NIS)
{
    using Hobby = std::pair<const char*, const char*>;
    constexpr Hobby sports[] = {
        {"Permainan", "BULU TANGKIS"}, {"Permainan", "BOLA VOLI"}, {"Bela Diri", "PENCAK SILAT"}, {"Pikiran", "CATUR"}};
    constexpr Hobby arts[] = {
        {"Seni Musik", "ANGKLUNG"}, {"Seni Lukis", "KALIGRAFI"}, {"Seni Suara", "NASYID"}, {"Seni Tulis", "PUISI"}};
    // Kind and name are drawn as one pair, so "Pikiran" always comes with "CATUR". The prize
    // reuses the name and reads "Juara II catur".
    const auto [sport, whichSport] = dice.oneOf(sports);
    const auto [art, whichArt] = dice.oneOf(arts);
    students::datahobisiswa.rewrite(
        db, NIS,
        {{"OlahRaga", sport},
         {"KetOlahraga", whichSport},
         {"Kesenian", art},
         {"KetKesenian", whichArt},
         {"Organisasi", dice.oneOf({"Organisasi Intra Sekolah", "Kelompok Ilmiah Remaja", "Palang Merah Remaja"})},
         {"KetOrganisasi", "ANGGOTA"},
         {"Prestasi", dice.chance(0.15) ? "Juara II " + QString(whichSport).toLower() : "-"}});
}

void grantScholarship(Database& db, const Seat& seat, const QString& reason)
{
    // Covers the first year at school, which is why both classes are 10: an entry in 2005 gives
    // the years 2005 and 2006.
    const students::YearSpan years{QString::number(seat.entryYear), QString::number(seat.entryYear + 1)};
    students::dataperkembangansiswa.rewrite(db, seat.NIS(),
                                            {{"TahunBeasiswa1", years.text()},
                                             {"darikelas1", "10"},
                                             {"kekelas1", "10"},
                                             {"BeaSiswaDari1", "YAYASAN CAHAYA ILMU"},
                                             {"Alasan", reason}});
}

/// Fills in every tab of the register. `Anakke` is the child's place among its brothers and sisters.
Person enrol(Database& db, const Seat& seat, const Family& family, int Anakke)
{
    Dice dice("student " + seat.NIS());
    const Sex sex = anySex(dice);
    Person student = inventPerson(dice, sex, seat.entryYear - 15);
    const bool isFatherless = family.upbringing == Upbringing::WidowedMother;
    const Assignments row = {
        {"NIS", seat.NIS()},
        {"Kelas", seat.schoolClass.code},
        {"Pararel", seat.Pararel},
        {"Namalengkap", student.name},
        {"Namapanggilan", student.name.section(' ', 0, 0)},
        {"Tmplahir", student.birthplace},
        {"Tgllahir", student.birthday},
        {"kelamin", sex == Sex::Female ? "Perempuan" : "Laki-laki"},
        {"Agama", "Islam"},
        {"WN", "WNI"},
        {"yatim", isFatherless ? "Yatim" : "Lengkap"},
        {"Status", family.upbringing == Upbringing::Guardian ? Care::guardian : Care::ownParents},
        {"Anakke", Anakke},
        {"jumkandung", family.children},
        {"jumtiri", 0},
        {"jumangkat", 0},
        {"bahasa", dice.oneOf({"Bhs.Indonesia", "Bhs.Daerah", "Indo-Daerah"})},
    };
    require(students::addStudent(db, row) == students::SaveResult::Saved, "the student " + seat.NIS());
    recordHome(db, dice, seat, family);
    recordSchooling(db, dice, seat, sex);
    recordHobbies(db, dice, seat.NIS());
    // Fatherless students always get one, the others in 6 cases out of 100. The roll is skipped
    // for the fatherless, which shifts nothing because it is the student's last.
    if (isFatherless || dice.chance(0.06))
        grantScholarship(db, seat, isFatherless ? "Ekonomi Lemah" : "Prestasi Akademik");
    return student;
}

// Someone who entered in 1997 leaves on 20 June 2000. Study, employer and trade come from one row
// so that they agree, and isState picks both the kind and the name of the university.
// alumniRegisters looks alumni up by some of these values, so a change of wording here must be
// made there too.
Assignments inventCareer(Dice& dice, int entryYear)
{
    struct Career {
        const char* Kajian;
        const char* Bekerja;
        const char* NamaKantor;
        const char* BidUsaha;
    };
    constexpr Career careers[] = {
        {"PENDIDIKAN", "Pemerintah (Peg.Negeri)", "MTS NEGERI 1 GIRIASIH", "PENDIDIKAN"},
        {"AKUNTANSI", "Perusahaan Nasional", "BANK TIRTA SEJAHTERA", "PERBANKAN"},
        {"TEKNIK SIPIL", "Perusahaan Nasional", "PT KARYA GIRI", "KONSTRUKSI"},
        {"PERTANIAN", "Berwiraswasta", "TANI MAKMUR", "AGRIBISNIS"},
    };
    const Career career = dice.oneOf(careers);
    const bool isState = dice.chance(0.6);
    return {{"Angkatan", QString::number(entryYear)},
            {"TglKeluar", QDate(entryYear + 3, 6, 20)},
            {"Alasan", "Tamat/Lulus SMA"},
            {"NoSTTB", QString("MA-10 %1").arg(dice.between(100'000, 299'999))},
            {"TahunSTTB", QString::number(entryYear + 3)},
            {"Melanjutkan", isState ? "Perguruan Tinggi Negeri" : "Perguruan Tinggi Swasta"},
            {"NamaSekolah", isState ? "UNIVERSITAS NEGERI GIRIASIH" : "UNIVERSITAS TIRTAWANGI"},
            {"Kajian", career.Kajian},
            {"PendAkhir", "Sarjana Strata 1"},
            {"Bekerja", career.Bekerja},
            {"NamaKantor", career.NamaKantor},
            {"BidUsaha", career.BidUsaha},
            {"Jabatan", dice.oneOf({"Staf", "Staf", "Low Manager"})}};
}

std::vector<Seat> seatsOf(const Size& size)
{
    std::vector<Seat> seats;
    for (const QString& Kelas : size.classes) {
        const SchoolClass schoolClass = findClass(Kelas).value();
        // In a school year that starts in 2006, grade 10 entered in 2006 and grade 12 in 2004.
        const int entryYear = SchoolYear::of(lastSchoolDay).startYear - (schoolClass.grade - 10);
        // The index counts through the whole class. With groups of 20, indexes 0 to 19 sit in A,
        // and index 20 opens B with number 21.
        for (int index = 0; index < size.groups * size.studentsInGroup; ++index)
            seats.push_back({schoolClass, QChar('A' + index / size.studentsInGroup), entryYear, index + 1});
    }
    return seats;
}

/// Every ninth student of class 10 has a brother or sister in 12/IPA.
QString familyOf(const Seat& seat)
{
    // Number 9 of class 10 gets "12/IPA 9", the same text as number 9 of 12/IPA, and so the same
    // family. If the sample has no such elder, the younger one is recorded alone.
    const bool hasElder = seat.schoolClass.code == "10" && seat.number % 9 == 0;
    return (hasElder ? "12/IPA" : seat.schoolClass.code) + " " + QString::number(seat.number);
}

} // namespace

void recordAlumni(Database& db)
{
    for (int number = 1; number <= 12; ++number) {
        // Four alumni for each entry year from 1997 to 1999, odd numbers in 12/IPS and even ones
        // in 12/IPA: number 6 entered in 1998 and was in 12/IPA.
        const Seat seat{findClass(number % 2 == 0 ? "12/IPA" : "12/IPS").value(), "A", 1997 + (number - 1) / 4, number};
        const QString NIS = seat.NIS();
        // Seeded with the NIS and not through familyOf, so the seed is never that of a present
        // student's family.
        const Family family = inventFamily(NIS);
        enrol(db, seat, family, 1);
        recordFamily(db, family, {NIS});

        Dice dice("alumnus " + NIS);
        Assignments career = inventCareer(dice, seat.entryYear);
        assign(career, "Telpon", valueOf(family.home, "Telpon"));
        // The details are saved only if the move has succeeded.
        require(students::PindahkanKeAlumni(db, NIS) && students::saveAlumnus(db, NIS, career, family.home),
                "the alumnus " + NIS);
    }
}

void enrolStudents(Database& db, const QString& folder, const Size& size)
{
    std::map<QString, QStringList> childrenByFamily;
    for (const Seat& seat : seatsOf(size)) {
        const Family family = inventFamily(familyOf(seat));
        // A student of class 10 is the youngest child and the others stand from 1 to children - 1,
        // so siblings never share a place. With three children, number 9 of 12/IPA is 1 + 9 % 2 =
        // 2 and the one in class 10 is 3. The family must have at least two children.
        const int Anakke = seat.schoolClass.grade == 10 ? family.children : 1 + seat.number % (family.children - 1);
        // As an argument, enrol has finished before the picture is drawn.
        drawPhoto(folder, seat.NIS(), enrol(db, seat, family, Anakke).sex);
        childrenByFamily[familyOf(seat)] << seat.NIS();
    }
    // Each family is recorded once, with all its children at the school. It is invented again from
    // its seed, which must give the same family as at enrolment.
    for (const auto& [seed, children] : childrenByFamily)
        recordFamily(db, inventFamily(seed), children);
    // The groups are read from the database, so this has to follow the enrolment. codeGroup's
    // result counts as a failure when it is set, hence the negation.
    for (const QString& Kelas : size.classes)
        for (const QString& Pararel : groupsOfClass(db, Kelas))
            require(!students::codeGroup(db, Kelas, Pararel), "the coding of " + Kelas + " " + Pararel);
}

} // namespace sorandi::sample
