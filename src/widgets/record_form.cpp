/*
 * Runs a form that shows one stored row at a time and lets the user browse, add, change and
 * delete. It holds the list of keys and a position in it, and reads a row through the window's
 * Setup callbacks only when it is to be shown. Moves go through goTo() to TampilkanData(), while
 * reloads fetch the keys again and end in Browse or Empty. Each change of state ends in enter(),
 * which sets the buttons to match.
 */
#include "widgets/record_form.h"

#include "platform/failure.h"

namespace sorandi {
namespace {

// Larger than any index; goTo() cuts it down to the last row, so callers need not know the count.
constexpr qsizetype lastRow = std::numeric_limits<qsizetype>::max();
// Also serves as state: offersCancel() compares the button's text with it, so the button must get
// this very caption.
const QString cancelCaption = "Batal";

/// A key and the button that it presses.
struct KeyedButton {
    Qt::Key key;
    QString name;
    Button* button;
};

/// In the order in which the hint line names them. Ins presses "Baru" only as "Baru", Esc only as "Batal".
std::vector<KeyedButton> keyedButtons(const RecordForm& form)
{
    return {
        {Qt::Key_Insert, "Ins", form.cmdBaru},
        {Qt::Key_F1, "F1", form.cmdSimpan},
        {Qt::Key_F2, "F2", form.cmdUbah},
        {Qt::Key_F3, "F3", form.cmdCari},
        {Qt::Key_F4, "F4", form.cmdExit},
        {Qt::Key_Escape, "Esc", form.cmdBaru},
        {Qt::Key_Home, "Home", form.cmdPertama},
        {Qt::Key_PageUp, "PgUp", form.cmdSebelum},
        {Qt::Key_PageDown, "PgDn", form.cmdSesudah},
        {Qt::Key_End, "End", form.cmdTerakhir},
    };
}

// A form without a key field passes null, and nothing happens.
void setKeyOpen(Field* keyField, bool open)
{
    if (!keyField)
        return;
    keyField->setLocked(!open);
    keyField->widget()->setEnabled(open);
}

} // namespace

void FieldBindings::show(const Record& row) const
{
    for (const auto& [field, column] : m_bindings)
        field->setValue(row[column]);
}

Assignments FieldBindings::values() const
{
    Assignments values;
    for (const auto& [field, column] : m_bindings)
        values.push_back({column, field->value()});
    return values;
}

Field* FieldBindings::fieldOf(const QString& column) const
{
    for (const auto& [field, bound] : m_bindings)
        if (bound.compare(column, Qt::CaseInsensitive) == 0)
            return field;
    return nullptr;
}

std::vector<Field*> FieldBindings::fields() const
{
    std::vector<Field*> fields;
    fields.reserve(m_bindings.size());
    for (const Binding& binding : m_bindings)
        fields.push_back(binding.field);
    return fields;
}

Item dataControlTitle()
{
    return new Label(nullptr, {}, "Tombol Data Control ...", Label::Style::Title);
}

RecordForm::RecordForm(QWidget* window, Setup setup, const QString& suffix)
    : QObject(window), cmdPertama(new Button(window, "cmdPertama" + suffix, "<<")),
      cmdSebelum(new Button(window, "cmdSebelum" + suffix, "<")),
      cmdSesudah(new Button(window, "cmdSesudah" + suffix, ">")),
      cmdTerakhir(new Button(window, "cmdTerakhir" + suffix, ">>")),
      cmdExit(new Button(window, "cmdExit" + suffix, "Exit")), cmdBaru(new Button(window, "cmdBaru" + suffix, "Baru")),
      cmdSimpan(new Button(window, "cmdSimpan" + suffix, "Simpan")),
      cmdHapus(new Button(window, "cmdHapus" + suffix, "Hapus")),
      cmdUbah(new Button(window, "cmdUbah" + suffix, "Ubah")), cmdCari(new Button(window, "cmdCari" + suffix, "Cari")),
      m_suffix(suffix), m_setup(std::move(setup))
{
    // By default cancelling reads the current row again, which discards what was typed.
    if (!m_setup.cancel)
        m_setup.cancel = [this] { showCurrent(); };
    if (m_setup.accessKeys)
        for (Button* button : {cmdExit, cmdSimpan, cmdHapus, cmdCari})
            button->setText("&" + button->text());

    // The second argument is where to land if the row cannot be shown: the first row when going
    // back, the last when going forward.
    onClick(cmdPertama, [this] { move(0, 0); });
    onClick(cmdSebelum, [this] { move(m_position - 1, 0); });
    onClick(cmdSesudah, [this] { move(m_position + 1, lastRow); });
    onClick(cmdTerakhir, [this] { move(lastRow, lastRow); });
    // Decided at the click, since one button serves for both adding and cancelling.
    onClick(cmdBaru, [this] { offersCancel() ? m_setup.cancel() : KondisiMauIsiData(); });
    onClick(cmdUbah, [this] { KondisiMauUbahData(); });

    for (const auto& [button, action] : {std::pair(cmdSimpan, m_setup.save), std::pair(cmdHapus, m_setup.remove),
                                         std::pair(cmdCari, m_setup.find), std::pair(cmdExit, m_setup.exit)}) {
        // A missing callback hides its button, which also drops it from the key hint.
        if (action)
            onClick(button, action);
        else
            button->hide();
    }
}

Item RecordForm::buttons(const std::vector<Button*>& order) const
{
    // The Stretch keeps the four movement buttons at the left and the others at the right.
    std::vector<Item> items = {dataControlTitle(), cmdPertama, cmdSebelum, cmdSesudah, cmdTerakhir, Stretch{}};
    for (Button* button : order.empty() ? std::vector{cmdExit, cmdBaru, cmdSimpan, cmdHapus, cmdUbah, cmdCari} : order)
        items.emplace_back(button);
    return ButtonBar(std::move(items));
}

void RecordForm::bindKeys(QWidget* window)
{
    for (const KeyedButton& keyed : keyedButtons(*this)) {
        if (keyed.button != cmdBaru)
            onKeyRelease(window, keyed.key, [pressed = keyed.button] { pressed->click(); });
        else
            onKeyRelease(window, keyed.key, [this, asCancel = keyed.key == Qt::Key_Escape] {
                // Ins acts only while the button does not offer cancel, Esc only while it does.
                // Without this test Ins would throw away a half-typed row. A disabled button
                // ignores click() anyway.
                if (offersCancel() == asCancel)
                    cmdBaru->click();
            });
    }
}

Label* RecordForm::keyHint() const
{
    QStringList keys;
    for (const KeyedButton& keyed : keyedButtons(*this)) {
        if (keyed.button->isHidden() || (keyed.key == Qt::Key_Insert && !m_setup.addsRows))
            continue;
        // Both entries for cmdBaru have a set caption, because its text changes with the state.
        // The others drop the access-key mark, so "&Simpan" reads "F1 Simpan".
        const QString caption = keyed.key == Qt::Key_Escape   ? cancelCaption
                                : keyed.key == Qt::Key_Insert ? QString("Baru")
                                                              : keyed.button->text().remove('&');
        keys << keyed.name + " " + caption;
    }
    return new Label(qobject_cast<QWidget*>(parent()), "lblTombol" + m_suffix, "Tombol: " + keys.join(", ") + ".",
                     Label::Style::Hint);
}

void RecordForm::open()
{
    showLast();
    // Must follow showLast(), since entering Browse disables this button.
    cmdSimpan->setEnabled(true);
}

void RecordForm::showFirst()
{
    reloadAt(0);
}

void RecordForm::showLast()
{
    reloadAt(lastRow);
}

void RecordForm::showCurrent()
{
    // Other windows may have added or deleted rows before this one.
    const qsizetype position = m_keys.isEmpty() ? -1 : m_setup.keys().indexOf(m_keys.value(m_position));
    // With keys A, B, C and B shown, a new key before B moves the position from 1 to 2. If B is
    // gone, position 1 is kept and shows C.
    reloadAt(position < 0 ? m_position : position);
}

// Fetches the keys afresh and ignores letter case. It shows the row without entering a state, so
// locks and buttons other than the key field's stay as they were.
bool RecordForm::moveTo(const QString& key)
{
    m_keys = m_setup.keys();
    const auto found = std::ranges::find_if(
        m_keys, [&](const QString& candidate) { return candidate.compare(key, Qt::CaseInsensitive) == 0; });
    if (found == m_keys.end())
        return false;
    goTo(found - m_keys.begin());
    return true;
}

// Only the list and the position change; the fields keep what they show.
void RecordForm::rewind()
{
    m_keys = m_setup.keys();
    m_position = 0;
}

void RecordForm::offerCancel()
{
    cmdBaru->setText(cancelCaption);
    cmdBaru->setEnabled(true);
}

bool RecordForm::offersCancel() const
{
    return cmdBaru->text() == cancelCaption;
}

void RecordForm::move(qsizetype position, qsizetype positionAfterFailure)
{
    // If showing the row fails, for instance because it was deleted, the keys are loaded again and
    // the fallback position is shown.
    if (!runAction(cmdPertama, [&] { goTo(position); }))
        reloadAt(positionAfterFailure);
}

void RecordForm::goTo(qsizetype position)
{
    // Also guards the clamp, whose upper bound would be -1. With three keys, -1 becomes 0 and
    // lastRow becomes 2.
    if (m_keys.isEmpty())
        return;
    m_position = std::clamp<qsizetype>(position, 0, m_keys.size() - 1);
    TampilkanData();
}

void RecordForm::reloadAt(qsizetype position)
{
    m_keys = m_setup.keys();
    if (m_keys.isEmpty())
        return KondisiRecordKosong();
    // The row is shown before the state changes, so a failed read leaves the state as it was.
    goTo(position);
    KondisiHanyaTampilkan();
}

void RecordForm::TampilkanData()
{
    const QString key = m_keys.value(m_position);
    const auto row = m_setup.read(key);
    if (!row) {
        // Another window or computer deleted it: later moves must not stumble over it again.
        m_keys.removeAll(key);
        throw RowGone();
    }
    // Reached only after a successful read; on failure the earlier key and field contents remain.
    // The callback comes last and finds the fields filled.
    m_shownKey = key;
    m_setup.fields.show(*row);
    setKeyOpen(m_setup.keyField, false);
    m_setup.shown(*row);
}

void RecordForm::KunciTextEditor()
{
    setAllLocked(m_setup.fields.fields(), true);
    setKeyOpen(m_setup.keyField, false);
}

void RecordForm::BukaTextEditor()
{
    setAllLocked(m_setup.fields.fields(), false);
}

void RecordForm::KondisiRecordKosong()
{
    startBlank(State::Empty);
}

void RecordForm::KondisiHanyaTampilkan()
{
    KunciTextEditor();
    enter(State::Browse);
}

void RecordForm::KondisiMauIsiData()
{
    startBlank(State::Add);
}

void RecordForm::KondisiMauUbahData()
{
    BukaTextEditor();
    // The key field may be among the bound fields just unlocked. It is closed again, because an
    // edit must not change the key.
    setKeyOpen(m_setup.keyField, false);
    if (m_setup.firstEditField)
        openAndFocus(m_setup.firstEditField);
    enter(State::Edit);
}

void RecordForm::startBlank(State state)
{
    // No value means that the fields do not stand for a stored row.
    m_shownKey.reset();
    clearAll(m_setup.fields.fields());
    BukaTextEditor();
    setKeyOpen(m_setup.keyField, true);
    // An empty register is entered without moving the focus; only adding leads to the key.
    if (m_setup.keyField && state == State::Add)
        focusOn(m_setup.keyField->widget());
    enter(state);
}

void RecordForm::enter(State state)
{
    m_state = state;
    const bool browsing = state == State::Browse;
    setAllEnabled({cmdPertama, cmdSebelum, cmdSesudah, cmdTerakhir, cmdUbah, cmdCari}, browsing);
    cmdHapus->setEnabled(browsing && m_setup.remove);
    // Exit is off during adding and editing, so the user must first save or cancel.
    cmdExit->setEnabled(browsing || state == State::Empty);
    cmdSimpan->setEnabled(!browsing);
    if (browsing) {
        cmdBaru->setText(m_setup.addsRows ? "Baru" : "Tambah");
        // A form that adds no rows has this button enabled only as cancel.
        cmdBaru->setEnabled(m_setup.addsRows);
    } else {
        offerCancel();
    }
    // In an empty register a date picker waits for the Enter chain to reach it.
    for (Field* field : m_setup.fields.fields())
        if (dynamic_cast<DatePicker*>(field))
            field->widget()->setEnabled(state != State::Empty);
    // Runs last, so that what the window sets here is not overwritten by the settings above.
    m_setup.entered(state);
}

} // namespace sorandi
