/*
 * Checks the lists of alumni and of parents drawn up by a chosen classification, on screen and in
 * print. A test first writes rows to the database, then chooses the classification and its value
 * as a user would, and compares the captured messages, grid rows or printed lines with literal
 * text. In those rows and lines the cells are joined by '|'. The parent tests share a fixture
 * whose load() must come before printList(), because printing works on the list already loaded.
 */
#include "support/window_test.h"

namespace sorandi::test {
namespace {

// Expected by the alumni and the parent tests alike when Return is pressed with no list loaded.
const Message emptyList{"Data yang Anda pilih tidak tercatat!. Periksa kembali database Anda.", programTitle,
                        Icon::Information};

using AlumniLists = WindowTest;

// Nine alike alumni are one more than a page takes, so in each case the first page ends at 8|708
// and the second holds 9|709 and the sign-off.
TEST_F(AlumniLists, EachClassificationHasItsFilterAndColumns)
{
    school.nameSchool();
    // None of the classified columns is filled here, so no filter may find this row. Were it
    // listed, the exact match of the second page would fail.
    db.insert("datausaipendsiswa", {{"NIS", "1"}, {"Namalengkap", "OF NO CATEGORY"}});
    for (int NIS = 701; NIS <= 709; ++NIS)
        db.insert("datausaipendsiswa", {{"NIS", NIS},
                                        {"Namalengkap", "ANI"},
                                        {"Telpon", "0812"},
                                        {"Angkatan", "2005"},
                                        {"TglKeluar", QDate(2005, 6, 15)},
                                        {"Bekerja", "Berwiraswasta"},
                                        {"NamaKantor", "PT MAJU"},
                                        {"BidUsaha", "JASA"},
                                        {"Jabatan", "Staf"},
                                        {"Melanjutkan", "Politeknik"},
                                        {"NamaSekolah", "POLBAN"},
                                        {"Kajian", "MESIN"},
                                        {"PendAkhir", "D 3"}});
    // Just 709 gets an address. The entries on the first page therefore show a bare "()" in the
    // place of town and postcode, while 709 shows "TASIK (461)".
    db.insert("datarumahalumni", {{"NIS", "709"},
                                  {"Alamat", "JL. MAWAR"},
                                  {"Kelurahan", "SARI"},
                                  {"Kecamatan", "CIPEDES"},
                                  {"Kota", "TASIK"},
                                  {"KodePos", "461"}});
    // firstLabel belongs to page 1 and laterLabel to page 2; they differ in two of the five cases.
    // heads is the second line of column heads. Of an entry, upper ends the first line, while year
    // and lower enclose the second. For "Tahun Angkatan" the year cell holds the leaving date,
    // 15-Jun-2005, and the year itself stands in the label.
    const struct {
        QString by, value, firstLabel, laterLabel, heads, year, upper, lower;
    } cases[] = {
        {"Pekerjaan", "Berwiraswasta", "Jenis Pekerjaan", "Jenis Pekerjaan", "Angkatan|Bidang Usaha", "2005", "PT MAJU",
         "JASA"},
        {"Tingkat Pendidikan", "D 3", "Tingkat Pendidikan", "Tingkat Pendidikan", "Angkatan|Kajian", "2005", "POLBAN",
         "MESIN (D 3)"},
        {"Jabatan", "Staf", "Status Jabatan", "Status Jabatan", "Angkatan|Jabatan", "2005", "PT MAJU", "Staf"},
        {"Jenis Sekolah Lanjutan", "Politeknik", "Jenis Sekolah Lanjutan", "Sekolah Lanjutan", "Angkatan|Kajian",
         "2005", "POLBAN", "MESIN"},
        {"Tahun Angkatan", "2005", "Angkatan Tahun", "Periode Angkatan Tahun",
         "Tgl.Keluar|Tingkat Jabatan dan Nama Kantor", "15-Jun-2005", "D 3 (POLBAN)", "Staf (PT MAJU)"},
    };
    for (const auto& one : cases) {
        chooseMenu("mnuKatagoriAlumni");
        enterEach({"Berdasarkan " + one.by, one.value});
        // Return prints and also closes the window, which is why each pass starts again from the
        // menu.
        press(Qt::Key_Return);
        EXPECT_FALSE(isOpen("frmKatagoriAlumni"));

        const Document list = takeDocument();
        ASSERT_EQ(list.pages.size(), 2);
        // "()" is wrapped in QString because the elements of the matcher's initializer list must
        // all have one type.
        EXPECT_THAT(linesOf(list.pages[0]), testing::IsSupersetOf({one.firstLabel + " : " + one.value,
                                                                   "8|708|ANI|0812|" + one.upper, QString("()")}));
        // The whole second page must match, in this order. Of the first line of column heads the
        // left 9 characters are compared, the length of "No.|No.ID"; the rest of that line is left
        // open.
        EXPECT_THAT(linesOf(list.pages[1]),
                    ElementsAre("hal.  2", "MA NEGERI CONTOH", "Daftar Alumni Berdasarkan " + one.by,
                                one.laterLabel + " : " + one.value,
                                testing::ResultOf([](const QString& line) { return line.left(9); }, "No.|No.ID"),
                                one.heads, "9|709|ANI|JL. MAWAR|0812|" + one.upper,
                                one.year + "|SARI/CIPEDES|" + one.lower, "TASIK (461)", "Kepala Sekolah,",
                                "DRS. HASAN BASRI", "NIP. 150000001", "Velkira (VKQ)"));
    }
}

TEST_F(AlumniLists, TheHeadingIsThatOfTheLoadedList)
{
    // No Angkatan is given, so the year box has nothing to offer and the typed 2005 ends in the
    // empty-list message.
    db.insert("datausaipendsiswa", {{"NIS", "701"}, {"Namalengkap", "ANI"}, {"Jabatan", "Top Manager"}});
    open("frmKatagoriAlumni");
    enter("Berdasarkan Tahun Angkatan");
    EXPECT_THAT(items("cmbAngkatan"), IsEmpty());
    enter("2005");
    press(Qt::Key_Return);
    EXPECT_THAT(takeMessages(), ElementsAre(emptyList));

    enter("cmbKlasifikasi", "Berdasarkan Jabatan");
    EXPECT_FALSE(isVisible("cmbAngkatan") || isVisible("lblAngkatan"));
    enter("Top Manager");
    EXPECT_EQ(text("DataGrid1"), "Data Alumni berdasarkan Berdasarkan Jabatan");
    // Both boxes change after the list has loaded. That the print still says "Status Jabatan : Top
    // Manager" shows that title and label are kept from the loading and not read from the boxes.
    fill("cmbJabatan", "Low Manager");
    enter("cmbKlasifikasi", "Berdasarkan Pekerjaan");
    click("cmdCetak");
    EXPECT_THAT(linesOf(takeDocument()).mid(2, 2),
                ElementsAre("Daftar Alumni Berdasarkan Jabatan", "Status Jabatan : Top Manager"));
}

// SetUp adds one teacher because printList() needs a row to accept as counsellor. The two window
// helpers work in turn: load() fills DataGrid1, and printList() prints the list that was loaded.
class ParentLists : public WindowTest {
protected:
    void SetUp() override
    {
        school.nameSchool();
        school.addTeacher({.NIP = "11", .NamaGuru = "SITI"});
    }

    // A count of 0 or less gives an empty vector. Repeated calls add further students to the same
    // school, so families can be given students of their own.
    std::vector<Student> addStudents(int count)
    {
        std::vector<Student> students;
        while (count-- > 0)
            students.push_back(school.addStudent());
        return students;
    }

    /// Loads a list and returns the names in it.
    QStringList load(const QString& by, const QStringList& values)
    {
        open("frmBukuIndukOrtu");
        enter("cmbKlasifikasi", "Berdasarkan " + by);
        enterEach(values);
        // Field 1 of a row is its second cell, the name. The order of the grid is kept, so callers
        // compare order as well as content.
        QStringList names;
        for (const QString& row : rows("DataGrid1"))
            names << row.section('|', 1, 1);
        return names;
    }

    /// Accepts the first teacher as the counsellor and prints.
    Document printList()
    {
        // The first Return takes the teacher and the second prints. After pickRow() has chosen a
        // teacher, a single Return is enough.
        press(Qt::Key_Return);
        press(Qt::Key_Return);
        return takeDocument();
    }
};

// One set of parents serves all ten cases. Names are compared exactly and in grid order, so a
// parent found by the wrong classification shows up as an extra name.
TEST_F(ParentLists, EachClassificationFindsItsParents)
{
    const Assignments employee = {{"Penghasilan", "Menengah"},
                                  {"Pendidikan", "SLTA"},
                                  {"Pekerjaan", "Pegawai Negeri"},
                                  {"Jabatan", "Top Manager"}};
    school.addParents({.father = "EMPLOYEE", .children = addStudents(2), .moreOfFather = employee});
    // Shares the employee's four values but has no children, and no case expects it: matching the
    // value alone does not put a parent on the list.
    school.addParents({.father = "CHILDLESS", .moreOfFather = employee});
    // Group and profession share one column, parted by a comma. The case below enters them
    // separately, the second in lower case with a trailing blank, and must still find this row.
    school.addParents({.father = "DOCTOR",
                       .children = addStudents(1),
                       .moreOfFather = {{"Pekerjaan", "Profesional,DOKTER SPESIALIS ANAK"}}});

    // The mother's code is out of step with her husband's, and the clean-up has set his count to 0.
    const Student withMother = school.addStudent();
    school.addParents({.father = "HUSBAND",
                       .children = {withMother},
                       .moreOfFather = {{"TND", "IA"}, {"Ampu", 0}},
                       .moreOfMother = {{"KTP", "IB00000077"}}});
    // Points the student's mother and guardian at the changed key. "Ibu Kandung" must then lead to
    // HUSBAND, although the codes of the couple do not match.
    school.set("dataprisiswa", withMother, {{"Ibu", "IB00000077"}, {"Wali", "IB00000077"}});
    // The uncle is linked to his student as guardian alone, yet counts as having one child in his
    // charge, next to DOCTOR.
    const ParentKeys uncle = school.addParents({.father = "UNCLE", .moreOfFather = {{"TND", "WL"}, {"Ampu", 1}}});
    school.addStudent({.more = {{"Wali", uncle.father}}});

    // subtitle shows the entered value trimmed: "Menengah " becomes "Besar Penghasilan :
    // Menengah". A second value follows in brackets, with its case as typed.
    const struct {
        QString by;
        QStringList values, names;
        QString subtitle;
    } cases[] = {
        {"Penghasilan", {"Menengah "}, {"EMPLOYEE"}, "Besar Penghasilan : Menengah"},
        {"Pendidikan", {"SLTA"}, {"EMPLOYEE"}, "Tingkat Pendidikan : SLTA"},
        {"Pekerjaan", {"Pegawai Negeri"}, {"EMPLOYEE"}, "Jenis Pekerjaan : Pegawai Negeri"},
        {"Pekerjaan",
         {"Profesional", "dokter spesialis anak "},
         {"DOCTOR"},
         "Jenis Pekerjaan : Profesional (dokter spesialis anak)"},
        {"Jabatan", {"Top Manager"}, {"EMPLOYEE"}, "Status Jabatan : Top Manager"},
        {"Pengampuan", {"1 (satu) orang anak"}, {"DOCTOR", "UNCLE"}, "Jumlah Anak yang diampu : 1 (satu) orang anak"},
        {"Pengampuan", {"banyak"}, {"EMPLOYEE"}, "Jumlah Anak yang diampu : banyak"},
        {"Perwalian", {"Ayah Kandung"}, {"EMPLOYEE", "DOCTOR"}, "Status Perwalian : Ayah Kandung"},
        {"Perwalian", {"Ibu Kandung"}, {"HUSBAND"}, "Status Perwalian : Ibu Kandung"},
        {"Perwalian", {"Bukan Orangtua Kandung"}, {"UNCLE"}, "Status Perwalian : Bukan Orangtua Kandung"},
    };
    for (const auto& one : cases) {
        // The subtitle is added to the failure text because the line number is the same for all
        // cases.
        EXPECT_EQ(load(one.by, one.values), one.names) << one.subtitle.toStdString();
        EXPECT_THAT(linesOf(printList()).mid(2, 2),
                    ElementsAre("Daftar Orangtua/Wali Murid Berdasarkan " + one.by, one.subtitle));
    }
}

TEST_F(ParentLists, AnEntryShowsWhoIsInChargeOfEachStudent)
{
    // A namesake of the teacher from SetUp. The sign-off must carry NIP. 22, so the picked row
    // counts and not the name.
    school.addTeacher({.NIP = "22", .NamaGuru = "SITI"});
    const std::vector<Student> students = addStudents(6);
    // The name has 26 characters and is expected cut to 25, ending in "WAHI".
    const ParentKeys keys = school.addParents({.father = "MUHAMMAD ABDURRAHMAN WAHID",
                                               .children = students,
                                               .moreOfFather = {{"Alamat", "JL. MAWAR"},
                                                                {"Kelurahan", "SARI"},
                                                                {"Kecamatan", "CIPEDES"},
                                                                {"Kota", "TASIK"},
                                                                {"KodePos", "461"}}});
    // Students 1002, 1003 and 1005 get the mother as guardian; the others keep the father. The
    // expected wording varies with the line of the entry ("Ayah" for 1001, "Ayah Kandung" for
    // 1004), so the strings are spelled out one by one.
    for (const int index : {1, 2, 4})
        school.set("dataprisiswa", students[index], {{"Wali", keys.mother}});
    // With neither father nor mother recorded, 1006 is tied to the family by the guardian's key
    // alone and is labelled "Wali".
    school.set("dataprisiswa", students[5], {{"Ayah", "-"}, {"Ibu", "-"}});
    // A stored count of 2 is enough for the list, even with no student. Lacking an address, the
    // entry leaves the bare "/" and "()" lines.
    db.insert("dataortu", {{"KTP", "OT00000002"}, {"Nama", "ALONE"}, {"Ampu", 2}});
    school.addStudent({.more = {{"Wali", ""}}});

    load("Pengampuan", {"Lebih dari 1 orang anak"});
    pickRow("DataGrid2", "22");
    press(Qt::Key_Return);

    EXPECT_THAT(linesOf(takeDocument()).mid(5),
                ElementsAre("1|OT00000001|MUHAMMAD ABDURRAHMAN WAHI|JL. MAWAR|SISWA 1001|1001 / 10/A|Ayah",
                            "IB00000001|AMINAH|SARI/CIPEDES|SISWA 1002|1002 / 10/A|Ibu Kandung",
                            "TASIK (461)|SISWA 1003|1003 / 10/A|Ibu kandung", "SISWA 1004|1004 / 10/A|Ayah Kandung",
                            "SISWA 1005|1005 / 10/A|Ibu Kandung", "SISWA 1006|1006 / 10/A|Wali", "2|OT00000002|ALONE",
                            "/", "()", "MENGETAHUI,|05-Maret-2007", "KEPALA SEKOLAH,|GURU BK,", "DRS. HASAN BASRI|SITI",
                            "NIP. 150000001|NIP. 22", "Velkira (VKQ)"));
}

TEST_F(ParentLists, APageHoldsEightFamiliesOrWhatFitsAboveTheFooter)
{
    // Nine families of two and one of 70 make 88 students. Page 1 takes eight families (16), page
    // 2 the ninth (2). The tenth does not start there but on page 3, and splits into 36 and 34.
    for (int family = 1; family <= 10; ++family)
        school.addParents({.children = addStudents(family == 10 ? 70 : 2)});
    load("Perwalian", {"Ayah Kandung"});

    QList<int> studentsOfPages;
    // The loop binds to a member of the returned Document, which keeps that whole temporary alive
    // until the loop ends.
    for (const Page& page : printList().pages) {
        studentsOfPages << linesOf(page).filter("SISWA 1").size();
        EXPECT_EQ(linesOf(page).last(), "Velkira (VKQ)");
    }
    EXPECT_THAT(studentsOfPages, ElementsAre(8 * 2, 2, 36, 34, 0)); // The signatures need a page of their own.
}

TEST_F(ParentLists, AChoiceThatLoadsNothingKeepsTheListAndItsHeading)
{
    school.addParents({.children = addStudents(1), .moreOfFather = {{"Pendidikan", "SLTA"}}});
    // Nothing has been loaded yet, so the grid stays empty, printing is disabled, and the two
    // Returns yield a single message.
    EXPECT_THAT(load("Pekerjaan", {"Profesional", "DOKTER"}), IsEmpty());
    EXPECT_FALSE(isEnabled("cmbPekerjaan") || isEnabled("cmdCetak"));
    press(Qt::Key_Return);
    press(Qt::Key_Return);
    EXPECT_THAT(takeMessages(), ElementsAre(emptyList));

    // Now a list stands. The failed search by income must leave its one name in the grid, and it
    // reports with another text than before.
    load("Pendidikan", {"SLTA"});
    EXPECT_THAT(load("Penghasilan", {"Menengah"}), ElementsAre("AHMAD"));
    EXPECT_THAT(takeTexts(), ElementsAre("Data Orangtua yang diminta tidak tercatat!"));
    // This value finds nothing either, so the print still carries the label of the SLTA list.
    load("Perwalian", {"Kakek"});
    EXPECT_THAT(linesOf(printList()), Contains("Tingkat Pendidikan : SLTA"));
}

} // namespace
} // namespace sorandi::test
