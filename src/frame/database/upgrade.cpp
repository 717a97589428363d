#include "frame/database/upgrade.h"

#include "domain/subjects.h"
#include "schema/schema.h"

namespace sorandi::frame {
namespace {

const QString firstGrade = "10";

void TambahKolomInteger(Database& db, const QString& table, const QString& column)
{
    db.execute("ALTER TABLE " + quotedName(table) + " ADD COLUMN " + quotedName(column) + " INTEGER DEFAULT 0");
}

/// A position reaches every row with the KD's text, also in other subjects and classes.
void numberCompetencies(Database& db, const QString& NamaMP)
{
    const Records competencies = db.select(
        "SELECT DISTINCT NoKD, UraianKD, Norut FROM SKBM WHERE NamaMP = ? AND Kelas = ? ORDER BY NoKD, UraianKD, Norut",
        {NamaMP, firstGrade});
    for (int position = 1; const Record& competency : competencies)
        db.update("SKBM", {{"Norut", position++}}, "UraianKD = ?", {competency["UraianKD"]});
}

} // namespace

bool needsUpgrade(Database& db)
{
    return !db.tables().contains("AturanAbsen");
}

void TambahKolomNorut(Database& db)
{
    TambahKolomInteger(db, "SKBM", "Norut");
}

void BuatTabelAturanAbsen(Database& db)
{
    createAttendanceRuleTable(db);
}

void NolkanNorut(Database& db)
{
    db.transaction([&] {
        db.execute("UPDATE SKBM SET Norut = 0");
        if (!db.exists("SELECT 1 FROM AturanAbsen"))
            db.insert("AturanAbsen", {{"MAX", 0}, {"HAREF", 0}});
    });
}

void UrutkanNorutSKBM(Database& db)
{
    db.transaction([&] {
        if (!db.exists("SELECT 1 FROM SKBM WHERE Norut = 0"))
            return;
        std::vector<Subject> subjects = allSubjects(db);
        std::erase_if(subjects, [](const Subject& subject) { return subject.NamaMapel == "-"; });
        std::ranges::stable_sort(subjects, {}, &Subject::isGroup);
        for (const Subject& subject : subjects) {
            if (!subject.isGroup())
                numberCompetencies(db, subject.NamaMapel);
            else if (const auto activities = activitiesOf(db, subject.NamaMapel, firstGrade); !activities.empty())
                numberCompetencies(db, activities.front().NamaEksKul);
        }
    });
}

void SalinKINDkeKASG(Database& db)
{
    db.transaction([&] {
        if (!db.exists("SELECT 1 FROM KASG"))
            db.execute("INSERT INTO KASG (NIS, NoPeserta, Kelas, Pararel, TA) "
                       "SELECT NIS, NoPeserta, Kelas, Pararel, ? FROM KIND ORDER BY rowid",
                       {KodeTA});
    });
}

// Both repairs look before they write: they usually find nothing, and then need no lock and no writable file.

void numberTestsWithoutKD(Database& db)
{
    const Records tests =
        db.select("SELECT rowid AS id, (SELECT NoKD FROM KompetensiDasar AS k WHERE k.Semester = t.Semester "
                  "AND k.KD = trim(t.KD) ORDER BY k.rowid LIMIT 1) AS found "
                  "FROM tesehb AS t WHERE NoKD = 0 AND found <> 0");
    if (tests.empty())
        return;
    db.transaction([&] {
        for (const Record& test : tests)
            db.update("tesehb", {{"NoKD", test["found"]}}, "rowid = ?", {test["id"]});
    });
}

void tagSubjects(Database& db)
{
    std::vector<std::pair<Value, Assignment>> repairs;
    const Records rows =
        db.select("SELECT rowid AS id, NamaMapel, TND, Kelas10 FROM MataAjaran ORDER BY rowid LIMIT 20");
    for (int position = 1; const Record& row : rows) {
        const SubjectSlot& slot = subjectSlot(position++);
        if (row["NamaMapel"] != slot.name)
            continue;
        if (row["TND"] != slot.tag())
            repairs.push_back({row["id"], {"TND", slot.tag()}});
        if (slot.NoMP == SubjectNumber::Mathematics && row["Kelas10"] != "06")
            repairs.push_back({row["id"], {"Kelas10", "06"}});
    }
    if (repairs.empty())
        return;
    db.transaction([&] {
        for (const auto& [id, repair] : repairs)
            db.update("MataAjaran", {repair}, "rowid = ?", {id});
    });
}

} // namespace sorandi::frame
