#include "support/window_test.h"

#include <QAction>
#include <QRegularExpression>

namespace sorandi::test {
namespace {

using Menus = WindowTest;

TEST_F(Menus, EveryItemNamesAWindowThatExists)
{
    for (const QAction* item : mainWindow().findChildren<QAction*>(QRegularExpression("^mnu")))
        EXPECT_TRUE(item->isEnabled()) << qPrintable(item->objectName());
}

TEST_F(Menus, AGuardedItemAsksEachTimeAndOpensItsWindowOnlyForThePassword)
{
    school.addHomeroomDuty({.teacher = school.addTeacher({}), .password = "wali"});
    const std::pair<const char*, const char*> guarded[] = {
        {"mnupribadi", "frmInduk1"},      {"mnualamat", "frmInduk1"},  {"mnukesehatan", "frminduk2"},
        {"mnubea", "frminduk2"},          {"mnuAkumni", "frminduk2"},  {"mnuSiswaBaru", "frmSiswaBaru"},
        {"mnuOrangtua", "frmAyah"},       {"mnuKelas", "frmSetKelas"}, {"mnuPenjurusan", "frmPenjurusan"},
        {"mnuKepribadian", "frmPribadi"},
    };
    for (const auto& [item, window] : guarded) {
        SCOPED_TRACE(item);
        const bool wasOpen = isOpen(window);
        willGivePassword("frmPwdBKGet", "salah");
        chooseMenu(item);
        EXPECT_EQ(isOpen(window), wasOpen);
        EXPECT_TRUE(takeTexts().value(0).startsWith("Anda tidak berhak mengakses"));

        willGivePassword("frmPwdBKGet", "wali");
        chooseMenu(item);
        EXPECT_TRUE(isOpen(window));
        takeTexts();
    }

    willGivePassword("frmPwdAdmin", "wali");
    chooseMenu("mnuIsiMakAbsen");
    EXPECT_FALSE(isOpen("frmIsiMaxAbsen"));
    EXPECT_THAT(takeMessages(), Contains(Message{"Anda tidak berhak mengakses data Absen. Password Anda salah!",
                                                 "ERROR", Icon::Error}));
}

} // namespace
} // namespace sorandi::test
