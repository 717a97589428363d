/*
 * Derives a cohort from a schooling row, and stores or purges what is kept on one NIS, with each
 * change in a single transaction.
 */
#include "students/alumni/alumni.h"

#include "domain/dates.h"
#include "domain/tables.h"
#include "students/student_rows.h"

namespace sorandi::students {

QString cohortOf(const Record& schooling)
{
    return formatDate(schooling["TglDiterima"].date(), "yyyy");
}

bool saveAlumnus(Database& db, const QString& NIS, Assignments career, const Assignments& address)
{
    for (const char* column : {"NamaSekolah", "NamaKantor"})
        cutTo(career, column, 30);
    for (const char* column : {"Alasan", "PendAkhir", "Jabatan"})
        cutTo(career, column, 20);

    return db.transaction([&] {
        // This row tells whether the alumnus still exists, so it goes first: a failure ends the
        // work before another table is touched.
        if (!datausaipendsiswa.rewrite(db, NIS, career))
            return false;
        // A student who had no address row brought none along, and the rewrite below needs one to
        // change.
        datarumahalumni.addIfMissing(db, NIS);
        datarumahalumni.rewrite(db, NIS, address);
        datapendalumni.rewrite(db, NIS, {{"Angkatan", valueOf(career, "Angkatan")}});
        return true;
    });
}

void purgeAlumnus(Database& db, const QString& NIS)
{
    db.transaction([&] {
        deleteRows(db, alumniTables(), NIS);
        if (!dataprisiswa.read(db, NIS))
            purgeRows(db, NIS);
    });
}

} // namespace sorandi::students
