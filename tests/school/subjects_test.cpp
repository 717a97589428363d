/*
 * Sets the variants of "Seni Budaya" and "Keterampilan", the name of the local content and the
 * names of the activity groups in the window FrmKompetensi. Confirming by Enter and pressing
 * "Simpan" both store the choices, which are locked at the next opening. A name used by another
 * subject is refused, and a renamed group has to change in the tables that repeat its name.
 */
#include "support/window_test.h"

namespace sorandi::test {
namespace {

const QString nameTaken = "Data sudah pernah dimasukkan! Chek kembali data Anda!";

class SubjectList : public WindowTest {
protected:
    QStringList choices()
    {
        return table("SELECT NamaMapel, Keterangan, Ekstensi FROM MataAjaran WHERE NoMP IN (17, 20, 21)");
    }
};

TEST_F(SubjectList, EnterStoresEachChoiceAndTheNextOpeningLocksIt)
{
    chooseMenu("mnuKompetensi");
    EXPECT_EQ(rows("DataGrid1").size(), 20);
    // The local content takes four tries: "-" leaves it without a name, "Muatan Lokal" merely
    // repeats the heading, and "bahasa arab" is the variant just chosen in another case. Each
    // refusal leaves the box ready for the next entry, until "Bahasa Sunda" is stored.
    enterEach({"Seni Teater", "Bahasa Arab", "-", "Muatan Lokal", "bahasa arab", "Bahasa Sunda"});

    EXPECT_THAT(takeTexts(), ElementsAre("Harus ada 1 buah Muatan Lokal! Isi judul Muatan Lokal ini!",
                                         "Tuliskan nama kegiatan/pelajaran Muatan Lokal ini!", nameTaken));
    EXPECT_THAT(choices(), ElementsAre("Seni Budaya|Seni Teater|SEN4", "Keterampilan|Bahasa Arab|ARB",
                                       "Bahasa Sunda|Muatan Lokal|MLK"));
    click("cmdExit");
    chooseMenu("mnuKompetensi");
    EXPECT_FALSE(isVisible("cmbSeni"));
    EXPECT_EQ(text("txtSeni"), "Seni Teater");
    EXPECT_TRUE(isLocked("txtSeni") && isLocked("txtMLK"));
}

TEST_F(SubjectList, TheGroupsAreReachedFromTheLocalContentAndRenamedByTyping)
{
    chooseMenu("mnuKompetensi");
    enterEach({"Seni Teater", "Bahasa Arab", "Bahasa Sunda"});
    EXPECT_EQ(focused(), "cmdSimpan");
    EXPECT_TRUE(isVisible("lblPetunjukGrid"));

    focus("txtMLK");
    press(Qt::Key_Tab);
    EXPECT_EQ(focused(), "DataGrid2");
    focus("txtMLK");
    press(Qt::Key_Down);
    EXPECT_EQ(focused(), "DataGrid2");
    press(Qt::Key_Down); // From the first group to the second.
    type("Pramuka");
    press(Qt::Key_Return);

    EXPECT_EQ(table("SELECT NamaMapel FROM MataAjaran WHERE NoMP = 23"), QStringList{"Pramuka"});
    EXPECT_EQ(rows("DataGrid2").at(1), "Pramuka");
}

TEST_F(SubjectList, RekamStoresWhatWasNotConfirmedButNoUnknownVariant)
{
    open("FrmKompetensi");
    // "Seni Lukis" is no known variant, so the subject keeps "-" and the plain extension SEN,
    // while the other two choices are stored by the same press.
    fill("cmbSeni", "Seni Lukis");
    choose("cmbKeterampilan", "Teknologi");
    fill("txtMLK", "Tahfiz");
    click("cmdSimpan");

    EXPECT_THAT(choices(), ElementsAre("Seni Budaya|-|SEN", "Keterampilan|Teknologi|KET2", "Tahfiz|Muatan Lokal|MLK"));
    EXPECT_THAT(table("SELECT NamaMP FROM Aspek WHERE Ekstensi = 'MLK'"), ElementsAre("Tahfiz"));
    EXPECT_FALSE(isEnabled("cmdSimpan"));
}

TEST_F(SubjectList, ARenamedGroupTakesItsDutiesAlongAndNoOtherSubjectsName)
{
    school.nameSubject(23, "Olahraga");
    school.addDuty({.subject = "Olahraga"});
    school.addDuty({.subject = "Fisika"});
    open("FrmKompetensi");
    // The trailing blank is cut off before the name is stored. The second edit collides with
    // "Fisika" despite its capitals, so "Kepanduan" stays.
    editCell("DataGrid2", "23", 0, "Kepanduan ");
    editCell("DataGrid2", "23", 0, "FISIKA");

    EXPECT_THAT(takeTexts(), ElementsAre(nameTaken));
    EXPECT_EQ(rows("DataGrid2").at(1), "Kepanduan");
    EXPECT_THAT(table("SELECT NamaMP FROM matapel ORDER BY rowid"), ElementsAre("Kepanduan", "Fisika"));
    // EKS2 is the extension of subject 23 and does not change with the name, so it still finds the
    // group's rows after the renaming.
    for (const QString name : {"EksKul", "Aspek"})
        EXPECT_THAT(table("SELECT NamaMP FROM " + name + " WHERE Ekstensi = 'EKS2'"), ElementsAre("Kepanduan"));
}

} // namespace
} // namespace sorandi::test
