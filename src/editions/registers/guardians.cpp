#include "editions/registers/guardians.h"

#include "domain/codes.h"
#include "domain/parent_links.h"
#include "students/parents/parents.h"

#include <algorithm>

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

QString textLength(const QString& text)
{
    return "Panjang teks: " + QString::number(text.toUcs4().size()) + " karakter, " +
           QString::number(text.toUtf8().size()) + " byte.";
}

QByteArray toWindows1252(const QString& text)
{
    // The characters of the bytes 0x80 to 0x9F; the five bytes that Windows leaves undefined stand for themselves.
    static constexpr char32_t upperControls[32] = {0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                                   0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
                                                   0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                                   0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};
    QByteArray bytes;
    for (const char32_t character : text.toUcs4()) {
        char byte = '?';
        if (character < 0x80 || (character >= 0xA0 && character <= 0xFF)) {
            byte = char(character);
        } else {
            const auto* found = std::find(std::begin(upperControls), std::end(upperControls), character);
            if (found != std::end(upperControls))
                byte = char(0x80 + (found - std::begin(upperControls)));
        }
        bytes.append(byte);
    }
    return bytes;
}

} // namespace sorandi::editions
