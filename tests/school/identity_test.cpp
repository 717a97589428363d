/*
 * Fills in the school's identity in the window FrmSekolah and reads it back from the single row of
 * kop. The PIN comes first, is stored with pinOffset added and resets the security numbers of the
 * students; then follow the school number, the address and the names of head and supervisor. Most
 * tests collect the messages without showing them, while the last one puts real message boxes in
 * front of the window and works by keys as a user would.
 */
#include "domain/security_number.h"
#include "road/keyboard_test.h"

#include <QMessageBox>
#include <QPointer>

namespace sorandi::test {
namespace {

class SchoolIdentity : public WindowTest {
protected:
    QStringList takeTitles()
    {
        QStringList titles;
        for (const Message& message : takeMessages())
            titles << message.title;
        return titles;
    }
};

TEST_F(SchoolIdentity, ANewSchoolIsNamedByKeysAndGetsItsPINOnce)
{
    // Two towns have a village "Mekar", so the postal code 46132 and the province Jabar can come
    // only from town, district and village together.
    db.execute("INSERT INTO Kota (Kota, Kec, Kel, zip, Provinsi) VALUES "
               "('Medan', 'Baru', 'Mekar', '20111', 'Sumut'), ('Tasik', 'Cipedes', 'Mekar', '46132', 'Jabar')");
    chooseMenu("mnuSekolah");
    enter("500");
    EXPECT_THAT(takeTitles(), ElementsAre("Check NSS/NIS"));
    type("ab345");
    press(Qt::Key_Tab);
    enterEach({"ma harapan", "jl. melati", "Tasik", "Cipedes", "Mekar", "0265", "umar", "1501", "ali", "1502"});
    press(Qt::Key_Return);

    EXPECT_THAT(table("SELECT Namsek, NDS, KodePos, Provinsi, NamaKasek, NipKasek, NamaWas, NipWas FROM kop"),
                ElementsAre("MA HARAPAN|AB345|46132|Jabar|UMAR|1501|ALI|1502"));
    EXPECT_EQ(focused(), "cmdExit");
    EXPECT_FALSE(isEnabled("txtNDS"));

    // Once stored, the PIN can no longer be changed: 900 is put into the box and saved, yet kop
    // keeps 500 + pinOffset.
    fill("txtPIN", "900");
    click("cmdRekam");
    EXPECT_EQ(db.scalar("SELECT PIN FROM kop"), 500 + pinOffset);

    click("cmdExit");
    chooseMenu("mnuSekolah");
    EXPECT_EQ(focused(), "txtNamaSek");
    EXPECT_EQ(text("lblPIN"), "Nama Sekolah");
    EXPECT_FALSE(isVisible("txtPIN"));
}

TEST_F(SchoolIdentity, ASchoolNumberOfTheWrongLengthIsNotStored)
{
    open("FrmSekolah");
    // Four characters are too few and thirteen too many; "ab345" with five and a number with
    // twelve are accepted in this file.
    for (const char* NDS : {"1234", "1234567890123"}) {
        fill("txtNDS", NDS);
        click("cmdRekam");
        EXPECT_THAT(takeTitles(), ElementsAre("Check NSS/NIS", "ERROR", "Check NSS/NIS")) << NDS;
    }
    EXPECT_THAT(table("SELECT NDS FROM kop"), ElementsAre("NULL"));

    // Enter in this last box leads to "Rekam", but the button stays disabled while the school
    // number is wrong. With twelve digits the same Enter reaches it.
    enter("txtNipWas", "1");
    EXPECT_FALSE(isEnabled("cmdRekam"));
    fill("txtNDS", "123456789012");
    EXPECT_EQ(takeTitles().size(), 2);
    enter("txtNipWas", "1");
    EXPECT_EQ(focused(), "cmdRekam");
}

TEST_F(SchoolIdentity, TheProvinceOfAnUnknownVillageIsTyped)
{
    school.nameSchool();
    open("FrmSekolah");
    // The village is not in the table of places, so the boxes after it include the province, which
    // is passed over for a known village.
    enter("cmbKelurahan", "Entah");
    enterEach({"0265", "Banten"});
    click("cmdRekam");

    EXPECT_THAT(table("SELECT Kelurahan, Telpon, Provinsi FROM kop"), ElementsAre("Entah|0265|Banten"));
}

TEST_F(SchoolIdentity, EnteringThePINClearsSecurityNumbersAndRowsOfNoStudent)
{
    school.addStudent({.NIS = "1", .more = {{"TND", "255000"}}});
    // Neither row has a student. "gone" carries no mark and is removed, while the OK of "marked"
    // keeps it; the row of student 1 is marked OK as well.
    db.execute("INSERT INTO datahobisiswa (NIS, Tnd) VALUES ('gone', NULL), ('marked', 'OK')");
    open("FrmSekolah");
    enter("7");
    takeMessages();

    EXPECT_THAT(table("SELECT TND FROM dataprisiswa"), ElementsAre("-"));
    EXPECT_THAT(table("SELECT NIS, Tnd FROM datahobisiswa ORDER BY NIS"), ElementsAre("1|OK", "marked|OK"));
}

TEST_F(SchoolIdentity, EnteringThePINMovesToTheNextBoxBeforeTheResetWhichMayFail)
{
    school.addStudent({.NIS = "1", .more = {{"TND", "255000"}}});
    // The reset writes the students' numbers to this table, so it fails there and the old 255000
    // has to survive.
    breakWritesTo("dataprisiswa");
    open("FrmSekolah");
    enter("7");

    // What is typed while the numbers are reset goes into the school number's box, whatever the reset does.
    const std::vector<Message> messages = takeMessages();
    ASSERT_EQ(messages.size(), 2);
    EXPECT_THAT(messages[0].text.toStdString(), testing::HasSubstr("disk failure"));
    EXPECT_EQ(messages[1].title, "Check NSS/NIS");
    EXPECT_EQ(focused(), "txtNDS");
    EXPECT_THAT(table("SELECT TND FROM dataprisiswa"), ElementsAre("255000"));
}

/// A message stays in front of its window, and takes every key, until Enter or the space bar closes it.
class MessagesInFront : public KeyboardTest {
protected:
    void show(const Message& message) override
    {
        KeyboardTest::show(message);
        // Taken before the box is activated, since afterwards the box itself would be the active
        // window. The guarded pointer turns null if that window is destroyed while the message is
        // up, and the handler below then does nothing.
        const QPointer<QWidget> behind = QApplication::activeWindow();
        auto* box = new QMessageBox(QMessageBox::Critical, message.title, message.text, QMessageBox::Ok, behind);
        // Nobody else keeps the box: show() returns at once, so the test can go on sending keys,
        // and the box deletes itself when it is closed.
        box->setAttribute(Qt::WA_DeleteOnClose);
        box->setWindowModality(Qt::ApplicationModal);
        QObject::connect(box, &QDialog::finished, [behind] {
            if (behind)
                tools::activate(behind);
        });
        box->show();
        tools::activate(box);
    }
};

TEST_F(MessagesInFront, TheGuidesFirstStepStoresTheTypedNumberAndName)
{
    menu(Qt::Key_A, {"Data Sekolah", "Isi PIN Sekolah"});
    fillIn({"1000"});
    EXPECT_THAT(takeMessages(), ElementsAre(testing::Field(&Message::title, "Check NSS/NIS")));
    enter(); // Closes the message.
    type("131232050001");
    press(Qt::Key_Tab);
    fillIn({"MA CONTOH", "JL. MERDEKA 1", "Bandung", "Coblong", "Dago"});
    tabBackTo("txtKodePos");
    fillIn({"40135", "022-250100"});
    type("Jawa Barat");
    tabBackTo("txtNamaKasek");
    fillIn({"DRS. HASAN", "150000001", "DRS. SUTARNO", "150000002"});
    enter(); // Rekam

    EXPECT_THAT(table("SELECT NDS, Namsek, Provinsi, NamaKasek FROM kop"),
                ElementsAre("131232050001|MA CONTOH|Jawa Barat|DRS. HASAN"));
}

} // namespace
} // namespace sorandi::test
