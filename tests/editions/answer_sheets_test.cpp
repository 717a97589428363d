/*
 * Drives the scan window end to end against a real file and database. A scan stages the sheets of
 * a file into TabelScan, scoring turns the staged rows into rows of NilaiTes2 and marks the test
 * in tesehb, and leaving the window empties the staging table. The fixture moves the process into
 * the database's folder, because the file is looked up in the working folder, and seeds one test
 * with four items. Many cases stage a row beforehand and check that a refused file leaves it as it
 * was. The last case calls the reading and staging functions directly to time them.
 */
#include "support/window_test.h"

#include <QElapsedTimer>
#include <QFile>

#include "editions/scoring/answer_sheets.h"
#include "frame/main_window.h"

namespace sorandi::test {
namespace {

/// The answer-sheet file lies in the working folder, which is the database's folder here.
class AnswerSheets : public WindowTest {
protected:
    // The current folder belongs to the whole process, so it is noted before the constructor body
    // changes it and put back in the destructor. Otherwise later tests in the same run would start
    // in this test's folder.
    AnswerSheets() : m_workingFolder(QDir::currentPath())
    {
        QDir::setCurrent(folder.path());
        // The date is stored day first: 04/09/2006 is expected back as 2006-09-04. TND starts as
        // "AF", and a finished scoring run turns it into "OK", so a TND that is still "AF" shows
        // that a run was refused.
        db.insert("tesehb", {{"KodeTes", "SK1"},
                             {"KodeMP", "MP00005"},
                             {"NamaMP", "Fisika"},
                             {"Kelas", "11/IPA"},
                             {"BentukTes", "Tes Sikap"},
                             {"Tipe", "SKP"},
                             {"TanggalTest", "04/09/2006"},
                             {"Aspek", "Menerima"},
                             {"TND", "AF"}});
        // Stored out of order: an answer belongs to its item by number.
        for (const auto& [NoSoal, NoInd] : {std::pair(3, "2"), {1, "1"}, {4, "3"}, {2, "1"}})
            db.insert("datates", {{"KodeTes", "SK1"}, {"NoSoal", NoSoal}, {"NoInd", NoInd}});
    }
    // A derived destructor runs before that of its base, so the process has left the folder before
    // the base fixture is taken down.
    ~AnswerSheets() override { QDir::setCurrent(m_workingFolder); }

    // Replaces a file of the same name, since WriteOnly truncates, and writes the bytes as given:
    // without the Text flag no line ending is translated. The tests about CR and LF rely on that.
    void writeFile(const QByteArray& content, const QString& name = "SK1.TX2")
    {
        QFile file(QDir(folder.path()).filePath(name));
        // A failed ASSERT returns from this helper alone. The calling test goes on and fails later
        // at its own expectations.
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(content);
    }

    // Leaves the window ready to scan, with the focus on cmdScan. The file must be in place before
    // cmdScan is pressed, not before this call, so one call can serve several files in a loop.
    void chooseTest()
    {
        open("frmAfektifScan");
        enter("cmbMapel", "Fisika");
        enterEach({"SK1", "SM 1 (Ganjil)"});
    }

    // Gives one string per row with the columns joined by "|" in the order of the SELECT. Sorting
    // by NoPeserta makes the result independent of the order in which the sheets were scored.
    QStringList scores()
    {
        return table("SELECT NoPeserta, NIS, Nama, Pararel, Semester, TipeTes, Kelas, Aspek, Tanggal, NilaiKomp1, "
                     "NilaiKomp2, NilaiKomp3, NilaiKomp4, NilaiKomp, KodeMP FROM NilaiTes2 ORDER BY NoPeserta");
    }

    QString m_workingFolder;
};

// Letters A to E count 5 to 1. The overall score is the mean over the items, not over the
// indicators: A B C D give 14 / 4 = 3.5, while the mean of 4.5, 3 and 2 would be 3.17. An
// indicator without items scores 0. A number that belongs to no student is still scored, with
// blank NIS and name and the group X.
TEST_F(AnswerSheets, EachSheetIsScoredByItsItemsInOrderOfNumber)
{
    const Student ani = school.addStudent({.Namalengkap = "ANI", .Kelas = "11/IPA"});
    // The file below spells this number out, so the test stops here if the builder hands out
    // another one.
    ASSERT_EQ(ani.NoPeserta, "2A01001");
    // The first line is a header and never a sheet. In the others the exam number fills columns 1
    // to 7, and the answers start at column 9.
    writeFile("HEADER\r\n"
              "2A01001 ABCD\r\n"
              "9X99999 EEEa\r\n" // nobody's number; a lower-case letter scores nothing
              "        ABCD\r\n" // no exam number: no sheet
              "\r\n");
    chooseTest();
    EXPECT_EQ(focused(), "cmdScan");
    press(Qt::Key_Return);
    EXPECT_THAT(takeTexts(), ElementsAre("Transfer file scan berhasil sukses... Lakukan proses penilaian."));
    // The second run must bring the rows up to date, not add to them: the two rows expected below
    // would otherwise be four.
    for (int run = 1; run <= 2; ++run) {
        click("cmdNilai");
        EXPECT_EQ(takeTexts().last(), "Proses Perhitungan Nilai Tes Afektif Selesai.");
    }

    // Items 1 and 2 are indicator 1, item 3 indicator 2, item 4 indicator 3: A B C D give (5 + 4) / 2, 3, 2 and
    // 14 / 4 over all; E E E a give (1 + 1) / 2, 1, 0 and 3 / 4.
    EXPECT_THAT(scores(),
                ElementsAre("2A01001|" + ani.NIS + "|ANI|A|SM 1|SKP|11/IPA|Menerima|2006-09-04|4.5|3|2|0|3.5|MP00005",
                            "9X99999| | |X|SM 1|SKP|11/IPA|Menerima|2006-09-04|1|1|0|0|0.75|MP00005"));
    EXPECT_EQ(db.scalar("SELECT TND FROM tesehb").text(), "OK");
    EXPECT_EQ(text("Text1") + " " + text("Text2"), "2 1");

    // Leaving by this button empties the staging table. The scores stay in NilaiTes2.
    click("cmdKeluar");
    EXPECT_EQ(db.scalar("SELECT count(*) FROM TabelScan"), 0);
}

TEST_F(AnswerSheets, AFileOrCodeOfAnyLetterCaseIsReadToColumn108AndNoneBeyondTheWorkingFolder)
{
    const Student ani = school.addStudent({.Namalengkap = "ANI", .Kelas = "11/IPA"});
    // Seven columns of number and a space put the hundred A's in columns 9 to 108. The three E's
    // lie in columns 109 to 111 and must be cut off, which the staged answer below proves. The
    // name in small letters must still be found for the code SK1.
    writeFile("HEADER\n" + ani.NoPeserta.toLatin1() + " " + QByteArray(100, 'A') + "EEE\n", "sk1.tx2");
    chooseTest();
    click("cmdScan");
    EXPECT_THAT(takeTexts(), ElementsAre("Transfer file scan berhasil sukses... Lakukan proses penilaian."));
    EXPECT_THAT(table("SELECT NoUjian, Jawaban FROM TabelScan"), ElementsAre(ani.NoPeserta + "|" + QString(100, 'A')));
    closeWindow();

    // A code typed in small letters stages and scores under the test's own code.
    open("frmAfektifScan");
    enter("cmbMapel", "Fisika");
    enterEach({"sk1", "SM 1 (Ganjil)"});
    EXPECT_EQ(text("cmbKodeTes"), "SK1");
    click("cmdScan");
    // Takes the scan's message off the queue, so that the next check does not meet it.
    takeTexts();
    click("cmdNilai");
    takeTexts();
    // UNION ALL keeps duplicates, so two rows mean exactly one staged sheet and one score. The
    // second scan of the same file has not doubled the sheet.
    EXPECT_THAT(table("SELECT KodeTes FROM TabelScan UNION ALL SELECT KodeTes FROM NilaiTes2"),
                ElementsAre("SK1", "SK1"));

    // A code with a folder in it. The file is really written to that subfolder below, so the
    // refusal comes from the code leading out of the working folder and not from a missing file.
    db.insert("tesehb", {{"KodeTes", "SUB/SK2"}, {"NamaMP", "Fisika"}, {"Kelas", "11/IPA"}, {"BentukTes", "Tes Sikap"}});
    ASSERT_TRUE(QDir(folder.path()).mkdir("SUB"));
    writeFile("HEADER\n" + ani.NoPeserta.toLatin1() + " BBBB\n", "SUB/SK2.TX2");
    enter("cmbMapel", "Fisika");
    enterEach({"SUB/SK2", "SM 1 (Ganjil)"});
    click("cmdScan");
    EXPECT_THAT(takeTexts(), ElementsAre("File SUB/SK2.TX2 tidak ditemukan atau tidak dapat dibuka."));
    EXPECT_THAT(table("SELECT KodeTes FROM TabelScan"), ElementsAre("SK1"));
}

// Each kind of damage has its own reason in the message, and the row staged beforehand must
// survive all of them. The file therefore has to be checked before the staged rows are replaced.
TEST_F(AnswerSheets, ADamagedFileSaysWhyAndLeavesTheStagedSheets)
{
    db.insert("TabelScan", {{"KodeTes", "SK1"}, {"NoUjian", "2A01001"}, {"Jawaban", "AAAA"}});
    // One character over the limit by itself; the exam number and the space in front make the line
    // eight longer still.
    QByteArray longLine(editions::maxAnswerLineLength + 1, 'A');
    // The first content needs its length of 21 spelled out, because a QByteArray made from a plain
    // literal would end at the NUL byte. The empty content stands for a file that is not there.
    const std::pair<QByteArray, QString> files[] = {
        {QByteArray("HEADER\n2A01001 AB\0CD\n", 21), "bukan file teks"},
        {"HEADER\n2A01001 " + longLine + "\n", "lebih panjang dari 10.000 karakter"},
        {QByteArray(), "tidak ditemukan"},
    };
    chooseTest();
    for (const auto& [content, reason] : files) {
        // Clears away the file of the pass before, without which the last case would find a file
        // instead of none.
        QFile::remove(QDir(folder.path()).filePath("SK1.TX2"));
        if (!content.isEmpty())
            writeFile(content);
        click("cmdScan");
        EXPECT_TRUE(takeTexts().join("|").contains(reason)) << reason.toStdString();
        EXPECT_THAT(table("SELECT Jawaban FROM TabelScan"), ElementsAre("AAAA"));
    }
    QFile big(QDir(folder.path()).filePath("SK1.TX2"));
    // Growing the file by resize fills it with NUL bytes, so it is no text file either. The
    // message must still name the size, which shows that the size is judged before the content.
    ASSERT_TRUE(big.open(QIODevice::WriteOnly) && big.resize(editions::maxAnswerFileBytes + 1));
    big.close();
    click("cmdScan");
    EXPECT_TRUE(takeTexts().join("|").contains("lebih besar dari 32 MB"));
    EXPECT_THAT(table("SELECT Jawaban FROM TabelScan"), ElementsAre("AAAA"));
}

// Unlike a missing file, a file that exists but yields no sheet gets a message of its own. That
// goes for zero bytes as well as for lines without an exam number.
TEST_F(AnswerSheets, AFileWithoutSheetsIsRefusedBeforeTheStagedSheetsAreTouched)
{
    db.insert("TabelScan", {{"KodeTes", "SK1"}, {"NoUjian", "2A01001"}, {"Jawaban", "AAAA"}});
    // Without a single LF the CR-only file is one long line, so all of it counts as the header and
    // no sheet follows.
    const std::pair<const char*, QByteArray> files[] = {
        {"empty", QByteArray()},
        {"only its header", "HEADER\r\n"},
        {"lines that end in CR alone", "HEADER\r2A01001 ABCD\r2A02002 EEEE\r"},
        {"no exam number", "HEADER\n        ABCD\n\n"},
    };
    chooseTest();
    for (const auto& [kind, content] : files) {
        SCOPED_TRACE(kind);
        writeFile(content);
        click("cmdScan");
        EXPECT_THAT(takeTexts(), ElementsAre("File SK1.TX2 tidak berisi lembar jawaban."));
        EXPECT_THAT(table("SELECT NoUjian, Jawaban FROM TabelScan"), ElementsAre("2A01001|AAAA"));
        // The focus must not move on to scoring, which would otherwise work on the sheets staged
        // before.
        EXPECT_NE(focused(), "cmdNilai");
    }
}

// A check of the size before reading lets this file through, because its size reads as zero. The
// reading itself has to count and stop at the limit; without that it would never return.
TEST_F(AnswerSheets, AFileWhoseSizeReadsAsNothingIsReadOnlyToTheLimit)
{
    db.insert("TabelScan", {{"KodeTes", "SK1"}, {"NoUjian", "2A01001"}, {"Jawaban", "AAAA"}});
    // A device reads as a file of no size, and never ends.
    ASSERT_TRUE(QFile::link("/dev/zero", QDir(folder.path()).filePath("SK1.TX2")));
    chooseTest();
    click("cmdScan");
    EXPECT_THAT(takeTexts(), ElementsAre("File SK1.TX2 lebih besar dari 32 MB, bukan file hasil scan."));
    EXPECT_THAT(table("SELECT Jawaban FROM TabelScan"), ElementsAre("AAAA"));
}

// A score row is found by test and exam number, but it may belong to someone else if the number
// has passed to another student. The NIS tells them apart, and the stored score must not be
// overwritten.
TEST_F(AnswerSheets, ASheetWhoseNumberHoldsAnotherStudentsScoresIsRefused)
{
    const Student ani = school.addStudent({.Namalengkap = "ANI", .Kelas = "11/IPA"});
    // BUDI's row under the number that ANI has now.
    db.insert("NilaiTes2", {{"KodeMP", "MP00005"},
                            {"KodeTes", "SK1"},
                            {"NoPeserta", ani.NoPeserta},
                            {"NIS", "B-77"},
                            {"Nama", "BUDI"},
                            {"NilaiKomp", 2}});
    // The sheet of nobody's number comes first and could be scored. Since the table must hold
    // BUDI's row alone afterwards, one refused sheet undoes the whole run.
    writeFile("HEADER\n9X99999 AAAA\n" + ani.NoPeserta.toLatin1() + " ABCD\n");
    chooseTest();
    click("cmdScan");
    takeTexts();
    click("cmdNilai");
    EXPECT_EQ(takeTexts().last(), "Nilai ANI tidak dapat disimpan: pada tes ini nomor peserta " + ani.NoPeserta +
                                      " sudah berisi nilai BUDI.");
    EXPECT_THAT(table("SELECT NoPeserta, NIS, NilaiKomp FROM NilaiTes2"), ElementsAre(ani.NoPeserta + "|B-77|2"));
    EXPECT_EQ(db.scalar("SELECT TND FROM tesehb").text(), "AF");
}

TEST_F(AnswerSheets, NothingIsScoredForATestWithoutItemsOrSheets)
{
    // First case: the test has items, but the file holds no sheet, so nothing is staged.
    writeFile("HEADER\n");
    chooseTest();
    click("cmdScan");
    takeMessages();
    click("cmdNilai");
    EXPECT_EQ(takeTexts().last(), "Tidak ada nilai yang diproses.");

    // Second case, the other way round: a sheet is staged, but the test has no items to score it
    // by.
    writeFile("HEADER\n2A01001 ABCD\n");
    db.execute("DELETE FROM datates");
    click("cmdScan");
    takeMessages();
    click("cmdNilai");
    EXPECT_EQ(takeTexts().last(), "Tidak ada nilai yang diproses.");
    EXPECT_THAT(scores(), IsEmpty());
    EXPECT_EQ(db.scalar("SELECT TND FROM tesehb").text(), "AF");
}

// Two passes, with the attitude window open beforehand and not. Leaving the scan window must end
// the same way in both: the attitude window exists but is hidden, and the menu brings back that
// very window instead of making a second one.
TEST_F(AnswerSheets, LeavingPutsTheAttitudeScaleWindowOutOfSightAndTheMenuShowsItAgain)
{
    for (const bool openBefore : {true, false}) {
        if (openBefore)
            open("frmAfektif");
        const ChildWindow* before = mainWindow().findWindow("frmAfektif");
        chooseTest();
        click("cmdKeluar");
        const ChildWindow* attitude = mainWindow().findWindow("frmAfektif");
        ASSERT_NE(attitude, nullptr) << openBefore; // opened unseen when it was not open
        // Reads as an implication: if the window was open before, it must be the same object now.
        // In the second pass there is nothing to compare with.
        EXPECT_TRUE(!openBefore || attitude == before);
        EXPECT_FALSE(attitude->isVisible());
        EXPECT_EQ(mainWindow().frontWindow(), nullptr);

        open("frmAfektif");
        EXPECT_EQ(mainWindow().findWindow("frmAfektif"), attitude);
        EXPECT_TRUE(attitude->isVisible());
        // Closes the window for good, so that the second pass really starts without one.
        closeWindows();
        EXPECT_EQ(mainWindow().findWindow("frmAfektif"), nullptr);
    }
}

TEST_F(AnswerSheets, TenThousandSheetsAreStagedWithinASecond)
{
    QByteArray content = "HEADER\r\n";
    // The numbers run from 2000000 to 2009999, so all have the seven digits that the number
    // columns take, and no two are alike.
    for (int number = 0; number < 10'000; ++number)
        content += QByteArray::number(2'000'000 + number) + " " + QByteArray(100, 'B') + "\r\n";
    writeFile(content);
    QElapsedTimer timer;
    timer.start();
    // value() and std::get throw if the path or the file is refused, so the test fails instead of
    // timing an empty run. The clock covers reading and staging, not the writing of the file
    // above.
    const auto sheets = editions::readAnswerSheets(editions::answerFilePath("SK1").value());
    editions::ImporFileScan(db, std::get<std::vector<editions::AnswerSheet>>(sheets), "SK1");
#ifndef __SANITIZE_ADDRESS__ // The sanitizers slow every read several times over; the time is measured without them.
    EXPECT_LT(timer.elapsed(), 1000);
#endif
    EXPECT_EQ(db.scalar("SELECT count(*) FROM TabelScan WHERE length(Jawaban) = 100"), 10000);
}

} // namespace
} // namespace sorandi::test
