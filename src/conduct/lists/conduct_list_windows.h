#pragma once

#include "conduct/lists/conduct_list_print.h"
#include "conduct/student_picker_window.h"
#include "platform/clock.h"

namespace sorandi::conduct {

/// Shows a student's records of one semester, and prints them over the homeroom teacher's signature.
class ConductListWindow : public StudentPickerWindow {
protected:
    ConductListWindow(Context& context, const QString& caption, const QString& frameTitle,
                      std::vector<Grid::Column> recordColumns);

    /// Reads the records that will be printed, and shows them with DG2().
    virtual void TampilkanData(const Student& student) = 0;
    virtual Document document(const ListHeading& heading) const = 0;

    void dropPick() override;
    /// The student's name is added to the caption.
    void DG2(const QString& caption, std::vector<Grid::Entry> records);

private:
    void studentPicked(PickedIn where) override;
    void showTeacherNumber();
    void printList();

    QDate m_signingDate = today();

    TeacherPicker* cmbWaliKelas = new TeacherPicker(this, "cmbWaliKelas");
    TextBox* txtNIP = new TextBox(this, "txtNIP", {.width = 20});
    Grid* DataGrid2 = new Grid(this, "DataGrid2");
    Button* cmdCetak = new Button(this, "cmdCetak", "&Cetak");
    Button* cmdKeluar = new Button(this, "cmdKeluar", "&Exit");
};

/// Prints a student's absences.
class frmCetakAbsensi : public ConductListWindow {
public:
    explicit frmCetakAbsensi(Context& context);

private:
    void TampilkanData(const Student& student) override;
    Document document(const ListHeading& heading) const override { return CetakLaporanAbsensi(heading, m_absences); }

    std::vector<Absence> m_absences;
};

/// Prints the notes on a student's behaviour.
class frmCetakPerilaku : public ConductListWindow {
public:
    explicit frmCetakPerilaku(Context& context);

private:
    void TampilkanData(const Student& student) override;
    Document document(const ListHeading& heading) const override { return CetakLaporanPerilaku(heading, m_incidents); }
    void KosongkanData();

    std::vector<Incident> m_incidents;
};

} // namespace sorandi::conduct
