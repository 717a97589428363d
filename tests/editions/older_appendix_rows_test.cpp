/*
 * Checks the routines that read and print the rows of the older appendix. Two of the tests fill a
 * new database, read the rows back for one student and hand them to the printing routines; the
 * third passes its arguments straight in. Each printing routine takes the canvas and an
 * AppendixTable whose bottom moves down as rows are added, so the calls must follow the order of
 * the rows on paper. The finished document is then compared by its text lines, by text positions
 * and by its rules.
 */
#include "domain/older_tables.h"
#include "editions/reportcard/older_appendix_rows.h"
#include "printing/canvas.h"
#include "printing/output.h"
#include "support/documents.h"
#include "support/new_database.h"
#include "support/school_builder.h"

#include <gmock/gmock.h>

namespace sorandi::test {
namespace {

using namespace editions::frmRaporBaru;
using testing::ElementsAre;
using testing::IsEmpty;

class OlderAppendixRows : public NewDatabaseTest {
protected:
    // The members are built before this body runs, so school is ready here although it is declared
    // at the end of the class.
    OlderAppendixRows() { school.nameSchool(); }

    CommentStudent commentStudent(const Student& student, Semester semester = Semester::First)
    {
        // The result of findClass is dereferenced unchecked, so the student's Kelas must be a
        // class that it knows.
        return {student.NIS, student.NoPeserta, *findClass(student.Kelas), student.Pararel, semester};
    }

    /// The older catalogue's activities, on the numbers that our catalogue gives to its last subjects.
    void nameOlderActivities()
    {
        // The first pair is spelled out because the type of the list is deduced from it; the bare
        // braces after it only convert to that type. An update changes nothing where no row has
        // the number, so the catalogue must already hold 20 to 22.
        for (const auto& [NoMP, name] : {std::pair{20, "PRAMUKA"}, {21, "PMR"}, {22, "KIR"}})
            db.update("MataAjaran", {{"NamaMapel", name}}, "NoMP = ?", {NoMP});
    }

    void score(const Student& student, const QString& activity)
    {
        // The row carries no mark: that it exists for the student and the activity is what counts
        // as a score in these tests.
        db.insert("NilaiTes1", {{"NIS", student.NIS}, {"NamaMP", activity}, {"Kelas", student.Kelas}});
    }

    // Each domain gets a row even when its list is empty; that row then holds the key columns
    // alone. The rows are inserted, not updated, so one call for each student is enough.
    void postComments(const Student& student, const Assignments& concepts, const Assignments& practice,
                      const Assignments& attitude)
    {
        const std::pair<TestType, Assignments> domains[] = {
            {TestType::Concept, concepts}, {TestType::Practice, practice}, {TestType::Attitude, attitude}};
        for (const auto& [type, comments] : domains) {
            Assignments row = {{"NIS", student.NIS},     {"NoPeserta", student.NoPeserta}, {"Kelas", student.Kelas},
                               {"Pararel", student.Pararel}, {"Semester", "SM 1"}};
            row.insert(row.end(), comments.begin(), comments.end());
            // Class number 1 and the first semester are fixed here, whatever the student's Kelas,
            // and match the "SM 1" written in the row.
            db.insert(perClassCommentTable(type, 1, Semester::First), row);
        }
    }

    /// A table of the appendix under its head line, with its top rule and the rule under the head.
    static AppendixTable tableHead(Canvas& page, const QString& title)
    {
        page.setFont({.size = 11, .bold = true});
        page.line(1.75, title);
        AppendixTable table{.top = page.y()};
        page.horizontalRule(table.left, table.right, table.top);
        page.setY(table.top + 0.2);
        page.line({{2, "No."}, {2.75, "Jenis Kegiatan"}, {8.25, "Keterangan"}});
        // The bottom is taken after the head line has been printed, 0.2 below the page's position.
        // Rows start from this value, so the rule and the field must stay equal.
        table.bottom = page.y() + 0.2;
        page.horizontalRule(table.left, table.right, table.bottom);
        return table;
    }

    static Document finished(Canvas& page)
    {
        Document document = page.finish();
        // When the variable is unset or empty no file is written, and the checks run on the same
        // document either way.
        if (const QString folder = qEnvironmentVariable("SORANDI_TEST_OUTPUT"); !folder.isEmpty())
            writePdf(document, folder);
        return document;
    }

    // Lists the x of every vertical rule in drawing order, duplicates included, so an edge drawn
    // twice would show up in the comparison.
    static std::vector<double> uprights(const Page& page)
    {
        std::vector<double> xs;
        for (const Rule& rule : page.rules)
            if (rule.x1 == rule.x2)
                xs.push_back(rule.x1);
        return xs;
    }

    SchoolBuilder school{db};
};

TEST_F(OlderAppendixRows, TheOlderActivitiesAreGroupsTwentyToTwentyTwoWithAScoreAndEachCommentPrintsOnce)
{
    nameOlderActivities();
    const Student ani = school.addStudent();
    const Student budi = school.addStudent();
    score(ani, "PRAMUKA");
    score(ani, "KIR"); // No score in PMR: no row for it.
    score(budi, "KIR");
    // Satu holds the comments of group 20 and Tiga those of group 22. A "-" stands for no comment,
    // and the columns not named here are expected back as "-" too.
    postComments(ani, {{"Satu", "Aktif berlatih."}, {"Tiga", "-"}}, {{"Satu", "-"}}, {{"Satu", "Disiplin."}});
    postComments(budi, {{"Tiga", "Teliti."}}, {{"Tiga", "Rapi."}}, {});

    const std::vector<OlderActivityComments> activities = readEkstraLama(db, commentStudent(ani));
    // An assertion that ends the test, because the lines below index both elements.
    ASSERT_EQ(activities.size(), 2U);
    EXPECT_EQ(activities[0].name, "PRAMUKA");
    // The order is concept, practice, attitude, and the "-" keeps its place in the list; it is
    // dropped only when the row is printed.
    EXPECT_THAT(activities[0].comments, ElementsAre("Aktif berlatih.", "-", "Disiplin."));
    EXPECT_THAT(activities[1].comments, ElementsAre("-", "-", "-"));

    Canvas page("Lampiran " + ani.NIS);
    AppendixTable table = tableHead(page, "KEGIATAN EKSTRA KURIKULER");
    // Kept before the call, which moves table.bottom down past the printed rows.
    const double head = table.bottom;
    CetakEkstraLama(page, table, activities);
    const Document printed = finished(page);
    EXPECT_THAT(linesFrom(printed, "No.", 4),
                ElementsAre("No.|Jenis Kegiatan|Keterangan", "1.|PRAMUKA|Aktif berlatih.", "Disiplin.", "1.|KIR"));
    const double line = lineHeight({.size = 9});
    const Page& sheet = printed.pages.front();
    // The row starts 0.1 below the rule under the head, although tableHead left the page's
    // position above that rule.
    EXPECT_NEAR(findText(sheet, "PRAMUKA").y, head + 0.1, 1e-9);
    // A row without comments still takes its line: its rule does not strike through the name.
    EXPECT_NEAR(findText(sheet, "KIR").y, head + 0.1 + 2 * line + 0.1 + 0.1, 1e-9);
    // One text line and a gap of 0.1 follow the top of the last row, and there the table ends.
    EXPECT_NEAR(table.bottom, findText(sheet, "KIR").y + line + 0.1, 1e-9);
    // The left edge, the divider before the comments at 8 and the right edge, each drawn once. No
    // upright separates the number from the name.
    EXPECT_THAT(uprights(sheet), ElementsAre(1.75, 8, 19.75));
    EXPECT_EQ(sheet.rules.back().y2, table.bottom);

    // Only the group of 22 has a score: one row, numbered 1, with the group's own column.
    EXPECT_THAT(linesOf([&] {
                    Canvas other("Lampiran " + budi.NIS);
                    AppendixTable budiTable{};
                    CetakEkstraLama(other, budiTable, readEkstraLama(db, commentStudent(budi)));
                    return other.finish();
                }()),
                ElementsAre("1.|KIR|Teliti.", "Rapi."));
}

TEST_F(OlderAppendixRows, AGroupsCompetencesAreItsMasteredAndUnmasteredKdTextsWrappedBesideTheirLabels)
{
    const Student ani = school.addStudent();
    const Student budi = school.addStudent();
    // The ST columns hold mastered texts and the TT columns unmastered ones. The "-" in ST2 must
    // vanish from the joined text without leaving an empty place between commas.
    Assignments texts = {{"ST1", "Tali-temali"}, {"ST2", "-"}, {"ST3", "Semaphore"}};
    for (int kd = 4; kd <= 16; ++kd)
        texts.push_back({"TT" + QString::number(kd), "Menaksir tinggi pohon"});
    school.set("KEKS1", ani, texts);
    school.set("KEKS2", budi, {{"TA", "0"}}); // A row of another year is not his.

    const std::optional<ExtraCompetences> competences = readKDEkstra(db, commentStudent(ani), 22);
    ASSERT_TRUE(competences);
    EXPECT_EQ(competences->achieved, "Tali-temali, Semaphore, ");
    // The columns 4 to 16 give 13 texts. Each is followed by a comma and a space, the last one
    // too.
    EXPECT_EQ(competences->notYet, QString("Menaksir tinggi pohon, ").repeated(13));
    EXPECT_FALSE(readKDEkstra(db, commentStudent(ani), 24)); // Only the first two groups have these rows.
    EXPECT_FALSE(readKDEkstra(db, commentStudent(budi), 23));

    Canvas page("Lampiran " + ani.NIS);
    AppendixTable table{.top = 5, .bottom = 5};
    // The page position and table.bottom must agree at the start, since the block prints its text
    // at the first and the table is closed by the second.
    page.setY(5);
    page.setFont({.size = 9});
    // The wrapping breaks between words: two whole texts and "Menaksir tinggi" make 61 characters,
    // and " pohon," would bring the line to 68, over the limit of 65.
    CetakKDEkstra(page, table, {1, "PRAMUKA", "Kepramukaan", 77.5, 70, competences});
    const double afterFirst = table.bottom;
    // 200.0 / 3 has no end in decimals and shows that the target prints with at most two of them,
    // as 66.67.
    CetakKDEkstra(page, table, {2, "PMR", "Kesehatan", 70, 200.0 / 3, std::nullopt});
    const Document printed = finished(page);
    // Thirteen texts of three words in four lines of at most 65 characters: the last seven words are left out.
    EXPECT_THAT(linesOf(printed),
                ElementsAre("1|PRAMUKA|78|(SKBM = 70)", // 77.5 to even
                            "(Kelompok Eks-Kul : Kepramukaan)|Sudah Tuntas :|Tali-temali, Semaphore,",
                            "Belum Tuntas :|Menaksir tinggi pohon, Menaksir tinggi pohon, Menaksir tinggi",
                            "pohon, Menaksir tinggi pohon, Menaksir tinggi pohon, Menaksir",
                            "tinggi pohon, Menaksir tinggi pohon, Menaksir tinggi pohon,",
                            "Menaksir tinggi pohon, Menaksir tinggi pohon, Menaksir tinggi",
                            // Without his row the group prints its first line and its rule alone.
                            "2|PMR|70|(SKBM = 66.67)"));
    const Page& sheet = printed.pages.front();
    EXPECT_EQ(findText(sheet, "Tali-temali, Semaphore, ").x, 10);
    // The second block begins exactly on the bottom of the first, without the gap of 0.1 that the
    // other kinds of row leave.
    EXPECT_NEAR(findText(sheet, "PMR").y, afterFirst, 1e-9);
    EXPECT_NEAR(table.bottom, afterFirst + lineHeight({.size = 9}) + 0.2, 1e-9);
    EXPECT_THAT(printed.overprintedTexts(), IsEmpty());
}

TEST_F(OlderAppendixRows, AGroupRowSubjectRowsAndTheSignaturesPrintTheirArgumentsOnOnePage)
{
    Canvas page("Lampiran lama");
    AppendixTable table = tableHead(page, "KEGIATAN EKSTRA KURIKULER");
    // tableHead leaves the page 0.2 above the rule under the head, so the first row needs this
    // move to start below it.
    page.setY(table.bottom);
    // The sentence comes from the routine itself, so this test checks where it is printed and not
    // how it is worded. Its 85 and 80 are independent of the marks in the row below.
    const QString sentence = *KomentarKegiatan(85, 80, "PMR");
    CetakBarisEkstra(page, table, {1, "PMR", 200.0 / 3, 72.5, 73.5, sentence});
    const double groupRule = table.bottom;
    // Each comment is tied to one of the three lines of the row: first part of the name, second
    // part, mark. The "-" therefore leaves its line bare and the third comment stays beside the
    // mark, whereas CetakEkstraLama closes the gap.
    CetakBarisNilaiKomentar(page, table,
                            {3, "Bahasa dan Sastra", "Indonesia", 72.5, 75, {"Aktif berdiskusi.", "-", "Perlu latihan."}});
    CetakBarisNilaiKomentar(page, table, {4, "Bahasa", "Inggeris", 90, 66.5, {"-", "-", "-"}});
    CetakBarisNilaiKomentar(page, table, {5, "Matematika", "", 60, 70, {"-", "-", "-"}}); // Its rules close the table.
    // The edges are drawn after the last row, when table.bottom has its final value; drawn
    // earlier, they would stop short of the later rows.
    GarisTepiTabel(page, table);
    // Both dates are given, and the second semester must select 16 June 2007; the December date
    // may not appear.
    TandaTanganLama(page, {.semester = Semester::Second,
                           .firstSemesterDate = {2006, 12, 20},
                           .secondSemesterDate = {2007, 6, 16},
                           .Kota = "MERBALIN",
                           .guardian = "H. AHMAD",
                           .homeroom = "DRA. NURHAYATI",
                           .NipWali = "7701",
                           .NamaKasek = "DRS. HASAN BASRI",
                           .NipKasek = "150000001"});
    const Document printed = finished(page);

    // Nine lines reach just to the first line of row 5, so the rest of that row is not compared.
    EXPECT_THAT(linesFrom(printed, "PMR", 9),
                ElementsAre("1|PMR|Pemahaman Konsep : 72; Praktik/Unjuk Kerja : 74", // 72.5 and 73.5 to even
                            "(SKBM = 66.67)|" + sentence,
                            "3.|Bahasa dan Sastra|Aktif berdiskusi.",
                            "Indonesia", // Its comment is "-".
                            "Nilai = 72 (SKBM = 75)|Perlu latihan.",
                            "4.|Bahasa", "Inggeris", "Nilai = 90 (SKBM = 66.5)", "5.|Matematika"));
    EXPECT_THAT(linesFrom(printed, "MERBALIN", 7),
                ElementsAre("MERBALIN, 16-Juni-2007", "Mengetahui,", "Orangtua/Wali Siswa,|Kepala Sekolah,|Wali Kelas,",
                            "H. AHMAD|DRA. NURHAYATI", "DRS. HASAN BASRI|NIP. 7701", "NIP. 150000001",
                            "Velkira (VKQ)"));
    const Page& sheet = printed.pages.front();
    const double line = lineHeight({.size = 10});
    EXPECT_NEAR(findText(sheet, "3.").y, groupRule + 0.1, 1e-9);
    // Three lines of text, with 0.1 above the rule and 0.1 below it. The height is the same for
    // each row, whether or not it has comments.
    EXPECT_NEAR(findText(sheet, "4.").y, findText(sheet, "3.").y + 3 * line + 0.2, 1e-9);
    EXPECT_EQ(findText(sheet, "MERBALIN, 16-Juni-2007").x, 14);
    EXPECT_EQ(findText(sheet, "MERBALIN, 16-Juni-2007").font, (Font{.size = 10, .bold = true}));
    // This line has a fixed place on the sheet, so a longer table above does not push it down.
    EXPECT_EQ(findText(sheet, "Velkira (VKQ)").y, 28);
    EXPECT_THAT(printed.overprintedTexts(), IsEmpty());
    EXPECT_THAT(printed.textsOffSheet(), IsEmpty());
}

} // namespace
} // namespace sorandi::test
