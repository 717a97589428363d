/*
 * Fills a semester with absences, incidents and personality marks for each student of a class. One
 * Dice for each student and semester feeds all of these in turn, so a draw added or left out
 * shifts those after it. Diligence steers the odds, and the results are stored through the
 * program's own conduct functions.
 */
#include "sample_school/conduct.h"

#include "conduct/attendance/attendance.h"
#include "conduct/behaviour/behaviour.h"
#include "conduct/personality/personality.h"
#include "sample_school/answers.h"
#include "sample_school/calendar.h"
#include "sample_school/dice.h"

namespace sorandi::sample {
namespace {

using TwoTexts = std::pair<const char*, const char*>;

// The kind of absence, then the note stored with it.
constexpr TwoTexts excuses[] = {
    {"Sakit", "Demam, ada surat dokter"},
    {"Sakit", "Flu dan batuk"},
    {"Sakit", "Sakit gigi"},
    {"Ijin", "Acara keluarga di luar kota"},
    {"Ijin", "Mengikuti lomba tingkat kota"},
};
constexpr TwoTexts truancy = {"Alpa", "Tanpa keterangan"};

// What the student did, good or bad, then what followed from it.
constexpr TwoTexts incidents[] = {
    {"Terlambat masuk tiga kali dalam sepekan.", "Dinasihati wali kelas dan berjanji berangkat lebih pagi."},
    {"Tidak mengerjakan pekerjaan rumah.", "Menyelesaikan tugas di perpustakaan sepulang sekolah."},
    {"Mengembalikan dompet yang ditemukan di kantin.", "Mendapat pujian pada upacara hari Senin."},
    {"Membantu teman yang tertinggal pelajaran.", "Ditunjuk menjadi tutor sebaya."},
};

void recordStudent(Database& db, const Student& student, Semester semester)
{
    Dice dice("conduct " + student.NIS + semesterCode(semester));
    const double diligence = diligenceOf(student);
    for (int week = 1; week <= weeksInSemester; ++week) {
        // Drawn every week, even if nothing happens on that day.
        const QDate day = schoolDay(semester, week, dice.between(0, 5));
        // A diligence of 0.8 gives a chance of 0.2 * 0.7 = 0.14 a week, or between two and three
        // absences in 19 weeks. An incident is possible only in a week without one.
        if (dice.chance((1 - diligence) * 0.7)) {
            // Diligence also decides the kind: at 0.8, four absences in five have an excuse.
            const auto [kind, note] = dice.chance(diligence) ? dice.oneOf(excuses) : truancy;
            conduct::recordAbsence(db, semester, student, {.Tanggal = day, .Absen = kind, .Keterangan = note});
        } else if (dice.chance(0.04)) {
            const auto [deed, followUp] = dice.oneOf(incidents);
            conduct::recordIncident(db, semesterLabel(semester), student,
                                    {.Tanggal = day, .Perilaku = deed, .Komentar = followUp});
        }
    }

    conduct::Personality personality = conduct::readPersonality(db, semester, student.NIS).value();
    for (Number& mark : personality.marks) {
        // Each mark gets an impression of its own, so one student's marks can differ: 0.85 gives
        // an A, 0.7 a B and 0.6 a C. The new mark is worked out from the one already there.
        const double impression = dice.around(diligence, 0.06);
        mark = conduct::markAfter(mark, impression > 0.83 ? "A" : impression > 0.62 ? "B" : "C");
    }
    conduct::storePersonality(db, personality);
}

} // namespace

void recordConduct(Database& db, const SchoolClass& schoolClass, Semester semester)
{
    for (const QString& Pararel : groupsOfClass(db, schoolClass.code))
        for (const Student& student : studentsOfGroup(db, schoolClass.code, Pararel))
            recordStudent(db, student, semester);
}

} // namespace sorandi::sample
