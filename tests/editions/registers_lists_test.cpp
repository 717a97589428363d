#include "editions/registers/older_lists.h"
#include "planningdocs/test_list_print.h"
#include "support/window_test.h"

namespace sorandi::test {
namespace {

std::vector<std::string> plain(const QStringList& lines)
{
    std::vector<std::string> plain;
    for (const QString& line : lines)
        plain.push_back(line.toStdString());
    return plain;
}

class OlderLists : public WindowTest {
protected:
    OlderLists() { school.nameSchool(); }

    void addScore(const QString& table, const QString& KodeMP, const QString& KodeTes, const QString& NoPeserta)
    {
        db.insert(table, {{"KodeMP", KodeMP}, {"KodeTes", KodeTes}, {"NoPeserta", NoPeserta}});
    }

    /// The x of every upright rule on the page, from left to right.
    static std::vector<double> uprightRules(const Page& page)
    {
        std::vector<double> xs;
        for (const Rule& rule : page.rules)
            if (rule.x1 == rule.x2)
                xs.push_back(rule.x1);
        std::ranges::sort(xs);
        return xs;
    }

    Document printTeacherList(const QString& Kelas)
    {
        open("frmCetakDaftarGuruMP");
        enter("cmbKelas", Kelas);
        press(Qt::Key_Return);
        return takeDocument();
    }
};

TEST_F(OlderLists, FortyTeachersFillAPageAndTheLastPageIsSigned)
{
    const Teacher teacher = school.addTeacher({"7", "ABDUL GHANI BIN ABDUL RAHMAN AL FAT"});
    for (int count = 0; count < 41; ++count)
        school.addDuty({.Kelas = "2", .teacher = teacher});
    const Document list = printTeacherList("2");

    ASSERT_EQ(list.pages.size(), 2);
    const QStringList first = linesOf(list.pages[0]);
    EXPECT_EQ(first.front(), "hal.  1");
    EXPECT_EQ(first.at(4), "R = Banyak Rancangan Tagihan; T = Banyak Tagihan yang sudah dilaksanakan");
    EXPECT_EQ(first.at(6), "1|7|ABDUL GHANI BIN ABDUL RAH|Fisika|MP00001|R = 0|T = 0");
    EXPECT_EQ(first.back(), "Velkira (VKQ)");
    EXPECT_THAT(uprightRules(list.pages[0]), ElementsAre(1.25, 3.75, 9.75, 13.75, 17));

    EXPECT_THAT(linesOf(list.pages[1]),
                ElementsAre("hal.  2", "MA NEGERI CONTOH", "DAFTAR GURU MATA PELAJARAN DAN BANYAK TAGIHANNYA",
                            "Kelas : 2", "R = Banyak Rancangan Tagihan; T = Banyak Tagihan yang sudah dilaksanakan",
                            "No.|NIP.|NAMA GURU|MENGAJAR|KODE MP|JUMLAH TAGIHAN",
                            "41|7|ABDUL GHANI BIN ABDUL RAH|Fisika|MP00041|R = 0|T = 0", "MENGETAHUI,",
                            "Kepala Sekolah,", "DRS. HASAN BASRI", "NIP. 150000001"));
    EXPECT_THAT(uprightRules(list.pages[1]), ElementsAre(1.25, 3.75, 9.75, 14.75, 17));
}

TEST_F(OlderLists, CountEachHeldTestOnceInTheTablesOfTheClassEntry)
{
    struct Case {
        const char* Kelas;
        std::vector<const char*> tables; ///< Where the first of its two tests has scores.
        int held;
    };
    const Case cases[] = {
        {"3", {"NilaiTes3", "NilaiTes3"}, 1},
        {"11/IPA", {"NilaiTes2", "nilaites2A"}, 1}, // The older programme table counts too, and the test once.
        {"12/IPS", {"nilaites3S"}, 1},
        {"8", {"NilaiTes2"}, 1},
        {"10", {"NilaiTes2"}, 0}, // Another class's table.
        {"X", {"NilaiTes1"}, 0},  // No class: no table.
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.Kelas);
        const Duty duty = school.addDuty({.Kelas = row.Kelas});
        const QString first = school.planTest(duty);
        school.planTest(duty);
        for (int number = 0; const char* table : row.tables)
            addScore(table, duty.KodeMP, first, QString::number(++number));

        const std::vector<planningdocs::DutyRow> rows = editions::olderDutyRows(db, row.Kelas);
        ASSERT_EQ(rows.size(), 1);
        EXPECT_EQ(rows[0].planned, 2);
        EXPECT_EQ(rows[0].held, row.held);
    }
}

TEST_F(OlderLists, AClassWithoutDutiesHasHeadsAndSignatureOnly)
{
    const Document list = printTeacherList("6");
    ASSERT_EQ(list.pages.size(), 1);
    EXPECT_THAT(linesOf(list.pages[0]), Contains("No.|NIP.|NAMA GURU|MENGAJAR|KODE MP|JUMLAH TAGIHAN"));
    EXPECT_THAT(linesOf(list.pages[0]), Contains("NIP. 150000001"));
    EXPECT_THAT(uprightRules(list.pages[0]), IsEmpty());
}

TEST_F(OlderLists, ATeachersTestsTwelveToAPage)
{
    const Duty duty = school.addDuty({.Kelas = "1"});
    for (int count = 0; count < 12; ++count)
        school.planTest(duty, {.type = TestType::Practice});
    const QString attitude = school.planTest(duty, {.type = TestType::Attitude});
    db.execute("UPDATE tesehb SET SKBM1 = NULL WHERE KodeTes = 'T02'");
    addScore("NilaiTes1", duty.KodeMP, "T01", "1");
    const planningdocs::Selection chosen{
        .Namsek = "MA NEGERI CONTOH", .Kelas = "1", .KodeMP = duty.KodeMP, .NamaGuru = duty.teacher.NamaGuru,
        .NamaMapel = "Fisika"};
    const Document list = planningdocs::CetakTagihanGuru(chosen, editions::olderTestsOfTeacher(db, chosen),
                                                         {.rowsPerPage = 12,
                                                          .competencyHead = "Topik/Materi KD",
                                                          .wrappedLines = 3,
                                                          .leastLines = 2,
                                                          .namesPractice = false});

    ASSERT_EQ(list.pages.size(), 2);
    const std::vector<std::string> first = plain(linesOf(list.pages[0]));
    EXPECT_THAT(first, Contains(testing::StartsWith("1|T01|Sudah terlaksana|")));
    EXPECT_THAT(first, Contains(testing::StartsWith("2|T02|Belum dilaksanakan|")));
    EXPECT_EQ(first.back(), "Velkira (VKQ)|1");
    const std::vector<std::string> second = plain(linesOf(list.pages[1]));
    EXPECT_THAT(second, Contains(testing::StartsWith("13|" + attitude.toStdString() + "|SKP|Belum dilaksanakan|")));
    EXPECT_THAT(second, Contains(testing::EndsWith("|--|--|--|--|--|--")));
    EXPECT_EQ(second.back(), "Velkira (VKQ)|2");
}

} // namespace
} // namespace sorandi::test
