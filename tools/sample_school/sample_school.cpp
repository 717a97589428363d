/*
 * Builds the whole school in a new folder: first the pictures and tips as files, then the database
 * in one transaction. Inside it the school, staff, former students and present students are
 * recorded before any class runs through its two semesters, and the key targets are refreshed once
 * all classes are done.
 */
#include "sample_school/sample_school.h"

#include "access/security_numbers.h"
#include "domain/roster.h"
#include "ledger/streaming/streaming_criteria.h"
#include "platform/failure.h"
#include "platform/settings.h"
#include "sample_school/assessment.h"
#include "sample_school/conduct.h"
#include "sample_school/enrolment.h"
#include "sample_school/pictures.h"
#include "sample_school/staff.h"
#include "schema/schema.h"

#include <QDir>

namespace sorandi::sample {
namespace {

constexpr const char* tips = R"(Tekan Enter sesudah mengisi setiap kotak: kursor pindah sendiri ke kotak berikutnya.
Nilai masuk ke legger dan rapor pada saat Laporan per Mata Ajaran dicetak.
Buatlah cadangan database setiap akhir pekan, dan simpanlah di tempat lain.
Sedikit demi sedikit, lama-lama menjadi bukit.
Berakit-rakit ke hulu, berenang-renang ke tepian. Bersakit-sakit dahulu, bersenang-senang kemudian.
Seperti ilmu padi: kian berisi, kian merunduk.
Malu bertanya, sesat di jalan.
)";

void writeTips(const QString& folder)
{
    QFile file(folder + "/TIPOFDAY.TXT");
    // The write is tried only if the file opened, and a failure of either is reported alike.
    if (!file.open(QIODevice::WriteOnly) || file.write(tips) < 0)
        throw Failure("cannot write " + file.fileName());
}

void runYear(Database& db, const QString& folder, const SchoolClass& schoolClass)
{
    // Within a semester the assessment comes before the conduct.
    for (const Semester semester : bothSemesters) {
        assessSemester(db, folder, schoolClass, semester);
        recordConduct(db, schoolClass, semester);
    }
    // The groups are asked from the database, so the students must be enrolled by then; the
    // numbers are assigned after both semesters.
    for (const QString& Pararel : groupsOfClass(db, schoolClass.code))
        access::assignSecurityNumbers(db, readSchoolRecord(db), schoolClass.code, Pararel);
}

} // namespace

Database makeSchool(const QString& folder, const Size& size)
{
    const QString path = folder + "/" + databaseName;
    // Checked before anything is written, so an existing school keeps its pictures and tips too.
    if (QFile::exists(path))
        throw Failure(path + " exists already");
    // Creates the folder itself along with Gambar, and also succeeds if both are there; drawLogos
    // needs them.
    if (!QDir().mkpath(folder + "/Gambar"))
        throw Failure("cannot make the folder " + folder);
    drawLogos(folder);
    writeTips(folder);

    Database db = createSchoolDatabase(path, PasswordDatabase());
    // One transaction spares thousands of waits for the disk.
    db.transaction([&] {
        foundSchool(db);
        appointStaff(db, folder, size);
        recordAlumni(db);
        enrolStudents(db, folder, size);
        for (const QString& Kelas : size.classes)
            runYear(db, folder, findClass(Kelas).value());
        ledger::refreshKeyTargets(db, Semester::Second);
    });
    return db;
}

} // namespace sorandi::sample
