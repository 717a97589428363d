/*
 * Checks the window that prints the cover, the school's profile and the student's identity page.
 * The tests choose a class, a parallel and a student, press Cetak, pick a page and read the
 * printed document, or the message that came instead. Of the three pages, the identity page is the
 * one that stores the registration number and its date in dataprisiswa, and the report card later
 * prints that number. Other tests follow the keyboard's path between the controls and the search
 * for a student.
 */
#include "card_test.h"

#include "platform/clock.h"
#include "reportcard/cover/cover_window.h"

namespace sorandi::test {
namespace {

// 1001 + the PIN 1234 + the digit sum 49 + the two fixed addends.
const QString number = "257101";

class CoverSet : public CardTest {
protected:
    // Both logos have to be in place before a test opens the window, which locks its controls when
    // LogoGaruda is missing.
    CoverSet()
    {
        addPicture("LogoSekolah");
        addPicture("LogoGaruda");
    }

    void pickForCover(const Student& student)
    {
        open("frmSampul");
        enter("cmbKelas", student.Kelas);
        enter("DTPicker1", "05/03/2007");
        enter("cmbPararel", student.Pararel);
        pickRow("DataGrid1", student.NIS);
    }

    // The page goes to whatever control has the focus, so this relies on Cetak moving it to the
    // page picker. No document is taken here, which lets a test ask for a page that is refused
    // with a message.
    void askFor(const QString& page)
    {
        click("cmdCetak");
        enter(page);
    }

    Document printedPage(const QString& page)
    {
        askFor(page);
        return takeDocument();
    }
};

TEST_F(CoverSet, TheIdentityPageIssuesTheNumberOnceAndSoOpensTheReportCard)
{
    const Student ani =
        school.addStudent({.Namalengkap = "ANI", .more = {{"Anakke", "2"}, {"Jumkandung", "3"}, {"yatim", "Yatim"}}});
    const Assignments place = {
        {"Kelurahan", "SUKAJADI "}, {"Kecamatan", "CIPEDES"}, {"Kota", "TASIK"}, {"KodePos", "46132"}};
    school.set("datarumahsiswa", ani, place);
    // This second call adds to the row and leaves the four place columns as they were. The stray
    // spaces around SUKAJADI and JL. MELATI 3 are absent from the expected lines.
    school.set("datarumahsiswa", ani, {{"Alamat", " JL. MELATI 3"}, {"Telpon", "0265-1"}});
    school.set("datapendsiswa", ani,
               {{"Dikelas", "3"},
                {"TglDiterima", QDate(2006, 7, 17)},
                {"Lulusandari", "MTS 1"},
                {"AlamatLulusandari", "JL. RAYA"},
                {"TahunSTTB", "2006"},
                {"NoSTTB", "DN-02"}});
    // Each parent gets different values, so the page shows whose were used. For this Yatim student
    // the address is the mother's, JL. IBU in GARUT, while the telephone is the father's 0265-2.
    school.addParents(
        {.children = {ani},
         .moreOfFather = {{"Alamat", "JL. AYAH"}, {"Telpon", "0265-2"}, {"Pekerjaan", "Petani"}},
         .moreOfMother = {{"Alamat", "JL. IBU"}, {"Kota", "GARUT"}, {"Telpon", "0265-3"}, {"Pekerjaan", "Guru"}}});
    addPicture(ani.NIS);
    chooseMenu("mnuSampul");
    enterEach({"10", "A", "anything"});
    press(Qt::Key_Return);
    enter("Profile Siswa");

    const Document identity = takeDocument();
    // Class 3 is printed as III and dates get Indonesian month names. The guardian's lines hold
    // dashes because the student has none, while the places missing from the mother's address stay
    // empty.
    EXPECT_THAT(linesOf(identity), testing::ElementsAreArray<QString>({
                                       "IDENTITAS SISWA",
                                       "No.ID Rapor : 131234567890/" + number,
                                       "1.   Nama Siswa|:  ANI",
                                       "2.   Nomor Induk|:  1001",
                                       "3.   Tempat dan Tanggal Lahir|:  MERBALIN, 05-Maret-1991",
                                       "4.   Jenis Kelamin|:  Perempuan",
                                       "5.   Agama|:  Islam",
                                       "6.   Status Anak|:  Anak ke  2  dari  3 saudara kandung",
                                       "7.   Status dalam keluarga|:  Yatim",
                                       "8.   Alamat Siswa|:  JL. MELATI 3",
                                       "a.  Kelurahan|: SUKAJADI",
                                       "b.  Kecamatan|: CIPEDES",
                                       "c.  Kota/kabupaten|: TASIK",
                                       "d.  Kode Pos|: 46132",
                                       "Telepon|:  0265-1",
                                       "9.   Diterima di sekolah ini",
                                       "a.  Dikelas|: III",
                                       "b.  Tanggal|: 17-Juli-2006",
                                       "10.  Sekolah Asal",
                                       "a.  Nama Sekolah|:  MTS 1",
                                       "b.  Alamat Sekolah|:  JL. RAYA",
                                       "11.  Surat Tanda Lulus (STL) SD/MI.",
                                       "a.  Tahun|:  2006",
                                       "b.  Nomor STTB|:  DN-02",
                                       "12.  Orangtua",
                                       "a.  Nama Ayah|:  AHMAD",
                                       "b.  Nama Ibu|:  AMINAH",
                                       "13.   Alamat Orangtua|:  JL. IBU",
                                       "a.  Kelurahan|:",
                                       "b.  Kecamatan|:",
                                       "c.  Kota/kabupaten|: GARUT",
                                       "d.  Kode Pos|:",
                                       "Telepon|:  0265-2",
                                       "14.  Pekerjaan Orangtua",
                                       "a.  Pekerjaan Ayah|:  Petani",
                                       "b.  Pekerjaan Ibu|:  Guru",
                                       "15.   Nama Wali|:  -",
                                       "16.   Alamat Wali|:  -",
                                       "a.  Kelurahan|: -",
                                       "b.  Kecamatan|: -",
                                       "c.  Kota/kabupaten|: -",
                                       "d.  Kode Pos|: -",
                                       "Telepon|: -",
                                       "17.  Pekerjaan Wali|:  -",
                                       "05-Maret-2007",
                                       "KEPALA SEKOLAH,",
                                       "DRS. HASAN BASRI",
                                       "NIP. 150000001",
                                       "Velkira (VKQ)",
                                   }));
    EXPECT_EQ(identity.pages[0].pictures.size(), 1);
    EXPECT_EQ(focused(), "cmdCetak");

    // With PIN 1235 the number works out as 257102. The cover computes it anew and shows that, but
    // the identity page prints the stored 257101. The stored number and date keep their first
    // values, so printing again on a later day does not replace them.
    setToday({2007, 4, 1});
    school.nameSchool({.PIN = 1235});
    EXPECT_EQ(lineWith(printedPage("Profile Siswa"), "No.ID"), "No.ID Rapor : 131234567890/" + number);
    EXPECT_EQ(linesOf(printedPage("Cover Rapor")).first(), "131234567890/257102");
    EXPECT_EQ(stored("TND, TglCetakSampul", "dataprisiswa", ani), number + "|05-03-2007");

    // The report card can be printed because the identity page has stored a number, and its first
    // page must carry the same 257101.
    prepare(ani);
    EXPECT_THAT(lineWith(printPage(1), "No.ID.Reg").toStdString(), testing::HasSubstr(number.toStdString()));
}

TEST_F(CoverSet, AGuardianIsPrintedUnderTheFathersAddressAndNoFatherMeansNoPage)
{
    const Student ani = school.addStudent();
    pickForCover(ani);
    // Without parents on record the page is refused. The page picker is then disabled, the focus
    // goes to Exit, and TND keeps its dash, so a refused page issues no number.
    askFor("Profile Siswa");
    EXPECT_THAT(takeTexts(), ElementsAre("Data Induk Siswa tidak dapat dicetak, karena Data Orangtua belum tercatat!"));
    EXPECT_EQ(focused(), "cmdExit");
    EXPECT_FALSE(isEnabled("cmbHalCetak"));
    EXPECT_EQ(stored("TND", "dataprisiswa", ani), "-");

    school.addParents({.children = {ani}, .moreOfFather = {{"Alamat", "JL. AYAH"}}});
    // The guardian is stored like a father, in a parents' record of his own without children, and
    // the student points to him by the father's key. His address and telephone thus stay apart
    // from those of the real father.
    const ParentKeys uncle =
        school.addParents({.father = "PAMAN", .moreOfFather = {{"Alamat", "JL. WALI"}, {"Telpon", "9"}}});
    school.set("dataprisiswa", ani, {{"Status", "Wali"}, {"yatim", "Yatim"}, {"Wali", uncle.father}});
    const Document page = printedPage("Profile Siswa");
    EXPECT_EQ(lineWith(page, "13."), "13.   Alamat Orangtua|:  JL. AYAH");
    EXPECT_THAT(linesFrom(page, "15.", 2), ElementsAre("15.   Nama Wali|:  PAMAN", "16.   Alamat Wali|:  JL. WALI"));
    EXPECT_EQ(linesOf(page).filter("Telepon").last(), "Telepon|:  9");

    // The status is still Wali but the key is a dash, so no guardian can be found. The dash is
    // expected after two spaces here, against one space for the student of the first test, whose
    // status was not set to Wali.
    school.set("dataprisiswa", ani, {{"Wali", "-"}});
    EXPECT_EQ(linesOf(printedPage("Profile Siswa")).filter("Telepon").last(), "Telepon|:  -");
}

TEST_F(CoverSet, CoverAndProfileStoreNothingAndPrintWithoutAStudentToo)
{
    school.nameSchool({.more = {{"Provinsi", "MERBALIN"},
                                {"Alamat", "JL. RAYA 1"},
                                {"KodePos", "46132"},
                                {"Kelurahan", "SUKAJADI"},
                                {"Kecamatan", "CIPEDES"}}});
    const Student ani = school.addStudent({.Namalengkap = "ANI"});
    open("frmSampul");
    // With no student chosen, the number lacks the student's share: 257101 - 1001 = 256100. The
    // rest is the PIN 1234, the digit sum 49 of the school's number 131234567890 and the fixed
    // addends.
    const Document cover = printedPage("Cover Rapor");
    EXPECT_THAT(linesOf(cover), ElementsAre("131234567890/256100", "LAPORAN HASIL BELAJAR SISWA", "MADRASAH ALIYAH",
                                            "Nama Siswa|:", "No. Induk Siswa|:", "MA NEGERI CONTOH",
                                            "KANTOR WILAYAH DEPARTEMEN AGAMA", "ZUL MERBALIN", "Velkira (VKQ)"));
    // The name is centred by its count of characters: 16 of them give 36 / 4.5 - 1 = 7. The
    // comparison is exact, so a change to either constant shows here.
    EXPECT_EQ(findText(cover.pages[0], "MA NEGERI CONTOH").x, (52 - 16) / 4.5 - 1);
    EXPECT_EQ(cover.pages[0].pictures.size(), 2);

    pickForCover(ani);
    EXPECT_THAT(linesFrom(printedPage("Profile Sekolah"), "Nama Siswa", 10),
                ElementsAre("Nama Siswa|:  ANI", "No. Induk Siswa|:  1001", "Nama Sekolah|:  MA NEGERI CONTOH",
                            "NSS|:  131234567890", "Alamat Sekolah|:  JL. RAYA 1", "Kode Pos : 46132",
                            "Desa Kelurahan|:  SUKAJADI", "Kecamatan|:  CIPEDES", "Kabupaten/Kotamadya|:  MERBALIN",
                            "Provinsi|:  MERBALIN"));
    EXPECT_FALSE(isEnabled("cmdCetak"));
    EXPECT_EQ(stored("TND", "dataprisiswa", ani), "-");

    // This name has 62 characters, for which the centring formula alone gives (52 - 62) / 4.5 - 1
    // = -3.2, off the left edge. It must still be printed between 1 and 20.01.
    school.nameSchool({.Namsek = "MADRASAH ALIYAH NEGERI INSAN CENDEKIA KABUPATEN MERBALIN TIMUR"});
    // Cetak is disabled at this point, so the page goes straight into the picker; printedPage
    // would click Cetak first.
    enter("Cover Rapor");
    const Document longName = takeDocument();
    for (const Text& text : longName.pages[0].texts)
        EXPECT_TRUE(text.x >= 1 && text.ink().right() < 20.01) << qPrintable(text.text);
}

TEST_F(CoverSet, EachPageIsNamedAfterTheGroupAndTheStudentAndThePagePickerSaysWhatItIsFor)
{
    const Student ani = school.addStudent({.Namalengkap = "ANI"});
    school.addParents({.children = {ani}});
    pickForCover(ani);
    EXPECT_FALSE(pageChoiceTold());
    click("cmdCetak");
    EXPECT_TRUE(pageChoiceTold());
    const std::pair<QString, QString> pages[] = {{"Cover Rapor", "Sampul Rapor 1001 - kelas 10 A"},
                                                 {"Profile Sekolah", "Profil Sekolah 1001 - kelas 10 A"},
                                                 {"Profile Siswa", "Identitas Siswa 1001 - kelas 10 A"}};
    for (const auto& [page, title] : pages) {
        // The focus is set anew each time because printing the identity page moves it back to
        // Cetak.
        focus("cmbHalCetak");
        enter(page);
        EXPECT_EQ(takeDocument().title, title);
    }
}

TEST_F(CoverSet, CetakOffersTheCoverFirstEachTimeAndDownLeadsOnFromThePageLastPrinted)
{
    const Student ani = school.addStudent({.Namalengkap = "ANI"});
    school.addParents({.children = {ani}});
    pickForCover(ani);
    press(Qt::Key_Return); // The date leads to Cetak.
    press(Qt::Key_Return);
    const std::pair<QString, QString> pages[] = {
        {"Cover Rapor", "Sampul Rapor"}, {"Profile Sekolah", "Profil Sekolah"}, {"Profile Siswa", "Identitas Siswa"}};
    // The cover is already chosen when the picker opens, so the first round goes without Down.
    // Later rounds start from the page last printed, which the picker keeps, and one Down reaches
    // the next.
    for (const auto& [page, title] : pages) {
        if (page != pages[0].first)
            press(Qt::Key_Down);
        EXPECT_EQ(text("cmbHalCetak"), page);
        press(Qt::Key_Return);
        EXPECT_EQ(takeDocument().title, title + " 1001 - kelas 10 A");
    }
    ASSERT_EQ(focused(), "cmdCetak"); // The identity page leads back to Cetak, past the list of pages.
    // The picker last stood at Profile Siswa; pressing Cetak must put it back to the cover.
    press(Qt::Key_Return);
    EXPECT_EQ(text("cmbHalCetak"), "Cover Rapor");
    press(Qt::Key_Return);
    EXPECT_EQ(takeDocument().title, "Sampul Rapor 1001 - kelas 10 A");
}

TEST_F(CoverSet, APickGoesByKeyAndAKeyCannotLeadOutOfThePictureFolder)
{
    const Student first = school.addStudent({.NIS = "9", .Namalengkap = "ANI"});
    // Joined to the folder as it stands, this key would give Gambar/../Gambar/9.jpg and so find
    // the first student's picture. The label for a missing picture is expected instead. Both
    // students share a name, so only txtNIS tells which one was picked.
    const Student second = school.addStudent({.NIS = "../Gambar/9", .Namalengkap = "ANI"});
    addPicture(first.NIS);
    pickForCover(first);
    EXPECT_EQ(focused(), "DTPicker1");
    EXPECT_FALSE(isVisible("lblNoFoto") || isVisible("DataGrid1"));

    focus("txtNama");
    EXPECT_EQ(text("DataGrid1"), "DAFTAR SISWA DI KELAS 10 / A");
    focus("DataGrid1");
    press(Qt::Key_Down);
    press(Qt::Key_Return);
    EXPECT_EQ(text("txtNIS"), second.NIS);
    EXPECT_TRUE(isVisible("lblNoFoto"));

    // Parallel Z has no students, so Return in the empty list and a search by name each bring the
    // same warning.
    enter("cmbPararel", "Z");
    focus("DataGrid1");
    press(Qt::Key_Return);
    enter("txtNama", "ani");
    const Message empty{"Data Tes masih kosong...!", "Peringatan", Icon::Warning};
    EXPECT_THAT(takeMessages(), ElementsAre(empty, empty));
}

TEST_F(CoverSet, TheOlderSearchListsTheGroupsNamesThatBeginSoAndShowsTheFirst)
{
    school.addStudent({.Namalengkap = "BUDI"});
    const Student andi = school.addStudent({.Namalengkap = "ANDI"});
    school.addStudent({.Namalengkap = "ANI"});
    school.addStudent({.Namalengkap = "ANTON", .Pararel = "B"});
    addPicture(andi.NIS);
    open("frmSampul");
    focus("cmbKelas");
    enterEach({"10", "A"});
    // The cast is to a reference, so a window of another type throws std::bad_cast here instead of
    // giving a null pointer.
    auto& window = dynamic_cast<reportcard::frmSampul&>(*mainWindow().findWindow("frmSampul"));

    // AN fits ANDI, ANI and ANTON, but ANTON is in parallel B, outside the chosen group. BUDI was
    // registered first and does not fit.
    fill("txtNama", "AN");
    window.CariSiswa();
    EXPECT_EQ(text("txtNIS") + " " + text("txtNama"), andi.NIS + " ANDI"); // The first in register order.
    EXPECT_FALSE(isVisible("lblNoFoto"));
    EXPECT_EQ(focused(), "cmdCetak");

    // A name that is not found brings a message and a blank one is passed over quietly; both leave
    // the student shown before in place.
    const struct {
        const char* name;
        bool told;
    } misses[] = {{"ZAINAL", true}, {" ", false}};
    for (const auto& [name, told] : misses) {
        fill("txtNama", name);
        window.CariSiswa();
        EXPECT_EQ(takeTexts(), told ? QStringList{"Data Siswa dimaksud tidak ditemukan..."} : QStringList{}) << name;
        EXPECT_EQ(text("txtNIS"), andi.NIS);
    }
}

TEST_F(CoverSet, EitherStudentListFollowsItsNameBoxAndTheFirstDownMoves)
{
    school.addStudent({.NIS = "1001", .Namalengkap = "ANI"});
    const Student budi = school.addStudent({.NIS = "1002", .Namalengkap = "BUDI"});
    const struct {
        const char* window;
        const char* grid;
        std::function<void()> toTheNameBox;
    } windows[] = {
        {"frmSampul", "DataGrid1",
         [this] {
             open("frmSampul");
             focus("cmbKelas");
             enterEach({"10", "A"});
         }},
        {"frmRaporBaru", "DataGrid4",
         [this] {
             chooseGroup("10");
             type("B"); // Typing lists the group, whatever is typed.
         }},
    };
    for (const auto& [window, grid, toTheNameBox] : windows) {
        SCOPED_TRACE(window);
        toTheNameBox();
        ASSERT_EQ(focused(), "txtNama");
        // Down from the name box only enters the list and leaves 1001 current, which is why the
        // key is still 1001 after going back and in again. The next Down, pressed inside the list,
        // moves to 1002.
        press(Qt::Key_Down);
        EXPECT_EQ(focused(), grid);
        press(Qt::Key_Backtab);
        EXPECT_EQ(focused(), "txtNama");
        press(Qt::Key_Tab);
        EXPECT_EQ(focused(), grid);
        EXPECT_EQ(control<Grid>(grid)->currentKey(), "1001");
        press(Qt::Key_Down);
        EXPECT_EQ(control<Grid>(grid)->currentKey(), budi.NIS);
        press(Qt::Key_Return);
        EXPECT_EQ(text("txtNIS"), budi.NIS);
        EXPECT_EQ(focused(), "cmdCetak");
        closeWindows();
    }
}

TEST_F(CoverSet, AMissingLogoLocksTheWindow)
{
    // The file was put there by the constructor and has to go before the window opens. One missing
    // logo is enough: the school's own is still in place, yet the controls listed below are
    // disabled.
    QFile::remove(folder.filePath("Gambar/LogoGaruda.jpg"));
    open("frmSampul");
    enter("DTPicker1", "05/03/2007");
    EXPECT_TRUE(isVisible("txtNoLogoSekolah") && isEnabled("cmdExit"));
    for (const char* control : {"cmdCetak", "cmbKelas", "cmbPararel", "txtNama", "txtNIS"})
        EXPECT_FALSE(isEnabled(control)) << control;
}

} // namespace
} // namespace sorandi::test
