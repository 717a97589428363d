#pragma once

#include "students/register_table.h"
#include "widgets/child_window.h"
#include "widgets/record_form.h"

namespace sorandi::students {

/// A tab that edits one more row of each student. The student is sought by class and group and picked from a grid;
/// nothing is added or deleted by the buttons. A derived tab supplies the fields.
class DetailTab : public QWidget {
public:
    /// Shows the row with the highest NIS, or the empty state.
    void open();
    void hideGrid() { DataGridCari->hide(); }
    RecordForm* form() const { return m_form; }
    const std::optional<QString>& shownNIS() const { return m_form->shownKey(); }

protected:
    using State = RecordForm::State;

    struct Description {
        RegisterTable table;
        /// Ends the names of the buttons and of the NIS and name boxes.
        QString suffix;
        QString classPicker;
        QString groupPicker;
        QString grid;
        QString gridCaption = "DAFTAR SISWA";
        /// Whether the NIS box is emptied when a search reaches it.
        bool emptiesNIS = false;
    };

    DetailTab(ChildWindow* window, Database& db, const Description& description);

    /// Makes the form over the fields that stand for one column each.
    void bind(FieldBindings fields, QWidget* firstEditField);
    /// Puts NIS and name, then `lines`, then `below` in a frame beside the search.
    void setBody(const QString& title, std::vector<Form::Line> lines, const std::vector<Item>& below = {});

    /// Runs after the bound fields show a row and have been locked.
    virtual void shown(const Record&) {}
    virtual void entered(State) {}
    virtual void picked() {}
    /// Says why, when what was typed cannot be stored.
    virtual bool refusesEntry() { return false; }
    /// False when the student's row is gone.
    virtual bool store(const QString& NIS);
    virtual void showAfterSave() { m_form->showFirst(); }

    Database& m_db;
    BrowseSet m_rows;
    Panel* const FraCariSiswa;
    Picker* const cmbKls;
    TextBox* const txtNamaLengkap;

private:
    void showRow(const Record& row);
    void enterState(State state);
    /// Shows the grid with the students of the sought group.
    void DGCari();
    void pick(const QString& NIS);
    void save();

    ChildWindow* m_window;
    Description m_description;
    Picker* cmbRB;
    Grid* DataGridCari;
    TextBox* txtNIS;
    RecordForm* m_form = nullptr;
};

} // namespace sorandi::students
