#include "reportcard/card/student_ledgers.h"

#include "domain/columns.h"
#include "domain/tables.h"
#include "platform/database.h"

namespace sorandi::reportcard {
namespace {

const QString ofStudent = "NIS = ? AND NoPeserta = ? AND Kelas = ? AND Pararel = ? AND TA = ?";

Parameters studentKey(const Student& student)
{
    return {student.NIS, student.NoPeserta, student.Kelas, student.Pararel, KodeTA};
}

Record ledgerRow(Database& db, const QString& table, const ReportCard& card)
{
    Parameters key = studentKey(card.student);
    key.emplace_back(semesterCode(card.semester));
    return db.first("SELECT * FROM " + table + " WHERE " + ofStudent + " AND Semester = ? ORDER BY rowid", key)
        .value_or(Record());
}

} // namespace

Number StudentLedgers::conceptMean(const SubjectSlot& slot) const
{
    return (slot.side == LedgerSide::Umum ? UmumK : JurK)[slot.code].number();
}

Number StudentLedgers::practiceMean(const SubjectSlot& slot) const
{
    return (slot.side == LedgerSide::Umum ? UmumP : JurP)[slot.code].number();
}

double StudentLedgers::attitudeMean(const SubjectSlot& slot) const
{
    return attitudeSummary[attitudeMeanColumn(slot)].number().value_or(0);
}

StudentLedgers BukaDataLegger(Database& db, const ReportCard& card)
{
    const auto aspectRow = [&](LedgerSide side, TestType type) {
        return ledgerRow(db, aspectLedger(side, card.semester, type), card);
    };
    return {
        .UmumK = aspectRow(LedgerSide::Umum, TestType::Concept),
        .JurK = aspectRow(LedgerSide::Jur, TestType::Concept),
        .UmumP = aspectRow(LedgerSide::Umum, TestType::Practice),
        .JurP = aspectRow(LedgerSide::Jur, TestType::Practice),
        .attitudeSummary = ledgerRow(db, attitudeSummary(card.semester), card),
        .Ledger = ledgerRow(db, semesterLedger(card.semester), card),
        .Rapor = db.first("SELECT * FROM Rapor WHERE " + ofStudent + " ORDER BY rowid", studentKey(card.student))
                     .value_or(Record()),
    };
}

void storeInPromotionRecord(Database& db, const ReportCard& card, const Assignments& values)
{
    db.update("Rapor", values, ofStudent, studentKey(card.student));
}

void storeInSemesterRecord(Database& db, const ReportCard& card, const Assignments& values)
{
    db.update(reportCardTable(card.semester), values, ofStudent, studentKey(card.student));
}

} // namespace sorandi::reportcard
