#pragma once

#include "domain/older_types.h"
#include "domain/semester.h"

// The names of the table families that only the earlier editions keep. None holds anything a user typed, so they may
// stand in a statement. L stands for the first semester, P for the second; K, P and A for the three domains; k is a
// class index, 1 to 7 for the senior classes and 1 to 3 for the junior-high ones.

namespace sorandi {

/// "nilaites1" for "10", "nilaites2A" for "11/IPA", "nilaites3B" for "12/IPB": one table for each grade and programme.
/// The first is the live `NilaiTes1`, since names ignore letter case.
QString olderScoreTable(const SchoolClass& schoolClass);
/// The six programme tables that the live classes do not use, "nilaites2A" first.
QStringList olderProgrammeScoreTables();

/// "LeggerL2K": a class's means of one domain, a row for each student.
QString perClassLedger(Semester semester, int classIndex, TestType type);
/// "LeggerP1ASum": a junior class's attitude letters and group means.
QString perClassAttitudeSummary(Semester semester, int classIndex);
/// "LedgerL3": a class's concept mark of each subject, which the older report card counts.
QString perClassSemesterLedger(Semester semester, int classIndex);
/// "LeggerLK": the ledger between the earlier portfolio's processing and its print, a row for each student.
QString intermediateLedger(Semester semester, TestType type);
/// "KomentarK2L": the per-class comments of the portfolio editions.
QString perClassCommentTable(TestType type, int classIndex, Semester semester);
/// "KomentarKL2": the per-class comments that the older report card reads. A family of its own, though it looks alike.
QString cardCommentTable(TestType type, Semester semester, int classIndex);
/// "KomentarST1P" for the mastered KDs of class "10" in the second semester, "KomentarTT1P" for the others.
QString subAreaCommentTable(bool mastered);
/// "dataabsensiswaL4": a class's absences.
QString perClassAttendanceTable(Semester semester, int classIndex);
/// "Kepribadian1L": the grade-10 personality marks of the older report card.
QString olderPersonalityTable(Semester semester);
/// "LeggerP1L" to "LeggerP4L": the practice ledgers of the older report card's comments, semester 1.
QString olderPracticeLedger(int number);

} // namespace sorandi
