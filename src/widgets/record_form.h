#pragma once

#include "platform/record.h"
#include "widgets/controls.h"
#include "widgets/fields.h"
#include "widgets/layout.h"

#include <QObject>

namespace sorandi {

/// Which field shows which column of a table.
class FieldBindings {
public:
    struct Binding {
        Field* field;
        QString column;
    };

    FieldBindings(std::initializer_list<Binding> bindings) : m_bindings(bindings) {}
    explicit FieldBindings(std::vector<Binding> bindings) : m_bindings(std::move(bindings)) {}

    void show(const Record& row) const;
    /// What the fields hold, ready to be written.
    Assignments values() const;
    std::vector<Field*> fields() const;
    /// The field of the column, whatever its letter case; null when none shows it.
    Field* fieldOf(const QString& column) const;

private:
    std::vector<Binding> m_bindings;
};

/// The title with which the ButtonBar of a register begins.
Item dataControlTitle();

/// The behaviour that the registers share: one row at a time in a set of fields, four states that decide which
/// buttons work, and the keys Home, PgUp, PgDn, End, Ins, F1 to F4 and Esc. A window supplies its fields and its
/// rules, and in `entered` whatever it does differently.
class RecordForm : public QObject {
public:
    enum class State { Empty, Browse, Add, Edit };

    struct Setup {
        FieldBindings fields;
        /// Open for typing only while a row is being added. May be null.
        Field* keyField = nullptr;
        /// Takes the focus when editing begins. May be null.
        QWidget* firstEditField = nullptr;
        /// False where the rows come from elsewhere: `cmdBaru` then reads "Tambah" and works only as "Batal".
        bool addsRows = true;
        /// Gives "Exit", "Simpan", "Hapus" and "Cari" the access keys that a register without bindKeys() offers.
        bool accessKeys = false;

        /// The keys of all rows, in the order in which the move buttons walk them.
        std::function<QStringList()> keys;
        /// No value when the row has been deleted meanwhile.
        std::function<std::optional<Record>(const QString& key)> read;
        /// Runs after the bound fields show a row: photos, options, columns of other tables.
        std::function<void(const Record& row)> shown = [](const Record&) {};
        /// Runs after the buttons and fields have been set for a state.
        std::function<void(State state)> entered = [](State) {};

        /// What the buttons do. Saving and deleting end with showLast() or showFirst() when they succeed.
        /// A button without an action is left out.
        Action save;
        Action remove;
        Action find;
        Action exit;
        /// What "Batal" does in place of showCurrent().
        Action cancel;
    };

    /// `suffix` ends the buttons' names in a window that has one form for each tab.
    RecordForm(QWidget* window, Setup setup, const QString& suffix = {});

    /// The bar of buttons, to end the window's layout: the moves, then the others in this order, or else in the
    /// registers' own.
    Item buttons(const std::vector<Button*>& order = {}) const;
    /// Makes the navigation and function keys press this form's buttons, wherever in `window` the focus is.
    void bindKeys(QWidget* window);
    /// A hint line that names those keys, of the buttons that the form has, for the window to place.
    Label* keyHint() const;

    /// The opening of a window: the last row, locked, with every button on; or the empty state.
    void open();
    /// Each reads the keys afresh and shows a row in the browse state, or enters the empty state.
    void showFirst();
    void showLast();
    void showCurrent();
    /// Shows the row with this key (letter case ignored) and leaves the state as it is. False when there is none.
    bool moveTo(const QString& key);
    /// Makes the first row current without showing it, as a search that found nothing does.
    void rewind();
    /// Turns "Baru" into "Batal" until the next change of state.
    void offerCancel();

    State state() const { return m_state; }
    /// Whether a save is to rewrite the shown row rather than add one.
    bool statusubah() const { return m_state == State::Edit; }
    /// The key of the row that the fields show; no value in the empty and add states.
    const std::optional<QString>& shownKey() const { return m_shownKey; }
    Assignments values() const { return m_setup.fields.values(); }
    /// The field that shows the column; null when none does.
    Field* fieldOf(const QString& column) const { return m_setup.fields.fieldOf(column); }

    void TampilkanData();
    void KunciTextEditor();
    void BukaTextEditor();
    void KondisiRecordKosong();
    void KondisiHanyaTampilkan();
    void KondisiMauIsiData();
    void KondisiMauUbahData();

    Button* const cmdPertama;
    Button* const cmdSebelum;
    Button* const cmdSesudah;
    Button* const cmdTerakhir;
    Button* const cmdExit;
    Button* const cmdBaru;
    Button* const cmdSimpan;
    Button* const cmdHapus;
    Button* const cmdUbah;
    Button* const cmdCari;

private:
    bool offersCancel() const;
    void move(qsizetype position, qsizetype positionAfterFailure);
    void goTo(qsizetype position);
    void reloadAt(qsizetype position);
    void startBlank(State state);
    void enter(State state);

    QString m_suffix;
    Setup m_setup;
    State m_state = State::Browse;
    QStringList m_keys;
    qsizetype m_position = 0;
    std::optional<QString> m_shownKey;
};

} // namespace sorandi
