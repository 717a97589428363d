/*
 * Finds and updates one student's rows in the ledger and report tables. `rowsOf` supplies the
 * condition for the card's reads and for both writes, so they agree on which rows are the
 * student's. A read that finds nothing yields an empty Record, and a write is an update, which
 * adds no row.
 */
#include "reportcard/card/student_ledgers.h"

#include "domain/columns.h"
#include "domain/filter.h"
#include "domain/tables.h"
#include "platform/database.h"

namespace sorandi::reportcard {
namespace {

Filter rowsOf(const Student& student)
{
    return {{"NIS", student.NIS},
            {"NoPeserta", student.NoPeserta},
            {"Kelas", student.Kelas},
            {"Pararel", student.Pararel},
            {"TA", KodeTA}};
}

Record firstRow(Database& db, const QString& table, const Filter& filter)
{
    // With duplicates, the row with the lowest rowid is read, while `store` updates all that
    // match.
    return db.first("SELECT * FROM " + table + " WHERE " + filter.sql() + " ORDER BY rowid", filter.parameters())
        .value_or(Record());
}

void store(Database& db, const QString& table, const Student& student, const Assignments& values)
{
    const Filter rows = rowsOf(student);
    db.update(table, values, rows.sql(), rows.parameters());
}

} // namespace

double StudentLedgers::attitudeMean(const SubjectSlot& slot) const
{
    return attitudeSummary[attitudeMeanColumn(slot)].number().value_or(0);
}

StudentLedgers BukaDataLegger(Database& db, const ReportCard& card)
{
    // The semester narrows the ledger reads, whereas `Rapor` is read with the plain filter.
    const Filter ofSemester = rowsOf(card.student).with("Semester", semesterCode(card.semester));
    const auto rowOf = [&](const QString& table) { return firstRow(db, table, ofSemester); };
    return {AspectLedgers::read(card.semester, rowOf), rowOf(attitudeSummary(card.semester)),
            rowOf(semesterLedger(card.semester)), firstRow(db, "Rapor", rowsOf(card.student))};
}

Record BukaLedger(Database& db, const Student& student, Semester semester)
{
    // Without `TA`, rows from two school years both match, and the one with the lower rowid is
    // returned.
    const Filter ofStudent = {
        {"NIS", student.NIS}, {"NoPeserta", student.NoPeserta}, {"Kelas", student.Kelas}, {"Pararel", student.Pararel}};
    return firstRow(db, semesterLedger(semester), ofStudent);
}

void storeInPromotionRecord(Database& db, const ReportCard& card, const Assignments& values)
{
    store(db, "Rapor", card.student, values);
}

void storeInSemesterRecord(Database& db, const ReportCard& card, const Assignments& values)
{
    store(db, reportCardTable(card.semester), card.student, values);
}

} // namespace sorandi::reportcard
