/*
 * Checks when the wait pointer is shown and removed during two scoring runs, one from a workbook
 * and one from an answer-sheet file. The fixture overrides the message hook, so each message notes
 * the pointer in the order in which things happen. The processing pauses are lengthened for the
 * test, so that a timer can also look at the pointer between two messages.
 */
#include "support/window_test.h"

#include "common/workbook_writer.h"
#include "editions/scoring/answer_sheet_window.h"
#include "editions/scoring/one_step_form.h"

#include <QApplication>
#include <QFile>
#include <QScopeGuard>
#include <QTimer>

namespace sorandi::test {
namespace {

/// Notes the pointer at every message, and once in the pause that follows the OK of the message that asks the user
/// to wait.
class ScoringRuns : public WindowTest {
protected:
    ScoringRuns() : m_workingFolder(QDir::currentPath())
    {
        QDir::setCurrent(folder.path()); // Where the answer-sheet file is read.
        db.insert("matapelpwd", {{"KodeMP", "MP00001"}, {"Password", "guru"}});
        school.addStudent({.Namalengkap = "ANI", .Kelas = "8", .coded = false, .more = {{"NoPeserta", "8A01001"}}});
        for (const auto& [KodeTes, Kelas, Tipe, BentukTes] :
             {std::tuple("T8", "8", "PPK", "Tes Tertulis"), {"SK1", "11/IPA", "SKP", "Tes Sikap"}})
            db.insert("tesehb", {{"KodeTes", KodeTes},
                                 {"KodeMP", "MP00001"},
                                 {"NamaMP", "Fisika"},
                                 {"Kelas", Kelas},
                                 {"Semester", "SM 1"},
                                 {"Tipe", Tipe},
                                 {"BentukTes", BentukTes},
                                 {"TanggalTest", "04/09/2006"}});
        db.insert("datates", {{"KodeTes", "SK1"}, {"NoSoal", 1}, {"NoInd", "1"}});
        writeWorkbook(QDir(folder.path()).filePath("T8.xls"), "KOGNITIF", {{"NOUJIAN", "JAWABAN"}, {"8A01001", 80}});
        // A heading line, then one student's answers. The file is flushed and closed when this
        // object leaves the constructor, before a window reads it.
        QFile sheets(QDir(folder.path()).filePath("SK1.TX2"));
        EXPECT_TRUE(sheets.open(QIODevice::WriteOnly) && sheets.write("HEADER\n2A01001 A\n") > 0);
    }
    // The current folder belongs to the whole process, so later tests would inherit the change.
    // This runs before the base fixture is torn down.
    ~ScoringRuns() override { QDir::setCurrent(m_workingFolder); }

    void show(const Message& message) override
    {
        pointers << pointer() + " at " + message.text.left(12);
        // The timer is started before the message is handled and fires when events are next
        // processed, which is during the pause. Twelve characters are noted of each text, just
        // enough for "Tunggu" and its six dots.
        if (message.text.startsWith("Tunggu"))
            QTimer::singleShot(0, [this] { pointers << pointer() + " in the pause"; });
        WindowTest::show(message);
    }

    static QString pointer()
    {
        // Without an override cursor Qt returns a null pointer, which counts as normal here.
        const QCursor* cursor = QApplication::overrideCursor();
        return cursor && cursor->shape() == Qt::WaitCursor ? "hourglass" : "normal";
    }

    QStringList pointers;

private:
    QString m_workingFolder;
};

TEST_F(ScoringRuns, TheHourglassShowsFromTheUsersOkToTheEndOfTheRun)
{
    // The pause is long enough here to be met, and still short.
    using editions::frmAfektifScan;
    using editions::OneStepForm;
    // The pauses are static and shared by all tests. The guard copies them before they are changed
    // and puts them back even if the test ends early.
    const auto pauses = qScopeGuard([pauses = std::pair(OneStepForm::processingPause, frmAfektifScan::scoringPause)] {
        std::tie(OneStepForm::processingPause, frmAfektifScan::scoringPause) = pauses;
    });
    OneStepForm::processingPause = frmAfektifScan::scoringPause = std::chrono::milliseconds(20);

    open("frmTransKog");
    willType("T8");
    click("cmdCari");
    willGivePassword("frmPwdGet", "guru");
    click("cmdTransfer");
    enter("Perdana");
    // Drops the notes of the transfer, so that only the messages of the processing are compared.
    pointers.clear();
    click("cmdProses");
    // The transfer tells its end before it restores the pointer.
    EXPECT_THAT(pointers, ElementsAre("normal at Tunggu......", "hourglass in the pause", "hourglass at Proses Trans"));
    EXPECT_EQ(pointer(), "normal");
    EXPECT_EQ(db.scalar("SELECT NilaiKomp FROM NilaiTes2 WHERE KodeTes = 'T8'"), 80);
    closeWindow();

    open("frmAfektifScan");
    enter("cmbMapel", "Fisika");
    enterEach({"SK1", "SM 1 (Ganjil)"});
    click("cmdScan");
    pointers.clear();
    click("cmdNilai");
    // The scoring restores it before its end message.
    EXPECT_THAT(pointers, ElementsAre("normal at Tunggu......", "hourglass in the pause", "normal at Proses Perhi"));
    EXPECT_EQ(pointer(), "normal");
    EXPECT_EQ(db.scalar("SELECT NilaiKomp FROM NilaiTes2 WHERE KodeTes = 'SK1'"), 5); // One item, answered A.
    takeTexts();
}

} // namespace
} // namespace sorandi::test
