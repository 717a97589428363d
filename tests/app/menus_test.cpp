/*
 * Checks the menus against the windows in both directions: choosing an item has to bring up a
 * child window, and each registered kind of window has to be reached. A second test tries the
 * guarded items with a wrong and then a right password. Passwords are registered before the menu
 * is chosen, since the gate asks during that call.
 */
#include "access/passwords.h"
#include "app/windows.h"
#include "support/window_test.h"

#include <QAction>
#include <QRegularExpression>

#include <set>

namespace sorandi::test {
namespace {

using Menus = WindowTest;

/// The items behind the staff's gate, with their windows.
const std::map<QString, QString> staffOnly = {
    {"mnupribadi", "frmInduk1"},      {"mnualamat", "frmInduk1"},  {"mnukesehatan", "frminduk2"},
    {"mnubea", "frminduk2"},          {"mnuAkumni", "frminduk2"},  {"mnuSiswaBaru", "frmSiswaBaru"},
    {"mnuOrangtua", "frmAyah"},       {"mnuKelas", "frmSetKelas"}, {"mnuPenjurusan", "frmPenjurusan"},
    {"mnuKepribadian", "frmPribadi"},
};

TEST_F(Menus, EveryItemOpensAWindowAndEveryWindowHasAnItem)
{
    const Teacher teacher = school.addTeacher({});
    school.addHomeroomDuty({.teacher = teacher, .password = "wali"});
    access::storeAdministrator(db, teacher.NIP, "admin");
    // The loop expects a child window from each item, so these are skipped; the last two are tried
    // after it.
    const QStringList withoutChildWindow = {"mnuexit", "mnuRaporAlumni", "mnuDatabase", "mnuAbout"};

    std::set<QString> opened = {"frmDafGuru"}; // A button of the planning window leads to this one.
    for (const QAction* action : mainWindow().findChildren<QAction*>(QRegularExpression("^mnu"))) {
        const QString item = action->objectName();
        if (withoutChildWindow.contains(item))
            continue;
        if (staffOnly.contains(item))
            willGivePassword("frmPwdBKGet", "wali");
        if (item == "mnuIsiMakAbsen")
            willGivePassword("frmPwdAdmin", "admin");
        chooseMenu(item);
        takeTexts();

        EXPECT_NE(mainWindow().frontWindow(), nullptr) << qPrintable(item);
        // Closes whatever the item opened, so that the next one starts without a window and cannot
        // pass on a leftover.
        while (const ChildWindow* window = mainWindow().frontWindow()) {
            opened.insert(window->objectName());
            closeWindow();
        }
    }
    for (const frame::WindowKind& kind : app::childWindows())
        EXPECT_THAT(opened, Contains(kind.name));

    // Must precede the menu call, which waits for this dialog to close.
    inDialog("frmDBSetup", [this] { closeWindow(); });
    chooseMenu("mnuDatabase");
    chooseMenu("mnuAbout");
    EXPECT_TRUE(isOpen("frmAbout"));
}

TEST_F(Menus, AGuardedItemAsksEachTimeAndOpensItsWindowOnlyForThePassword)
{
    school.addHomeroomDuty({.teacher = school.addTeacher({}), .password = "wali"});
    for (const auto& [item, window] : staffOnly) {
        SCOPED_TRACE(qPrintable(item));
        // Windows stay open between rounds and several items share one, such as frmInduk1 for
        // mnupribadi and mnualamat. A refusal is therefore judged by no change, not by a closed
        // window.
        const bool wasOpen = isOpen(window);
        willGivePassword("frmPwdBKGet", "salah");
        chooseMenu(item);
        EXPECT_EQ(isOpen(window), wasOpen);
        EXPECT_TRUE(takeTexts().value(0).startsWith("Anda tidak berhak mengakses"));

        willGivePassword("frmPwdBKGet", "wali");
        chooseMenu(item);
        EXPECT_TRUE(isOpen(window));
        // Drops the greeting, so that the first text of the next round is its refusal.
        takeTexts();
    }

    // The staff password is no key to the administrator's gate; no administrator is even stored
    // here, so the gate adds a message of its own, hence Contains.
    willGivePassword("frmPwdAdmin", "wali");
    chooseMenu("mnuIsiMakAbsen");
    EXPECT_FALSE(isOpen("frmIsiMaxAbsen"));
    EXPECT_THAT(takeMessages(), Contains(Message{"Anda tidak berhak mengakses data Absen. Password Anda salah!",
                                                 "ERROR", Icon::Error}));
}

} // namespace
} // namespace sorandi::test
