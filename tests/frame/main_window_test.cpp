/*
 * Tests how the main window handles focus, closing and keys across the windows inside it. Each
 * test opens windows by name, acts through menu or keyboard, and checks which control has the
 * focus or which windows are still open.
 */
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

    // The second opening of frmGuru finds it already in front, and even that must not send the
    // focus back to the first control.
    for (const char* window : {"frmCetakGuru", "frmGuru", "frmGuru"})
        open(window);
    EXPECT_EQ(focused(), "txtGol");

    mainWindow().frontWindow()->parentWidget()->showNormal();
    EXPECT_EQ(focused(), "txtGol");
}

TEST_F(MainWindow, AWindowThatKeepsItsUnsavedEntriesKeepsTheProgramRunning)
{
    struct Refusal : QObject {
        bool eventFilter(QObject*, QEvent* event) override
        {
            // Returning true keeps the close event from the window itself, and ignoring it reports
            // a refusal. Other events pass through.
            if (event->type() == QEvent::Close)
                event->ignore();
            return event->type() == QEvent::Close;
        }
    } refusal;
    open("frmCetakGuru");
    open("frmGuru");
    mainWindow().frontWindow()->installEventFilter(&refusal);

    chooseMenu("mnuexit");
    // One refusal keeps everything open, including frmCetakGuru, which did not object.
    ASSERT_TRUE(isOpen("MDIForm1") && isOpen("frmGuru") && isOpen("frmCetakGuru"));

    mainWindow().frontWindow()->removeEventFilter(&refusal);
    chooseMenu("mnuexit");
    EXPECT_FALSE(isOpen("MDIForm1"));
}

TEST_F(MainWindow, TheFunctionKeysOutliveTheFrameThatHadTheFocus)
{
    open("frmGuru");
    // Disabling the parent takes the focus away from the control inside it, so the key cannot rely
    // on a focused control.
    control("txtNIP")->parentWidget()->setEnabled(false);
    press(Qt::Key_F4);
    EXPECT_FALSE(isOpen("frmGuru"));
}

TEST_F(MainWindow, AButtonsAccessKeyComesBeforeAMenus)
{
    open("frmGuru");
    control<Button>("cmdExit")->setText("Kel&uar"); // As "&Utility".
    press(Qt::Key_U, Qt::AltModifier);
    EXPECT_FALSE(isOpen("frmGuru"));
}

} // namespace
} // namespace sorandi::test
