/*
 * Turns a current student into an alumnus by copying rows table by table and then deleting the
 * originals. PindahkanKeAlumni is the way in and runs the other functions inside its transaction.
 * The copies select straight from the student tables, so they must all come before HapusDataSiswa.
 * Cohort and name are read beforehand and filled in where the copied columns lack them.
 */
#include "students/alumni/leavers.h"

#include "domain/codes.h"
#include "domain/tables.h"
#include "students/alumni/alumni.h"
#include "students/student_rows.h"

namespace sorandi::students {
namespace {

/// Copies nothing when the student has no row in `source`.
void copyRow(Database& db, const QString& NIS, RegisterTable source, RegisterTable target, const QString& columns)
{
    // One column list serves both sides of the statement, so the two tables must name these
    // columns alike. Names and columns become part of the SQL text and must be constants from the
    // code; the NIS is bound.
    const QString sql = "INSERT INTO %1 (NIS, %2) SELECT NIS, %2 FROM %3 WHERE NIS = ?";
    db.execute(sql.arg(target.name, columns, source.name), {NIS});
}

/// One student fewer is in the person's care.
void lowerAmpu(Database& db, const QString& table, const Value& KTP)
{
    // The condition on Ampu keeps the count from falling below zero.
    db.execute("UPDATE " + table + " SET Ampu = Ampu - 1 WHERE KTP = ? AND Ampu > 0", {KTP});
}

/// A child in the mother's care is counted with her husband too.
void releaseFromCare(Database& db, const QString& Wali)
{
    lowerAmpu(db, "dataortu", Wali);
    if (!Wali.startsWith(motherCodes.prefix))
        return;
    lowerAmpu(db, "dataibu", Wali);
    // The husband is found through the mother's row; a null KTPAyah matches no parent, as in SQL
    // nothing equals null.
    lowerAmpu(db, "dataortu", db.scalar("SELECT KTPAyah FROM dataibu WHERE KTP = ?", {Wali}));
}

void SalinDataPribadiAlumni(Database& db, const QString& NIS)
{
    copyRow(db, NIS, dataprisiswa, dataprialumni,
            "Namalengkap, Namapanggilan, kelamin, Tmplahir, Tgllahir, Agama, WN, Anakke, jumkandung, jumtiri, "
            "jumangkat, yatim, bahasa, IDOrtu, Status, Wali, Ayah, Ibu");
}

void SalinDataRumahAlumni(Database& db, const QString& NIS)
{
    copyRow(db, NIS, datarumahsiswa, datarumahalumni, "Alamat, Kelurahan, Kecamatan, Kota, KodePos, Telpon");
}

void SalinDataPendidikanAlumni(Database& db, const QString& NIS, const Value& Namalengkap, const QString& Angkatan)
{
    copyRow(db, NIS, datapendsiswa, datapendalumni,
            "Lulusandari, NoSTTB, TahunSTTB, LamaBelajar, Pindahan, Alasan, TglDiterima, Dikelas, Rapor1, Rapor2, "
            "Rapor3");
    // The name is not among the copied schooling columns and comes from the personal row instead.
    datapendalumni.rewrite(db, NIS, {{"Namalengkap", Namalengkap}, {"Angkatan", Angkatan}});
}

void SalinDataUsaiPendidikan(Database& db, const QString& NIS, const QString& Angkatan)
{
    // This is the row that the alumni tab browses; it starts with names and cohort, and the career
    // columns are left for the user.
    copyRow(db, NIS, dataprisiswa, datausaipendsiswa, "Namalengkap, Namapanggilan");
    datausaipendsiswa.rewrite(db, NIS, {{"Angkatan", Angkatan}});
}

void HapusDataSiswa(Database& db, const QString& NIS)
{
    deleteRows(db, QStringList{dataprisiswa.name} + studentDetailTables(), NIS);
    TandaiKeluar(db, NIS);
}

} // namespace

bool PindahkanKeAlumni(Database& db, const QString& NIS)
{
    return db.transaction([&] {
        // Tested before the student is looked up, so a NIS already taken by an alumnus gives false
        // even if no such student exists.
        if (dataprialumni.read(db, NIS))
            return false;
        const auto student = dataprisiswa.read(db, NIS);
        if (!student)
            throw RowGone();
        const QString Angkatan = cohortOf(datapendsiswa.read(db, NIS).value_or(Record()));

        SalinDataPribadiAlumni(db, NIS);
        releaseFromCare(db, (*student)["Wali"].text());
        SalinDataRumahAlumni(db, NIS);
        SalinDataPendidikanAlumni(db, NIS, (*student)["Namalengkap"], Angkatan);
        SalinDataUsaiPendidikan(db, NIS, Angkatan);
        HapusDataSiswa(db, NIS);
        return true;
    });
}

} // namespace sorandi::students
