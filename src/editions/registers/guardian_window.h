#pragma once

#include "editions/registers/guardians.h"
#include "students/parents/person_panel.h"
#include "students/parents/student_chooser.h"
#include "widgets/child_window.h"

namespace sorandi::editions {

/// The earlier register of guardians, who are no parents of the students in their care.
class frmWali : public ChildWindow, public FailureReporter {
public:
    explicit frmWali(Context& context);

    void reportFailure(const Failure& failure) override;

    // Procedures that no step of the window calls.
    /// Opens the guardian's boxes and the count in care for typing; the code stays locked.
    void BukaTextEditor();
    /// Shows how long the text is, in characters and in the bytes that the database stores.
    void TampilkanPanjangTeks(const QString& text);
    /// The text in the ANSI code page of an Indonesian Windows.
    static QByteArray UbahKeAnsi(const QString& text);

private:
    void opened() override;
    void entered(RecordForm::State state);
    void shown(const Record& row);
    void save();
    void findGuardian();
    void openStudentFrame();
    void pick(const QString& NIS);
    void nextStudent();
    /// Shows the students in the guardian's care, and returns how many there are.
    int DG2();
    /// Whether an entry is under way, in which the students can be linked and the guardian saved.
    bool entering() const { return m_links.has_value(); }

    const QString ktp;
    std::optional<GuardianLinks> m_links;
    /// The failure being reported is that of a save.
    bool m_saveFailed = false;

    students::PersonPanel* guardian;
    TextBox* txtAmpu = new TextBox(this, "txtAmpu", {.refused = "", .width = 4});
    Panel* FraSiswa = new Panel(this, "FraSiswa", "Data Perwalian");
    students::StudentChooser* chooser;
    Button* cmdLagi = new Button(this, "cmdLagi", "Anak berikutnya");
    Grid* DataGrid2;
    Button* cmdCariWali = new Button(this, "cmdCariWali", "Cari &Wali");
    RecordForm* form;
};

} // namespace sorandi::editions
