/*
 * Works the program's windows as a user would and files each print as a PDF. printDocuments runs a
 * fixed list of errands with one Clerk; an errand opens a window, fills it in from records of the
 * sample school, prints and files. Complaints gather in the Clerk and are thrown as a Failure at
 * the next check, which comes before each PDF is written, so the first document with a complaint
 * ends the run. The errands hand nothing to each other, and the windows are closed between them.
 */
#include "sample_school/documents.h"

#include "domain/semester.h"
#include "domain/streaming.h"
#include "domain/tables.h"
#include "domain/test_types.h"
#include "sample_school/sample_school.h"
#include "sample_school/staff.h"
#include "sample_school/window_steps.h"
#include "school/teachers/teachers.h"

namespace sorandi::sample {
namespace {

const QString secondSemester = semesterLabel(Semester::Second);

/// Someone who goes through the windows and files what they print.
class Clerk : public tools::Driver {
public:
    // The callback holds `this`, so a Clerk must stay where it was built. It writes to
    // m_complaints, which is constructed after the base class; startOn therefore waits for the
    // body, when all members exist.
    Clerk(Database& db, QString folder)
        : Driver([this](const QString& what) { m_complaints << what; }), db(db), m_folder(std::move(folder))
    {
        startOn(db);
    }

    /// Saves the one document that has just been printed; `detail` tells it from others of its kind.
    void file(const QString& detail = {})
    {
        Document document = takeDocument();
        if (!detail.isEmpty())
            document.title += " - " + detail;
        // Comes before the write, so a document with complaints is neither written nor counted.
        // The title has its detail by now, so the heading tells which document it was.
        expectNoComplaint(document.title);
        writePdf(document, m_folder);
        ++m_filed;
    }

    void printAndFile(const QString& button = "cmdCetak", const QString& detail = {})
    {
        click(button);
        file(detail);
    }

    /// Takes the messages so far; each must have one of these beginnings.
    void expectMessages(const QStringList& beginnings)
    {
        // Records and does not throw; the next expectNoComplaint does that. With an empty list of
        // beginnings, every message is a complaint.
        for (const QString& text : takeTexts())
            if (std::ranges::none_of(beginnings, [&](const QString& beginning) { return text.startsWith(beginning); }))
                m_complaints << "unexpected message: " + text;
    }

    /// Throws what has gone wrong so far, under this heading.
    void expectNoComplaint(const QString& heading)
    {
        // Goes first so that whatever it reports is already in the list examined next. The list is
        // never emptied, as nothing here catches the Failure and the run ends with it.
        expectNothingPending();
        if (!m_complaints.isEmpty())
            throw Failure(heading + ":\n" + m_complaints.join('\n'));
    }

    int filed() const { return m_filed; }

    Database& db;

private:
    QString m_folder;
    QStringList m_complaints;
    int m_filed = 0;
};

void staffLists(Clerk& clerk)
{
    clerk.open("frmCetakGuru");
    // One index serves both boxes, so that entry 0 goes with entry 0 and entry 1 with entry 1: two
    // documents, not four.
    for (const int list : {0, 1}) {
        clerk.chooseAt("cmbData", list);
        clerk.chooseAt("cmbJudul", list);
        clerk.fill("txtKolom", "Paraf");
        clerk.printAndFile();
    }
    clerk.open("frmSetRule");
    // The class is entered between the click and the print, so printAndFile, which files straight
    // after its click, does not fit here.
    clerk.click("cmdPrint");
    clerk.enter("10");
    clerk.file("penugasan");
    clerk.click("cmdBK");
    clerk.printAndFile("cmdPrintBK");
}

void accessLists(Clerk& clerk)
{
    clerk.open("frmCetPass");
    clerk.enter(administratorPassword);
    clerk.printAndFile();
    clerk.printAndFile("cmdCetakBK");
    clerk.open("frmSecurity");
    clerk.enterEach({"10", "A"});
    clerk.printAndFile();
}

void studentRegisters(Clerk& clerk)
{
    clerk.open("frmCetakBukuINduk");
    clerk.enterEach({"10", "A"});
    clerk.pickRow("DataGrid1", shownStudent(clerk.db, "10").NIS);
    clerk.printAndFile();

    clerk.open("frmCetakKelas");
    clerk.enterEach({"10", "A", secondSemester});
    clerk.pickRow("DataGrid1", homeroomTeacher(clerk.db, "10").NIP);
    clerk.enter("DAFTAR HADIR SISWA");
    clerk.printAndFile();

    clerk.open("frm8355");
    clerk.enterEach({"10", "A"});
    clerk.printAndFile();
}

void alumniRegisters(Clerk& clerk)
{
    // The last of the three entry years that recordAlumni hands out; numbers 9 to 12 have it.
    clerk.open("frmBukuIndukAlumni");
    clerk.enter("1999");
    clerk.focus("DataGrid1");
    clerk.press(Qt::Key_Return);
    clerk.printAndFile();

    // The pickers word some values otherwise than the register does, so they are typed.
    const QStringList lists = {"Perusahaan Nasional", "Sarjana Strata 1", "Staf", "Perguruan Tinggi Negeri", "1999"};
    // The position in the list is the entry chosen in cmbKlasifikasi, so the order matters. The
    // values must be worded as inventCareer files them: "Staf" is a Jabatan there, "Sarjana Strata
    // 1" a PendAkhir.
    for (int classification = 0; const QString& value : lists) {
        clerk.open("frmKatagoriAlumni");
        clerk.chooseAt("cmbKlasifikasi", classification++);
        clerk.press(Qt::Key_Return);
        clerk.enter(value);
        clerk.printAndFile();
    }
}

void parentLists(Clerk& clerk)
{
    const std::vector<school::Employee> teachers = school::employees(clerk.db, school::Personnel::Teachers);
    // The sample staff must include a teacher whose BahanAjar is counsellorsWork; the search takes
    // that for granted.
    const QString counsellor = std::ranges::find(teachers, counsellorsWork, &school::Employee::BahanAjar)->NIP;
    // For each classification, which of its values is listed.
    for (int classification = 0; const int value : {0, 4, 0, 1, 1, 3}) {
        clerk.open("frmBukuIndukOrtu");
        clerk.chooseAt("cmbKlasifikasi", classification++);
        // Return moves the focus on to the box that offers the values, so that box is reached
        // through focused() and not by name.
        clerk.press(Qt::Key_Return);
        clerk.chooseAt(clerk.focused(), value);
        clerk.press(Qt::Key_Return);
        clerk.pickRow("DataGrid2", counsellor);
        clerk.printAndFile();
    }
}

void planningDocuments(Clerk& clerk)
{
    // One test supplies the class, semester, subject and competency for all five documents, so
    // that the entries belong together.
    const planning::PlannedTest test = shownTest(clerk.db, TestType::Concept);
    const QStringList competency = {test.NamaMP, QString::number(test.NoSK), QString::number(test.NoKD)};
    clerk.open("frmDafGuru");
    clerk.click("cmdCetak");
    clerk.enter(test.Kelas);
    clerk.file();

    clerk.click("cmdTagihan");
    clerk.enter(test.Kelas);
    clerk.pickRow("DataGridGuru", test.KodeMP);
    clerk.file();

    clerk.click("cmdSKBM");
    clerk.enterEach(QStringList{test.Kelas, test.Semester} + competency);
    clerk.printAndFile("cmdCetakAnalisis");

    // Both modes take the same entries in the same order, with the row of the subject picked
    // between the semester and the competency.
    for (const auto& [mode, button] : {std::pair("cmdRPP", "cmdCetakRPP"), std::pair("cmdSilabus", "cmdCetakSyl")}) {
        clerk.click(mode);
        clerk.enterEach({test.Kelas, test.Semester});
        clerk.pickRow("DataGridGuru", test.KodeMP);
        clerk.enterEach(competency);
        clerk.printAndFile(button);
    }
}

void classReports(Clerk& clerk)
{
    for (const TestType type : allTestTypes) {
        const planning::PlannedTest test = shownTest(clerk.db, type);
        clerk.open("frmCetakTes");
        clerk.enterEach({test.NamaMP, test.Tipe, test.KodeTes, "A"});
        clerk.printAndFile();

        chooseSubjectReport(clerk, test);
        clerk.click("cmdCetak");
        // Expected when this report is printed, and taken before file() checks that nothing is
        // pending.
        clerk.expectMessages({"Ditemukan ", "Tagihan ke : "});
        clerk.file();
    }
}

/// Of the student of class 10 with the most entries in the table.
void conductList(Clerk& clerk, const QString& window, const QString& table)
{
    // Compared as text, "2007-02-01" is not below '2007-02' but "2007-01-31" is, so counting
    // starts in February. NIS settles equal counts, which keeps the choice the same in every run.
    // The table goes in through arg because SQL cannot bind a table name.
    const QString sql = "SELECT NIS FROM %1 WHERE Kelas = '10' AND Pararel = 'A' AND Tanggal >= '2007-02' "
                        "GROUP BY NIS ORDER BY count(*) DESC, NIS";
    clerk.open(window);
    clerk.enterEach({"10", "A", secondSemester, homeroomTeacher(clerk.db, "10").NamaGuru});
    clerk.pickRow("DataGrid1", clerk.db.scalar(sql.arg(table)).text());
    clerk.printAndFile();
}

void conductLists(Clerk& clerk)
{
    conductList(clerk, "frmCetakAbsensi", attendanceTable(Semester::Second));
    conductList(clerk, "frmCetakPerilaku", "dataperilakusiswa");
}

void streamingLists(Clerk& clerk)
{
    for (const Programme programme : allProgrammes) {
        clerk.open("frmPenjurusan");
        clerk.enter("Program Studi " + programmeCode(programme));
        clerk.press(Qt::Key_Return);
        clerk.enter("cmbPararel", "A");
        clerk.pickRow("DataGrid2", homeroomTeacher(clerk.db, "10").NIP);
        clerk.printAndFile();
        clerk.closeWindow();
    }
}

void ledgers(Clerk& clerk)
{
    for (const QString Kelas : {"10", "11/IPA", "11/IPS", "11/IPB"}) {
        chooseClassLedger(clerk, Kelas, homeroomTeacher(clerk.db, Kelas));
        clerk.printAndFile();
        clerk.closeWindow();
    }
    choosePortfolio(clerk, shownStudent(clerk.db, "10"));
    clerk.printAndFile();
}

void reportCards(Clerk& clerk)
{
    for (const QString& Kelas : classCodes()) {
        const Student student = shownStudent(clerk.db, Kelas);
        // Serves the cover and the report card alike: three pages each, so six documents for a
        // class and 42 for all seven. printPage does the printing, so file follows without a
        // click.
        const auto printPages = [&] {
            for (const int page : {0, 1, 2}) {
                printPage(clerk, page);
                clerk.file();
            }
            clerk.closeWindow();
        };
        clerk.open("frmSampul");
        clerk.enterEach({Kelas, student.Pararel});
        clerk.pickRow("DataGrid1", student.NIS);
        printPages();
        chooseReportCard(clerk, student, homeroomTeacher(clerk.db, Kelas));
        printPages();
    }
}

} // namespace

int printDocuments(Database& db, const QString& folder)
{
    Clerk clerk(db, folder);
    for (const auto errand : {staffLists, accessLists, studentRegisters, alumniRegisters, parentLists,
                              planningDocuments, classReports, conductLists, streamingLists, ledgers, reportCards}) {
        errand(clerk);
        clerk.closeWindows();
    }
    // A complaint made while windows close is thrown under the title of the next document. After
    // the last errand no document follows, so it would be lost without this check.
    clerk.expectNoComplaint("After the last document");
    return clerk.filed();
}

} // namespace sorandi::sample
