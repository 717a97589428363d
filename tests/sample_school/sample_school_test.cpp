/*
 * Builds generated sample schools in temporary folders and checks their contents through SQL and
 * the report card code. One test makes the same school under two dates and compares the tables as
 * rows of text. The other goes from one student of each class to the report cards of both
 * semesters and asserts that the rows carry marks. The date given to setToday is shared state, so
 * it is set before each makeSchool and cleared after the second.
 */
#include "domain/roster.h"
#include "platform/clock.h"
#include "reportcard/attainment/attainment.h"
#include "reportcard/learning/learning_results.h"
#include "sample_school/sample_school.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace sorandi::test {
namespace {

QStringList rowsOf(Database& db, const QString& table)
{
    QStringList rows;
    // Sorting by rowid fixes the order, which SQL otherwise leaves open, so equal tables give
    // equal lists.
    for (const Record& row : db.select("SELECT * FROM " + quotedName(table) + " ORDER BY rowid")) {
        QStringList cells;
        for (const QString& column : row.columns())
            cells << row[column].text();
        rows << cells.join('|');
    }
    return rows;
}

TEST(SampleSchool, IsTheSameOnAnyDay)
{
    const sample::Size size{.studentsInGroup = 2, .classes = {"11/IPB"}};
    const QTemporaryDir folder;
    setToday({2030, 9, 1});
    Database first = sample::makeSchool(folder.filePath("first"), size);
    setToday({2031, 3, 1});
    Database second = sample::makeSchool(folder.filePath("second"), size);
    setToday({});

    QStringList tables = first.tables();
    tables.removeOne("tblAdmin"); // Its hashes are salted.
    for (const QString& table : tables)
        EXPECT_TRUE(rowsOf(first, table) == rowsOf(second, table)) << qPrintable(table);
}

TEST(SampleSchool, FillsEveryRowOfTheReportCardOfEveryProgramme)
{
    const QTemporaryDir folder;
    const QStringList classes = {"10", "11/IPA", "12/IPS", "12/IPB"};
    Database db = sample::makeSchool(folder.path(), {.groups = 2, .studentsInGroup = 1, .classes = classes});

    for (const QString& Kelas : classes) {
        using namespace reportcard;
        // Group B exists because groups is 2, and at(0) needs its one student.
        const CardHolder holder = readCardHolder(db, studentsOfGroup(db, Kelas, "B").at(0).NIS);
        for (const Semester semester : bothSemesters) {
            const ReportCard card = reportCardOf(db, holder, {.semester = semester});
            for (const SubjectResult& result : prepareLearningResults(db, card).subjects) {
                SCOPED_TRACE(qPrintable(Kelas + " " + semesterCode(semester) + " " + result.row.slot.code));
                EXPECT_TRUE(isAbove(result.row.subject.target, 0));
                // One mean above zero is enough: concept 0 with practice 75 passes.
                EXPECT_TRUE(isAbove(result.conceptMean, 0) || isAbove(result.practiceMean, 0));
                EXPECT_EQ(result.attitudeLetter.size(), 2);
            }
        }
        for (const SubjectAttainment& subject : readAttainment(db, reportCardOf(db, holder, {})))
            EXPECT_EQ(subject.competencies.size(), 4U) << qPrintable(Kelas + " " + subject.row.slot.code);
    }
}

} // namespace
} // namespace sorandi::test
