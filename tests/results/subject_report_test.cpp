/*
 * Works the subject report window by its lists and keys, and checks the messages, the printed
 * pages and the marks posted along with them. Scores are stored with sit() before the window is
 * used, since it counts and offers what has been scored. select() then opens it and confirms each
 * choice in turn, and printReport() also prints, but throws the messages away, so a test that
 * checks them has to click by itself. The later tests cover the limits of a page, scores with
 * missing data, and failures.
 */
#include "results/selection/choices.h"
#include "results_test.h"

namespace sorandi::test {
namespace {

using namespace results;
using enum TestType;

// The aspect that a planned test of physics has when its options name none.
const QString firstAspect = "Pemahaman dan Penerapan Konsep";

class SubjectReportWindow : public ResultsTest {
protected:
    /// Chooses from each list in turn and presses Enter.
    void pickEach(const QStringList& items)
    {
        // Each Enter must move the focus to the next list, so the items have to come in the
        // window's own order. An item that is refused leaves the focus where it is, and the next
        // would go to the wrong list.
        for (const QString& item : items) {
            choose(focused(), item);
            press(Qt::Key_Return);
        }
    }

    void select(const Selection& selection)
    {
        chooseMenu("mnuklsmp");
        // This suits subjects without further choices. Seni Budaya also asks for its variant and
        // Kepanduan for an activity, so their tests list the steps themselves.
        pickEach({selection.subject.NamaMapel, selection.schoolClass.code, selection.Pararel,
                  semesterLabel(selection.semester), testTypeText(selection.type), selection.Aspek, selection.SK,
                  selection.KD});
    }

    Document printReport(const Selection& selection)
    {
        select(selection);
        click("cmdCetak");
        takeMessages();
        return takeDocument();
    }

    /// Adds students to group A, each with this score in every test planned.
    void addStudents(int count, double score)
    {
        for (int added = 0; added < count; ++added) {
            const Student student = school.addStudent({.Namalengkap = "MUHAMMAD ABDURRAHMAN WAHID"});
            // Reads the tests planned so far, so it must be called after the last of them. Each
            // gets a single score, which fits tests with one indicator.
            for (const QString& KodeTes : db.texts("SELECT KodeTes FROM tesehb"))
                school.score(KodeTes, student, {score});
        }
    }
};

TEST_F(SubjectReportWindow, LeadsFromTheSubjectToThePrintedPageAndTheLedger)
{
    // The 60 must not show up in the report: its minimum comes from the standards of the tests,
    // (75 + 70 + 74) / 3 = 73.
    school.analyse(physics, {.standards = {60}});
    const Selection selection = sit(physics, {.KodeTes = "UH2", .standards = {75}, .more = {{"Bobot", 3}}}, {100, 4.5});
    sit(physics, {.KodeTes = "UH1", .standards = {70}}, {81});
    // Nobody sits UH3, so it is neither counted nor printed, yet its standard of 74 goes into the
    // minimum.
    school.planTest(physics, {.KodeTes = "UH3", .standards = {74}, .more = {{"Bobot", 3}}});
    // The scores were stored under "ANI"; the report has to print the name that the student's
    // record has now.
    school.set("dataprisiswa", ani, {{"Namalengkap", "ANNI"}});

    select(selection);
    EXPECT_EQ(text("lblJumlahTes"), "Banyak Tagihan pada SK dan KD ybs = 2");
    EXPECT_THAT(rows("DataGrid2").first().toStdString(),
                testing::StartsWith("UH1|Pemahaman dan Penerapan Konsep|KD 1|"));
    EXPECT_EQ(text("cmdKeluar"), "Batal");
    // The last choice has moved the focus to the print button, so Enter prints.
    press(Qt::Key_Return);

    const auto confirmation = [](const QString& number, const QString& code) {
        return Message{"Tagihan ke :  " + number +
                           ". Tipe Tagihan : Pemahaman Konsep/Penerapan. Jenis Tagihan : Ulangan Harian. Kode Tes : " +
                           code + ". Tanggal Tes : 04-Sep-2006",
                       "Konfirmasi Data Tagihan", Icon::Information};
    };
    EXPECT_THAT(takeMessages(),
                ElementsAre(Message{"Ditemukan  2 buah Tagihan Mata Pelajaran : Fisika, beraspek penilaian : " +
                                        firstAspect + ", dengan materi KD 1 di kelas 10 RB : A yang tercatat disini.",
                                    programTitle, Icon::Warning},
                            confirmation("1", "UH1"), confirmation("2", "UH2")));
    // BUDI did not sit UH1, so the class mean there is ANI's 81.00 alone, and his own mean is
    // 4.50. The last class figure is the mean of the students' means, 47.50, not that of the
    // columns' 81.00 and 52.25.
    const Document report = takeDocument();
    // The class's (90.5 + 4.5) / 2 lies between a half and three quarters of the aspect's (75 + 70 + 74) / 3.
    EXPECT_THAT(linesOf(report),
                ElementsAre("MA NEGERI CONTOH", "HASIL PENCAPAIAN KOMPETENSI PADA MATA AJARAN : FISIKA",
                            "ASPEK : PEMAHAMAN DAN PENERAPAN KONSEP", "STANDAR KOMPETENSI :|SK 1",
                            "KOMPETENSI DASAR   :|KD 1", "KETUNTASAN MINIMAL = 73",
                            "SEMESTER : SM 1 (Ganjil),  KELAS : 10 /PARAREL : A", "No|No.Peserta|Nama|UH1|UH2|RERATA",
                            "1|1A01001|ANNI|81.00|100.00|90.50", "2|1A02002|BUDI|-|4.50|4.50",
                            "Rerata Kelas|81.00|52.25|47.50", "bobot=1|bobot=1",
                            "Keterangan : Pencapaian kompetensi dasar belum tuntas", "Velkira (VKQ)"));
    // Scores are aligned on the right: "4.50" is two characters shorter than "100.00" in the same
    // column and so begins further right.
    EXPECT_DOUBLE_EQ(findText(report.pages[0], "100.00").x, 10.2);
    EXPECT_DOUBLE_EQ(findText(report.pages[0], "4.50").x, 10.6);
    EXPECT_THAT(table("SELECT Fis FROM LedgerL ORDER BY NIS"), ElementsAre("90.5", "4.5"));
    // Printing sets the weight of the printed tests to 1, and ANI's mean is the plain (81 + 100) /
    // 2 = 90.5. UH3 was not printed and keeps its 3.
    EXPECT_THAT(table("SELECT Bobot FROM tesehb ORDER BY KodeTes"), ElementsAre("1", "1", "3"));
    EXPECT_FALSE(isOpen("FrmCetakTesMP1"));
}

TEST_F(SubjectReportWindow, PrintsOnlyWhileEveryStepIsConfirmed)
{
    select(sit(physics, {}, {80}));
    EXPECT_TRUE(isEnabled("cmdCetak"));

    // Changing an earlier choice withdraws the confirmation of those after it, even though their
    // lists still show the old items.
    choose("cmbSemester", "SM 2 (Genap)");
    EXPECT_FALSE(isEnabled("cmdCetak"));
    // Enter on the last list is no short cut: the focus goes back to the semester, the first step
    // that is no longer confirmed.
    focus("cmbKD");
    press(Qt::Key_Return);
    EXPECT_FALSE(isEnabled("cmdCetak"));
    EXPECT_EQ(focused(), "cmbSemester");

    // A part of an item's text is not a choice, so the focus stays.
    enter("SM 2");
    EXPECT_EQ(focused(), "cmbSemester");
    // The only score is from the first semester, but the second semester's report takes in the
    // first, so the SK and KD can still be chosen.
    pickEach({"SM 2 (Genap)", testTypeText(Concept), firstAspect, "SK 1", "KD 1"});
    EXPECT_TRUE(isEnabled("cmdCetak"));

    enter("cmbKelasi", "13");
    EXPECT_EQ(focused(), "cmbKelasi");
    EXPECT_FALSE(isEnabled("cmdCetak"));
}

TEST_F(SubjectReportWindow, SaysAtEachStepWhenNothingIsScored)
{
    select(sit(physics, {}, {80}));
    enter("cmbKD", "KD 2");
    EXPECT_EQ(text("lblJumlahTes"), "Banyak Tagihan pada SK dan KD ybs = 0");
    // No score has this aspect. The message comes from this step and differs from the one for KD
    // 2, so the user can tell which choice found nothing.
    enter("cmbAspek", "Kinerja Ilmiah");
    EXPECT_THAT(takeTexts(),
                ElementsAre("Tidak ada Tagihan atas nama Mata Pelajaran dan Standar Kompetensi dimaksud! Check kembali "
                            "data Anda!",
                            "Tidak ditemukan data tagihan berdasarkan aspek penilaian dimaksud."));

    enter(firstAspect);
    type("SK 1"); // Each of the first three letters is no SK yet.
    EXPECT_EQ(takeTexts(), QStringList(3, "Tidak ditemukan data tagihan berdasarkan Standar Kompetensi dan Kompetensi "
                                          "Dasar dimaksud."));
    pickEach({"KD 1"});
    EXPECT_EQ(focused(), "cmdCetak");
}

TEST_F(SubjectReportWindow, ARefusedTypeEndsAllPrintingFromTheWindow)
{
    school.nameSubject(22, "Kepanduan");
    school.addDuty({.subject = "Kepanduan"});
    // The refusal depends on subject and type together: the same types are accepted for other
    // subjects. The lists differ in length because the variant comes right after the subject, and
    // the activity after the class.
    const std::pair<QStringList, QString> cases[] = {
        {{"Matematika", "10", "A", "SM 1 (Ganjil)", "Praktik"},
         "Tidak ada pengukuran Praktik untuk kegiatan Mata Pelajaran tersebut"},
        {{"Seni Budaya", "Seni Tari", "10", "A", "SM 1 (Ganjil)", testTypeText(Concept)},
         "Tidak ada pengukuran Teoretik untuk Mata Pelajaran tersebut."},
        {{"Kepanduan", "10", "PRAMUKA", "A", "SM 1 (Ganjil)", "Sikap/Minat"},
         "Tidak ada pengukuran Sikap/Minat untuk kegiatan Ekstra-Kurikuler"},
    };
    for (const auto& [choices, refusal] : cases) {
        open("FrmCetakTesMP1");
        pickEach(choices);
        EXPECT_THAT(takeTexts(), ElementsAre(refusal));
        // With the lists and the print button disabled, no other choice can be made in this
        // window, and the next Enter closes it. That is why each case opens it anew.
        EXPECT_FALSE(isEnabled("cmbKD") || isEnabled("cmbPararel") || isEnabled("cmbSemester") ||
                     isEnabled("cmdCetak"));
        press(Qt::Key_Return);
        EXPECT_FALSE(isOpen("FrmCetakTesMP1"));
    }
}

TEST_F(SubjectReportWindow, FindsTestsUnderATypedLanguageAndUnderAnActivity)
{
    school.chooseVariant(SubjectNumber::Skills, "Bahasa Jepang");
    sit(school.addDuty({.subject = "Keterampilan"}), {}, {80});
    // The scores now belong to a variant that the school no longer has chosen, so the search must
    // go by the language typed into the window.
    school.chooseVariant(SubjectNumber::Skills, "Kerajinan");
    school.nameSubject(22, "Kepanduan");
    sit(school.addDuty({.subject = "Kepanduan"}), {.type = Practice}, {70});

    open("FrmCetakTesMP1");
    enterEach({"Keterampilan", "Bahasa Jepang"});
    pickEach({"10", "A", "SM 1 (Ganjil)", testTypeText(Concept), "Mendengarkan", "SK 1", "KD 1"});
    EXPECT_TRUE(isEnabled("cmdCetak"));

    enter("cmbMapel", "Kepanduan");
    EXPECT_FALSE(isVisible("cmbKET"));
    // The activity was added for class 10 only. The message leaves the focus on the class, where
    // the next pick begins.
    enter("11/IPA");
    EXPECT_THAT(takeTexts(), ElementsAre("Tidak ditemukan data Ekstra Kurikuler di kelas ini !"));
    pickEach({"10", "PRAMUKA", "A", "SM 1 (Ganjil)", "Praktik", firstAspect, "SK 1", "KD 1"});
    click("cmdCetak");
    takeMessages();
    const QStringList lines = linesOf(takeDocument());
    // The heading names the activity, not its subject Kepanduan, and a practice report has its own
    // wording here and in the remark below.
    EXPECT_THAT(lines, Contains("HASIL PENCAPAIAN KOMPETENSI UNJUK KERJA PADA MATA AJARAN : PRAMUKA"));
    EXPECT_THAT(lines, Contains("Keterangan : Rata-rata unjuk kerja kelas mencapai taraf cukup terampil."));
}

TEST_F(SubjectReportWindow, AboveGradeTenAKdIsOfferedForEachTest)
{
    // Grade 10 offers a KD once, and only under the chosen aspect. Grade 11 repeats it for each
    // test and takes in the other aspect's KD 2. Grade 12 also takes in KD 3, which was scored in
    // parallel B only.
    const std::pair<QString, QStringList> cases[] = {
        {"10", {"KD 1"}},
        {"11/IPA", {"KD 1", "KD 1", "KD 2"}},
        {"12/IPA", {"KD 1", "KD 1", "KD 2", "KD 3"}},
    };
    for (const auto& [Kelas, offered] : cases) {
        const Duty duty = school.addDuty({.Kelas = Kelas});
        const Selection selection = sit(duty, {}, {80, 70});
        sit(duty, {}, {80});
        sit(duty, {.KD = "KD 2", .aspect = "Kinerja Ilmiah"}, {80});
        school.score(school.planTest(duty, {.KD = "KD 3"}), ani, {80}, {{"Pararel", "B"}});
        EXPECT_EQ(scoredCompetencies(db, selection, StandardEntry::Confirmed), offered);
    }
}

TEST_F(SubjectReportWindow, FortyFiveStudentsAndSixTestsFillTwoPagesAndOneMoreIsRefused)
{
    // Two of these words never share a line, so that 122 characters need three lines and 327 all four.
    const QString word = QString("keanekaragaman").repeated(3).left(40) + " ";
    const TestOptions options{.KD = word.repeated(8).trimmed(), .SK = word.repeated(3).trimmed()};
    const Selection selection = sit(physics, options, {100, 70});
    // Together with the test above this makes six, so ANI's mean is (100 + 5 * 70) / 6 = 75.
    for (int test = 2; test <= 6; ++test)
        sit(physics, options, {70, 70});
    // With ANI and BUDI the group now has 45 students, the most that the report accepts.
    addStudents(43, 70);

    const Document report = printReport(selection);
    ASSERT_EQ(report.pages.size(), 2);
    const QStringList first = linesOf(report.pages[0]);
    // The SK takes three lines. The KD's eight words would need eight, but it gets four and the
    // rest is cut.
    EXPECT_EQ(first.filter(word.trimmed()).size(), 3 + 4);
    EXPECT_THAT(first, Contains("1|1A01001|ANI|100.00|70.00|70.00|70.00|70.00"));
    EXPECT_EQ(first.last(), "bobot=1|bobot=1|bobot=1|bobot=1|bobot=1");
    // The first page has room for five tests, so the sixth and the mean move to the second, where
    // number and name are repeated.
    EXPECT_THAT(linesOf(report.pages[1]), Contains("1|1A01001|ANI|70.00|75.00"));
    EXPECT_THAT(linesOf(report.pages[1]), Contains("45|1A45045|MUHAMMAD ABDURRAHMAN|70.00|70.00"));
    // The rules end with the last column: the second page has one test and the mean, so its rule
    // is shorter.
    EXPECT_EQ(report.pages[0].rules.front().x2, 17);
    EXPECT_EQ(report.pages[1].rules.front().x2, 12);

    addStudents(1, 70);
    // Both columns are cleared, so that the checks below show what the refused attempt itself has
    // written.
    db.execute("UPDATE LedgerL SET Fis = 0");
    db.execute("UPDATE Aspek SET Kelas1L = 0");
    select(selection);
    click("cmdCetak");
    EXPECT_TRUE(takeTexts().last().startsWith("Jumlah Siswa per parallel tidak boleh > 45."));
    EXPECT_THAT(takeDocuments(), IsEmpty());
    EXPECT_THAT(table("SELECT MAX(Fis) FROM LedgerL"), ElementsAre("0"));
    // The aspect's target is stored before the students are counted, so it is back at 70, while
    // the ledger above stays untouched.
    EXPECT_THAT(table("SELECT MAX(Kelas1L) FROM Aspek"), ElementsAre("70"));
    EXPECT_TRUE(isOpen("FrmCetakTesMP1"));
}

TEST_F(SubjectReportWindow, AttitudeIsPrintedInLettersAndWords)
{
    const Selection selection = sit(physics, {.type = Attitude}, {4, 0});
    // BUDI has not sat this test, so its class mean is ANI's 3 alone. His 0 in the first is a
    // stored mark without a letter: it prints as UNKNOWN but counts in the class means.
    sit(physics, {.type = Attitude}, {3});

    // The class's (3.5 + 0) / 2 is where "Kurang" begins.
    EXPECT_THAT(
        linesOf(printReport(selection)).mid(5),
        ElementsAre("SEMESTER : SM 1 (Ganjil),  KELAS : 10 /PARAREL : A", "No|No.Peserta|Nama|T01|T02|RERATA",
                    "1|1A01001|ANI|AB|Ck|Baik", "2|1A02002|BUDI|UNKNOWN|-", "Rerata Kelas|Kurang|Cukup Baik|Kurang",
                    "AB = Amat Baik,  Bk = Baik,  Ck = Cukup,  Kr = Kurang,  Rd = Rendah, Br = Buruk",
                    "Keterangan : Rata-rata semua siswa kurang berminat terhadap pelajaran ini.", "Velkira (VKQ)"));
}

TEST_F(SubjectReportWindow, AScoreThatALeaverLeftUnderTheNumberCountsForNobody)
{
    // In a file coded again before scores went along with their numbers, LENI's score stands under BUDI's number.
    const Selection selection = sit(physics, {}, {80});
    // The row has BUDI's number but another NIS. If the number alone decided, BUDI would get 30 in
    // T01 and a mean of (30 + 90) / 2 = 60.
    school.score("T01", {.NIS = "LENI", .Namalengkap = "LENI", .Kelas = "10", .Pararel = "A", .NoPeserta = budi.NoPeserta},
                 {30});
    sit(physics, {}, {70, 90});

    EXPECT_THAT(linesOf(printReport(selection)),
                testing::IsSupersetOf({"1|1A01001|ANI|80.00|70.00|75.00", "2|1A02002|BUDI|-|90.00|90.00"}));
    EXPECT_THAT(table("SELECT Fis FROM LedgerL ORDER BY NIS"), ElementsAre("75", "90"));
}

TEST_F(SubjectReportWindow, ScoresWithoutTheirHeaderPrintAndEndWithAWarning)
{
    select(sit(physics, {}, {80, 60}));
    // The header goes only after the choices are confirmed, so printing has the scores but not the
    // type, kind and date of their test.
    db.execute("DELETE FROM tesehb");
    click("cmdCetak");

    // The first message, the count of tests, is skipped. The warning names both students, because
    // nothing can be posted without the header, though the page is printed all the same.
    EXPECT_THAT(takeTexts().mid(1),
                ElementsAre("Tagihan ke :  1. Tipe Tagihan : . Jenis Tagihan : . Kode Tes : T01. Tanggal Tes : ",
                            "Nilai tidak dapat dicatat ke legger untuk No.Peserta : 1A01001, 1A02002"));
    EXPECT_EQ(lineWith(takeDocument(), "Keterangan"), "Keterangan :"); // There is no target to judge by.
}

TEST_F(SubjectReportWindow, NothingIsPrintedOrPostedWithoutTestsOrAfterAFailure)
{
    sit(physics, {.KD = "KD 2"}, {70});
    select(sit(physics, {}, {80, 60}));
    // The aspect ledger is one of several tables in a posting. When it fails, the KD mean must not
    // stay behind in KFIS either.
    breakWritesTo("LeggerAspekJurLK");
    click("cmdCetak");
    EXPECT_EQ(takeTexts().last(), "disk failure");
    EXPECT_THAT(table("SELECT MAX(Nilai1) FROM KFIS"), ElementsAre("0"));

    // The window is still open after the failure and keeps its choices, so this click has to look
    // the scores up again. KD 2 still has one, which must not be taken for the chosen KD.
    db.execute("DELETE FROM NilaiTes1 WHERE KD = 'KD 1'");
    click("cmdCetak");
    EXPECT_THAT(takeTexts(),
                ElementsAre("Belum ada tagihan bertipe Pemahaman Konsep/Penerapan  yang beraspek penilaian : " +
                            firstAspect + " dengan materi KD 1 di kelas 10 RB : A yang tercatat disini."));
    // Neither click may leave a document: the first failed in posting, the second found no test.
    EXPECT_THAT(takeDocuments(), IsEmpty());
    EXPECT_FALSE(isOpen("FrmCetakTesMP1"));
}

} // namespace
} // namespace sorandi::test
