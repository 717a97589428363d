/*
 * Takes the figures of one benchmark round in this process. It first starts and ends the whole
 * program, then drives a main window on the same school through the opening of each child window
 * and the table of actions, and closes with the cost of PDF making and the peak of memory. An
 * action prepares its window untimed, times the step that does the work, and has User check that
 * the work was really done. Those that add rows to the school or score its unscored test take the
 * rows out again, since later rounds use the same database.
 */
#include "bench/round.h"

#include "app/program.h"
#include "app/windows.h"
#include "domain/dates.h"
#include "domain/numbers.h"
#include "domain/older_tables.h"
#include "platform/settings.h"
#include "reportcard/appendix/appendix_print.h"
#include "reportcard/attainment/attainment_print.h"
#include "reportcard/learning/learning_results_print.h"
#include "sample_school/sample_school.h"
#include "sample_school/window_steps.h"
#include "students/alumni/alumni.h"
#include "students/alumni/leavers.h"

#include <QFile>
#include <QTemporaryDir>

namespace sorandi::bench {
namespace {

double millisecondsSince(Clock::time_point start)
{
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

double timed(const Action& action)
{
    // Counts until the action returns, so checks and cleaning up belong outside it.
    const Clock::time_point start = Clock::now();
    action();
    return millisecondsSince(start);
}

/// A driver whose documents become PDF files, without the checks that a test makes of them.
class User : public tools::Driver {
public:
    // Complaints are gathered here and thrown by expect(), so a driver's complaint does not break
    // off a running step.
    User() : Driver([this](const QString& what) { m_complaints << what; }) {}

    Database& db() const { return mainWindow().context().db; }
    QString pdfFolder() const { return m_pdfs.path(); }

    /// An action that failed would be fast too.
    void expect(int documents, const QString& lastMessage = {})
    {
        // Taking the messages also clears them away, so that expected ones do not count as pending
        // further down. Only the last is compared, and a part of its text is enough.
        if (!lastMessage.isEmpty())
            if (const QStringList texts = takeTexts(); texts.isEmpty() || !texts.last().contains(lastMessage))
                m_complaints << "\"" + lastMessage + "\" was not said, but: " + texts.join(" / ");
        // Resets the count for the next call: after the three pages of a report card, the next
        // single document counts as 1, not 4.
        if (std::exchange(m_printed, 0) != documents)
            m_complaints << QString("not %1 documents were printed").arg(documents);
        // Stands before the look at the complaints, so that what it finds is thrown with them.
        expectNothingPending();
        if (!m_complaints.isEmpty())
            throw Failure(m_complaints.join('\n'));
    }

private:
    // Writing the PDF happens inside the printing step and so is part of that action's time.
    QString print(const Document& document) override
    {
        ++m_printed;
        return writePdf(document, pdfFolder());
    }

    // The folder and its PDF files go when the user does.
    QTemporaryDir m_pdfs;
    QStringList m_complaints;
    int m_printed = 0;
};

/// Until the main window stands; the user declines the backup.
double startProgram(const QString& path, Clock::time_point launched)
{
    // The answers are laid ready before start(), because the dialogs come up while it runs. The
    // path serves only the error message; the program is not given it here.
    User user;
    user.inDialog("frmDBBackup", [&] { user.closeWindow(); });
    user.inDialog("frmTip", [&] { user.click("cmdOK"); });
    app::Program program;
    if (!program.start())
        throw Failure("the program did not start on " + path);
    tools::settle();
    // The start was read by the parent process before it launched this one, so loading the process
    // is included. Taken before finish(), the figure leaves out the closing.
    const double elapsed = millisecondsSince(launched);
    program.finish();
    user.expect(0);
    return elapsed;
}

double saveStudent(User& user)
{
    // Must not belong to a student of the sample school, since this record is erased at the end.
    const QString NIS = "069999";
    user.open("frmInduk1");
    user.click("cmdBaru");
    // The values carry no control names, so their order must be the one in which the form takes
    // them.
    user.enterEach({NIS, "10", "A", "ZULFAN ARDIANSYAH", "ZUL", "TIRTAWANGI", "17/08/1991", "Laki-laki", "Islam", "WNI",
                    "Lengkap"});
    user.press(Qt::Key_Return);
    user.enterEach({"1", "2", "0", "0"});
    user.press(Qt::Key_Return);
    const double elapsed = timed([&] { user.click("cmdSimpan"); });
    user.expect(0);

    // The next round must find the school as it was.
    if (!students::PindahkanKeAlumni(user.db(), NIS))
        throw Failure(NIS + " cannot leave");
    // Removal takes two steps: the student first becomes an alumnus, and the alumnus is then
    // erased. Otherwise the next round would enter a number that is already there.
    students::purgeAlumnus(user.db(), NIS);
    return elapsed;
}

/// Coding takes the marks of posting off a group, so it gets a class that nothing else is measured on.
double codeGroup(User& user)
{
    // Nothing is put back afterwards: the next round codes the same group again.
    user.open("frmSetKelas");
    user.enterEach({"12/IPB", "A"});
    const double elapsed = timed([&] { user.click("cmdOK"); });
    user.expect(0, "sudah selesai");
    return elapsed;
}

double importAndScore(User& user)
{
    const planning::PlannedTest test = planning::storedTest(user.db(), sample::unscoredTest);
    user.open("frmPilGanda");
    user.enter("cmbMapel", test.NamaMP);
    user.enterEach({test.Kelas, semesterLabel(Semester::Second), test.KodeTes});
    // Arranged ahead of the clicks, as the password is asked for while they run; answering it is
    // part of the time.
    user.willGivePassword("frmPwdGet", sample::subjectPassword);
    // Transfer and scoring give one figure together.
    const double elapsed = timed([&] {
        user.click("cmdTransfer");
        user.click("cmdProses");
    });
    user.expect(0, "Penilaian selesai");
    // Takes out this test's scores, so that the next round again finds it unscored.
    user.db().execute("DELETE FROM " + planning::scoreTableOf(test) + " WHERE KodeTes = ?", {test.KodeTes});
    return elapsed;
}

// For windows that print one document from cmdCetak. The check comes before the return, so a
// printing that failed yields no figure.
double timePrinting(User& user, const QString& lastMessage = {})
{
    const double elapsed = timed([&] { user.click("cmdCetak"); });
    user.expect(1, lastMessage);
    return elapsed;
}

double subjectReport(User& user)
{
    sample::chooseSubjectReport(user, sample::shownTest(user.db(), TestType::Concept));
    return timePrinting(user, "Tagihan ke");
}

double reportCard(User& user)
{
    sample::chooseReportCard(user, sample::shownStudent(user.db(), "10"), sample::homeroomTeacher(user.db(), "10"));
    // Three printings, one figure: the page that is slowest cannot be told from it.
    const double elapsed = timed([&] {
        for (const int page : {0, 1, 2})
            sample::printPage(user, page);
    });
    user.expect(3);
    return elapsed;
}

double classLedger(User& user)
{
    sample::chooseClassLedger(user, "10", sample::homeroomTeacher(user.db(), "10"));
    return timePrinting(user);
}

double portfolio(User& user)
{
    sample::choosePortfolio(user, sample::shownStudent(user.db(), "10"));
    return timePrinting(user);
}

/// The earlier editions' set-up of a group's portfolio, which writes the live ledgers and comments of the group.
double earlierPortfolioProcessing(User& user)
{
    user.open("frmTampilanPorto");
    // The values that follow go in from the control with the focus, so it is set first.
    user.focus("cmbMapel");
    user.enterEach({"Fisika", "10", "A", semesterCode(Semester::Second)});
    const double elapsed = timed([&] { user.click("cmdProses"); });
    user.expect(0, "Selesai");
    return elapsed;
}

double earlierPortfolio(User& user)
{
    const Student student = sample::shownStudent(user.db(), "10");
    user.open("FrmPorto");
    user.focus("cmbMapel");
    user.enter("Fisika");
    // The code is looked up from the sample's own test instead of being written here, so it
    // follows the school if that changes.
    user.choose("cmbKodeMP", sample::shownTest(user.db(), TestType::Concept).KodeMP);
    user.press(Qt::Key_Return);
    user.enterEach({semesterLabel(Semester::Second), student.Kelas, student.Pararel});
    user.pickRow("DataGrid1", student.NIS);
    return timePrinting(user);
}

/// The sample school has no junior-high class: a group of 8 A with ten physics tests comes for the round, and goes.
class JuniorGroup {
public:
    static constexpr int students = 40;
    static constexpr int tests = 10;

    explicit JuniorGroup(Database& db) : m_db(db)
    {
        // Kept for the destructor, which writes it back whatever the round has left there.
        m_target = db.scalar("SELECT Target2a FROM MataAjaran WHERE NamaMapel = ?", {subject});
        // One transaction for 452 rows (1 + 1 + 10 + 40 + 400) spares a commit for each.
        db.transaction([&] {
            db.insert("Kompetensi", {{"MP", subject}, {"Aspek", aspect}, {"KODEMP", "FIS"}, {"NOASPEK", 1}});
            db.insert("KompetensiDasar", {{"NamaMP", subject}, {"Ekstensi", "FIS"}, {"KD", KD}, {"NoKD", 1}});
            for (int test = 1; test <= tests; ++test)
                db.insert("tesehb", {{"KodeTes", code(test)}, {"KodeMP", "MPJR001"}, {"NamaMP", subject},
                                     {"Ekstensi", "FIS"}, {"Kelas", "8"}, {"Semester", "SM 1"}, {"Tipe", "PPK"},
                                     {"JenisTagihan", "Ulangan Harian"}, {"TanggalTest", "04/09/2006"},
                                     {"Aspek", aspect}, {"KD", KD}, {"Kompetensi", 70}});
            for (int student = 1; student <= students; ++student) {
                // Student 7 gets "2A07007": the number once with two digits and once with three.
                const QString NoPeserta = "2A" + zeroPadded(student, 2) + zeroPadded(student, 3);
                const QString name = "SISWA SMP " + QString::number(student);
                db.insert("dataprisiswa", {{"NIS", code(student)}, {"Namalengkap", name}, {"Kelas", "8"},
                                           {"Pararel", "A"}, {"NoPeserta", NoPeserta}});
                // Marks run from 50 to 99 around the tests' threshold of 70: student 1 gets 50 +
                // 10 = 60 in test 1 and 50 + 28 = 78 in test 7.
                for (int test = 1; test <= tests; ++test)
                    db.insert("NilaiTes2", {{"KodeMP", "MPJR001"}, {"KodeTes", code(test)}, {"NamaMP", subject},
                                            {"NIS", code(student)}, {"NoPeserta", NoPeserta}, {"Nama", name},
                                            {"Kelas", "8"}, {"Pararel", "A"}, {"Semester", "SM 1"},
                                            {"TipeTes", "PPK"}, {"Aspek", aspect}, {"KD", KD}, {"TND", "FIS"},
                                            {"NilaiKomp", 50 + (student * 7 + test * 3) % 50}});
            }
        });
    }

    /// The next round must find the school as it was.
    ~JuniorGroup()
    {
        m_db.transaction([&] {
            // The constructor puts nothing into LeggerL2K and KFIS; rows with these numbers there
            // come from the run. The school must have no JR numbers of its own, since the prefix
            // is all that is compared.
            for (const char* table : {"dataprisiswa", "NilaiTes2", "LeggerL2K", "KFIS"})
                m_db.execute(QString("DELETE FROM %1 WHERE NIS LIKE 'JR%'").arg(table));
            m_db.execute("DELETE FROM tesehb WHERE KodeTes LIKE 'JR%'");
            // Found by subject and aspect alone, so the school may not have a row of its own for
            // this pair.
            m_db.execute("DELETE FROM Kompetensi WHERE MP = ? AND Aspek = ?", {subject, aspect});
            m_db.execute("DELETE FROM KompetensiDasar WHERE NamaMP = ? AND KD = ?", {subject, KD});
            m_db.update("MataAjaran", {{"Target2a", m_target}}, "NamaMapel = ?", {subject});
        });
    }

    // A copy would delete the group a second time, or while the original is still in use.
    JuniorGroup(const JuniorGroup&) = delete;
    JuniorGroup& operator=(const JuniorGroup&) = delete;

    static inline const QString subject = "Fisika";
    static inline const QString aspect = "Pemahaman dan Penerapan Konsep";
    static inline const QString KD = "Gerak Lurus Beraturan";

private:
    // Students and tests share these codes: "JR01" is both the first student and the first test.
    static QString code(int number) { return "JR" + zeroPadded(number, 2); }

    Database& m_db;
    Value m_target;
};

double juniorReport(User& user)
{
    // Lives until the function returns, so the rows are there while the report prints and their
    // removal is not timed.
    const JuniorGroup group(user.db());
    user.open("frmCetakTesMataMP");
    user.enter("cmbMapel", JuniorGroup::subject);
    user.enterEach({"8", "A", "Pemahaman/Penguasaan Konsep", semesterLabel(Semester::First)});
    user.clickRow("DataGrid2", "0");
    // This message must be the last one said, and one document must be printed all the same.
    return timePrinting(user, "KESALAHAN PARAREL KELAS!");
}

/// The older card reads ledgers that only the earlier editions fill: the shown student gets his rows for the round.
class OlderLedgerRows {
public:
    OlderLedgerRows(Database& db, const Student& student) : m_db(db), m_student(student)
    {
        db.transaction([&] {
            for (const TestType type : allTestTypes) {
                Assignments row = {{"NIS", student.NIS}, {"Kelas", student.Kelas}, {"Pararel", student.Pararel},
                                   {"Semester", semesterCode(Semester::Second)}};
                // Each code has three letters, so each mark is 70 + 3 = 73; the attitude ledger
                // takes the letter B instead.
                for (const char* code : {"Agm", "Wna", "Ind", "Eng", "Mat", "Sen", "Jas", "Sej", "Geo", "Eko", "Sos",
                                         "Fis", "Kim", "Bio", "Tik", "Ket", "Asg"})
                    row.push_back({code, type == TestType::Attitude ? Value("B") : Value(70 + QString(code).size())});
                db.insert(perClassLedger(Semester::Second, 1, type), row);
            }
        });
    }

    ~OlderLedgerRows()
    {
        m_db.transaction([&] {
            for (const TestType type : allTestTypes)
                m_db.execute("DELETE FROM " + perClassLedger(Semester::Second, 1, type) + " WHERE NIS = ?",
                             {m_student.NIS});
        });
    }

    OlderLedgerRows(const OlderLedgerRows&) = delete;
    OlderLedgerRows& operator=(const OlderLedgerRows&) = delete;

private:
    Database& m_db;
    // A copy, so the destructor has the number whatever becomes of the caller's student.
    Student m_student;
};

double olderReportCard(User& user)
{
    const Student student = sample::shownStudent(user.db(), "10");
    const OlderLedgerRows rows(user.db(), student);
    user.open("frmRapor");
    user.focus("cmbKelas");
    user.enterEach({student.Kelas, student.Pararel, semesterCode(Semester::Second),
                    sample::homeroomTeacher(user.db(), "10").NamaGuru, formatDate(sample::lastSchoolDay, "dd/mm/yyyy"),
                    SchoolYear::of(sample::lastSchoolDay).text()});
    // The first letter of the name is typed ahead of the pick; the number then settles which
    // student it is.
    user.type(student.Namalengkap.left(1));
    user.pickRow("DataGrid4", student.NIS);
    // Not timed: the printing waits for the choice of pages and starts with the Return below.
    user.click("cmdCetak");
    user.chooseAt("cmbHalCetak", 0);
    const double elapsed = timed([&] { user.press(Qt::Key_Return); });
    user.expect(1);
    return elapsed;
}

/// A group of 45 in class 10, all children of one father, comes for the round and goes.
class CoverGroup {
public:
    static constexpr int students = 45;
    static inline const QString group = "COVER";

    explicit CoverGroup(Database& db) : m_db(db)
    {
        // The order by rowid makes it the same father each round. One parent fills all three
        // parent columns of the 45 students.
        const Value father = db.scalar("SELECT KTP FROM dataortu ORDER BY rowid LIMIT 1");
        db.transaction([&] {
            for (int student = 1; student <= students; ++student)
                db.insert("dataprisiswa", {{"NIS", code(student)}, {"Namalengkap", "SISWA SAMPUL " + code(student)},
                                           {"Kelas", "10"}, {"Pararel", group}, {"Ayah", father}, {"IDOrtu", father},
                                           {"Wali", father}, {"TND", "-"}});
        });
    }

    ~CoverGroup()
    {
        // Deletes by group name, not by number, so no real group may be called COVER.
        m_db.transaction([&] { m_db.execute("DELETE FROM dataprisiswa WHERE Pararel = ?", {group}); });
    }

    CoverGroup(const CoverGroup&) = delete;
    CoverGroup& operator=(const CoverGroup&) = delete;

private:
    static QString code(int number) { return "CV" + zeroPadded(number, 2); }

    Database& m_db;
};

double olderCoverSet(User& user)
{
    const CoverGroup group(user.db());
    user.open("frmSampulKelas");
    user.focus("cmbKelas");
    user.enterEach({"10", CoverGroup::group});
    const double elapsed = timed([&] { user.click("cmdCetak"); });
    // One click has to print 45 documents, one for each student of the group.
    user.expect(CoverGroup::students);
    return elapsed;
}

// Rounds run these in this order, and the results are listed in it. A name may hold no space: a
// round's output is cut at the first one, and "save student 12.5" would be read as a figure called
// "save".
constexpr std::pair<const char*, double (*)(User&)> actions[] = {
    {"save-student", saveStudent},
    {"code-group", codeGroup},
    {"import-and-score", importAndScore},
    {"subject-report", subjectReport},
    {"report-card", reportCard},
    {"class-ledger", classLedger},
    {"portfolio", portfolio},
    {"old-porto-setup", earlierPortfolioProcessing},
    {"old-portfolio", earlierPortfolio},
    {"junior-report", juniorReport},
    {"old-report-card", olderReportCard},
    {"old-cover-set", olderCoverSet},
};

std::vector<Document> threePages(Database& db, const QString& NIS, const reportcard::CardOptions& options)
{
    using namespace reportcard;
    const ReportCard card = reportCardOf(db, readCardHolder(db, NIS), options);
    IsiDataRapor(db, card);
    std::vector<Document> pages;
    // Building the page includes gathering its data from the database, so both count as making.
    pages.push_back(CetakHalaman1(card, prepareLearningResults(db, card)));
    pages.push_back(CetakHalaman2(card, readAttainment(db, card)));
    pages.push_back(CetakHalaman3(card, prepareAppendix(db, card)));
    return pages;
}

/// A group's report cards from the database to PDF, against only writing the finished documents.
double measurePdfOverhead(Database& db, const QString& folder)
{
    const reportcard::CardOptions options{Semester::Second, sample::homeroomTeacher(db, "10"),
                                          SchoolYear::of(sample::lastSchoolDay).text(), sample::lastSchoolDay};
    double making = 0;
    double writing = 0;
    // The group must not be empty: without a page written, the ratio at the end would be 0 / 0.
    for (const Student& student : studentsOfGroup(db, "10", "A")) {
        std::vector<Document> pages;
        making += timed([&] { pages = threePages(db, student.NIS, options); });
        for (const Document& page : pages)
            writing += timed([&] { writePdf(page, folder); });
    }
    // With 300 ms of making and 200 ms of writing this is 2.5; the nearer to 1, the less the cards
    // cost beyond their PDF files.
    return (making + writing) / writing;
}

double peakMegabytes()
{
    // Read in one go, because files under /proc give their size as 0 and cannot be read by it.
    QFile status("/proc/self/status");
    if (status.open(QIODevice::ReadOnly))
        for (const QByteArray& line : status.readAll().split('\n'))
            if (line.startsWith("VmHWM:"))
                return line.simplified().split(' ').at(1).toDouble() / 1024;
    // Reached where there is no such file, as outside Linux, or no such line in it. In a line with
    // 204800 kB, the second word divided by 1024 gives 200.
    throw Failure("this system does not tell the peak of a process's memory");
}

} // namespace

QStringList actionNames()
{
    QStringList names;
    for (const auto& [name, action] : actions)
        names << name;
    return names;
}

Figures measureRound(const QString& folder, Clock::time_point launched)
{
    const QString path = folder + "/" + sample::databaseName;
    // Has to come first: its clock has been running since the launch, so work done before it would
    // be counted as start-up.
    Figures figures = {{startUp, startProgram(path, launched)}};

    Database db = Database::open(path, PasswordDatabase());
    // A new user on a connection of its own; the one that started the program is gone, with its
    // dialogs' answers.
    User user;
    user.startOn(db);
    for (const frame::WindowKind& kind : app::childWindows()) {
        // The prefix lets the caller pick out the openings among the figures and find the slowest.
        figures[openingPrefix + kind.name] = timed([&] { user.open(kind.name); });
        // An opening that prints or leaves a message pending ends the round with a Failure.
        user.expect(0);
        user.closeWindows();
    }
    for (const auto& [name, action] : actions) {
        figures[name] = action(user);
        // Leaves no child window behind for the next action to find open.
        user.closeWindows();
    }
    figures[pdfOverhead] = measurePdfOverhead(db, user.pdfFolder());
    // Read last, since the peak covers only what the process has done so far.
    figures[peakMemory] = peakMegabytes();
    return figures;
}

} // namespace sorandi::bench
