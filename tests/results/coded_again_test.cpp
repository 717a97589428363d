#include "common/workbook_writer.h"
#include "support/window_test.h"

// ANI, BUDI and CICI of 10 A are coded and sit two physics tests of KD 1, the first answered on a sheet, the second
// typed. Then ADI joins, and the group is coded again: ADI takes ANI's number, ANI BUDI's and so on. The first test's
// sheet is read again under the new numbers, and a typed score is corrected. Every print must still give each
// student his own scores.

namespace sorandi::test {
namespace {

using testing::Contains;
using testing::IsSupersetOf;

/// Cells `from` to `to` of each line whose second cell begins so.
QStringList cellsOfLines(const Document& document, const QString& start, int from, int to)
{
    QStringList cells;
    for (const QString& line : linesOf(document))
        if (line.section('|', 1, 1).startsWith(start))
            cells << line.section('|', from, to);
    return cells;
}

class CodedAgain : public WindowTest {
protected:
    CodedAgain()
    {
        school.nameSchool();
        school.addTeacher({.NIP = "7701", .NamaGuru = "DRA. NURHAYATI"});
        school.analyse(physics); // One indicator of KD 1, with the standard 70.
        for (const char* name : {"ANI", "BUDI", "CICI"})
            enrol(name);
    }

    void enrol(const QString& name) { school.addStudent({.Namalengkap = name, .coded = false}); }

    void codeGroupA()
    {
        open("frmSetKelas");
        enterEach({"10", "A"});
        click("cmdOK");
        takeTexts();
        closeWindows();
    }

    QString numberOf(const QString& name)
    {
        return db.scalar("SELECT NoPeserta FROM dataprisiswa WHERE Namalengkap = ?", {name}).text();
    }

    /// Each answer sheet of the first test, by name: four items keyed "A" make 25 points each.
    void importFirstTest(const std::vector<std::pair<QString, QString>>& answers)
    {
        SheetRows rows = {{"NOUJIAN", "JAWABAN"}};
        for (const auto& [name, sheet] : answers)
            rows.push_back({numberOf(name), sheet});
        writeWorkbook(folder.filePath(first + ".xls"), "SCAN", rows);
        open("frmPilGanda");
        enterEach({"perd", "fis", "10", "1", first});
        willGivePassword("frmPwdGet", "guru");
        click("cmdTransfer");
        press(Qt::Key_F1);
        EXPECT_THAT(takeTexts().back().toStdString(), testing::StartsWith("Penilaian selesai. Nilai "));
        closeWindows();
    }

    /// The lines of the second test in the score editor, in the order of exam numbers; "" leaves one as it is.
    void typeSecondTest(const QStringList& scores)
    {
        chooseMenu("mnuEdit");
        enterEach({"fis", "10", "1", second, "a"});
        for (const QString& score : scores) {
            if (!score.isEmpty())
                type(score);
            press(Qt::Key_Down);
        }
        willGivePassword("frmPwdGet", "guru");
        press(Qt::Key_F1);
        closeWindows();
    }

    /// Number, name and score of each student's line.
    QStringList testReport(const QString& KodeTes)
    {
        chooseMenu("mnuklstes");
        enterEach({"Fisika", "Pemahaman Konsep/Penerapan", KodeTes, "a"});
        press(Qt::Key_Return);
        const QStringList lines = cellsOfLines(takeDocument(), "1A", 1, 3);
        closeWindows();
        return lines;
    }

    Document subjectReport()
    {
        chooseMenu("mnuklsmp");
        enterEach({"fisika", "10", "A", "SM 1 (Ganjil)", "Pemahaman Konsep/Penerapan", "Pemahaman dan Penerapan Konsep"});
        choose("cmbSK", "SK 1");
        press(Qt::Key_Return);
        enter("KD 1");
        press(Qt::Key_Return);
        takeMessages();
        closeWindows();
        return takeDocument();
    }

    Document portfolioOf(const QString& name)
    {
        chooseMenu("mnuporto");
        focus("cmbMapel");
        enterEach({"Fisika", "SM 1 (Ganjil)", "10", "a"});
        pickRow("DataGrid1", nisOf(name));
        enter("cmbPanjangHal", "18");
        press(Qt::Key_Return);
        closeWindows();
        return takeDocument();
    }

    /// Number, NIS, name and physics of each line of the list for the natural sciences.
    QStringList streaming()
    {
        open("frmPenjurusan");
        enter("Program Studi IPA");
        enter("cmbPararel", "A");
        click("cmdCetak");
        const QStringList lines = cellsOfLines(takeDocument(), "100", 0, 3);
        closeWindows();
        return lines;
    }

    /// The physics line of the first page: the target, and the concept mark in figures and words.
    QString reportCardPhysics(const QString& name)
    {
        db.execute("UPDATE dataprisiswa SET TND = '257100'"); // Their covers have been printed.
        open("frmRaporBaru");
        focus("cmbKelas");
        enterEach({"10", "A", "SM 1", "DRA. NURHAYATI", "2006/2007", "05/03/2007"});
        fill("txtNama", "x");
        pickRow("DataGrid4", nisOf(name));
        click("cmdCetak");
        chooseAt("cmbHalCetak", 0);
        press(Qt::Key_Return);
        const QString line = lineWith(takeDocument(), "|Fisika|");
        closeWindows();
        return line.section('|', 2, 4);
    }

    QString nisOf(const QString& name)
    {
        return db.scalar("SELECT NIS FROM dataprisiswa WHERE Namalengkap = ?", {name}).text();
    }

    const Duty physics = school.addDuty();
    const QString first = school.planTest(physics, {.standards = {70}, .itemsPerIndicator = 4});
    const QString second = school.planTest(physics, {.standards = {70}});
};

TEST_F(CodedAgain, EveryPrintKeepsToEachStudentsOwnScores)
{
    codeGroupA();
    importFirstTest({{"ANI", "AAAA"}, {"BUDI", "AABB"}, {"CICI", "AAAB"}}); // 100, 50, 75
    typeSecondTest({"60", "80", "90"});
    enrol("ADI");
    codeGroupA();
    ASSERT_EQ(numberOf("ADI") + numberOf("ANI") + numberOf("BUDI") + numberOf("CICI"), "1A01001" "1A02002" "1A03003"
                                                                                       "1A04004");
    importFirstTest({{"ADI", "ABBB"}, {"ANI", "AAAA"}, {"BUDI", "AAAA"}, {"CICI", "AAAB"}}); // 25, 100, 100, 75
    typeSecondTest({"", "", "70"}); // BUDI's 80 was wrong.

    EXPECT_THAT(table("SELECT KodeTes, Nama, NoPeserta, NilaiKomp FROM NilaiTes1 ORDER BY KodeTes, NoPeserta"),
                ElementsAre(first + "|ADI|1A01001|25", first + "|ANI|1A02002|100", first + "|BUDI|1A03003|100",
                            first + "|CICI|1A04004|75", second + "|ANI|1A02002|60", second + "|BUDI|1A03003|70",
                            second + "|CICI|1A04004|90"));

    // "(T)" for a score that reaches the standard of 70.
    EXPECT_THAT(testReport(first), ElementsAre("1A01001|ADI|25. (--)", "1A02002|ANI|100. (T)",
                                               "1A03003|BUDI|100. (T)", "1A04004|CICI|75. (T)"));
    EXPECT_THAT(testReport(second),
                ElementsAre("1A02002|ANI|60. (--)", "1A03003|BUDI|70. (T)", "1A04004|CICI|90. (T)"));

    // Each student's mean of the two tests is the mean of KD 1, which the report posts. ADI sat only the first.
    EXPECT_THAT(linesOf(subjectReport()),
                IsSupersetOf({"1|1A01001|ADI|25.00|-|25.00", "2|1A02002|ANI|100.00|60.00|80.00",
                              "3|1A03003|BUDI|100.00|70.00|85.00", "4|1A04004|CICI|75.00|90.00|82.50"}));
    const QString posted = "SELECT Namalengkap, Nilai1, Fis FROM dataprisiswa JOIN KFIS USING (NIS) JOIN LedgerL "
                           "USING (NIS) ORDER BY Namalengkap";
    EXPECT_THAT(table(posted), ElementsAre("ADI|25|25", "ANI|80|80", "BUDI|85|85", "CICI|82.5|82.5"));

    EXPECT_THAT(linesOf(portfolioOf("ANI")), IsSupersetOf({"Rerata Nilai per KD =|80.00"}));
    EXPECT_THAT(linesOf(portfolioOf("ADI")), IsSupersetOf({"Rerata Nilai per KD =|25.00"}));
    EXPECT_THAT(streaming(), ElementsAre("1|1004|ADI|25.", "2|1001|ANI|80.", "3|1002|BUDI|85.", "4|1003|CICI|82.5"));
    EXPECT_EQ(reportCardPhysics("ANI"), "70|80|delapan puluh"); // The one standard is the subject's target.
}

TEST_F(CodedAgain, AnEarlierSecondRowOfATestCountsNowhere)
{
    // An import of an earlier program gave ANI a second row of the first test, her 80 under her present number,
    // and left her 40 under the number of a coding before. The latest row is hers, before and after a new coding.
    codeGroupA();
    const Student ani = storedStudent(db, nisOf("ANI"));
    school.score(first, ani, {40}, {{"NoPeserta", "1A09009"}});
    school.score(first, ani, {80});

    EXPECT_THAT(linesOf(subjectReport()), Contains("1|1A01001|ANI|80.00|80.00"));
    EXPECT_EQ(db.scalar("SELECT Nilai1 FROM KFIS WHERE NIS = ?", {ani.NIS}).number(), 80);
    EXPECT_THAT(streaming(), Contains("1|1001|ANI|80."));

    codeGroupA();
    EXPECT_THAT(linesOf(subjectReport()), Contains("1|1A01001|ANI|80.00|80.00"));
    EXPECT_EQ(db.scalar("SELECT Nilai1 FROM KFIS WHERE NIS = ?", {ani.NIS}).number(), 80);
    EXPECT_THAT(streaming(), Contains("1|1001|ANI|80."));
    // The second page gives the posted mean of the KD, which reaches the standard of 70.
    EXPECT_THAT(linesOf(portfolioOf("ANI")), IsSupersetOf({"Rerata Nilai per KD =|80.00", "1|KD 1|80|Sudah Tuntas"}));
}

} // namespace
} // namespace sorandi::test
