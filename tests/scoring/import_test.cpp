/*
 * Checks the way of exam results from an .xls workbook into NilaiTes1. A test is planned, a
 * workbook named after its code is written to the database's folder, a transfer stages its rows in
 * TabelScan, and scoring turns these into indicator and test scores. Some tests go through the
 * windows, others call importWorkbook and scoreStagedRows directly to see a refusal. Scoring needs
 * staged rows, so a transfer has to come first.
 */
#include "scoring/import.h"

#include "common/workbook_writer.h"
#include "support/window_test.h"

namespace sorandi::test {
namespace {

using namespace scoring;

const QString transferred = "Transfer file scan berhasil sukses... Lakukan proses penilaian.";

class ScoreImport : public WindowTest {
protected:
    /// Two indicators of two items each. Keys are "A", maxima 4.
    QString plan(const QString& form)
    {
        // The form must belong to one of the types, since what is found is dereferenced at once.
        const auto* type =
            std::ranges::find_if(allTestTypes, [&](TestType its) { return testForms(its).contains(form); });
        // Two standards make two indicators, so items 1 and 2 count for the first and items 3 and
        // 4 for the second.
        return school.planTest(physics, {.type = *type, .form = form, .standards = {70, 80}, .itemsPerIndicator = 2});
    }

    void writeAnswers(const QString& KodeTes, SheetRows rows)
    {
        // The headings become row 1 of the sheet, so the first answers are in row 2, the number
        // that refusals name. The rows are a copy, and the caller's stay as they were.
        rows.insert(rows.begin(), {"NOUJIAN", "JAWABAN"});
        writeWorkbook(folder.filePath(KodeTes + ".xls"), "SCAN", rows);
    }

    /// Into the database's folder, where the windows look for workbooks.
    void writeFile(const QString& name, const QByteArray& content)
    {
        QFile file(folder.filePath(name));
        // A failed assertion leaves just this helper, not the test that called it. The file is
        // closed when the helper returns, which puts the content on disk before anything reads it.
        ASSERT_TRUE(file.open(QIODevice::WriteOnly) && file.write(content) == content.size());
    }

    void transfer()
    {
        // Must be queued before the click, because the password dialog opens during it.
        willGivePassword("frmPwdGet", "guru");
        click("cmdTransfer");
    }

    /// Why the workbook is refused; empty when it is staged.
    QString refusalOf(const QString& KodeTes, Sheet sheet = Sheet::Answers)
    {
        // Goes past window and password. A workbook that is accepted leaves its rows staged, so a
        // test can go on to score them.
        const OrRefusal<Import> result = importWorkbook(db, folder.path(), KodeTes, sheet);
        return std::holds_alternative<Refusal>(result) ? std::get<Refusal>(result).reason : QString();
    }

    const Duty physics = school.addDuty();
    // The order of these members fixes the exam numbers that the tests spell out: ANI gets 1A01001
    // and BUDI, first of group B but second of the class, 1B01002.
    const Student ani = school.addStudent({.Namalengkap = "ANI SITI NURHALIZAH PUTRI RAHMAWATI"});
    const Student budi = school.addStudent({.Namalengkap = "BUDI", .Pararel = "B"});
};

TEST_F(ScoreImport, EachWindowScoresItsOwnForms)
{
    using namespace TestForm;
    // In the first case "aB " gives item 1 right in spite of its small letter and item 2 wrong, so
    // 50. The blank third item is wrong, but the fourth has the key "*" and counts though nothing
    // was answered: 50 again. In the attitude cases "-" is left out of the mean: "34-2" gives 3.5
    // and 2, and "3---" gives 3 for the test although its second indicator is 0.
    const struct {
        const char* window;
        QString form;
        // A Value and not a string, so that 1101 is written as a number cell. It has a digit for
        // each of the four items and is accepted.
        Value answers;
        // First indicator, second indicator and test score, joined as table() joins columns.
        const char* scores;
        // Goes into an UPDATE as its SET part, so it may not be empty; the default gives each item
        // the weight 1.
        const char* items = "BobotSoal = 1";
    } cases[] = {
        {"frmPilGanda", MultipleChoice, "aB ", "50|50|50", "KunciTes = CASE NoSoal WHEN 4 THEN '*' ELSE 'A' END"},
        {"frmUraianScan", TrueFalseEssay, 1101, "100|50|75"},
        // (3/4 + 4/8) / 2, not 7/12; and (1 x 0 + 3 x 8/8) / 4.
        {"frmUraianScan", GradedEssay, "34-8", "62.5|75|68.75",
         "SkorMax = 8 - NoSoal % 2 * 4, BobotSoal = 1 + NoSoal / 4 * 2"},
        {"frmPengamatan", Oral, " 4", "50|0|25"},
        {"frmPsikoScan", GradedPractice, "4321  ", "87.5|37.5|62.5"},
        {"frmPsikoCheckList", ChecklistPractice, "0111", "50|100|75"},
        {"frmAfektif", AttitudeScale, "3---", "3|0|3"},
        {"frmAfektif", AttitudeScale, "34-2", "3.5|2|2.75"},
    };
    for (const auto& [window, form, answers, scores, items] : cases) {
        const QString KodeTes = plan(form);
        // Whole-number division makes NoSoal / 4 zero up to item 3 and one for item 4. The graded
        // essay thus gets the weights 1, 1, 1, 3 and the maxima 4, 8, 4, 8.
        db.execute(QString("UPDATE datates SET ") + items + " WHERE KodeTes = ?", {KodeTes});
        // The file name is in small letters while the test code is in capitals, and the window
        // still has to find it.
        writeAnswers(KodeTes.toLower(), {{ani.NoPeserta, answers}});
        open(window);
        // T03 and T08 are the second tests for their windows, so two codes are listed there. Tests
        // of other windows must not appear. The member function needs "this" because the loop's
        // own items hides it.
        EXPECT_EQ(this->items("cmbKodeTes").size(), KodeTes == "T03" || KodeTes == "T08" ? 2 : 1) << window;
        enterEach({"perd", "fis", "10", "1", KodeTes});
        transfer();
        // A bare Return has to start the scoring, so the transfer must leave the focus where that
        // works.
        press(Qt::Key_Return);
        EXPECT_THAT(takeTexts(), ElementsAre(transferred, "Penilaian selesai. Nilai 1 siswa sudah disimpan."));
        EXPECT_THAT(table("SELECT NilaiKomp1, NilaiKomp2, NilaiKomp FROM NilaiTes1 WHERE KodeTes = ?", {KodeTes}),
                    ElementsAre(scores))
            << qPrintable(form);
        // The next case may use the same window, which must list its tests afresh.
        press(Qt::Key_F4);
    }
}

TEST_F(ScoreImport, RowsCopyHeaderAndRegisterAndUnknownNumbersAreNamed)
{
    // Students without a number hold "-" in the register, so the "-" in the sheet must not be
    // taken for this one's.
    school.addStudent({.coded = false});
    const Student otherClass = school.addStudent({.Kelas = "11/IPA"});
    // The first number is ANI's once trimmed and put in capitals, and three of four right make 75.
    // The last row has no number and is passed over, so its eight answers for four items do not
    // refuse the workbook.
    writeAnswers(
        plan(TestForm::MultipleChoice),
        {{" 1a01001", "AAAB"}, {otherClass.NoPeserta, "AAAA"}, {"-", "AAAA"}, {"EX", "AAAA"}, {{}, "AAAAAAAA"}});
    open("frmPilGanda");
    transfer();
    press(Qt::Key_F1);

    // The count covers the recognised student alone, though the row of 2A01001 is stored too.
    EXPECT_THAT(takeTexts(), ElementsAre(transferred, "Penilaian selesai. Nilai 1 siswa sudah disimpan.\n"
                                                      "Nomor ujian yang tidak terdaftar di kelas ini, disimpan tanpa "
                                                      "nama: 2A01001\nDilewati karena bukan nomor ujian: -, EX"));
    EXPECT_THAT(table("SELECT NoPeserta, NIS, Nama, Pararel, NilaiKomp FROM NilaiTes1"),
                ElementsAre("1A01001|1001|ANI SITI NURHALIZAH PUTRI RAHMAWATI|A|75", "2A01001|-||-|100"));
    // DISTINCT leaves one line, so the named and the nameless row carry the same details of the
    // test.
    EXPECT_THAT(table("SELECT DISTINCT KodeMP, NamaMP, Ekstensi, Kelas, Semester, TipeTes, Aspek, SK, KD, RL, Topik,"
                      " Tanggal, Tagihan, Jumrem FROM NilaiTes1"),
                ElementsAre("MP00001|Fisika|FIS|10|SM 1|Pemahaman Konsep/Penerapan|Pemahaman dan Penerapan Konsep|SK 1|"
                            "KD 1|Lingkup|Topik|2006-09-04|Perdana|0"));
    EXPECT_THAT(table("SELECT TND FROM tesehb"), ElementsAre("NA"));
}

TEST_F(ScoreImport, ASheetFullOfRemarksGivesAMessageThatFitsTheScreen)
{
    // One good row is needed for the scoring to go through and give its message.
    SheetRows rows = {{ani.NoPeserta, "AAAA"}};
    for (int row = 0; row < 1060; ++row)
        rows.push_back({QString::number(row) + QString(200, 'x')});
    writeAnswers(plan(TestForm::MultipleChoice), rows);
    open("frmPilGanda");
    transfer();
    press(Qt::Key_F1);
    const QString end = takeTexts().back();
    // Of 1060 remarks, 60 are named and 1000 counted. Sixty texts of over 200 characters would not
    // fit in 1500, so each must be cut short as well.
    EXPECT_TRUE(end.endsWith(" dan 1000 lainnya") && end.size() < 1500) << qPrintable(end.left(2000));
}

TEST_F(ScoreImport, ARemedialImportCountsOnceAndLeavesTheOthersAlone)
{
    const QString KodeTes = plan(TestForm::MultipleChoice);
    // Starts at one remedial, so a single count makes 2 and a double one would make 3.
    school.score(KodeTes, ani, {100, 0}, {{"Jumrem", 1}, {"Kesimpulan", "Lama"}, {"Kesimpulan2", "Lama"}});
    school.score(KodeTes, budi, {90, 90}, {{"Kesimpulan", "Lama"}});
    // One of two right and then both right: 50 and 100, which make 75. The 100 is not cut to the
    // indicator's standard of 80.
    writeAnswers(KodeTes, {{ani.NoPeserta, "ABAA"}});
    const QString stored =
        "SELECT NilaiKomp1, NilaiKomp, Tagihan, Jumrem, Tanggal, Kesimpulan, Kesimpulan2 FROM NilaiTes1";
    open("frmPilGanda");
    enter("rem");
    enter("dtpTanggal", "02/10/2006");
    transfer();
    press(Qt::Key_F1);
    // The first F1 has used up the staged rows, so this one must neither count again nor show a
    // message. The four texts at the end are two for each of the two transfers.
    press(Qt::Key_F1);
    EXPECT_TRUE(std::holds_alternative<Refusal>(scoreStagedRows(db, KodeTes, Attempt::Remedial, {})));
    // BUDI is not in the sheet, and his row keeps its score, date and remark.
    EXPECT_THAT(table(stored), ElementsAre("50|75|Remedial|2|2006-10-02|-|-", "90|90|Perdana|0|2006-09-04|Lama|-"));

    choose("cmbTagihan", "Perdana");
    transfer();
    press(Qt::Key_F1);
    // A first attempt sets the count of remedials back to 0.
    EXPECT_EQ(table(stored).front(), "50|75|Perdana|0|2006-10-02|-|-");
    EXPECT_EQ(takeTexts().size(), 4);
}

TEST_F(ScoreImport, EachStudentsOwnRowTakesTheScoresAndNobodyElsesIsReplaced)
{
    const QString KodeTes = plan(TestForm::MultipleChoice);
    // The row must be found by its student, as its number is no longer the one in the sheet.
    school.score(KodeTes, ani, {0, 0}, {{"NoPeserta", "1A09009"}}); // Under a number of an older coding.
    school.score(KodeTes, {.NIS = "LENI", .Namalengkap = "LENI", .Pararel = "A"}, {90, 90},
                 {{"NoPeserta", "1A05005"}}); // She has left.
    // In rowid order, so a row that was replaced by a new one instead of updated would change
    // places.
    const QString stored = "SELECT NIS, NoPeserta, NilaiKomp FROM NilaiTes1 ORDER BY rowid";
    // 1A05005 is in no register now and would be stored without a name, but LENI's row already
    // holds that number for this test.
    writeAnswers(KodeTes, {{ani.NoPeserta, "AAAB"}, {"1A05005", "AAAA"}});
    open("frmPilGanda");
    transfer();
    press(Qt::Key_F1);
    EXPECT_THAT(takeTexts(), ElementsAre(transferred, "Nilai nomor ujian 1A05005 tidak dapat disimpan: pada tes ini "
                                                      "nomor peserta 1A05005 sudah berisi nilai LENI."));
    // ANI's answers were good, yet her score is still 0: one row that cannot be stored holds back
    // the whole scoring.
    EXPECT_THAT(table(stored), ElementsAre(ani.NIS + "|1A09009|0", "LENI|1A05005|90"));

    writeAnswers(KodeTes, {{ani.NoPeserta, "AAAB"}});
    transfer();
    press(Qt::Key_F1);
    takeTexts();
    // Her old row is updated in place and takes her present number along with the score.
    EXPECT_THAT(table(stored), ElementsAre(ani.NIS + "|" + ani.NoPeserta + "|75", "LENI|1A05005|90"));
}

TEST_F(ScoreImport, ANumberThatTwoStudentsBearIsRefusedUntilOneOfThemIsCodedAgain)
{
    // MIRA has moved from 10 A to 10 B and still bears her number of 10 A, which a coding of 10 A has given to ANI.
    const Student mira = school.addStudent({.Namalengkap = "MIRA", .Pararel = "B"});
    school.set("dataprisiswa", mira, {{"NoPeserta", ani.NoPeserta}});
    const QString KodeTes = plan(TestForm::MultipleChoice);
    writeAnswers(KodeTes, {{ani.NoPeserta, "AAAA"}});
    const QString refusal = refusalOf(KodeTes);
    EXPECT_TRUE(refusal.endsWith("Baris 2: Nomor ujian " + ani.NoPeserta + " dipakai oleh dua siswa: " +
                                 ani.Namalengkap + " (pararel A) dan MIRA (pararel B). Lakukan dahulu pengkodean "
                                                   "kelas, agar setiap siswa mempunyai nomor ujian sendiri."))
        << qPrintable(refusal);
    // The refusal comes before anything is staged, so no score can go to the wrong one of the two.
    EXPECT_THAT(table("SELECT * FROM TabelScan"), IsEmpty());

    // Once 10 B is coded, MIRA has a number of her own and the sheet's is ANI's alone, whose four answers are right.
    open("frmSetKelas");
    enterEach({"10", "B"});
    click("cmdOK");
    takeTexts();
    closeWindows();
    // The workbook is the same as before; the register alone has changed.
    ASSERT_EQ(refusalOf(KodeTes), "");
    ASSERT_TRUE(std::holds_alternative<std::vector<ImportedRow>>(scoreStagedRows(db, KodeTes, Attempt::First, {})));
    EXPECT_THAT(table("SELECT NIS, NilaiKomp FROM NilaiTes1"), ElementsAre(ani.NIS + "|100"));
}

TEST_F(ScoreImport, StagedRowsNeedThePasswordSurviveAFailureAndGoWithTheWindow)
{
    writeAnswers(plan(TestForm::MultipleChoice), {{ani.NoPeserta, "AAAA"}});
    const auto staged = [&] { return db.scalar("SELECT count(*) FROM TabelScan"); };
    open("frmPilGanda");
    // The dialog is closed without a password. The button is clicked directly because transfer()
    // would queue one.
    inDialog("frmPwdGet", [&] { closeWindow(); });
    click("cmdTransfer");
    EXPECT_EQ(staged(), 0);

    transfer();
    // A second transfer must replace the staged row and not add to it: one is expected below, not
    // two.
    transfer();
    // Comes after the transfers, so that the scoring is what fails.
    breakWritesTo("NilaiTes1");
    press(Qt::Key_F1);
    EXPECT_EQ(takeMessages().back().icon, Icon::Error);
    // The row survives the failure, so the scoring can be tried again without another transfer.
    EXPECT_EQ(staged(), 1);
    closeWindow();
    EXPECT_EQ(staged(), 0);
}

TEST_F(ScoreImport, OneBadRowRefusesTheWholeWorkbook)
{
    using namespace TestForm;
    // The forms differ in what they allow: 0 is an answer for an essay but not on the attitude
    // scale, which starts at 1, and 5 is above the essay's maximum of 4. Blanks count towards the
    // 200 characters of the column, so an "A" with 200 blanks is one too long.
    const struct {
        QString form;
        // Values keep numbers as numbers, which the cases about number cells depend on.
        std::vector<Value> row;
        const char* reason;
    } cases[] = {
        {MultipleChoice, {"1a01001", "AAAA"}, "Nomor ujian 1a01001 sudah ada di baris 2"},
        {MultipleChoice, {budi.NoPeserta, "AAAAA"}, "Ada 5 jawaban, padahal soalnya hanya 4"},
        {MultipleChoice, {budi.NoPeserta, "A" + QString(200, ' ')}, "Kolom JAWABAN berisi lebih dari 200"},
        {GradedEssay, {budi.NoPeserta, "1151"}, "Soal 3 diisi \"5\""},
        {GradedEssay, {budi.NoPeserta, "1B"}, "Soal 2 diisi \"B\""},
        {TrueFalseEssay, {budi.NoPeserta, "2"}, "Soal 1 diisi \"2\""},
        {AttitudeScale, {budi.NoPeserta, "1110"}, "Soal 4 diisi \"0\""},
        {GradedEssay, {budi.NoPeserta, 123}, "JAWABAN tersimpan sebagai bilangan"}, // "0123" has lost its zero.
        {GradedEssay, {budi.NoPeserta, -123}, "JAWABAN tersimpan sebagai bilangan"},
        {GradedEssay, {budi.NoPeserta, 1111111111111111.0}, "JAWABAN tersimpan sebagai bilangan"},
    };
    for (const auto& [form, row, reason] : cases) {
        const QString KodeTes = plan(form);
        // Row 2 is filled in properly, so the message has to point at row 3.
        writeAnswers(KodeTes, {{ani.NoPeserta, "1111"}, row});
        const QString refusal = refusalOf(KodeTes);
        EXPECT_TRUE(refusal.startsWith("File " + KodeTes + ".xls") && refusal.contains(QString("Baris 3: ") + reason))
            << qPrintable(refusal);
    }
    // Not even the good second rows have been staged.
    EXPECT_THAT(table("SELECT * FROM TabelScan"), IsEmpty());
}

TEST_F(ScoreImport, AWorkbookOrTestThatIsNotReadyIsRefused)
{
    const QString KodeTes = plan(TestForm::MultipleChoice);
    // The first test planned gets the code T01, and the files below are named by it.
    const QString path = folder.filePath("T01.xls");
    const auto expectRefusal = [&](const char* reason) {
        EXPECT_THAT(refusalOf(KodeTes).toStdString(), testing::HasSubstr(reason));
    };
    // From here each step removes the obstacle just reported and sets up the next, in the order
    // file, format, worksheet, heading, rows. Later writes to T01.xls replace the file, so the
    // steps cannot change places freely.
    expectRefusal("tidak ditemukan di folder");
    writeWorkbook(path + "x", "SCAN", {});
    expectRefusal("Yang ada hanya T01.xlsx");
    writeWorkbook(path, "Sheet1", {});
    expectRefusal("Worksheet \"SCAN\" tidak ditemukan");
    writeWorkbook(path, "SCAN", {{"NOUJIAN", "JAWAB"}});
    expectRefusal("Judul kolom JAWABAN");
    writeAnswers(KodeTes, {});
    expectRefusal("Tidak ada baris");
    writeFile("T01.xls", olderWorkbookFile(xls::OlderBeginning::Biff4, {{"NOUJIAN", "JAWABAN"}}));
    expectRefusal("Excel versi lama (sebelum Excel 5.0). Simpan ulang sebagai Excel 97-2003");

    // Row 2 holds an exam number and the error #DIV/0!.
    writeFile("T01.xls",
              workbookFileOfRecords(
                  "SCAN",
                  workbookRecord(xls::RecordType::Label, QByteArray::fromHex("000000000000 0700 00") + "NOUJIAN") +
                      workbookRecord(xls::RecordType::Label, QByteArray::fromHex("000001000000 0700 00") + "JAWABAN") +
                      workbookRecord(xls::RecordType::Label, QByteArray::fromHex("010000000000 0700 00") + "1A01001") +
                      workbookRecord(xls::RecordType::BooleanOrError, QByteArray::fromHex("010001000000 0701"))));
    expectRefusal("Baris 2: Kolom JAWABAN berisi kesalahan #DIV/0!");

    writeAnswers(KodeTes, {{ani.NoPeserta, "AAAA"}});
    ASSERT_EQ(refusalOf(KodeTes), "");
    // The key is taken away after the rows were staged. Scoring has to check the keys itself and
    // cannot rely on the import having done so; a new import is refused too.
    db.execute("UPDATE datates SET KunciTes = '-' WHERE NoSoal = 3");
    EXPECT_TRUE(std::holds_alternative<Refusal>(scoreStagedRows(db, KodeTes, Attempt::First, {})));
    expectRefusal("Soal 3 belum mempunyai kunci");
}

TEST_F(ScoreImport, IndicatorScoresAreTakenUnroundedAndInRange)
{
    const QString essay = plan(TestForm::GradedEssay);
    const QString attitude = plan(TestForm::AttitudeScale);
    // The headings are in mixed case and out of order, so columns must be found by name. NILAI3
    // has no indicator in a test of two, and its 999 is ignored, as is the last row, which has no
    // exam number.
    const auto write = [&](const QString& KodeTes, const Value& first, const Value& second) {
        writeWorkbook(
            folder.filePath(KodeTes + ".xls"), "NILAI",
            {{"nilai2", "NoUjian", "NILAI1", "NILAI3"}, {second, ani.NoPeserta, first, 999}, {"77,5", "", 1}});
    };
    for (const auto& [KodeTes, score] :
         {std::pair<QString, Value>(essay, 100.5), {essay, -1}, {essay, "baik"}, {attitude, 0.5}, {attitude, 5}}) {
        // 2 is within both ranges, 0 to 100 and 1 to 4, so a refusal can only come from the second
        // score.
        write(KodeTes, 2, score);
        EXPECT_TRUE(refusalOf(KodeTes, Sheet::Scores).contains("Baris 2: Kolom NILAI2")) << qPrintable(score.text());
    }

    // The second score is a hair above 100, as a calculated cell may be, and must pass as 100
    // where 100.5 was refused.
    write(essay, 200.0 / 3, 100.00000000000001);
    // Text with a decimal comma counts as 3.5. The empty second score is stored as 0 but left out
    // of the mean of an attitude test, which stays 3.5.
    write(attitude, "3,5", {});
    open("FrmTransferNilaiGlon");
    for (const QString& KodeTes : {essay, attitude}) {
        enter("cmbKodeTes", KodeTes);
        transfer();
        press(Qt::Key_F1);
    }
    EXPECT_EQ(takeTexts().size(), 4);
    // Compared without rounding: a score rounded on its way, such as 66.67, would fail here.
    EXPECT_EQ(db.scalar("SELECT NilaiKomp1 FROM NilaiTes1 WHERE KodeTes = ?", {essay}), 200.0 / 3);
    EXPECT_THAT(table("SELECT NilaiKomp2, NilaiKomp3, round(NilaiKomp, 4) FROM NilaiTes1"),
                ElementsAre("100|0|83.3333", "0|0|3.5"));
}

TEST_F(ScoreImport, FormulaScoresAreImportedAsTheResultsStoredWithThem)
{
    // Ani's points are 6 and 8, Budi's 7 and 9.5. NILAI1 is their sum times 5, NILAI2 the first times 10 plus the
    // second: 70 and 68 for Ani, 82.5 and 79.5 for Budi, whose test scores are the means 69 and 81.
    const auto older = [](quint16 row, quint16 column, const Value& result) {
        return formulaRecords(xls::RecordType::OlderFormula, row, column, result);
    };
    // The headings are plain cells and the rest are formulas, the exam numbers included, so
    // results that are text are covered as well as numbers.
    const QByteArray olderRecords = cellRecords({{"NoUjian", "NILAI1", "NILAI2"}}) + older(1, 0, ani.NoPeserta) +
                                    older(1, 1, 70.0) + older(1, 2, 68.0) + older(2, 0, budi.NoPeserta) +
                                    older(2, 1, 82.5) + older(2, 2, 79.5);
    QFile saved("data/workbooks/formulas.xls"); // Gnumeric's, whose points are in columns of their own.
    // The path is relative, so the tests must run in the directory that holds data.
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    const struct {
        // Used in failure messages alone, to tell which workbook went wrong.
        const char* name;
        QString KodeTes;
        QByteArray content;
    } workbooks[] = {
        {"saved by a spreadsheet program", plan(TestForm::GradedEssay), saved.readAll()},
        {"in the formula records of BIFF4", plan(TestForm::GradedEssay), workbookFileOfRecords("NILAI", olderRecords)},
    };
    for (const auto& [name, KodeTes, content] : workbooks)
        writeFile(KodeTes + ".xls", content);

    open("FrmTransferNilaiGlon");
    for (const auto& [name, KodeTes, content] : workbooks) {
        enter("cmbKodeTes", KodeTes);
        transfer();
        press(Qt::Key_F1);
        // Text 0 is the transfer's and text 1 the scoring's. value() gives an empty string if the
        // second is missing, so the check fails instead of reading past the end.
        EXPECT_EQ(takeTexts().value(1), "Penilaian selesai. Nilai 2 siswa sudah disimpan.") << name;
        EXPECT_THAT(table("SELECT NoPeserta, NilaiKomp1, NilaiKomp2, NilaiKomp FROM NilaiTes1 WHERE KodeTes = ? "
                          "ORDER BY NoPeserta",
                          {KodeTes}),
                    ElementsAre("1A01001|70|68|69", "1B01002|82.5|79.5|81"))
            << name;
    }
}

} // namespace
} // namespace sorandi::test
