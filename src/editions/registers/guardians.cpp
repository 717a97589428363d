#include "editions/registers/guardians.h"

#include "domain/codes.h"
#include "domain/parent_links.h"
#include "students/parents/parents.h"

namespace sorandi::editions {
namespace {

/// What the placeholder mother holds in each of her texts.
const QStringList placeholderColumns = {"Nama",       "TmpLahir",  "Alamat",    "Kota",        "Kelurahan",
                                        "Kecamatan",  "Agama",     "WN",        "Pendidikan",  "Pekerjaan",
                                        "Jabatan",    "Penghasilan", "KodePos", "Telpon",      "Hidup"};

QString issued(Database& db, const CodeSeries& series)
{
    if (const auto code = nextCode(db, series))
        return *code;
    throw Failure("Kode Wali tidak dapat dibuat.", 0);
}

} // namespace

LinkOutcome linkToGuardian(Database& db, GuardianLinks& links, const QString& NIS)
{
    const auto row = db.first("SELECT NIS, Namalengkap, Kelas, Pararel, NoPeserta, Status FROM dataprisiswa "
                              "WHERE NIS = ?",
                              {NIS});
    if (!row)
        return LinkOutcome::NotInCare;
    if ((*row)["Status"] == Care::ownParents)
        return LinkOutcome::RaisedByParents;
    if ((*row)["Status"] != Care::guardian)
        return LinkOutcome::NotInCare;
    if (!links.isNew()) {
        db.update("dataprisiswa", {{"Wali", links.KTP}}, "NIS = ?", {NIS});
        return LinkOutcome::Linked;
    }
    if (std::ranges::find(links.waiting, (*row)["NIS"].text(), &Student::NIS) == links.waiting.end())
        links.waiting.push_back(studentFrom(*row));
    return LinkOutcome::Linked;
}

std::optional<QString> guardianOfStudent(Database& db, const QString& NIS)
{
    const auto row = db.first("SELECT Wali FROM dataprisiswa WHERE NIS = ?", {NIS});
    return row ? std::optional((*row)["Wali"].text()) : std::nullopt;
}

std::vector<Student> studentsInCare(Database& db, const GuardianLinks& links)
{
    if (links.isNew())
        return links.waiting;
    std::vector<Student> students;
    for (const Record& row : db.select("SELECT NIS, Namalengkap, Kelas, Pararel, NoPeserta FROM dataprisiswa "
                                       "WHERE Wali = ? ORDER BY rowid",
                                       {links.KTP}))
        students.push_back(studentFrom(row));
    return students;
}

QString saveNewGuardian(Database& db, const Assignments& person, const std::vector<Student>& waiting)
{
    return db.transaction([&] {
        const QString KTP = issued(db, fatherCodes);
        const QString mother = issued(db, motherCodes);
        Assignments guardian = {{"KTP", KTP}};
        guardian.insert(guardian.end(), person.begin(), person.end());
        guardian.push_back({"Hidup", students::alive});
        guardian.push_back({"TND", "NO"});
        guardian.push_back({"Ampu", static_cast<qint64>(waiting.size())});
        db.insert("dataortu", guardian);

        Assignments placeholder = {{"KTP", mother}, {"KTPAyah", KTP}};
        for (const QString& column : placeholderColumns)
            placeholder.push_back({column, "-"});
        db.insert("dataibu", placeholder);

        for (const Student& student : waiting)
            db.update("dataprisiswa", {{"Wali", KTP}}, "NIS = ?", {student.NIS});
        return KTP;
    });
}

void saveGuardianEdit(Database& db, const QString& KTP, const Assignments& person, int Ampu)
{
    Assignments columns = person;
    columns.push_back({"Ampu", Ampu});
    db.transaction([&] { db.update("dataortu", columns, "KTP = ?", {KTP}); });
}

} // namespace sorandi::editions
