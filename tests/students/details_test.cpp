/*
 * Works the address tab of frmInduk1 and the tabs of frminduk2 by keys and clicks, then compares
 * the boxes, the focus and the stored rows with the expected ones. The fixture stores two students
 * before a window opens; a test may then adjust their rows, open a tab, search a group and take a
 * student from the grid before typing. Details are kept in tables apart from the student's own
 * row, so a test can delete one student's detail row and still find that student in a search.
 */
#include "student_test.h"

#include "widgets/controls.h"

namespace sorandi::test {
namespace {

class Details : public StudentTest {
protected:
    /// From "Cari" to the NIS box, with the group's grid shown.
    void search(const QString& tab, const QString& Kelas = "10")
    {
        // The suffix picks the tab's own button, so "Pend" clicks cmdCariPend. The click must come
        // first, because the class and the parallel are typed wherever it has put the focus.
        click("cmdCari" + tab);
        enterEach({Kelas, "A"});
    }

    void openTab(const QString& window, int tab)
    {
        open(window);
        showTab("SSTab1", tab);
    }

    // ani precedes budi both by NIS and in order of storing. Tests that press Home, Down or the
    // "previous" button rely on that.
    const Student ani = addStudent({.NIS = "2006.07.000001", .Namalengkap = "ANI"});
    const Student budi = addStudent({.NIS = "2006.07.000002", .Namalengkap = "BUDI"});
};

TEST_F(Details, AnAddressIsEnteredByKeysAlone)
{
    db.insert("Kota", {{"Kota", "Tasik"}, {"Kec", "CIPEDES"}, {"Kel", "NAGARASARI"}, {"zip", "46132"}});
    school.set("datarumahsiswa", budi, {{"Alamat", "JL. BUDI"}});
    // With her row gone, the empty txtAlamat below proves that the pick reached ani and not budi,
    // and the save has to insert a row for her.
    db.execute("DELETE FROM datarumahsiswa WHERE NIS = ?", {ani.NIS});
    openTab("frmInduk1", 1);
    search("Alamat");
    EXPECT_THAT(rows("DataGridCari"), ElementsAre("2006.07.000001|ANI", "2006.07.000002|BUDI"));
    press(Qt::Key_Return);
    EXPECT_EQ(text("txtAlamat"), "");
    press(Qt::Key_Return);

    enter("jl. melati");
    click("cmdSimpanAlamat");
    EXPECT_THAT(takeTexts(), ElementsAre("Data tidak dapat direkam, karena masih ada data alamat yang kosong. "
                                         "Harus diisi lengkap dengan kodeposnya."));
    enter("cmbKelurahan", "");
    EXPECT_THAT(takeTexts(), ElementsAre("Anda mengosongkan data kelurahan..."));
    focus("cmbKota");
    // No postcode is typed: 46132 comes from the Kota row with these place names. The ten digits
    // of the phone number are stored as nine, the empty answer becomes a Jarak of 0, and the
    // single 2006 reaches both TahunSTTB and Rapor1.
    enterEach({"Tasik", "cipedes", "nagarasari", "0265331234", "Kost", "", "Jalan kaki", "2006", "dn-02"});
    press(Qt::Key_Return);

    EXPECT_THAT(table("SELECT r.Namalengkap, Alamat, Kelurahan, KodePos, Telpon, Tinggal, Jarak, Transportasi, NoSTTB, "
                      "TahunSTTB, Rapor1 FROM datarumahsiswa r JOIN datapendsiswa USING (NIS) WHERE NIS = ?",
                      {ani.NIS}),
                ElementsAre("ANI|JL. MELATI|NAGARASARI|46132|026533123|Kost|0|Jalan kaki|dn-02|2006|2006"));
    EXPECT_EQ(focused(), "cmdCariAlamat");
}

TEST_F(Details, EnterAsksOnlyForThePromotionsOfTheSoughtClass)
{
    openTab("frmInduk1", 1);
    click("cmdCariAlamat");
    // Each text lists where the focus lands after successive Enters from txtNoSTTBSMP. Class 12
    // stops at two promotion years, class 11 at one and class 10 at none; with class 7 Enter does
    // not leave the box.
    const std::pair<const char*, const char*> cases[] = {
        {"10", "cmdSimpanAlamat"},
        {"12/IPB", "txtTahunNaik11 txtTahunNaik12 cmdSimpanAlamat"},
        {"11/IPS", "txtTahunNaik11 cmdSimpanAlamat"},
        {"7", "txtNoSTTBSMP txtNoSTTBSMP txtNoSTTBSMP"},
    };
    for (const auto& [Kelas, expected] : cases) {
        fill("cmbKlsAlamat", Kelas);
        focus("txtNoSTTBSMP");
        QStringList stops;
        // The limit of three ends the loop for class 7, which never reaches the save button, and
        // is just enough for the three stops of class 12.
        while (stops.size() < 3 && focused() != "cmdSimpanAlamat") {
            press(Qt::Key_Return);
            stops << focused();
        }
        EXPECT_EQ(stops.join(' '), expected);
    }
}

TEST_F(Details, PhotoAndYearsBelongToTheStudentInFront)
{
    addPicture(ani.NIS);
    school.set("datapendsiswa", budi, {{"TahunSTTB", "2005"}});
    // Only ani has a picture and only budi has a year, so a value left over from the other student
    // would show at once.
    db.execute("DELETE FROM datapendsiswa WHERE NIS = ?", {ani.NIS});
    const auto hasPhoto = [&] { return control<PictureBox>("imgFoto")->hasImage(); };
    open("frmInduk1");
    press(Qt::Key_Home);

    showTab("SSTab1", 1);
    EXPECT_EQ(text("txtNamaLengkapAlamat") + text("txtTahunSTTBSMP"), "BUDI2005");
    EXPECT_FALSE(hasPhoto());
    showTab("SSTab1", 0);
    EXPECT_TRUE(hasPhoto());

    showTab("SSTab1", 1);
    // The address tab keeps its own position: it goes from budi to ani here, and End must not take
    // it back. The year is then empty, as her row was deleted above.
    click("cmdSebelumAlamat");
    press(Qt::Key_End); // The keys move the personal tab, which is behind.
    EXPECT_EQ(text("txtNamaLengkapAlamat") + text("txtTahunSTTBSMP"), "ANI");
    EXPECT_TRUE(hasPhoto());
}

TEST_F(Details, HealthAndSchoolingGoToTheWholeNISOfThePickedStudent)
{
    school.set("datapendsiswa", budi, {{"Penyakit", "ASMA"}, {"TglDiterima", QDate(2004, 7, 1)}});
    openTab("frminduk2", 0);
    EXPECT_EQ(text("txtNamaLengkapPend") + text("DTPickerditerima"), "BUDI01/07/2004");
    search("Pend");
    press(Qt::Key_Return);
    // Neither budi's ASMA nor his 01/07/2004 may remain after the search has moved to ani.
    EXPECT_EQ(text("txtPenyakit") + text("DTPickerditerima"), "05/03/2007");
    click("cmdSesudahPend"); // A search leaves one row to browse.
    click("cmdUbahPend");
    focus("txtNISPend");
    EXPECT_EQ(text("txtNISPend"), ani.NIS);

    focus("cmbGolDarah");
    // Several answers are longer than what is stored: "AB+" becomes "AB", "3 tahun lebih" keeps 10
    // characters and the reason for leaving keeps 20. Names and addresses are put in capitals,
    // while LamaBelajar and Alasan keep their case.
    enterEach({"AB+", "tifus", "-", "160", "48", "mts 1", "jl. mawar", "dn-02", "2006", "3 tahun lebih", "sma 2",
               "Dikeluarkan dari sekolah", "10", "15/07/2006"});
    press(Qt::Key_Return);
    EXPECT_THAT(table("SELECT GolDarah, Penyakit, Cacat, Tinggi, Berat, Lulusandari, AlamatLulusandari, NoSTTB, "
                      "TahunSTTB, LamaBelajar, Pindahan, Alasan, Dikelas, TglDiterima FROM datapendsiswa WHERE NIS = ?",
                      {ani.NIS}),
                ElementsAre("AB|TIFUS|-|160|48|MTS 1|JL. MAWAR|DN-02|2006|3 tahun le|SMA 2|Dikeluarkan dari sek|10|"
                            "2006-07-15"));
}

TEST_F(Details, HobbiesCanBeEnteredCancelledAndLostToAnotherWindow)
{
    openTab("frminduk2", 1);
    search("Hobi");
    press(Qt::Key_Down);
    // The grid starts on ani, so the first Down already reaches budi; the second finds no further
    // row and must leave him chosen.
    press(Qt::Key_Down);
    press(Qt::Key_Return);
    press(Qt::Key_Return);
    enterEach({"Pikiran", "catur", "Seni Tari", "jaipong", "Koperasi", "ketua", "Juara 1"});
    press(Qt::Key_Return);
    EXPECT_THAT(table("SELECT NIS, OlahRaga, KetOlahraga, Kesenian, KetKesenian, Organisasi, KetOrganisasi, Prestasi "
                      "FROM datahobisiswa WHERE Prestasi NOT NULL"),
                ElementsAre("2006.07.000002|Pikiran|CATUR|Seni Tari|JAIPONG|Koperasi|KETUA|Juara 1"));
    EXPECT_EQ(text("txtNamaLengkapHobi"), "ANI"); // A save shows the first row.

    click("cmdUbahHobi");
    enter("Permainan");
    // During an edit this button cancels. The joined text below proves two things: the typed hobby
    // is gone and the caption is "Tambah" again.
    click("cmdBaruHobi");
    EXPECT_EQ(text("cmbOLahRaga") + text("cmdBaruHobi"), "Tambah");
    EXPECT_FALSE(isEnabled("cmdBaruHobi") || isEnabled("cmdHapusHobi"));

    click("cmdUbahHobi");
    // The row disappears between the start of the edit and the save, so the save has nothing to
    // update and must report it, then show a row that still exists.
    db.execute("DELETE FROM datahobisiswa WHERE NIS = ?", {ani.NIS});
    click("cmdSimpanHobi");
    EXPECT_THAT(takeMessages(), ElementsAre(rowGone));
    EXPECT_EQ(text("txtNamaLengkapHobi"), "BUDI");
}

TEST_F(Details, EnterTakesNobodyFromAnEmptyGroup)
{
    openTab("frminduk2", 2);
    click("cmdCariBea");
    enterEach({"10", "Z"});
    press(Qt::Key_Return);
    // With no row to take, Enter moves on to the NIS box and budi, who was shown before the
    // search, stays.
    EXPECT_EQ(focused() + " " + text("txtNISBea"), "txtNISBea " + budi.NIS);
}

TEST_F(Details, ScholarshipYearsSurviveASaveUnchanged)
{
    const QString scholarships = "SELECT TahunBeasiswa1, TahunBeasiswa2, TahunBeasiswa3, darikelas1, kekelas1, "
                                 "BeaSiswaDari1, Alasan FROM dataperkembangansiswa WHERE Alasan NOT NULL";
    // A year range is two boxes joined by a dash: "20055" and "2007" give "20055-2007", an empty
    // first box with " 2008" gives "-2008", and two empty boxes give "-".
    const QString expected = "20055-2007|-2008|-|10|11/IPA|BAZNAS|Ekonomi Lemah";
    open("frminduk2");
    press(Qt::Key_Return); // The window opens on this tab's "Cari".
    enterEach({"10", "A"});
    pickRow("DataGridCariBea", ani.NIS);
    press(Qt::Key_Return);
    fill("txtTahunBea2b", " 2008");
    focus("txtTahunBea1a");
    enterEach({"20055", "2007", "10", "11/IPA", "baznas", "Ekonomi Lemah"});
    press(Qt::Key_Return);
    EXPECT_THAT(table(scholarships), ElementsAre(expected));

    // Nothing is typed between these clicks, so the save must split the stored ranges into boxes
    // and join them again without cutting the five digits or moving 2008 to the first box.
    click("cmdUbahBea");
    click("cmdSimpanBea");
    EXPECT_THAT(table(scholarships), ElementsAre(expected));
}

} // namespace
} // namespace sorandi::test
