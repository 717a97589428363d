/*
 * Drives the older cover window as a user would, with focus, typed values and the Return key, and
 * then examines the printed sets, the messages, the pictures in the window and the rows in the
 * database. A set has two pages, the cover and the identity page. Printing also stores a number
 * and a date with the student, and a later run uses them again. The order of steps counts: pupils,
 * parents and pictures are in place before the window opens, and class and group are entered
 * before printing or searching.
 */
#include "older_card_fixture.h"

#include "editions/reportcard/older_cover_window.h"
#include "widgets/controls.h"

namespace sorandi::test {
namespace {

using OlderCoverSet = OlderCardTest;

TEST_F(OlderCoverSet, PrintsASetForEachStudentOfTheGroupWithAFatherAndNumbersThemAsTheLiveCoverDoes)
{
    const Student ani = school.addStudent({.Namalengkap = "ANI"});
    const Student budi = school.addStudent({.Namalengkap = "BUDI"}); // No father recorded.
    const Student cici = school.addStudent({.Namalengkap = "CICI"});
    // Shares the group letter but not the class, so a selection by group alone would print a third
    // set.
    const Student other = school.addStudent({.Namalengkap = "DEDI", .Kelas = "11/IPA"}); // Same group, other class.
    school.addParents({.father = "H. AHMAD", .children = {ani}});
    const ParentKeys cicisParents = school.addParents({.father = "H. UMAR", .children = {cici, other}});
    // "-" stands for no guardian chosen. Opening the window replaces it with the key of the
    // father, which is checked before anything is printed.
    db.update("dataprisiswa", {{"Wali", "-"}}, "NIS = ?", {cici.NIS});
    school.set("datapendsiswa", ani, {{"Dikelas", "11/IPA"}});
    addPicture(ani.NIS);

    // Starts at the choice of covers, to show that the option for a whole group leads to the right
    // window; the other tests open that window directly.
    open("frmPilihanCetakSampul");
    focus("optRombongan");
    press(Qt::Key_Return);
    ASSERT_TRUE(isOpen("frmSampulKelas"));
    EXPECT_THAT(table("SELECT Wali FROM dataprisiswa WHERE NIS = ?", {cici.NIS}), ElementsAre(cicisParents.father));
    focus("cmbKelas");
    enterEach({"10", "A"});
    // Entering the group moves the focus to the print button, and the Return that follows relies
    // on it.
    EXPECT_EQ(focused(), "cmdCetak");
    press(Qt::Key_Return);

    // One message, for BUDI. He is passed over and the run goes on to CICI.
    EXPECT_THAT(takeTexts(), ElementsAre("Data Induk Siswa tidak dapat dicetak, karena Data Orangtua belum tercatat!"));
    const std::vector<Document> sets = takeDocuments();
    ASSERT_EQ(sets.size(), 2);
    // NIS + PIN 1234 + 49, the digits of the school number, + 250000 + 4817.
    EXPECT_THAT(table("SELECT NIS, TND, TglCetakSampul FROM dataprisiswa ORDER BY rowid"),
                ElementsAre("1001|257101|05-03-2007", "1002|-|NULL", "1003|257103|05-03-2007", "1004|-|NULL"));

    const Document& first = sets[0];
    // Page 0 is the cover and page 1 the identity page; the checks below index them without
    // testing again.
    ASSERT_EQ(first.pages.size(), 2);
    const QStringList cover = linesOf(first.pages[0]);
    EXPECT_EQ(cover.mid(0, 5), QStringList({"DUVEZEVAR", "2004", "LAPORAN HASIL BELAJAR SISWA", "SEKOLAH MENENGAH ATAS",
                                            "MA NEGERI CONTOH"}));
    // value() gives an empty string when the line is missing, so a short page fails the check and
    // does not crash it.
    EXPECT_TRUE(cover.value(5).startsWith("Alamat Sekolah :|"));
    EXPECT_EQ(cover.mid(cover.size() - 2), QStringList({"Nama Siswa|:  ANI", "No. Induk Siswa|:  1001"}));
    // The two name lines stand inside the frame.
    const Text name = findText(first.pages[0], "Nama Siswa");
    // The frame's top and bottom are recognised by their ends at 2.5 and 18.5, which sets them
    // apart from other rules on the page.
    std::vector<double> frame;
    for (const Rule& rule : first.pages[0].rules)
        if (rule.x1 == 2.5 && rule.x2 == 18.5)
            frame.push_back(rule.y1);
    // Must hold before the two entries are used. The upper edge is drawn first, so it is frame[0].
    ASSERT_EQ(frame.size(), 2);
    EXPECT_LT(frame[0], name.y);
    EXPECT_GT(frame[1], findText(first.pages[0], "No. Induk Siswa").y);
    EXPECT_EQ(first.pages[0].pictures.size(), 0); // No province logo beside the database.

    const QStringList identity = linesOf(first.pages[1]);
    // The school number stands before the slash and the student's stored TND after it. The digits
    // of 131234567890 add up to the 49 in the sum: 1001 + 1234 + 49 + 250000 + 4817 = 257101.
    EXPECT_EQ(identity.value(1), "No.ID Rapor : 131234567890/257101");
    // The stored code "11/IPA" is printed as a Roman grade with the programme written out.
    EXPECT_THAT(identity, Contains("a.  Dikelas|: XI/Ilmu-ilmu Alam"));
    EXPECT_THAT(identity, Contains("11.  Surat Tanda Lulus (STL) SMP/MTs."));
    EXPECT_THAT(identity, Contains("15.   Nama Wali|:  H. AHMAD")); // The guardian's row is the father's.
    EXPECT_EQ(first.pages[1].pictures.size(), 1);
    EXPECT_THAT(identity, Not(Contains("Velkira (VKQ)")));
    EXPECT_EQ(linesOf(sets[1].pages[1]).value(1), "No.ID Rapor : 131234567890/257103");

    // A second run prints the stored numbers and keeps the date of the first.
    db.update("dataprisiswa", {{"TglCetakSampul", "01-01-2007"}}, "NIS = ?", {ani.NIS});
    // The focus is still on the print button, so the same group is printed again.
    press(Qt::Key_Return);
    takeTexts();
    EXPECT_EQ(linesOf(takeDocuments().front().pages[1]).value(1), "No.ID Rapor : 131234567890/257101");
    EXPECT_THAT(table("SELECT TND, TglCetakSampul FROM dataprisiswa WHERE NIS = ?", {ani.NIS}),
                ElementsAre("257101|01-01-2007"));
}

TEST_F(OlderCoverSet, AStudentWhoseGuardianIsNotRecordedGetsDashesForHim)
{
    const Student ani = school.addStudent({.Namalengkap = "ANI"});
    school.addParents({.father = "H. AHMAD", .children = {ani}});
    // A key that belongs to no parents. It must not be "-", which opening the window would turn
    // into the father, and the father himself must exist or no set would be printed.
    db.update("dataprisiswa", {{"Wali", "OT99999999"}}, "NIS = ?", {ani.NIS});
    open("frmSampulKelas");
    focus("cmbKelas");
    enterEach({"10", "A"});
    press(Qt::Key_Return);
    const Document set = takeDocument();
    // Items 15 to 17 with their sub-items: eight lines, all of them kept, with a dash in place of
    // each value.
    EXPECT_THAT(linesFrom(set, "15.   Nama Wali", 8),
                ElementsAre("15.   Nama Wali|:  -", "16.   Alamat Wali|:  -", "a.  Kelurahan|: -", "b.  Kecamatan|: -",
                            "c.  Kota/kabupaten|: -", "d.  Kode Pos|: -", "Telepon|:  -", "17.  Pekerjaan Wali|:  -"));
    // Every item's label is in Arial 10 pt bold and its value in Verdana 10 pt regular, the last item's too.
    const std::vector<Text>& texts = set.pages.at(1).texts;
    for (const QString label : {"15.   Nama Wali", "17.  Pekerjaan Wali"}) {
        SCOPED_TRACE(label.toStdString());
        const auto found = std::ranges::find(texts, label, &Text::text);
        // Guards both uses below: the label must be found, and it must not be the last text on the
        // page.
        ASSERT_TRUE(found != texts.end() && found + 1 != texts.end());
        EXPECT_EQ(found->font, (Font{.face = "Arial", .size = 10, .bold = true}));
        EXPECT_EQ(found[1].text, ":  -");
        EXPECT_EQ(found[1].font, (Font{.face = "Verdana", .size = 10}));
    }
}

TEST_F(OlderCoverSet, TheLogoAndEachStudentsPhotoShowInTheWindowAsTheSetPrintsThem)
{
    const Student ani = school.addStudent({.Namalengkap = "ANI"});
    const Student budi = school.addStudent({.Namalengkap = "BUDI"});
    school.addParents({.father = "H. AHMAD", .children = {ani, budi}});
    // Added before the window opens, because the logo is loaded at that moment and not at
    // printing.
    addPicture("LogoZUL");
    addPicture(ani.NIS);
    const auto hasImage = [&](const QString& box) { return control<PictureBox>(box)->hasImage(); };

    open("frmSampulKelas");
    EXPECT_TRUE(hasImage("imgLogo"));
    EXPECT_FALSE(hasImage("imgFoto"));
    // Before a student is shown the box is empty, but the notice of a missing photo stays hidden
    // too.
    EXPECT_FALSE(isVisible("lblNoFoto"));
    focus("cmbKelas");
    enterEach({"10", "A"});
    press(Qt::Key_Return);

    const std::vector<Document> sets = takeDocuments();
    ASSERT_EQ(sets.size(), 2);
    EXPECT_EQ(sets[0].pages[0].pictures.size(), 1); // The logo on each cover page,
    EXPECT_EQ(sets[1].pages[0].pictures.size(), 1);
    EXPECT_EQ(sets[0].pages[1].pictures.size(), 1); // and ANI's photo on his identity page only.
    // ANI's photo was loaded just before, so an empty page here shows that it is not carried over
    // to the next student.
    EXPECT_EQ(sets[1].pages[1].pictures.size(), 0);
    // BUDI, printed last, has no photo: the box is empty and says so.
    EXPECT_FALSE(hasImage("imgFoto"));
    EXPECT_TRUE(isVisible("lblNoFoto"));
}

TEST_F(OlderCoverSet, TheSingleCoversSearchFindsByTheBeginningAndPicksByTheWholeName)
{
    const Student ani = school.addStudent({.Namalengkap = "ANI"});
    school.addStudent({.Namalengkap = "ANDI"});
    school.addStudent({.Namalengkap = "ANTON", .Pararel = "B"});
    addPicture(ani.NIS);
    open("frmSampulKelas");
    focus("cmbKelas");
    // The search stays within the class and group chosen here.
    enterEach({"10", "A"});
    // The search is called on the window itself. The window must be open, and the cast to a
    // reference throws if it is of another type.
    auto& window = dynamic_cast<editions::frmSampulKelas&>(*mainWindow().findWindow("frmSampulKelas"));

    QStringList names;
    for (const Student& person : window.CariSiswa("AN"))
        names << person.Namalengkap;
    EXPECT_THAT(names, ElementsAre("ANI", "ANDI")); // In register order; ANTON is in another group.
    EXPECT_THAT(window.CariSiswa(" "), IsEmpty()); // A single blank looks for nobody, and says nothing.
    EXPECT_THAT(window.CariSiswa("BU"), IsEmpty());
    // Just one message for three searches: the one for "BU". Finding somebody and searching for a
    // blank both stay silent.
    EXPECT_THAT(takeTexts(), ElementsAre("Data Siswa dimaksud tidak ditemukan..."));

    // Picking the one without a photo first makes the next pick prove that the notice goes away
    // again.
    window.pickByName("ANDI"); // No photo of ANDI.
    EXPECT_TRUE(isVisible("lblNoFoto"));
    window.pickByName("ANI");
    EXPECT_TRUE(control<PictureBox>("imgFoto")->hasImage());
    EXPECT_FALSE(isVisible("lblNoFoto"));
    EXPECT_EQ(focused(), "cmdCetak");
    // "AN" would do for the search, but picking needs the whole name, so this ends in the warning.
    window.pickByName("AN");
    EXPECT_THAT(takeMessages(), ElementsAre(Message{.text = "Data Tes masih kosong...!",
                                                    .title = "Peringatan",
                                                    .icon = Icon::Warning}));
}

TEST_F(OlderCoverSet, AnEmptyGroupPrintsNothing)
{
    // The class has a student, so it is the group alone that is empty.
    school.addStudent({.Pararel = "A"});
    open("frmSampulKelas");
    focus("cmbKelas");
    enter("10");
    fill("cmbPararel", "KOSONG");
    click("cmdCetak");
    // Without a student there is no page either, not even a blank set.
    EXPECT_THAT(takeDocuments(), IsEmpty());
}

} // namespace
} // namespace sorandi::test
