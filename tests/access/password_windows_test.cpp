/*
 * Drives the windows that set and change passwords, for duties and for the administrator, and then
 * checks both the messages and what was stored. The dialogs are modal, so their input is
 * registered before the step that opens them. Duty passwords are trimmed and administrator
 * passwords are not, which the inputs with leading spaces bring out.
 */
#include "access/duty_password_windows.h"
#include "support/window_test.h"

namespace sorandi::test {
namespace {

const Message blankPassword{"Password tidak boleh kosong", "Error"};
const Message diskFailure{"disk failure", programTitle, Icon::Error};

using DutyPasswords = WindowTest;

TEST_F(DutyPasswords, ASetPasswordIsTrimmedAndReplacesTheCodesEarlierOne)
{
    school.addDuty({.password = "lama"});
    // The box takes six characters, so " ab cdefg" becomes " ab cd", and trimming leaves "ab cd".
    // The blank entry before it only brings the message.
    inDialog("frmPwdSet", [&] { enterEach({"  ", " ab cdefg"}); });

    const auto store = [&](const QString& password) {
        access::setDutyPassword(db, access::DutyKind::Subject, "MP00001", password);
    };
    EXPECT_TRUE(access::frmPwdSet(db, "MP00001", store).showModal());
    EXPECT_THAT(takeMessages(), ElementsAre(blankPassword));
    EXPECT_THAT(table("SELECT * FROM matapelpwd"), ElementsAre("MP00001|ab cd"));
}

TEST_F(DutyPasswords, AChangeWantsTheOldPasswordInItsOwnLetterCase)
{
    school.addHomeroomDuty({.password = "lama"});
    // The first Enter finds the new password still blank. With that filled in, "LAMA" is refused
    // for its letter case, and " lama " passes because the spaces around it do not count.
    inDialog("frmPwdBKChange", [&] {
        enter("lama");
        fill("txtNewPassword", "baru");
        enter("txtOldPassword", "LAMA");
        enter(" lama ");
    });
    access::frmPwdBKChange(db, "BK00001").showModal();

    EXPECT_THAT(takeMessages(), ElementsAre(blankPassword, Message{"Password lama salah", "Error", Icon::Warning}));
    EXPECT_THAT(table("SELECT * FROM mataBKpwd"), ElementsAre("BK00001|baru"));
}

TEST_F(DutyPasswords, AChangeGivesNoFirstPassword)
{
    // An empty password here means that matapelpwd gets no row for the duty, so there is nothing
    // to change, and the window must not insert one.
    school.addDuty({.password = ""});
    inDialog("frmPwdChange", [&] { enter("txtNewPassword", "baru"); });
    access::frmPwdChange(db, "MP00001").showModal();

    EXPECT_THAT(takeTexts(), ElementsAre("Kode Mata Pelajaran tidak ditemukan"));
    EXPECT_THAT(table("SELECT * FROM matapelpwd"), IsEmpty());
}

class Administrator : public WindowTest {
protected:
    Administrator()
    {
        school.addTeacher({"101", "BUDI"});
        school.addTeacher({"102", "SITI"});
    }

    // Return on the picked row ends at the password button, whose dialog blocks; register the
    // dialog's input before calling this.
    void pressPasswordButtonFor(const QString& NIP)
    {
        focus("txtNIP");
        pickRow("DataGrid1", NIP);
        press(Qt::Key_Return);
    }

    void willChange(const QString& oldPassword, const QString& newPassword)
    {
        // The strings are captured by value because the script runs after this function has
        // returned; references to them would dangle.
        inDialog("frmChgPassAdmin", [=, this] {
            type(oldPassword);
            enter("txtNewPassword", newPassword);
        });
    }
};

TEST_F(Administrator, ThePasswordListLeadsToTheFirstOneWhosePasswordIsKeptUntrimmed)
{
    chooseMenu("mnucetpassw");
    EXPECT_TRUE(takeTexts().join("").startsWith("Admin belum diSet-Up."));
    EXPECT_EQ(text("lblKeterangan"), "Belum ada yang bertugas sebagai ADMIN.");
    EXPECT_THAT(rows("DataGrid1"), ElementsAre("101|BUDI", "102|SITI"));

    // The leading space in " kunci" must survive, as the check below passes only with it.
    inDialog("frmGetPassAdmin", [&] { enterEach({" ", " kunci"}); });
    pressPasswordButtonFor("102");

    EXPECT_THAT(takeMessages(), ElementsAre(blankPassword));
    EXPECT_EQ(access::checkAdministratorPassword(db, " kunci").name, "SITI");
    EXPECT_EQ(focused(), "cmdExit");
    // One administrator now exists, so a second "first" one is turned down.
    EXPECT_FALSE(access::storeFirstAdministrator(db, "101", "lain"));
}

TEST_F(Administrator, OneWhoLeftTheRegisterPassesTheRoleOnWithTheOldPassword)
{
    // 999 is not among the teachers, hence the label that names nobody. The stored password still
    // counts: "LAMA" leaves the role with 999, and "lama" hands it to 101.
    access::storeAdministrator(db, "999", "lama");
    chooseMenu("mnuAdmin");
    EXPECT_EQ(text("lblKeterangan"), "Belum ada yang bertugas sebagai ADMIN.");

    willChange("LAMA", "baru");
    pressPasswordButtonFor("101");
    EXPECT_THAT(takeMessages(), ElementsAre(Message{"Password lama tidak valid", "Error", Icon::Error}));
    EXPECT_EQ(access::administratorNIP(db), "999");

    willChange("lama", "baru");
    pressPasswordButtonFor("101");
    EXPECT_EQ(access::checkAdministratorPassword(db, "baru").name, "BUDI");
}

TEST_F(Administrator, AFailedSaveLeavesThePasswordWindowOpen)
{
    breakWritesTo("tblAdmin");
    chooseMenu("mnuAdmin");
    inDialog("frmGetPassAdmin", [&] {
        enter("kunci");
        // After the failed write the dialog is still there, so the script must leave it with
        // Escape for the button press to return.
        EXPECT_TRUE(isOpen("frmGetPassAdmin"));
        press(Qt::Key_Escape);
    });
    pressPasswordButtonFor("101");

    EXPECT_THAT(takeMessages(), ElementsAre(diskFailure));
    EXPECT_EQ(text("cmdPassword"), "Masukkan Password");
}

} // namespace
} // namespace sorandi::test
