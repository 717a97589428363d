/*
 * Exercises the windows that ask for the administrator's password before a register opens or a
 * password list prints. Each test arranges the administrator's record through
 * access::storeAdministrator or leaves it out, opens a window by name, types into it and presses
 * Return. The outcome is read from the windows left open, the messages and the printed documents.
 * The record has to be in place before a window opens, because opening without one brings up
 * frmAdmin instead of a usable password field.
 */
#include "access/passwords.h"
#include "editions/registers/special_access_window.h"
#include "printing/font.h"
#include "support/window_test.h"

namespace sorandi::test {
namespace {

class SpecialAccess : public WindowTest {
protected:
    // Called by the tests rather than by a constructor, so that the test without an administrator
    // can simply leave it out.
    void recordAdministrator() { access::storeAdministrator(db, school.addTeacher({"101", "BUDI"}).NIP, "Kunci"); }
};

TEST_F(SpecialAccess, EachWindowOpensItsRegisterToTheAdministrator)
{
    recordAdministrator();
    const std::pair<const char*, const char*> members[] = {
        {"frmPasswordSiswa", "frmInduk1"},     {"frmPasswordSiswa2", "frminduk2"},
        {"frmPasswordSiswaID", "frmSetKelas"}, {"frmPasswordSiswaOrtu", "frmAyah"},
        {"frmPasswordOrtu", "frmAyah"},
    };
    for (const auto& [access, guarded] : members) {
        SCOPED_TRACE(access);
        open(access);
        EXPECT_EQ(text("txtNIP"), "101");
        EXPECT_EQ(text("txtNama"), "BUDI");
        // No field is named, so the text goes where the focus is; this also relies on the window
        // opening with the focus on its password field.
        enter("Kunci");
        press(Qt::Key_Return);
        EXPECT_TRUE(isOpen(guarded));
        takeMessages(); // What the register itself says as it opens.
        // The last two entries both expect frmAyah, so a register left open by one round would
        // satisfy the check of the next.
        closeWindows();
    }
}

TEST_F(SpecialAccess, KeepsItsAdministratorAndForgetsThePasswordWhileHidden)
{
    recordAdministrator();
    open("frmPasswordSiswaOrtu");
    enter("Kunci");
    press(Qt::Key_Return);
    // Nothing closes the window in between, so this second opening meets the one that the accepted
    // password hid: the administrator is still shown, the typed password is not.
    open("frmPasswordSiswaOrtu");
    EXPECT_EQ(text("txtNIP"), "101");
    EXPECT_EQ(text("txtPassword"), "");
}

TEST_F(SpecialAccess, RefusesAnyOtherTextAndCloses)
{
    recordAdministrator();
    // Three near misses of "Kunci": another letter case, nothing at all, and a trailing space. The
    // comparison must neither fold case nor trim.
    for (const char* typed : {"kunci", "", "Kunci "}) {
        SCOPED_TRACE(typed);
        open("frmPasswordSiswa");
        enter(typed);
        press(Qt::Key_Return);
        const std::vector<Message> said = takeMessages();
        // Stops the test here when no message came, since the next line indexes the first one.
        ASSERT_EQ(said.size(), 1);
        EXPECT_THAT(said[0].text.toStdString(), testing::StartsWith("Hanya Admin yang boleh mengakses"));
        EXPECT_FALSE(isOpen("frmPasswordSiswa"));
        EXPECT_FALSE(isOpen("frmInduk1"));
    }
}

TEST_F(SpecialAccess, WithoutAnAdministratorIsBlockedBesideTheSetUp)
{
    open("frmPasswordSiswa2");
    // Using at(0) makes a missing message fail the test instead of reading past the end of an
    // empty vector.
    EXPECT_EQ(takeMessages().at(0).title, "Error");
    EXPECT_TRUE(isOpen("frmAdmin"));
    EXPECT_TRUE(isOpen("frmPasswordSiswa2"));
    // Opening again turns the checks below to this window instead of frmAdmin, which came up after
    // it.
    open("frmPasswordSiswa2");
    EXPECT_FALSE(isEnabled("cmdMasuk"));
    EXPECT_TRUE(isLocked("txtPassword"));
}

TEST_F(SpecialAccess, TampilkanAdminReadsTheAdministratorAgainAsTheOpeningDoes)
{
    recordAdministrator();
    // Raised before each use, so the rounds add teachers 201 to 205 and no NIP is added twice to
    // the one database they share.
    int number = 200;
    for (const char* access :
         {"frmPasswordSiswa", "frmPasswordSiswa2", "frmPasswordSiswaID", "frmPasswordSiswaOrtu", "frmPasswordOrtu"}) {
        SCOPED_TRACE(access);
        // The round before ended with tblAdmin empty, so 101 has to be stored again before the
        // window opens.
        access::storeAdministrator(db, "101", "Kunci");
        open(access);
        const QString NIP = QString::number(++number);
        // The administrator changes while the window is already open, so SITI can appear only if
        // TampilkanAdmin reads the table afresh.
        access::storeAdministrator(db, school.addTeacher({NIP, "SITI"}).NIP, "Baru");
        // Moves the focus away first; otherwise finding it on txtPassword would prove nothing
        // about the call.
        focus("cmdExit");
        openWindow<editions::AdministratorAccess>(access).TampilkanAdmin();
        EXPECT_EQ(text("txtNIP"), NIP);
        EXPECT_EQ(text("txtNama"), "SITI");
        EXPECT_EQ(focused(), "txtPassword");

        // With the table empty, the same call must take the path of an opening without an
        // administrator: message, frmAdmin and a locked field.
        db.execute("DELETE FROM tblAdmin");
        openWindow<editions::AdministratorAccess>(access).TampilkanAdmin();
        EXPECT_THAT(takeMessages(),
                    ElementsAre(Message{.text = "Admin belum diSet-Up. Lakukan Set-Up terhadap petugas yang diserahi "
                                                "untuk memegang jabatan sebagai ADMINISTRATOR VKQ! ",
                                        .title = "Error",
                                        .icon = Icon::Error}));
        EXPECT_TRUE(isOpen("frmAdmin"));
        open(access); // Still open, beside the set-up.
        EXPECT_TRUE(isLocked("txtPassword"));
        EXPECT_FALSE(isEnabled("cmdMasuk"));
        closeWindows();
    }
}

class OlderPasswordList : public WindowTest {
protected:
    OlderPasswordList() { access::storeAdministrator(db, school.addTeacher({"101", "BUDI"}).NIP, "Kunci"); }
};

TEST_F(OlderPasswordList, NumbersFortyOneDutiesOverTwoPages)
{
    const Teacher teacher = school.addTeacher({"102", "SITI"});
    // One duty more than the 40 rows that fit on a page, so the last one has to start a second
    // page.
    for (int number = 1; number <= 41; ++number)
        school.addDuty({.teacher = teacher, .password = "p" + QString::number(number)});
    school.addDuty({.teacher = teacher, .password = ""});                     // No password: not listed.
    db.insert("matapelpwd", {{"KodeMP", "MP09999"}, {"Password", "yatim"}}); // No duty: not listed.
    open("frmCetPassword");
    enter("Kunci");
    press(Qt::Key_Return);

    const Document list = takeDocument();
    ASSERT_EQ(list.pages.size(), 2);
    // The second page repeats the five heading lines before its single row, which is why the first
    // page is expected to hold 5 + 40 lines.
    EXPECT_THAT(linesOf(list.pages[1]), ElementsAre("hal.  2", "Daftar Password", "----", "TANGGAL|: 05-Maret-2007",
                                                    "Kode MP", "41|MP00041|SITI|p41"));
    EXPECT_EQ(linesOf(list.pages[0]).size(), 5 + 40);
    EXPECT_EQ(linesOf(list.pages[0]).back(), "40|MP00040|SITI|p40");

    // The two rules under the heading lie below its line, and the first row below them.
    const Page& page = list.pages[0];
    const Text heading = findText(page, "Kode MP");
    const double foot = heading.y + lineHeight(heading.font);
    // Gathers the rules lying lower than the top of the heading, in the order they were drawn;
    // ElementsAre then checks their number and order as well as their places.
    std::vector<double> below;
    for (const Rule& rule : page.rules)
        if (rule.y1 > heading.y)
            below.push_back(rule.y1);
    EXPECT_THAT(below, ElementsAre(testing::DoubleNear(foot + 0.1, 1e-9), testing::DoubleNear(foot + 0.11, 1e-9)));
    EXPECT_NEAR(findText(page, "MP00001").y, foot + 0.31, 1e-9);
}

TEST_F(OlderPasswordList, AnEmptyListPrintsNoPage)
{
    open("frmCetPassword");
    enter("Kunci");
    press(Qt::Key_Return);
    EXPECT_THAT(takeDocuments(), IsEmpty());
    EXPECT_TRUE(isOpen("frmCetPassword"));
}

TEST_F(OlderPasswordList, AWrongPasswordPrintsNothingAndCloses)
{
    // With a duty to list, the missing document can be due only to the refused password and not to
    // an empty list.
    school.addDuty();
    open("frmCetPassword");
    enter("kunci");
    press(Qt::Key_Return);
    EXPECT_EQ(takeMessages().at(0).text, "Hanya Admin yang boleh mencetak password");
    EXPECT_THAT(takeDocuments(), IsEmpty());
    EXPECT_FALSE(isOpen("frmCetPassword"));
}

TEST_F(OlderPasswordList, WithoutAnAdministratorHandsOverToTheSetUp)
{
    // Undoes what the constructor stored, before the window opens and looks for it.
    db.execute("DELETE FROM tblAdmin");
    open("frmCetPassword");
    EXPECT_EQ(takeMessages().at(0).text, "Admin belum diset");
    // Unlike the register windows, which stay open but blocked beside frmAdmin, this one closes.
    EXPECT_FALSE(isOpen("frmCetPassword"));
    EXPECT_TRUE(isOpen("frmAdmin"));
}

} // namespace
} // namespace sorandi::test
