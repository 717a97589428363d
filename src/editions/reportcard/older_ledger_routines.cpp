/*
 * Reads, prints and updates the older tables behind the class ledger. The three domains of a
 * group, concept, practice and attitude, are opened together, either for the Enter key in the
 * window or for the printed ledger. Printing takes the concept rows as its guide and looks up the
 * other two domains by student number. `HitungTargetAspek` stands apart from this: it works on the
 * tests and writes mean targets back to the aspect table.
 */
#include "editions/reportcard/older_ledger_routines.h"

#include "domain/numbers.h"
#include "domain/older_tables.h"
#include "editions/reportcard/older_card.h"
#include "ledger/class_ledger/class_ledger_print.h"
#include "ledger/class_ledger/class_ledger_window.h"
#include "platform/database.h"
#include "widgets/controls.h"
#include "widgets/events.h"
#include "widgets/fields.h"

namespace sorandi::editions::frmLegger {
namespace {

/// Keys compare as the database compares them, without letter case.
bool sameKey(const QString& one, const QString& other)
{
    return one.compare(other, Qt::CaseInsensitive) == 0;
}

/// The first row of the student among a table's rows; an empty record, whose cells print empty, when he has none.
Record rowOf(const Records& rows, const QString& NIS)
{
    const auto row = std::ranges::find_if(rows, [&](const Record& candidate) { return sameKey(candidate["NIS"].text(), NIS); });
    return row == rows.end() ? Record() : *row;
}

OlderLedgerRows openAll(Database& db, const SchoolClass& schoolClass, const QString& Pararel, Semester semester)
{
    // The three tables are read inside one snapshot, because their rows are later paired by
    // student and should show the same state of the database.
    return db.snapshot([&] {
        return OlderLedgerRows{BukaLeggerLama(db, schoolClass, Pararel, semester, TestType::Concept),
                               BukaLeggerLama(db, schoolClass, Pararel, semester, TestType::Practice),
                               BukaLeggerLama(db, schoolClass, Pararel, semester, TestType::Attitude)};
    });
}

} // namespace

Records BukaLeggerLama(Database& db, const SchoolClass& schoolClass, const QString& Pararel, Semester semester,
                       TestType type)
{
    const QString table = perClassLedger(semester, schoolClass.NomorKelas, type);
    // A table name cannot be a bound parameter, so it is joined into the text, while class and
    // group are bound. The join drops ledger rows whose student is not in the group. Only the
    // ledger's own columns are selected, so `NIS` stays unambiguous in the record. The two rowids
    // settle the order where exam numbers are equal.
    return db.select("SELECT " + table + ".* FROM " + table + " JOIN dataprisiswa ON dataprisiswa.NIS = " + table +
                         ".NIS WHERE dataprisiswa.Kelas = ? AND dataprisiswa.Pararel = ? "
                         "ORDER BY dataprisiswa.NoPeserta, dataprisiswa.rowid, " +
                         table + ".rowid",
                     {schoolClass.code, Pararel});
}

std::optional<OlderLedgerRows> PilihSemesterLama(Database& db, ledger::frmLegger& window, int key)
{
    // Qt reports the main Enter key as `Key_Return` and the one on the number pad as `Key_Enter`,
    // so both are accepted.
    if (key != Qt::Key_Return && key != Qt::Key_Enter)
        return std::nullopt;
    const auto text = [&](const char* name) { return window.findChild<Picker*>(name)->text(); };
    const std::optional<SchoolClass> schoolClass = findClass(text("cmbKelas"));
    std::optional<OlderLedgerRows> opened;
    for (const Semester semester : bothSemesters)
        if (schoolClass && text("cmbSemester") == semesterLabel(semester))
            opened = openAll(db, *schoolClass, text("cmbPararel"), semester);
    // This runs even when no class or semester matched, so the button is enabled although no
    // tables are returned.
    openAndFocus(window.findChild<Button*>("cmdCetak"));
    return opened;
}

std::optional<Document> CetakLeggerLama(Database& db, const ledger::LedgerSelection& selection)
{
    const OlderLedgerRows rows = openAll(db, selection.schoolClass, selection.Pararel, selection.semester);
    if (rows.concepts.empty() || rows.practice.empty() || rows.attitude.empty())
        return std::nullopt;
    return db.snapshot([&] {
        ledger::ClassLedger older{readSchoolRecord(db), selection,
                                  ledger::ledgerColumns(selection.schoolClass.programme), {}, false};
        const std::vector<Student> students = studentsOfGroup(db, selection.schoolClass.code, selection.Pararel);
        // The concept rows decide what is printed: a student with two of them gets two entries,
        // and one who has only practice or attitude rows gets none.
        for (const Record& K : rows.concepts) {
            // The row was joined to one of the group's students.
            const Student& student = *std::ranges::find_if(
                students, [&](const Student& candidate) { return sameKey(candidate.NIS, K["NIS"].text()); });
            const Record P = rowOf(rows.practice, student.NIS);
            const Record A = rowOf(rows.attitude, student.NIS);
            ledger::LedgerEntry entry{student, {}};
            // The cells follow the order of `older.columns`, so a cell belongs to its subject by
            // position alone. A column must never be skipped here, even when its marks are
            // missing.
            for (const QString& code : older.columns)
                entry.cells.push_back({printedWhole(K[code].number()), printedWhole(P[code].number()),
                                       ledger::KonversiAfektif(A[code].text())});
            older.entries.push_back(std::move(entry));
        }
        return std::optional(ledger::CetakLegger(older));
    });
}


int HitungTargetAspek(Database& db, const SchoolClass& schoolClass, Semester semester)
{
    return db.transaction([&] {
        int written = 0;
        // The class decides which column of `MataAjaran` is tested, and "-" there leaves the
        // subject out. A column name cannot be bound, so it is joined into the text.
        const QStringList subjects = db.texts("SELECT NamaMapel FROM MataAjaran WHERE " + rowColumn(schoolClass) +
                                              " <> '-' AND NamaMapel <> '-' ORDER BY rowid");
        for (const QString& subject : subjects) {
            // The semester only selects which aspects are visited. The mean below is taken over
            // the tests of all classes and semesters.
            const QStringList aspects = db.texts(
                "SELECT DISTINCT Aspek FROM tesehb WHERE Semester = ? AND NamaMP = ? ORDER BY Aspek",
                {semesterCode(semester), subject});
            for (const QString& aspect : aspects) {
                // Each aspect starts afresh: one whose tests are all scored keeps its target.
                const Record mean = *db.first("SELECT TOTAL(Kompetensi) AS total, COUNT(*) AS tests FROM tesehb "
                                              "WHERE NamaMP = ? AND Aspek = ? AND TND = 'NA'",
                                              {subject, aspect});
                // An aggregate query returns a row even when nothing matches, so the count has to
                // be tested. Going on with 0 tests would divide by zero.
                if (mean["tests"].integer() == 0)
                    continue;
                // Only the first row of the subject and aspect is updated, and an aspect without a
                // row adds nothing to the count. Two tests with targets 70 and 75 give 145 / 2 =
                // 72.5, which is stored unrounded.
                written += db.execute("UPDATE Kompetensi SET Kompetensi = ? WHERE rowid = (SELECT rowid FROM "
                                      "Kompetensi WHERE MP = ? AND Aspek = ? ORDER BY rowid LIMIT 1)",
                                      {*mean["total"].number() / mean["tests"].integer(), subject, aspect});
            }
        }
        return written;
    });
}

} // namespace sorandi::editions::frmLegger
