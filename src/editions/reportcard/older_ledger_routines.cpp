#include "editions/reportcard/older_ledger_routines.h"

#include "domain/numbers.h"
#include "domain/older_tables.h"
#include "editions/reportcard/older_card.h"
#include "ledger/class_ledger/class_ledger_print.h"
#include "platform/database.h"

namespace sorandi::editions::frmLegger {
namespace {

Record rowOf(Database& db, const QString& table, const QString& NIS)
{
    return db.first("SELECT * FROM " + table + " WHERE NIS = ? ORDER BY rowid LIMIT 1", {NIS}).value_or(Record());
}

bool hasRows(Database& db, const QString& table, const QString& Kelas)
{
    return db.exists("SELECT 1 FROM " + table + " WHERE NIS IN (SELECT NIS FROM dataprisiswa WHERE Kelas = ?)",
                     {Kelas});
}

} // namespace

std::optional<Document> CetakLeggerLama(Database& db, const ledger::LedgerSelection& selection)
{
    const int k = selection.schoolClass.NomorKelas;
    const QString concepts = perClassLedger(selection.semester, k, TestType::Concept);
    const QString practice = perClassLedger(selection.semester, k, TestType::Practice);
    const QString attitude = perClassLedger(selection.semester, k, TestType::Attitude);
    return db.snapshot([&]() -> std::optional<Document> {
        for (const QString& table : {concepts, practice, attitude})
            if (!hasRows(db, table, selection.schoolClass.code))
                return std::nullopt;
        ledger::ClassLedger older{readSchoolRecord(db), selection,
                                  ledger::ledgerColumns(selection.schoolClass.programme), {}, false};
        for (const Student& student : studentsOfGroup(db, selection.schoolClass.code, selection.Pararel)) {
            const Record K = rowOf(db, concepts, student.NIS);
            if (!K.has("NIS"))
                continue;
            const Record P = rowOf(db, practice, student.NIS);
            const Record A = rowOf(db, attitude, student.NIS);
            ledger::LedgerEntry entry{student, {}};
            for (const QString& code : older.columns)
                entry.cells.push_back({printedWhole(K[code].number()), printedWhole(P[code].number()),
                                       ledger::KonversiAfektif(A[code].text())});
            older.entries.push_back(std::move(entry));
        }
        return ledger::CetakLegger(older);
    });
}

int HitungTargetAspek(Database& db, const SchoolClass& schoolClass, Semester semester)
{
    return db.transaction([&] {
        int written = 0;
        const QStringList subjects = db.texts("SELECT NamaMapel FROM MataAjaran WHERE " + rowColumn(schoolClass) +
                                              " <> '-' AND NamaMapel <> '-' ORDER BY rowid");
        for (const QString& subject : subjects) {
            const QStringList aspects = db.texts(
                "SELECT DISTINCT Aspek FROM tesehb WHERE Semester = ? AND NamaMP = ? ORDER BY Aspek",
                {semesterCode(semester), subject});
            for (const QString& aspect : aspects) {
                // Each aspect starts afresh: one whose tests are all scored keeps its target.
                const Record mean = *db.first("SELECT TOTAL(Kompetensi) AS total, COUNT(*) AS tests FROM tesehb "
                                              "WHERE NamaMP = ? AND Aspek = ? AND TND = 'NA'",
                                              {subject, aspect});
                if (mean["tests"].integer() == 0)
                    continue;
                written += db.execute("UPDATE Kompetensi SET Kompetensi = ? WHERE rowid = (SELECT rowid FROM "
                                      "Kompetensi WHERE MP = ? AND Aspek = ? ORDER BY rowid LIMIT 1)",
                                      {*mean["total"].number() / mean["tests"].integer(), subject, aspect});
            }
        }
        return written;
    });
}

} // namespace sorandi::editions::frmLegger
