/*
 * Readies an older per-class ledger before a report posts into it. Each opening first makes or
 * renews a ledger row for the students of the class and group, then returns an `OpenedLedger`
 * naming the table that the posting writes. `ledgerRowOf` takes that value later to find one
 * student's row, so an opening has to come first. An unknown class or semester travels on as an
 * empty table name, which the lookup answers with no value.
 */
#include "editions/juniorreport/older_ledgers.h"

#include "domain/older_tables.h"

namespace sorandi::editions {
namespace {

/// The rows of an opened ledger that the posting writes: those of the group whose student is still registered.
const QString groupRows = "Pararel = ? AND NIS IN (SELECT NIS FROM dataprisiswa)";

/// Makes the missing rows of the group's students in the domain's ledger, and returns its name.
std::optional<QString> ensureGroupRows(Database& db, const JuniorChoice& choice, TestType type)
{
    const std::optional<SchoolClass> juniorClass = choice.juniorClass();
    const std::optional<Semester> semester = choice.semester();
    if (!juniorClass || !semester)
        return std::nullopt;

    // The table name depends on semester, class number and domain together, so both optionals must
    // hold a value before this point.
    const QString table = perClassLedger(*semester, juniorClass->NomorKelas, type);
    const Records students =
        db.select("SELECT NIS, NoPeserta, Namalengkap FROM dataprisiswa WHERE Kelas = ? AND Pararel = ? ORDER BY rowid",
                  {choice.Kelas, choice.Pararel});
    // `Semester` is passed as a fresh value, so it is written only when the row is made; a row
    // that already exists keeps the one it has.
    for (const Record& student : students)
        ensureStudentRow(db, table,
                         {student["NIS"].text(), student["NoPeserta"].text(), student["Namalengkap"].text(),
                          choice.Kelas, choice.Pararel},
                         {{"Semester", semesterCode(*semester)}});
    return table;
}

} // namespace

OpenedLedger BukaLeggerKonsep(Database& db, const JuniorChoice& choice)
{
    OpenedLedger ledger{.table = ensureGroupRows(db, choice, TestType::Concept).value_or(""), .Pararel = choice.Pararel};
    // Subjects numbered from this limit on leave here with their student rows made but without a
    // competency table.
    if (choice.vNoMapel >= JuniorNumber::FirstWithoutPosting)
        return ledger;
    if (const JuniorSubject* subject = findJuniorSubject(choice.NamaMP)) {
        ledger.competencyTable = subject->competencyTable;
        ledger.hasCompetencyRows = db.exists("SELECT 1 FROM " + ledger.competencyTable +
                                                 " WHERE Kelas = ? AND Pararel = ?",
                                             {choice.Kelas, choice.Pararel});
    }
    return ledger;
}

OpenedLedger BukaLeggerSikap(Database& db, const JuniorChoice& choice)
{
    OpenedLedger ledger{.table = ensureGroupRows(db, choice, TestType::Attitude).value_or(""), .Pararel = choice.Pararel};
    if (ledger.table.isEmpty())
        return ledger;
    // A non-empty table name means that `ensureGroupRows` found a class, so the optional holds a
    // value here. Only the name is swapped: the student rows were made in the ordinary ledger,
    // while the exam number below and later lookups read the summary.
    if (choice.juniorClass()->NomorKelas == 1 && choice.semester() == Semester::First &&
        choice.vNoMapel >= JuniorNumber::FirstWithoutPosting)
        ledger.table = perClassAttitudeSummary(Semester::First, 1);
    ledger.firstNoPeserta =
        db.scalar("SELECT NoPeserta FROM " + ledger.table + " WHERE " + groupRows + " ORDER BY rowid", {ledger.Pararel})
            .text();
    return ledger;
}

std::optional<qint64> ledgerRowOf(Database& db, const OpenedLedger& ledger, const QString& NIS)
{
    if (ledger.table.isEmpty())
        return std::nullopt;
    // The parameters follow the question marks: the one inside `groupRows` comes first, then
    // `NIS`.
    const Value rowid = db.scalar("SELECT rowid FROM " + ledger.table + " WHERE " + groupRows + " AND NIS = ? ORDER BY rowid",
                                  {ledger.Pararel, NIS});
    return rowid.isNull() ? std::nullopt : std::optional<qint64>(rowid.integer());
}

qint64 ensureStudentRow(Database& db, const QString& table, const LedgerStudent& student, const Assignments& fresh)
{
    const Assignments key = {{"NoPeserta", student.NoPeserta}, {"Kelas", student.Kelas}, {"Pararel", student.Pararel}};
    // The search is by `NIS` alone, not by group, so a student who has changed group keeps his row
    // and its values, and the update moves it to the new group. Updating by rowid touches just
    // that one row even if the `NIS` occurs twice.
    const Value rowid = db.scalar("SELECT rowid FROM " + table + " WHERE NIS = ? ORDER BY rowid", {student.NIS});
    if (!rowid.isNull()) {
        db.update(table, key, "rowid = ?", {rowid});
        return rowid.integer();
    }
    Assignments values = key;
    values.push_back({"NIS", student.NIS});
    values.push_back({"Nama", student.Nama});
    for (const Assignment& value : fresh)
        assign(values, value.column, value.value);
    return db.insert(table, values);
}

} // namespace sorandi::editions
