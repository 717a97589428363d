/*
 * Reads teaching duties by class or by code through one shared query that joins each duty to its
 * subject in the catalogue. requireUnchanged reads a duty again by its code and compares it with
 * the caller's copy, so that work on an outdated copy ends in a Failure.
 */
#include "planning/courses.h"

#include "platform/first_of.h"

namespace sorandi::planning {
namespace {

// The column becomes part of the SQL text, so it must be a fixed name, as both callers pass. The
// value is bound as a parameter.
std::vector<TeachingDuty> duties(Database& db, const QString& column, const QString& value)
{
    const QString sql = "SELECT matapel.*, NoMP, (SELECT NamaEksKul FROM EksKul WHERE KodeMP = matapel.KodeMP) Activity"
                        " FROM matapel JOIN MataAjaran ON NamaMapel = NamaMP AND NamaMapel <> '-'"
                        " WHERE matapel." +
                        column + " = ? ORDER BY NoMP, KodeMP";
    std::vector<TeachingDuty> found;
    for (const Record& row : db.select(sql, {value})) {
        // NoMP comes from the joined catalogue row, so a subject is expected here; value() throws
        // if there is none.
        const Subject subject = findSubject(db, row["NoMP"].integer()).value();
        found.push_back({.KodeMP = row["KodeMP"].text(),
                         .NIP = row["NIP"].text(),
                         .NamaGuru = row["NamaGuru"].text(),
                         .subject = subject,
                         .NamaMP = subject.isGroup() ? row["Activity"].text() : subject.NamaMapel,
                         .Ekstensi = row["Ekstensi"].text(),
                         .Kelas = row["Kelas"].text()});
    }
    return found;
}

} // namespace

std::vector<TeachingDuty> dutiesOfClass(Database& db, const QString& Kelas)
{
    return duties(db, "Kelas", Kelas);
}

std::optional<TeachingDuty> findTeachingDuty(Database& db, const QString& KodeMP)
{
    return firstOf(duties(db, "KodeMP", KodeMP));
}

void requireUnchanged(Database& db, const TeachingDuty& duty)
{
    // A duty that is gone counts as changed. The teacher is compared by NIP, not by name.
    const auto now = findTeachingDuty(db, duty.KodeMP);
    if (!now || now->NIP != duty.NIP || now->NamaMP != duty.NamaMP || now->Ekstensi != duty.Ekstensi ||
        now->Kelas != duty.Kelas)
        throw Failure("Tugas mengajar " + duty.KodeMP +
                      " sudah diubah atau dihapus. Pilihlah kembali kelas dan tugas.");
}

} // namespace sorandi::planning
