#include "support/window_test.h"

namespace sorandi::test {
namespace {

using MainWindow = WindowTest;

TEST_F(MainWindow, ACoveredWindowKeepsItsFocusWhereItWas)
{
    open("frmGuru");
    focus("txtGol");

    open("frmCetakGuru");
    click("cmdExit");
    EXPECT_EQ(focused(), "txtGol");

    for (const char* window : {"frmCetakGuru", "frmGuru", "frmGuru"})
        open(window);
    EXPECT_EQ(focused(), "txtGol");
}

} // namespace
} // namespace sorandi::test
