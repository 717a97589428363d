/*
 * Each test first registers what will be done in the dialog and then calls the gate, because the
 * gate returns only when its dialog has ended. The result tells whether the caller may go on, and
 * the messages collected meanwhile show why not.
 */
#include "access/gates.h"
#include "support/window_test.h"

namespace sorandi::test {
namespace {

using Gates = WindowTest;

TEST_F(Gates, TheSubjectGateAsksUntilThePasswordIsExactlyRight)
{
    const Duty duty = school.addDuty({.password = "abcdef"});
    // Blank and wrong-case entries each bring a message and leave the dialog open for the next;
    // the last is cut to "abcdef" and passes.
    inDialog("frmPwdGet", [&] { enterEach({"  ", "ABCDEF", "abcdefg"}); }); // A seventh character cannot be typed.

    EXPECT_TRUE(access::passSubjectGate(db, duty.KodeMP));
    EXPECT_THAT(takeMessages(), ElementsAre(Message{"Password tidak boleh kosong", "Error"},
                                            Message{"Password KodeMP Salah", "Password"}));
}

TEST_F(Gates, CancelSaysTheCallersTextOrItsOwnAndTheCloseBoxNothing)
{
    inDialog("frmPwdGet", [&] { press(Qt::Key_Escape); });
    EXPECT_FALSE(access::passSubjectGate(db, "MP00001", "Tidak jadi"));
    inDialog("frmPwdGet", [&] { click("cmdCancel"); });
    EXPECT_FALSE(access::passSubjectGate(db, "MP00001"));
    inDialog("frmPwdGet", [&] { closeWindow(); });
    EXPECT_FALSE(access::passSubjectGate(db, "MP00001"));

    // Three refusals but two texts: Escape gives the caller's, the button the gate's own, and
    // closing the window none.
    EXPECT_THAT(takeTexts(), ElementsAre("Tidak jadi", "Password Tidak Syah, Data tidak di Update"));
}

TEST_F(Gates, ADatabaseErrorLetsNobodyThrough)
{
    db.execute("DROP TABLE matapelpwd");
    // The failed query leaves the dialog open, so the script has to close it or the gate would not
    // return.
    inDialog("frmPwdGet", [&] {
        enter("x");
        EXPECT_TRUE(isOpen("frmPwdGet"));
        closeWindow();
    });
    EXPECT_FALSE(access::passSubjectGate(db, "MP00001"));
    EXPECT_THAT(takeTexts(), ElementsAre("no such table: matapelpwd"));
}

TEST_F(Gates, TheStaffGateGreetsByNameAndAWrongPasswordEndsTheAttempt)
{
    school.addHomeroomDuty({.teacher = school.addTeacher({.NamaGuru = "BU RINA"}), .password = "wali"});
    // An entry that differs only in letter case may be tried again in the same dialog, whereas
    // "lain" below matches nothing and the gate returns false.
    inDialog("frmPwdBKGet", [&] { enterEach({"WALI", "wali"}); });
    EXPECT_TRUE(access::passStaffGate(db));
    EXPECT_THAT(takeTexts(), ElementsAre("Password KodeBK Salah", "Selamat datang BU RINA Silahkan masuk..."));

    willGivePassword("frmPwdBKGet", "lain");
    EXPECT_FALSE(access::passStaffGate(db));
}

TEST_F(Gates, WithoutAnAdministratorTheGateSaysSoAndRefusesEverything)
{
    // No administrator is stored yet, so whatever is typed is refused. Once one is stored, the
    // dialog already shows the NIP, here 15.
    willGivePassword("frmPwdAdmin", "x");
    EXPECT_FALSE(access::passAdministratorGate(db));
    EXPECT_TRUE(takeTexts().value(0).startsWith("Data Administrator yang bertanggungjawab"));

    access::storeAdministrator(db, school.addTeacher({.NIP = "15", .NamaGuru = "PAK ADI"}).NIP, "kunci");
    inDialog("frmPwdAdmin", [&] {
        EXPECT_EQ(text("txtKodeAdmin"), "15");
        enterEach({"Kunci", "kunci"});
    });
    EXPECT_TRUE(access::passAdministratorGate(db));
    EXPECT_THAT(takeTexts(), ElementsAre("Password Administrator Salah", "Selamat datang PAK ADI Silahkan masuk..."));
}

} // namespace
} // namespace sorandi::test
