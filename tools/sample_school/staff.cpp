/*
 * Fills the database with a school and the people who work in it. foundSchool stores the places,
 * the school's record, its rules and its subject names; appointStaff then reads the subjects back
 * from the same database, so those names must be settled first because they go into the duties.
 * Every person passes through one Employer, whose hire invents and stores a teacher and whose
 * assign ties duties to the teacher it returned. Its dice and its last number are shared by all
 * hires, so adding or moving one changes what is drawn for those after it.
 */
#include "sample_school/staff.h"

#include "access/passwords.h"
#include "domain/subjects.h"
#include "sample_school/accepted.h"
#include "sample_school/curriculum.h"
#include "sample_school/pictures.h"
#include "school/attendance/attendance_rule.h"
#include "school/categories/categories.h"
#include "school/duties/duty_changes.h"
#include "school/identity/identity.h"
#include "school/subjects/catalogue.h"
#include "school/teachers/teachers.h"

namespace sorandi::sample {
namespace {

using school::DutyKind;

struct Post {
    // Stored as BahanAjar, while the field below goes to Kajian.
    QString work;
    QString field;
    // Decides the title after the name, the education and the kind of employment, so office posts
    // must pass false explicitly.
    bool teaches = true;
};

/// Takes people on and gives them their duties.
class Employer {
public:
    Employer(Database& db, QString folder) : m_db(db), m_folder(std::move(folder)) {}

    Teacher hire(const Post& post)
    {
        // Drawn once and used for both the invented person and the photo, so that the two agree.
        const Sex sex = anySex(m_dice);
        const Person person = inventPerson(m_dice, sex, m_dice.between(1955, 1979));
        // Appointment falls on 1 March of the year in which the person turns 25: someone born in
        // 1960 starts in 1985.
        const QDate appointed(person.birthday.year() + 25, 3, 1);
        // Index into the five grades of "Gol", one step for every six full years: 13 years give 13
        // / 6 = 2, hence "III/C". The list ends at index 4, so the span must stay below 30 years;
        // an earlier birth year or a later last school day needs a longer list.
        const int seniority = (lastSchoolDay.year() - appointed.year()) / 6;
        // The step is always positive, so numbers rise in the order of hiring and none repeats
        // within one Employer. A second Employer would start again from the same base.
        m_lastNIP += m_dice.between(101, 1999);
        Teacher hired{QString::number(m_lastNIP), person.name + (post.teaches ? ", S.PD." : "")};
        const Assignments row = {
            {"NIP", hired.NIP},
            {"NamaGuru", hired.NamaGuru},
            {"TmpLahir", person.birthplace},
            {"TglLahir", person.birthday},
            {"Pendidikan", post.teaches ? "Sarjana Strata 1" : "D 3"},
            {"Kajian", post.field},
            {"BahanAjar", post.work},
            {"SK", QString("KP.%1/%2").arg(m_dice.between(100, 999)).arg(appointed.year())},
            {"TMT", appointed},
            {"Gol", QStringList{"III/A", "III/B", "III/C", "III/D", "IV/A"}.at(seniority)},
            {"Kepegawaian", post.teaches ? "Guru Tetap" : "Pegawai Tetap"},
        };
        require(school::addTeacher(m_db, row + inventAddress(m_dice)), "the teacher " + hired.NIP);
        drawPhoto(m_folder, hired.NIP, sex);
        return hired;
    }

    // Takes the duty by value to fill in the holder's number and name, so callers give only the
    // remaining fields. The kind of duty decides which password is stored with it.
    void assign(const Teacher& teacher, school::Duty duty)
    {
        duty.NIP = teacher.NIP;
        duty.NamaGuru = teacher.NamaGuru;
        const QString password = duty.kind == DutyKind::Subject ? subjectPassword : staffPassword;
        // addDuty answers with a variant, and only the QString alternative counts as success here.
        require(std::holds_alternative<QString>(school::addDuty(m_db, duty, password)),
                "the duty " + duty.namaMP + " " + duty.Kelas);
    }

private:
    Database& m_db;
    QString m_folder;
    Dice m_dice{"staff"};
    int m_lastNIP = 150'240'000;
};

// The SK of the first unit of the second semester serves as the aim for the whole duty. front()
// needs an element, so a syllabus must have a unit in that semester for each grade asked about.
QString yearsAim(const Syllabus& syllabus, int grade)
{
    return unitsOf(syllabus, grade, Semester::Second).front().SK;
}

/// The foreign language has no row on the card of class 10, but the advice on the language programme rests on it.
bool isTaught(const Subject& subject, const SchoolClass& schoolClass)
{
    return subject.cardRow(schoolClass.programme) != "-" ||
           (schoolClass.grade == 10 && subject.NoMP == SubjectNumber::ForeignLanguage);
}

/// In a larger school the grades of a subject are shared out among up to three teachers.
std::vector<Teacher> staffSubject(Employer& employer, const Subject& subject, const Size& size)
{
    const Syllabus& syllabus = syllabusOf(subject.slot().code);
    // At least one group is needed: with no teachers, the remainder taken below would divide by
    // zero.
    std::vector<Teacher> teachers(std::min(size.groups, 3));
    std::ranges::generate(teachers, [&] { return employer.hire({subject.NamaMapel, syllabus.field}); });
    for (const QString& Kelas : size.classes) {
        const SchoolClass schoolClass = findClass(Kelas).value();
        // The grade picks the teacher, so parallel programmes of one grade share theirs. With
        // three teachers, grade 10 goes to index 1, 11 to 2 and 12 to 0; with two, grades 10 and
        // 12 share index 0.
        if (isTaught(subject, schoolClass))
            employer.assign(teachers[schoolClass.grade % teachers.size()],
                            {.namaMP = subject.NamaMapel,
                             .Kelas = Kelas,
                             .detail = subject.NoMP == SubjectNumber::Religion ? "Islam" : "",
                             .Konsep = yearsAim(syllabus, schoolClass.grade)});
    }
    return teachers;
}

// One coach takes the activity in every class. The duty is filed under the group's subject name,
// and the activity itself appears only as the detail.
void staffActivity(Employer& employer, const SampleActivity& activity, const QString& group, const Size& size)
{
    const Teacher coach = employer.hire({"Pembina Ekstra Kurikuler", activity.syllabus.field});
    for (const QString& Kelas : size.classes)
        employer.assign(coach, {.namaMP = group,
                                .Kelas = Kelas,
                                .detail = activity.name,
                                .Konsep = yearsAim(activity.syllabus, findClass(Kelas).value().grade)});
}

} // namespace

void foundSchool(Database& db)
{
    // The program only reads its list of places: a school brings its own.
    for (const auto& [Kota, Kec, Kel, zip] : places())
        db.insert("Kota", {{"Kota", Kota}, {"Kec", Kec}, {"Kel", Kel}, {"zip", zip}, {"Provinsi", province}});

    // The school stands in the first of the places stored above, so its address matches a row of
    // "Kota".
    const Place& place = places().front();
    school::storeSchoolRecord(db, {.Namsek = "MA CAHAYA ILMU TIRTAWANGI",
                                   .Alamat = "JL. PENDIDIKAN NO. 17",
                                   .Kota = place.Kota,
                                   .Kecamatan = place.Kecamatan,
                                   .Kelurahan = place.Kelurahan,
                                   .KodePos = place.KodePos,
                                   .Telpon = "550017",
                                   .NamaKasek = "DRS. H. ALI SOBARI",
                                   .NipKasek = "150213457",
                                   .NamaWas = "DRA. HJ. NURAENI SALIM",
                                   .NipWas = "150198326",
                                   .NDS = "312329901017",
                                   .PIN = 2468});
    school::storeAttendanceRule(db, 10, 220);

    // The checks run from left to right and stop at the first refusal, leaving the later names and
    // choices unstored.
    require(school::nameSubject(db, SubjectNumber::FirstGroup, "Kepramukaan") &&
                school::nameSubject(db, SubjectNumber::FirstGroup + 1, "Minat dan Bakat") &&
                school::storeCatalogueChoices(
                    db, {.arts = "Seni Rupa", .skills = "Kerajinan", .localContent = "Bahasa Sunda"}),
            "the school's subjects");
    for (const char* profession : {"Dokter", "Bidan", "Notaris", "Arsitek"})
        require(school::storeCategory(db, school::professions, profession), profession);
}

void appointStaff(Database& db, const QString& folder, const Size& size)
{
    Employer employer(db, folder);
    std::vector<Teacher> teachers;
    // Groups are passed over here because their duties come from the activities below.
    for (const Subject& subject : allSubjects(db))
        if (!subject.isGroup())
            std::ranges::copy(staffSubject(employer, subject, size), std::back_inserter(teachers));
    for (const SampleActivity& activity : activities())
        staffActivity(employer, activity, findSubject(db, activity.group).value().NamaMapel, size);

    // Homerooms go to the subject teachers in order of hiring, one class each; coaches are not in
    // the list. Nothing checks for its end, so there must be at least as many subject teachers as
    // classes.
    for (auto teacher = teachers.begin(); const QString& Kelas : size.classes)
        employer.assign(*teacher++, {.kind = DutyKind::Staff, .namaMP = school::homeroomDuty, .Kelas = Kelas});
    // The counsellor holds the homeroom duty with "-" for a class, so a search by a real class
    // name does not find this row.
    employer.assign(employer.hire({counsellorsWork, "BIMBINGAN DAN KONSELING"}),
                    {.kind = DutyKind::Staff, .namaMP = school::homeroomDuty, .Kelas = "-"});

    const Teacher clerk = employer.hire({"Petugas Tata Usaha", "ADMINISTRASI PERKANTORAN", false});
    employer.assign(clerk, {.kind = DutyKind::Staff, .namaMP = school::officeDuty, .Kelas = "-"});
    // The administrator is stored under the clerk's number, so the clerk has to be hired first.
    access::storeAdministrator(db, clerk.NIP, administratorPassword);
    employer.hire({"Petugas Perpustakaan", "ILMU PERPUSTAKAAN", false});
}

} // namespace sorandi::sample
