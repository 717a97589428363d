#include "results/test_report/judgements.h"
#include "results_test.h"

#include <QRegularExpression>

namespace sorandi::test {
namespace {

using namespace results;
using enum TestType;

class TestReportWindow : public ResultsTest {
protected:
    void judge(TestType type, const QString& KodeTes)
    {
        chooseMenu("mnuklstes");
        enterEach({"Fisika", testTypeText(type), KodeTes, "a"});
    }

    QStringList conclusions(const QString& columns)
    {
        return table("SELECT " + columns + " FROM NilaiTes1 ORDER BY KodeTes, NoPeserta");
    }
};

TEST(Judgements, EachScaleHasBoundsOfItsOwn)
{
    const std::pair<QString, const char*> cases[] = {
        {KesimpulanKonsep(74.99, 75), "SKBM kurang tuntas tercapai."},
        {KesimpulanKonsep(100.5, 75), "-"},
        {KesimpulanPraktik(35, 70), "Kurang terampil."},
        {KesimpulanPraktik(34.99, 70), "Tidak Terampil."},
        {KesimpulanPraktik(0, 70), "Gagal."},
        {KesimpulanSikap(4.05), "Berminat/bersikap sangat mendukung"},
        {KesimpulanSikap(3.59), "Berminat/bersikap cukup mendukung"},
        {KesimpulanSikap(0.5), "Tidak berminat/bersikap menentang"},
        {KesimpulanSikap(0), "-"},
        {DiagnosaSiswa(Practice, 70, 70).text, "Cukup terampil"},
        {DiagnosaSiswa(Attitude, 1.6, 0).letter, "Ck"},
        {DiagnosaSiswa(Attitude, 0.5, 0).text, "-"},
        {KeteranganIndikator(Concept, 87, 75), "Ketuntasan minimum sudah tercapai"},
        {KeteranganIndikator(Practice, 87, 75), "Keterampilan Dasar Unjuk Kerja tercapai dengan memuaskan."},
        {KeteranganIndikator(Practice, 0, 75), "Keterampilan Dasar Unjuk Kerja tidak tuntas tercapai."},
        {KeteranganIndikator(Attitude, 0.5, 0), "-"},
        {SaranKelas(Concept, 95, 80).sKesimpulan, "Ketuntasan belajar tercapai."},
        {SaranKelas(Practice, 75, 60).sSaran, "Perlu Akselerasi pada sebagian besar materi."},
        {SaranKelas(Attitude, 4, 0).sKesimpulan, "Siswa sangat berminat."},
        {SaranKelas(Attitude, 3.69, 0).sKesimpulan, "Siswa menunjukkan minat yang cukup signifikan."},
        {SaranKelas(Attitude, 0.5, 0).sSaran, "-"},
    };
    for (const auto& [judged, expected] : cases)
        EXPECT_EQ(judged, expected);
}

TEST_F(TestReportWindow, JudgesAGroupAndPrintsItByIndicator)
{
    const QString test = school.planTest(physics, {.standards = {60, 80}, .itemsPerIndicator = 2});
    school.score(test, budi, {100, 79.5});
    school.score(test, ani, {60, 80}, {{"Jumrem", 1}});
    school.score(test, school.addStudent({.Pararel = "B"}), {10, 10});

    judge(Concept, test);
    EXPECT_EQ(text("DataGrid1"), "Hasil Pemahaman/Penerapan (Tes Kompetensi Dasar)");
    EXPECT_THAT(rows("DataGrid1"), ElementsAre("1A01001|ANI|70.|60.|80.", "1A02002|BUDI|89.75|100.|79.5"));
    EXPECT_THAT(conclusions("Kesimpulan2, Kesimpulan3, Kesimpulan"),
                ElementsAre("Standar Ketuntasan Minimal tercapai|-|Standar Ketuntasan Minimal tercapai",
                            "SKBM kurang tuntas tercapai.|-|Kompetensi tercapai (Cum laude)", "-|-|-"));
    press(Qt::Key_Return);

    // The second indicator's mean is below its own 80, but is judged against the test's 70.
    EXPECT_THAT(
        linesOf(takeDocument()),
        ElementsAre(
            "MA NEGERI CONTOH", "HASIL PENCAPAIAN PEMAHAMAN/PENERAPAN pada Mata Ajaran : FISIKA",
            "KODE TAGIHAN : T01;   JENIS TAGIHAN : Ulangan Harian  - (TIPE : Tes/Tagihan Pemahaman Konsep/Penerapan)",
            "ASPEK : Pemahaman dan Penerapan Konsep;  SEMESTER : SM 1,  KELAS : 10 /PARAREL : A;  TANGGAL TES : "
            "04-Sep-2006",
            "KOMPETENSI DASAR :|KD 1", "SKBM Indikator 1 : (  60%) :|Indikator 1",
            "SKBM Indikator 2 : (  80%) :|Indikator 2", "Sebaran Soal Indikator 1  ;  1;  2",
            "Sebaran Soal Indikator 2  ;  3;  4", "No|No.Peserta|Nama|IK.1 %|IK.2 %|RATA %|DIAGNOSIS (KETERANGAN)",
            "1|1A01001|ANI|60. (T)|80. (T)|70.|(Hasil Rem. 1). TERCAPAI (Tuntas)",
            "2|1A02002|BUDI|100. (T)|79.5 (--)|89.75|Perlu remedi.",
            "Rerata Nilai Pencapaian Kompetensi Indikator :  1 : 80. % : Ketuntasan minimum sudah tercapai",
            "Rerata Nilai Pencapaian Kompetensi Indikator :  2 : 79.75 % : Ketuntasan minimum sudah tercapai",
            "Rerata Nilai Pencapaian Kompetensi Dasar : 79.88 % : Ketuntasan belajar tercapai.",
            "SARAN : Perlu akselerasi dalam bahan ajar dan taxonomi alat ukur untuk mempertinggi nilai ketuntasan.",
            "Velkira (VKQ)"));
    EXPECT_FALSE(isOpen("frmCetakTes"));
}

TEST_F(TestReportWindow, AScoreThatALeaverLeftUnderTheNumberIsNotPrintedAsTheHoldersOwn)
{
    // In a file coded again before scores went along with their numbers, LENI's score stands under ANI's number.
    const QString test = school.planTest(physics);
    school.score(test, {.NIS = "LENI", .Namalengkap = "LENI", .Kelas = "10", .Pararel = "A", .NoPeserta = ani.NoPeserta},
                 {90});
    school.score(test, budi, {60});
    judge(Concept, test);
    press(Qt::Key_Return);

    QStringList students;
    for (const QString& line : linesOf(takeDocument()).filter("|1A0"))
        students << line.section('|', 0, 3);
    EXPECT_THAT(students, ElementsAre("1|1A02002|BUDI|60. (--)"));
}

TEST_F(TestReportWindow, AttitudeIsPrintedInLettersUnderTheChosenReligion)
{
    const QString test = school.planTest(school.addDuty({.subject = "Pendidikan Agama"}), {.type = Attitude});
    school.score(test, ani, {3.6});
    school.score(test, budi, {0}, {{"NilaiKomp", {}}, {"Jumrem", {}}});

    open("frmCetakTes");
    enterEach({"Pendidikan Agama", "Islam", "Sikap/Minat", test, "A"});
    EXPECT_THAT(conclusions("Kesimpulan"), ElementsAre("Berminat/bersikap sangat mendukung", "-"));
    click("cmdCetak");

    const QStringList lines = linesOf(takeDocument());
    EXPECT_EQ(lines[1], "HASIL PENGUKURAN SIKAP SISWA terhadap Mata Ajaran : PENDIDIKAN AGAMA (Islam)");
    EXPECT_THAT(lines.mid(7, 5),
                ElementsAre("No|No.Peserta|Nama|SK.1|RATA|DIAGNOSIS (KETERANGAN)",
                            "1|1A01001|ANI|Bk|AB|Minatnya sangat baik", "2|1A02002|BUDI|-",
                            "Rerata Minat Siswa terhadap Materi yang dibahas :  1 = Tidak ada tanggapan yang berarti. "
                            "Sebagian besar siswa kurang berminat.",
                            "Rerata Minat Siswa thd. seluruh materi yang dibahas : Siswa tidak berminat/tidak menyukai "
                            "kegiatan ini."));
}

TEST_F(TestReportWindow, AnActivitysTestsAreFiledUnderItsOwnName)
{
    school.nameSubject(22, "Kepanduan");
    sit(school.addDuty({.subject = "Kepanduan"}), {}, {80});

    open("frmCetakTes");
    enterEach({"Kepanduan", "PMR"});
    EXPECT_EQ(focused(), "cmbEksKul");
    enterEach({"PRAMUKA", "Praktik"});
    EXPECT_THAT(takeTexts(), ElementsAre("Data Tagihan Mata Pelajaran : Kepanduan--> TIDAK DITEMUKAN!"));
    enterEach({testTypeText(Concept), "T01", "A"});
    click("cmdCetak");
    EXPECT_EQ(linesOf(takeDocument())[1],
              "HASIL PENCAPAIAN PEMAHAMAN/PENERAPAN pada Mata Ajaran : KEPANDUAN (PRAMUKA)");
}

TEST_F(TestReportWindow, TheCodeInTheBoxAloneDecidesTheScale)
{
    sit(physics, {.type = Attitude}, {4});
    sit(physics, {}, {100});
    sit(physics, {.form = TestForm::GradedPractice}, {100});
    judge(Attitude, "T01");

    for (const char* code : {"T02", "T03"}) {
        fill("cmbKodeTes", code);
        enter("txtPararel", "A");
    }
    EXPECT_THAT(conclusions("Kesimpulan"),
                ElementsAre("Berminat/bersikap sangat mendukung", "Mutlak Kompeten (Suma Cum laude)", "-"));

    enter("cmbKodeTes", "T99");
    EXPECT_EQ(text("txtKelas"), "");
    click("cmdCetak");
    EXPECT_TRUE(isOpen("frmCetakTes"));

    enter("cmbKodeTes", "T02");
    enter("B");
    EXPECT_THAT(takeTexts(), ElementsAre("Tidak data nilai mata pelajaran Fisika untuk Kelas dengan Rombongan "
                                         "Belajar/Pararel dimaksud !"));
    press(Qt::Key_Return);
    EXPECT_THAT(takeDocuments(), IsEmpty());
    EXPECT_FALSE(isOpen("frmCetakTes"));
}

TEST_F(TestReportWindow, ALongListOfItemsGoesOnInFurtherLines)
{
    sit(physics, {.itemsPerIndicator = 100}, {80});
    judge(Concept, "T01");
    click("cmdCetak");

    const Document report = takeDocument();
    QString listed;
    for (const Text& text : report.pages[0].texts)
        if (text.text.contains(QRegularExpression(";  \\d")) && text.squeeze == 1)
            listed += text.text;
    QString expected = "Sebaran Soal Indikator 1  ";
    for (int item = 1; item <= 100; ++item)
        expected += ";  " + QString::number(item);
    EXPECT_EQ(listed, expected);
}

TEST_F(TestReportWindow, RowsAndSummaryMoveToASecondPage)
{
    const QString longText = QString("Menganalisis besaran fisika pada gerak lurus ").repeated(5);
    Assignments indicators;
    for (const char* column : {"Ind1", "Ind2", "Ind3", "Ind4", "Ind5"})
        indicators.push_back({column, longText});
    const QString test = school.planTest(
        physics, {.type = Practice, .KD = longText, .standards = {70, 70, 70, 70, 70}, .more = indicators});
    int students = 0;
    const auto printedWith = [&](int count) {
        for (; students < count; ++students)
            school.score(test, school.addStudent({.Namalengkap = "MUHAMMAD ABDURRAHMAN WAHID"}),
                         {100, 78.25, 78.25, 78.25, 78.25}, {{"Jumrem", 2}});
        judge(Practice, test);
        click("cmdCetak");
        return takeDocument();
    };

    // Three lines of 12 points, 27 of 9, four gaps of 0.4 and the heads end at 13.4; 34 rows of 0.42 fit above 28.
    const Document onlyRowsFit = printedWith(34);
    ASSERT_EQ(onlyRowsFit.pages.size(), 2);
    EXPECT_EQ(linesOf(onlyRowsFit.pages[0]).last(), "Velkira (VKQ)");
    EXPECT_EQ(linesOf(onlyRowsFit.pages[1]).size(), 5 + 2 + 1);
    EXPECT_EQ(onlyRowsFit.pages[1].texts.front().y, 1);

    const Document full = printedWith(45);
    ASSERT_EQ(full.pages.size(), 2);
    const QStringList second = linesOf(full.pages[1]);
    EXPECT_EQ(second[0], "No|No.Peserta|Nama|UK.1 %|UK.2 %|UK.3 %|UK.4 %|UK.5 %|RATA %|DIAGNOSIS (KETERANGAN)");
    EXPECT_TRUE(second[1].startsWith("35|1A37037|MUHAMMAD ABDURRAHMAN WAHI|100. (T)|"));
    EXPECT_EQ(second.size(), 1 + 11 + 5 + 2 + 1);
}

} // namespace
} // namespace sorandi::test
