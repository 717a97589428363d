/*
 * Drives the score-transfer windows through their controls, from a workbook on disk to rows in the
 * score tables. A test is planned in tesehb, a workbook named after its code is written into the
 * test folder, and the window first stages the rows in TabelScan and then processes them into the
 * table of the class. The two steps must run in that order, because processing reads what the
 * transfer staged. The first fixture holds the planning, writing and transferring helpers. The
 * second adds direct calls to the set-up operations and then checks the tables in the same way.
 */
#include "editions/scoring/transfer_window.h"
#include "frame/main_window.h"
#include "support/window_test.h"

#include "common/workbook_writer.h"

#include <QFile>

namespace sorandi::test {
namespace {

class ScoreTransfers : public WindowTest {
protected:
    ScoreTransfers()
    {
        // Each planned test uses subject MP00001, so this one password opens every transfer here.
        db.insert("matapelpwd", {{"KodeMP", "MP00001"}, {"Password", "guru"}});
        db.insert("KodeTabel", {{"KodeTabel", "Tabel00001"}});
        // A staged row of another test code. It shows whether a step clears only its own rows, all
        // of them or none.
        db.insert("TabelScan", {{"KodeTes", "LAIN"}, {"NoUjian", "8A01009"}, {"Jawaban", "50"}});
    }

    // The exam number is given by hand and the automatic coding switched off, so that the workbook
    // rows can name the student by a known number.
    Student junior(const QString& NoPeserta, const QString& name)
    {
        return school.addStudent(
            {.Namalengkap = name, .Kelas = "8", .coded = false, .more = {{"NoPeserta", NoPeserta}}});
    }

    // Everything but code, type and class is fixed, so the expected rows can be read off here:
    // Ekstensi "FIS" comes back as TND, and the date 04/09/2006, day first, as 2006-09-04.
    void plan(const QString& KodeTes, const QString& Tipe, const QString& Kelas)
    {
        db.insert("tesehb", {{"KodeTes", KodeTes},
                             {"KodeMP", "MP00001"},
                             {"NamaMP", "Fisika"},
                             {"Kelas", Kelas},
                             {"Semester", "SM 1"},
                             {"Tipe", Tipe},
                             {"TanggalTest", "04/09/2006"},
                             {"Aspek", "Gerak"},
                             {"KD", "topik"},
                             {"Ekstensi", "FIS"},
                             {"NamaGuru", "BUDI"},
                             {"JenisTagihan", "Praktikum"},
                             {"BentukTes", "Tes Pengamatan"},
                             {"JumlahSoal", 1}});
    }

    // The window finds the workbook by the test code, and looks for a sheet of its own name in it.
    // Calling this again for the same code puts a new workbook in place of the earlier one.
    void writeScores(const QString& KodeTes, const QString& sheet, const SheetRows& rows)
    {
        SheetRows all = {{"NOUJIAN", "JAWABAN"}};
        all.insert(all.end(), rows.begin(), rows.end());
        writeWorkbook(QDir(folder.path()).filePath(KodeTes + ".xls"), sheet, all);
    }

    /// Finds the test, and transfers and processes its workbook for the attempt; the attitude window asks for none.
    void transfer(const QString& window, const QString& KodeTes, const QString& attempt = {})
    {
        open(window);
        // The answer has to be prepared before the click, since the button's prompt takes it while
        // the click is still running.
        willType(KodeTes);
        click("cmdCari");
        willGivePassword("frmPwdGet", "guru");
        click("cmdTransfer");
        if (!attempt.isEmpty())
            enter(attempt);
        // Taking the texts here also empties the list, so the check after processing can only meet
        // a message of the processing itself.
        EXPECT_THAT(takeTexts(), ElementsAre("Masukan Kode Tes :",
                                             "Transfer file scan berhasil sukses... Lakukan proses penilaian."));
        click("cmdProses");
        EXPECT_TRUE(takeTexts().last().endsWith("SUDAH SELESAI."));
        closeWindow();
    }

    // One text per row with the columns joined by "|". The table name is put into the SQL by
    // concatenation because a name cannot be a bound parameter.
    QStringList scores(const QString& scoreTable)
    {
        return table("SELECT NoPeserta, NIS, Nama, Pararel, KodeMP, TipeTes, Tagihan, NilaiKomp1, NilaiKomp2, "
                     "NilaiKomp, Jumrem, TND, Aspek, KD, Kelas, Semester, Tanggal, Kesimpulan FROM " +
                     scoreTable + " ORDER BY NoPeserta");
    }
};

TEST_F(ScoreTransfers, AConceptTestOfAJuniorClassTakesItsFirstAndRemedialScores)
{
    const Student ani = junior("8A01001", "ANI");
    const Student budi = junior("8A01002", "BUDI");
    plan("T8", "PPK", "8");
    // Four kinds of row: a number, a text with a decimal comma, which is stored as 66 and not
    // 66.5, a row without exam number, which is skipped, and a number no student has with a score
    // that is no number, which is stored as 0.
    writeScores("T8", "KOGNITIF", {{"8A01001", 78.5}, {"8A01002", "66,5"}, {Value(), 99}, {"8Z99999", "abc"}});
    transfer("frmTransKog", "T8", "Perdana");

    // A first attempt leaves Jumrem at 0. The unknown 8Z99999 still gets a row, with blanks for
    // NIS and name, and its group Z agrees with the second character of the number.
    EXPECT_THAT(scores("NilaiTes2"),
                ElementsAre("8A01001|" + ani.NIS +
                                "|ANI|A|MP00001|PPK|Perdana|78.5|0|78.5|0|FIS|Gerak|topik|8|SM 1|"
                                "2006-09-04|-",
                            "8A01002|" + budi.NIS +
                                "|BUDI|A|MP00001|PPK|Perdana|66|0|66|0|FIS|Gerak|topik|8|SM 1|"
                                "2006-09-04|-",
                            "8Z99999| | |Z|MP00001|PPK|Perdana|0|0|0|0|FIS|Gerak|topik|8|SM 1|2006-09-04|-"));
    // Successful processing empties both staging tables, the LAIN row of the other test included.
    EXPECT_THAT(table("SELECT KodeTes FROM TabelScan UNION ALL SELECT KodeTabel FROM KodeTabel"), IsEmpty());

    writeScores("T8", "KOGNITIF", {{"8A01001", 85}});
    transfer("frmTransKog", "T8", "Remedial");
    // The remedial score replaces ANI's row instead of adding one: 78.5 becomes 85 and Jumrem goes
    // from 0 to 1. The two students absent from the second workbook keep their first attempt.
    EXPECT_THAT(table("SELECT NoPeserta, Tagihan, NilaiKomp, Jumrem FROM NilaiTes2 ORDER BY NoPeserta"),
                ElementsAre("8A01001|Remedial|85|1", "8A01002|Perdana|66|0", "8Z99999|Perdana|0|0"));
}

TEST_F(ScoreTransfers, AStudentsRowUnderAnEarlierNumberTakesHisScoreAndNoStudentsRowIsReplaced)
{
    const Student ani = junior("8A01001", "ANI");
    junior("8A01002", "CITRA");
    plan("T8", "PPK", "8");
    // Scores stored before the class was coded again: ANI's under her earlier number, and BUDI's under the number
    // that CITRA has now.
    for (const auto& [NoPeserta, NIS, Nama] :
         {std::tuple<QString, QString, QString>("8A01009", ani.NIS, "ANI"), {"8A01002", "B-77", "BUDI"}})
        db.insert("NilaiTes2", {{"KodeMP", "MP00001"},
                                {"KodeTes", "T8"},
                                {"NoPeserta", NoPeserta},
                                {"NIS", NIS},
                                {"Nama", Nama},
                                {"NilaiKomp", 40},
                                {"Jumrem", 2}});

    writeScores("T8", "KOGNITIF", {{"8A01001", 80}, {"8A01002", 70}});
    // The steps are written out because transfer() expects the processing to succeed, and here it
    // has to be refused.
    open("frmTransKog");
    willType("T8");
    click("cmdCari");
    willGivePassword("frmPwdGet", "guru");
    click("cmdTransfer");
    enter("Remedial");
    takeTexts();
    click("cmdProses");
    // CITRA's score would replace BUDI's: nothing of the processing is written, and the staged rows wait.
    EXPECT_EQ(takeTexts().last(),
              "Nilai CITRA tidak dapat disimpan: pada tes ini nomor peserta 8A01002 sudah berisi nilai BUDI.");
    // ANI's score alone could have been stored, but one refused row holds back the whole run: her
    // row still has 40, Jumrem 2 and the earlier number.
    EXPECT_THAT(table("SELECT NoPeserta, NIS, NilaiKomp, Jumrem FROM NilaiTes2 ORDER BY NoPeserta"),
                ElementsAre("8A01002|B-77|40|2", "8A01009|" + ani.NIS + "|40|2"));
    EXPECT_THAT(table("SELECT NoUjian FROM TabelScan WHERE KodeTes = 'T8' ORDER BY NoUjian"),
                ElementsAre("8A01001", "8A01002"));
    closeWindow();

    // Without CITRA's line ANI's own row takes her score, one more remedial and her present number.
    writeScores("T8", "KOGNITIF", {{"8A01001", 80}});
    // The new transfer has to replace the rows of T8 still staged from the refused run. If CITRA's
    // 8A01002 stayed among them, this processing would be refused again.
    transfer("frmTransKog", "T8", "Remedial");
    // ANI's row moves from 8A01009 to 8A01001 and Jumrem from 2 to 3, with no second row for her.
    // BUDI's row under 8A01002 is untouched.
    EXPECT_THAT(table("SELECT NoPeserta, NIS, NilaiKomp, Jumrem FROM NilaiTes2 ORDER BY NoPeserta"),
                ElementsAre("8A01001|" + ani.NIS + "|80|3", "8A01002|B-77|40|2"));
}

TEST_F(ScoreTransfers, PracticeAndAttitudeTestsGoToTheTableOfTheirClass)
{
    // The class picks the score table: 11/IPA goes to NilaiTes2A, and 12/IPB below to NilaiTes3B.
    // No student is stored for either exam number, which does not stop the transfer.
    plan("P1", "Tes Psikomotorik", "11/IPA");
    writeScores("P1", "PSIKOMOTORIK", {{"2A01001", 90}});
    transfer("frmTransPsiko", "P1", "Remedial");
    // Jumrem is 1 although no first attempt was stored, so a remedial score counts as one even on
    // a new row.
    EXPECT_THAT(table("SELECT NoPeserta, TipeTes, Tagihan, NilaiKomp, Jumrem, Pararel FROM NilaiTes2A"),
                ElementsAre("2A01001|Tes Psikomotorik|Remedial|90|1|A"));

    plan("A1", "SKP", "12/IPB");
    writeScores("A1", "AFEKTIF", {{"7B01001", 3.25}});
    transfer("frmTransAfe", "A1");
    // Without an attempt Tagihan is "-" and Jumrem 0, and the fraction of 3.25 is kept.
    EXPECT_THAT(table("SELECT NoPeserta, TipeTes, Tagihan, NilaiKomp, Jumrem FROM NilaiTes3B"),
                ElementsAre("7B01001|SKP|-|3.25|0"));
}

TEST_F(ScoreTransfers, ADamagedWorkbookSaysWhyAndStagesNothing)
{
    plan("T8", "PPK", "8");
    // T8 already has a staged row with 70, while the workbooks below carry 80. If a failed
    // transfer deleted or replaced staged rows, the last check would show it.
    db.insert("TabelScan", {{"KodeTes", "T8"}, {"NoUjian", "8A01001"}, {"Jawaban", "70"}});
    const QString path = QDir(folder.path()).filePath("T8.xls");
    // Opens and closes the window on each call, so no attempt starts from the state of the one
    // before. It returns the last message, which is the refusal.
    const auto refusal = [&] {
        open("frmTransKog");
        willType("T8");
        click("cmdCari");
        click("cmdTransfer");
        willGivePassword("frmPwdGet", "guru");
        enter("Perdana");
        const QStringList texts = takeTexts();
        closeWindow();
        return texts.last();
    };
    // The part shared by all three refusals. The particular reason follows it, and only the last
    // case compares that reason word for word.
    const QString fileMissing = "File Transfer untuk mentransfer skor tagihan dengan Kode Tes dimaksud tidak "
                                "ditemukan. Check kembali data Anda!\n";

    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("not a workbook at all");
    file.close();
    EXPECT_TRUE(refusal().startsWith(fileMissing));
    // A readable workbook now, but its sheet is SCAN and not the KOGNITIF that this window reads.
    writeScores("T8", "SCAN", {{"8A01001", 80}});
    EXPECT_TRUE(refusal().startsWith(fileMissing));
    // The right sheet at last, but the score column is headed NILAI, so the message names the
    // heading that was not found.
    writeWorkbook(path, "KOGNITIF", {{"NOUJIAN", "NILAI"}, {"8A01001", 80}});
    EXPECT_EQ(refusal(), fileMissing + "Judul kolom JAWABAN tidak ditemukan.");

    // Ordering by rowid and reading 70 shows that the earlier rows stayed as they were, rather
    // than being deleted and staged anew.
    EXPECT_THAT(table("SELECT KodeTes, Jawaban FROM TabelScan ORDER BY rowid"), ElementsAre("LAIN|50", "T8|70"));
    EXPECT_THAT(table("SELECT * FROM NilaiTes2"), IsEmpty());
}

TEST_F(ScoreTransfers, ASearchFindsOnlyTheWindowsOwnTypeAndReadiesItsTransfer)
{
    plan("K1", "PPK", "8");
    plan("A1", "SKP", "8");
    plan("K2", "PPK", "8");
    open("frmTransKog");
    // Opening proposes a test of the window's own type, the later planned K2 and not K1.
    EXPECT_EQ(text("txtKodeTes"), "K2");
    // The first text is the prompt for the code and is dropped. What remains is any message, then
    // the code in the box, then whether the transfer is enabled.
    const auto search = [&](const QString& answer) {
        willType(answer);
        click("cmdCari");
        return takeTexts().mid(1).join("|") + "|" + text("txtKodeTes") + "|" +
               (isEnabled("cmdTransfer") ? "transfer" : "-");
    };
    // The search does not depend on case: "k1" finds K1 and the box shows the stored spelling.
    EXPECT_EQ(search("k1"), "|K1|transfer");
    // A blank answer leaves the test found before in place and ready.
    EXPECT_EQ(search(" "), "|K1|transfer");
    // A1 exists but is an attitude test. The box goes on showing K1, yet the transfer is switched
    // off until a search succeeds.
    EXPECT_EQ(search("A1"),
              "Tagihan berkode tsb. tidak ditemukan atau tidak tercatat sebagai tagihan bertipe Kognitif !|K1|-");
}

TEST_F(ScoreTransfers, NothingIsProcessedWithoutStagedRowsOrATableForTheClass)
{
    plan("T8", "PPK", "8");
    writeScores("T8", "KOGNITIF", {{Value(), 70}}); // no exam number: nothing to stage
    // Class 13 has no score table, so this row can be staged but not processed.
    plan("X1", "PPK", "13");
    writeScores("X1", "KOGNITIF", {{"8A01001", 70}});
    for (const QString KodeTes : {"T8", "X1"}) {
        open("frmTransKog");
        willType(KodeTes);
        click("cmdCari");
        click("cmdTransfer");
        willGivePassword("frmPwdGet", "guru");
        enter("Perdana");
        click("cmdProses");
        EXPECT_EQ(takeTexts().last(), "Tidak ada nilai yang diproses.") << KodeTes.toStdString();
        closeWindow();
    }
    // Nothing was processed, so nothing is cleared: X1's row stays staged beside LAIN, and
    // KodeTabel keeps its row, unlike after a successful run.
    EXPECT_THAT(table("SELECT KodeTes FROM TabelScan ORDER BY rowid"), ElementsAre("LAIN", "X1"));
    EXPECT_THAT(table("SELECT KodeTabel FROM KodeTabel"), ElementsAre("Tabel00001"));
}

/// The set-up that the transfer windows keep behind hidden buttons, worked through the buttons' operations.
class TransferSetUp : public ScoreTransfers {
protected:
    // The cast to a reference throws std::bad_cast if the named window is no transfer window,
    // which ends the test at once.
    editions::TransferWindow& window(const QString& name)
    {
        open(name);
        return dynamic_cast<editions::TransferWindow&>(*mainWindow().findWindow(name));
    }
};

TEST_F(TransferSetUp, ATestOfATypedClassIsSetUpWithoutIndicatorAndThenTransferred)
{
    db.insert("matapel", {{"KodeMP", "MP00001"},
                          {"NIP", "101"},
                          {"NamaGuru", "BUDI"},
                          {"NamaMP", "Fisika"},
                          {"Kelas", "10"},
                          {"Semester", "SM 1"}});
    db.insert("Kompetensi", {{"MP", "Fisika"}, {"Aspek", "Gerak"}});
    plan("T0", "PPK", "8");
    // A different NIP on the test shown at opening, so that the 101 saved below can only come from
    // the matapel row.
    db.update("tesehb", {{"NIP", "999"}}, "KodeTes = 'T0'");
    auto& setUp = window("frmTransKog");
    EXPECT_EQ(text("txtKD"), "topik");

    setUp.Baru();
    EXPECT_EQ(text("txtKD"), "");
    fill("txtKD", "vektor");
    enter("cmbMapel", "Fisika");
    EXPECT_THAT(rows("DataGrid1"), IsEmpty()); // the aspects of the one typed, which is none yet
    focus("txtAspek");                         // locked, but Enter lists the aspects
    press(Qt::Key_Return);
    pickRow("DataGrid1", "Gerak");
    enterEach({"10", "SM 1"});
    // Subject, class and semester together find the teacher in matapel.
    EXPECT_EQ(text("txtNamaGuru"), "BUDI");
    press(Qt::Key_Return); // the teacher proposed
    // Code, kind of assignment, form, date and number of items, in the order in which Enter leads
    // through the boxes. Saving becomes possible only after the last one.
    enterEach({"uh5", "Ulangan Harian", "Tes Uraian", "11/09/2006", "2"});
    EXPECT_TRUE(isEnabled("cmdSimpan"));
    willGivePassword("frmPwdGet", "guru");
    setUp.Simpan();
    EXPECT_TRUE(takeTexts().join("|").startsWith("Siapkan file TRANSFER NILAI KOGNITIF.XLS"));
    // The code typed as "uh5" is stored in capitals, the type follows from the window, and without
    // an indicator Komp1 is a blank and both pass marks are 0.
    EXPECT_THAT(table("SELECT KodeTes, KodeMP, NIP, Kelas, Semester, Tipe, TND, Aspek, KD, JumlahSoal, TanggalTest, "
                      "Komp1, Kompetensi1, Kompetensi FROM tesehb WHERE KodeTes = 'UH5'"),
                ElementsAre("UH5|MP00001|101|10|SM 1|PPK|NA|Gerak|vektor|2|11/09/2006| |0|0"));
    // Saving also creates one datates row for each item, numbered from 1: two items give 1 and 2.
    EXPECT_THAT(table("SELECT NoSoal FROM datates WHERE KodeTes = 'UH5' ORDER BY NoSoal"), ElementsAre("1", "2"));
    closeWindow();

    writeScores("UH5", "KOGNITIF", {{"1A01001", 72}});
    // The test saved by the set-up is now found and transferred in the ordinary way, and class 10
    // sends its score to NilaiTes1.
    transfer("frmTransKog", "UH5", "Perdana");
    EXPECT_THAT(table("SELECT KodeTes, NoPeserta, KD, NilaiKomp FROM NilaiTes1"), ElementsAre("UH5|1A01001|vektor|72"));
}

TEST_F(TransferSetUp, EnterInTheIndicatorLetsTheTestBeSavedAndNotTransferred)
{
    plan("K1", "PPK", "8");
    db.insert("Kompetensi", {{"MP", "Fisika"}, {"Aspek", "Gerak"}});
    auto& setUp = window("frmTransKog");
    willType("K1");
    click("cmdCari");
    takeTexts();
    // The buttons are checked before the call as well, because the later expectations mean
    // something only if the state really changes.
    ASSERT_TRUE(isEnabled("cmdTransfer"));
    setUp.Baru();
    enter("cmbMapel", "Fisika"); // a subject with aspects: no save until the entry is through
    ASSERT_FALSE(isEnabled("cmdSimpan"));
    setUp.indicatorEntered();
    EXPECT_TRUE(isEnabled("cmdSimpan"));
    EXPECT_FALSE(isEnabled("cmdTransfer"));
    EXPECT_FALSE(isEnabled("cmdProses"));
}

TEST_F(TransferSetUp, ASubjectTypedInSmallLettersIsTheCataloguesAndOffersTheAspectsOfTheOneTyped)
{
    db.insert("Kompetensi", {{"MP", "Fisika"}, {"Aspek", "Gerak"}});
    auto& setUp = window("frmTransKog");
    setUp.Baru();
    enter("cmbMapel", "fisika");
    // The box takes the spelling of the catalogue in place of what was typed.
    EXPECT_EQ(text("cmbMapel"), "Fisika");
    EXPECT_THAT(rows("DataGrid1"), IsEmpty()); // none with the empty aspect
}

TEST_F(TransferSetUp, AnEditKeepsTheIndicatorAndADeleteClearsEveryScoreTable)
{
    plan("T8", "Tes Psikomotorik", "8");
    // An indicator and pass marks that the window does not ask for in this edit, stored so that
    // their loss on saving would show.
    db.update("tesehb", {{"Komp1", "lama"}, {"Kompetensi1", 75}, {"Kompetensi", 75}, {"JumlahSoal", 4}},
              "KodeTes = 'T8'");
    // Rows of one test in two tables, only the first of which belongs to class 8. Saving and
    // deleting have to reach both.
    for (const QString table : {"NilaiTes2", "NilaiTes3S"})
        db.insert(table, {{"KodeMP", "MP00001"}, {"KodeTes", "T8"}, {"NoPeserta", "8A01001"}, {"Aspek", "Gerak"}});
    auto& setUp = window("frmTransPsiko");
    setUp.Ubah();
    EXPECT_EQ(text("TxtJumSoal"), "4");
    fill("txtAspek", "Gaya");
    fill("TxtJumSoal", "2");
    willGivePassword("frmPwdGet", "guru");
    setUp.Simpan();
    EXPECT_TRUE(takeTexts().join("|").startsWith("Siapkan file TRANSFER NILAI PSIKOMOTORIK.XLS"));
    // The item count goes from 4 to 2 and the aspect changes, while the indicator and its pass
    // marks of 75 survive.
    EXPECT_THAT(table("SELECT Komp1, Kompetensi1, Kompetensi, JumlahSoal, Aspek FROM tesehb"),
                ElementsAre("lama|75|75|2|Gaya"));
    // The changed aspect is carried into the stored scores, also in the table of another class.
    EXPECT_THAT(table("SELECT Aspek FROM NilaiTes2 UNION ALL SELECT Aspek FROM NilaiTes3S"),
                ElementsAre("Gaya", "Gaya"));

    willGivePassword("frmPwdGet", "guru");
    setUp.Hapus();
    // UNION ALL puts four tables into one check: a row left in any of them would make the result
    // non-empty.
    EXPECT_THAT(table("SELECT KodeTes FROM tesehb UNION ALL SELECT KodeTes FROM datates UNION ALL SELECT KodeTes FROM "
                      "NilaiTes2 UNION ALL SELECT KodeTes FROM NilaiTes3S"),
                IsEmpty());
}

} // namespace
} // namespace sorandi::test
