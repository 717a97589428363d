/*
 * Tries the program's own controls in one dialog, by keys and focus changes as a user makes them.
 * The handlers of Sampler write what they hear into a log, and the tests compare that log and the
 * controls' contents with what should have come through. Kit opens the dialog beside the main
 * window, which serves as the place the focus goes to and comes back from. The layout test at the
 * end needs neither and builds a bare window.
 */
#include "support/window_test.h"

#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QLayout>

namespace sorandi::test {
namespace {

/// One of each control, with a log of what their handlers hear.
class Sampler : public Dialog {
public:
    Sampler() : Dialog("Sampler", "Sampler")
    {
        setBody(
            Column{Form{{"Nama", txtNama}, {"Guru", cmbGuru}, {"Tanggal", DTPicker1}, {"Uraian", txtUraian}}, grid});
        // Both rows bear the same name, so a pick can be told apart only by its key, "1" or "2".
        grid->setEntries({{"1", {"ANI", "70"}}, {"2", {"ANI", "80"}}});
        for (Field* field : std::vector<Field*>{txtNama, cmbGuru, DTPicker1, txtUraian})
            onEdit(field, [=, this] { log << "edit " + field->widget()->objectName(); });
        onFocus(cmbGuru, [this] { log << "focus"; });
        onKeyRelease(this, Qt::Key_F1, [this] { log << "F1"; });
        onPick(grid, [this](const QString& key) { log << "pick " + key; });
        // Returning false refuses the new text. The handler logs nothing, so cell edits leave the
        // log empty.
        onCellEdit(grid, [](const QString&, int, const QString& text) { return text != "x"; });
    }

    QStringList log;
    TextBox* txtNama = new TextBox(this, "txtNama", {.limit = 5, .upper = true, .refused = "'["});
    // "Budi" stands twice so that the index, not the text, has to tell the entries apart.
    Picker* cmbGuru = new Picker(this, "cmbGuru", {"Budi", "Budi", "Citra"});
    DatePicker* DTPicker1 = new DatePicker(this, "DTPicker1");
    Memo* txtUraian = new Memo(this, "txtUraian");
    Grid* grid = new Grid(this, "grid", "Siswa", {{"Nama"}, {"Nilai", 5, true}});
};

struct Stroke {
    Qt::KeyboardModifiers modifiers;
    QString text;
    bool repeated = false;
};

/// Half a key stroke, for what the driver's whole ones cannot show.
void send(QEvent::Type half, QWidget* target, Qt::Key key, const Stroke& stroke = {})
{
    // Delivered straight to the target, whichever widget has the focus; that lets a press and its
    // release land in different windows.
    QKeyEvent event(half, key, stroke.modifiers, stroke.text, stroke.repeated);
    QApplication::sendEvent(target, &event);
}

class Kit : public WindowTest {
protected:
    Kit()
    {
        window.start();
        tools::activate(&window);
    }

    Sampler window;
};

TEST_F(Kit, TypingRulesBindWhatIsTypedOrPastedButNeverAStoredText)
{
    // A letter pressed with Alt is a shortcut, not text: no Z may show up in the result below.
    send(QEvent::KeyPress, window.txtNama, Qt::Key_Z, {.modifiers = Qt::AltModifier, .text = "z"});
    type("ma'ruf amin");
    // The apostrophe is refused, the rest is put in capitals, and the limit of five is reached at
    // the F.
    EXPECT_EQ(text("txtNama"), "MARUF");

    QApplication::clipboard()->setText("[siti aminah]");
    window.txtNama->selectAll();
    press(Qt::Key_V, Qt::ControlModifier);
    // The bracket is dropped before the limit is applied: five characters remain, the fifth being
    // the space. Had it counted, only "SITI" would be left.
    EXPECT_EQ(text("txtNama"), "SITI ");

    window.txtNama->setText("Ma'ruf Amin");
    type("x");
    // The stored text has 11 characters and an apostrophe, yet stays whole; only the typed x is
    // turned away.
    EXPECT_EQ(text("txtNama"), "Ma'ruf Amin");
}

TEST_F(Kit, HandlersHearTheUserAndNotTheProgram)
{
    window.txtNama->setText("A");
    window.cmbGuru->setText("Citra");
    window.DTPicker1->setDate({2006, 8, 1});
    window.txtUraian->setText("B");
    EXPECT_THAT(window.log, IsEmpty());

    fill("cmbGuru", "b");
    tools::activate(&mainWindow()); // Away and back, as for a message box.
    tools::activate(&window);
    press(Qt::Key_F1);
    pickRow("grid", "2");
    // One "focus", although the window was left and entered again: coming back to the same control
    // is not a new arrival.
    EXPECT_THAT(window.log, ElementsAre("focus", "edit cmbGuru", "F1", "pick 2"));
    EXPECT_EQ(text("cmbGuru"), "b"); // Neither completed nor replaced by an entry.
}

TEST_F(Kit, AKeyCountsOnceAndOnlyWhenItIsPressedAndReleasedInTheWindow)
{
    QWidget* here = window.txtNama;
    QWidget* messageBox = &mainWindow();
    // Only the last pair presses and releases in the window. The check at the start of each turn
    // shows that the pairs before it logged nothing.
    for (const auto& [pressedIn, releasedIn] : {std::pair(here, messageBox), {messageBox, here}, {here, here}}) {
        EXPECT_THAT(window.log, IsEmpty());
        send(QEvent::KeyPress, pressedIn, Qt::Key_F1);
        // These are the halves that a held key sends by itself. They are marked as repeated, so
        // none of them may count as the stroke.
        for (const QEvent::Type half : {QEvent::KeyRelease, QEvent::KeyPress, QEvent::KeyRelease, QEvent::KeyPress})
            send(half, releasedIn, Qt::Key_F1, {.repeated = true});
        send(QEvent::KeyRelease, releasedIn, Qt::Key_F1);
    }
    EXPECT_THAT(window.log, ElementsAre("F1"));
}

TEST_F(Kit, AFocusHandlerWaitsForTheMessageOfTheActionThatMovedTheFocus)
{
    QDialog message;
    message.setAttribute(Qt::WA_DontShowOnScreen); // As on a desktop that has yet to give it the focus.
    message.setModal(true);
    focusOn(window.cmbGuru);
    message.show();
    tools::settle();
    EXPECT_THAT(window.log, IsEmpty());

    tools::activate(&mainWindow());
    message.hide();
    tools::activate(&window);
    // The held-back focus is told once, after the message has gone and the window is active again.
    EXPECT_THAT(window.log, ElementsAre("focus"));
}

TEST_F(Kit, APickerIsWalkedByArrowsUnlessLockedAndTellsNamesakesApart)
{
    focus("cmbGuru");
    press(Qt::Key_Down);
    press(Qt::Key_Down);
    // Index 1 is the second Budi; the text alone would be the same at index 0.
    EXPECT_EQ(window.cmbGuru->chosenIndex(), 1);

    window.cmbGuru->setLocked(true);
    press(Qt::Key_Down);
    type("x");
    // Unlocked, the arrow would have moved on to Citra and the x would have changed the text.
    EXPECT_EQ(text("cmbGuru"), "Budi");

    window.cmbGuru->setLocked(false);
    fill("cmbGuru", "Budi");
    // Typed text fits index 0 as well as index 1, so neither counts as chosen.
    EXPECT_EQ(window.cmbGuru->chosenIndex(), std::nullopt);
}

TEST_F(Kit, ADateIsTypedDayFirst)
{
    // The dates follow one another in the same control, so 31/01/2009 is typed where a February
    // date stood. 01/02/2008 must become 1 February, 29/02/2008 needs the leap year, and 5/3/2001
    // comes without leading zeros.
    for (const char* date : {"31/12/1975", "01/02/2008", "29/02/2008", "31/01/2009", "5/3/2001"}) {
        fill("DTPicker1", date);
        EXPECT_EQ(window.DTPicker1->date(), QDate::fromString(date, "d/M/yyyy"));
    }
}

TEST_F(Kit, ARefusedCellReturnsToItsValue)
{
    editCell("grid", "1", 1, "x");
    editCell("grid", "2", 1, "85");
    EXPECT_THAT(rows("grid"), ElementsAre("ANI|70", "ANI|85"));
    EXPECT_THAT(window.log, IsEmpty());
}

TEST(Layout, TheButtonBarStaysAtTheFootWhileAGridComesAndGoes)
{
    QWidget window;
    auto* grid = new Grid(&window, "grid");
    const Group card{"Siswa", Form{{"Nama", new TextBox(&window, "txtNama")}}};
    const ButtonBar bar{new Button(&window, "cmdExit", "Exit")};
    window.setLayout(Column{card, grid, bar}.toLayout());
    // With a margin the bar would end above the window's edge, and the sum with 600 below would
    // not hold.
    window.layout()->setContentsMargins({});
    window.resize(800, 600);
    window.show();

    for (const bool showsGrid : {false, true}) {
        grid->setVisible(showsGrid);
        // Lays the window out at once instead of when the event loop next runs.
        window.layout()->activate();
        EXPECT_EQ(card.widget()->height(), card.widget()->sizeHint().height());
        // The free height goes neither to the card nor below the bar: a bar 40 high has to begin
        // at 560, with or without the grid.
        EXPECT_EQ(bar.widget()->y(), 600 - bar.widget()->sizeHint().height());
    }
}

} // namespace
} // namespace sorandi::test
