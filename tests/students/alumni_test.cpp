/*
 * Tests the alumni tab: entering a graduate's career, saving for someone who is gone, and purging
 * an alumnus whose number was miswritten. The fixture enrols two students and moves both to the
 * alumni tables; each test then looks up number 1, starts an edit and compares the tables
 * afterwards. Number 2 is the control, whose rows must stay.
 */
#include "student_test.h"

#include "students/alumni/leavers.h"

namespace sorandi::test {
namespace {

class Alumni : public StudentTest {
protected:
    Alumni()
    {
        const Student ani = addStudent({.NIS = "1"});
        // The intake year 2003 expected later comes from this date and is not typed.
        school.set("datapendsiswa", ani, {{"TglDiterima", QDate(2003, 7, 15)}});
        addStudent({.NIS = "2"});
        // Done before the move, so neither alumnus brings an address row along.
        db.execute("DELETE FROM datarumahsiswa");
        // A constructor cannot use the ASSERT macros, which return from the function.
        EXPECT_TRUE(students::PindahkanKeAlumni(db, "1") && students::PindahkanKeAlumni(db, "2"));
    }

    void edit(const QString& NIS)
    {
        open("frminduk2");
        showTab("SSTab1", 3);
        // The number has to be queued before the click that asks for it. Taking the prompt's text
        // afterwards keeps it out of the messages a test checks later.
        willType(NIS);
        click("cmdCariAlumni");
        EXPECT_THAT(takeTexts(), ElementsAre("Masukan NIS :"));
        click("cmdUbahAlumni");
    }

    QStringList alumniRows()
    {
        QStringList found;
        for (const QString& name : alumniTables())
            found << table("SELECT NIS FROM " + name);
        // With the repeats gone, a lone "2" proves that none of the tables still has number 1.
        found.removeDuplicates();
        return found;
    }
};

TEST_F(Alumni, AGraduatesCareerIsEnteredByKeysAndAMissingAddressRowIsAdded)
{
    db.insert("Kota", {{"Kota", "TASIK"}, {"Kec", "CIPEDES"}, {"Kel", "NAGARASARI"}, {"zip", "46132"}});
    edit("1");
    EXPECT_EQ(text("txtTglLahirAlumni") + " " + text("Text1"), "05-Maret-1991 2");
    // The name of the university is longer than the 30 characters that are stored, so it is
    // expected without its last two letters.
    enterEach({"20/06/2006", "0812", "Tamat/Lulus SMA", "MA.06/1", "Perguruan Tinggi Negeri",
               "Universitas Pendidikan Indonesia", "Fisika", "Sarjana Strata 1", "Berwiraswasta", "cv maju", "Buku",
               "Pengusaha", "jl. melati", "tasik", "cipedes", ""});
    enter("nagarasari"); // An empty village has left the focus where it was.
    press(Qt::Key_Return);

    // An inner join: without an address row added by the save there would be no line at all.
    EXPECT_THAT(table("SELECT TglKeluar, u.Telpon, Alasan, NoSTTB, TahunSTTB, Melanjutkan, NamaSekolah, Kajian, "
                      "PendAkhir, Bekerja, NamaKantor, BidUsaha, Jabatan, Angkatan, Alamat, Kota, KodePos "
                      "FROM datausaipendsiswa u JOIN datarumahalumni USING (NIS)"),
                ElementsAre("2006-06-20|0812|Tamat/Lulus SMA|MA.06/1|2006|Perguruan Tinggi Negeri|"
                            "Universitas Pendidikan Indones|Fisika|Sarjana Strata 1|Berwiraswasta|CV MAJU|Buku|"
                            "Pengusaha|2003|JL. MELATI|TASIK|46132"));
    // The last alumnus is shown, with nothing left over from the one before.
    EXPECT_EQ(text("txtNISAlumni") + text("txtAngkatan") + text("txtAlamat"), "2");
    EXPECT_EQ(text("dtpTglKeluarAlumni"), "05/03/2007");

    click("cmdUbahAlumni");
    enter("cmbAlasanPindahAlumni", "Alasan Ekonomi");
    // A reason other than graduation has no diploma, so its number and year become "-" and the
    // focus skips them.
    EXPECT_EQ(text("txtNoSTTBSMA") + text("txtTahunSTTBSMA") + focused(), "--cmbMelanjutkan");
}

TEST_F(Alumni, ASaveForAnAlumnusWhoIsGoneSaysSoAndLeavesNoAddressBehind)
{
    edit("1");
    // Removed behind the open window's back, after the edit has begun.
    db.execute("DELETE FROM datausaipendsiswa WHERE NIS = '1'");
    click("cmdSimpanAlumni");

    EXPECT_THAT(takeMessages(), ElementsAre(rowGone));
    // The address must not be added before the main row is known to exist, or it would belong to
    // nobody.
    EXPECT_THAT(table("SELECT NIS FROM datarumahalumni"), IsEmpty());
    EXPECT_EQ(text("txtNISAlumni"), "2");
}

TEST_F(Alumni, AMiswrittenNISIsPurgedFromEveryTableThatExists)
{
    // The purge has to pass over a missing table and still reach the others.
    db.execute("DROP TABLE Kepribadian1L");
    for (const char* more : {"LedgerP3", "Rapor"})
        db.insert(more, {{"NIS", "1"}});
    edit("1");
    // Entering the choice is enough here; the next test chooses it and clicks the save button
    // instead.
    enter("cmbAlasanPindahAlumni", "--Salah tulis NIS.--");

    EXPECT_THAT(alumniRows(), ElementsAre("2"));
    EXPECT_THAT(resultRows("1", "NIS"), IsEmpty());
    EXPECT_THAT(table("SELECT NIS FROM LedgerP3"), IsEmpty());
    // The same tables hold 66 rows of number 2, and none of these may go.
    EXPECT_EQ(resultRows("2", "NoPeserta"), (Tally{{"EX", 66}}));
}

TEST_F(Alumni, ThePurgeSparesTheResultsOfACurrentStudentWithThatNIS)
{
    // A current student now bears the number too, so the results under it may be this one's. The
    // alumni rows still go, but the 66 result rows must stay.
    db.insert("dataprisiswa", {{"NIS", "1"}});
    edit("1");
    choose("cmbAlasanPindahAlumni", "--Salah tulis NIS.--");
    click("cmdSimpanAlumni");

    EXPECT_THAT(alumniRows(), ElementsAre("2"));
    EXPECT_EQ(resultRows("1", "NIS"), (Tally{{"1", 66}}));
}

} // namespace
} // namespace sorandi::test
