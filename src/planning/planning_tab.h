#pragma once

#include "planning/courses.h"
#include "planning/refusal.h"
#include "platform/messages.h"
#include "widgets/child_window.h"

namespace sorandi::planning {

/// A tab of the planning window. It is either being read or being edited, and saves behind the teacher's gate.
class PlanningTab : public QWidget {
public:
    /// What a tab needs of its window.
    struct Host {
        QWidget* window;
        Context& context;
        Action editingChanged;
    };

    bool isEditing() const { return m_editing; }
    /// Asks first when something has been typed and not saved.
    bool mayDiscard() const { return !isEditing() || !isChanged() || confirmDiscard(); }
    /// Gives the focus to where the work on this tab begins.
    virtual void takeFocus() = 0;

protected:
    explicit PlanningTab(const Host& host);

    /// Whether the user has altered anything since the editing began.
    virtual bool isChanged() const { return true; }
    virtual void save() = 0;
    virtual void cancel() = 0;
    /// Takes the user to what was refused.
    virtual void returnTo(const Refusal& refusal) = 0;

    void setEditing(bool editing);
    /// Tells of a refusal, if there is one.
    bool accepted(const Verdict& verdict);
    /// Nobody is asked for a password for something that would be refused anyway.
    bool storeBehindGate(const QString& KodeMP, const Verdict& check, const std::function<Verdict()>& store);

    Database& db() const { return m_host.context.db; }

    Button* const cmdSimpan = new Button(this, "cmdSimpan", "Simpan (F1)");
    Button* const cmdBatal = new Button(this, "cmdBatal", "Batal (Esc)");

private:
    Host m_host;
    bool m_editing = false;
};

/// A tab with a list of the course's rows, and under it the fields of the highlighted one.
class ListTab : public PlanningTab {
public:
    /// Without a course the tab is empty.
    void showCourse(const std::optional<Course>& course);
    void takeFocus() override;
    std::optional<QString> currentKey() const { return grid->currentKey(); }
    /// Reads the list again and shows that row, locked.
    void browse(const std::optional<QString>& key);

protected:
    ListTab(const Host& host, const QString& gridName, std::vector<Grid::Column> columns);

    virtual std::vector<Grid::Entry> readEntries() = 0;
    virtual std::vector<Field*> fields() const = 0;
    /// Empties the fields when there is no row.
    virtual void showRow(const std::optional<QString>& key) = 0;
    /// Both run once the fields are open.
    virtual void startAdding() = 0;
    virtual void startChanging() = 0;
    virtual void remove(const QString& key) = 0;

    bool isChanged() const override { return fieldValues() != m_valuesAtStart; }
    void cancel() override;
    /// `start` fills the open fields and places the focus.
    void openFields(bool adding, const Action& start);
    bool isAdding() const { return m_adding; }
    bool hasCourse() const { return m_course.has_value(); }
    const Course& course() const { return m_course.value(); }
    bool passDeletionGate(const QString& KodeMP);

    Grid* const grid;
    Button* const cmdBaru = new Button(this, "cmdBaru", "Baru (Ins)");
    Button* const cmdUbah = new Button(this, "cmdUbah", "Ubah (F2)");
    Button* const cmdHapus = new Button(this, "cmdHapus", "&Hapus");

private:
    std::vector<Value> fieldValues() const;

    std::optional<Course> m_course;
    std::vector<Value> m_valuesAtStart;
    bool m_adding = false;
};

} // namespace sorandi::planning
