/*
 * Drives the program's windows through simulated input until a document is ready to print. The
 * lookups at the top fetch a student, a homeroom teacher or a test from the database, and the
 * choose functions enter those values in the order in which the window takes them. Rows are picked
 * by NIP or NIS, not by name.
 */
#include "sample_school/window_steps.h"

#include "domain/dates.h"
#include "domain/semester.h"
#include "sample_school/sample_school.h"
#include "school/duties/duties.h"

namespace sorandi::sample {

Student shownStudent(Database& db, const QString& Kelas)
{
    return studentsOfGroup(db, Kelas, "A").at(0);
}

Teacher homeroomTeacher(Database& db, const QString& Kelas)
{
    // The first staff duty with this class wins, whatever its namaMP, so a class may have no other
    // staff duty than its homeroom.
    for (const school::Duty& duty : school::staffDuties(db))
        if (duty.Kelas == Kelas)
            return {duty.NIP, duty.NamaGuru};
    throw Failure("class " + Kelas + " has no homeroom teacher");
}

planning::PlannedTest shownTest(Database& db, TestType type)
{
    // Descending rowid puts the test stored last in front, and tests whose KodeTes is unscoredTest
    // are left out.
    return planning::plannedTests(db, "NamaMP = 'Fisika' AND Kelas = '10' AND Tipe = ? AND KodeTes <> ?",
                                  {testTypeText(type), unscoredTest}, "rowid DESC")
        .at(0);
}

void chooseSubjectReport(tools::Driver& user, const planning::PlannedTest& test)
{
    user.open("FrmCetakTesMP1");
    user.enterEach({test.NamaMP, test.Kelas, "A", semesterLabel(Semester::Second), test.Tipe, test.Aspek});
    for (const auto& [picker, text] : {std::pair("cmbSK", test.SK), std::pair("cmbKD", test.KD)}) {
        user.choose(picker, text);
        user.press(Qt::Key_Return);
    }
}

void chooseClassLedger(tools::Driver& user, const QString& Kelas, const Teacher& homeroom)
{
    user.open("frmLegger");
    user.enterEach({Kelas, "A", semesterLabel(Semester::Second)});
    user.pickRow("DataGrid1", homeroom.NIP);
}

void choosePortfolio(tools::Driver& user, const Student& student)
{
    user.open("frmFortoFolio");
    user.enterEach({"Fisika", semesterLabel(Semester::Second), student.Kelas, student.Pararel});
    user.pickRow("DataGrid1", student.NIS);
    user.enter("15");
}

void chooseReportCard(tools::Driver& user, const Student& student, const Teacher& homeroom)
{
    user.open("frmRaporBaru");
    user.enterEach({student.Kelas, student.Pararel, semesterCode(Semester::Second), homeroom.NamaGuru,
                    SchoolYear::of(lastSchoolDay).text()});
    user.press(Qt::Key_Return);
    user.type(student.Namalengkap.left(1));
    user.pickRow("DataGrid4", student.NIS);
}

void printPage(tools::Driver& user, int index)
{
    // Index 0 clicks the button and then still chooses its page, so a caller printing several
    // pages must begin with 0.
    if (index == 0)
        user.click("cmdCetak");
    user.chooseAt("cmbHalCetak", index);
    user.press(Qt::Key_Return);
}

} // namespace sorandi::sample
