#pragma once

#include "registers/categories/category_window.h"
#include "registers/categories/parent_lists.h"
#include "widgets/pickers.h"

namespace sorandi::registers {

/// Prints the fathers and guardians of one income, education, work, guardianship, number of children or position.
class frmBukuIndukOrtu : public CategoryWindow {
public:
    explicit frmBukuIndukOrtu(Context& context);

private:
    void classificationConfirmed(const QString& classification, Picker* values) override;
    Document listDocument() const override;
    void offer(ParentsBy by, const ValuePicker& picker);
    void askProfession(Picker* cmbPekerjaan);
    void loadList(const ParentSelection& selection);
    void DG1(const ParentList& list);
    void DG2();
    void takeCounsellor(const Teacher& teacher);

    Picker* cmbProfesi = new Picker(this, "cmbProfesi", {}, {.width = 36});
    TextBox* txtNamaGuruBK = new TextBox(this, "txtNamaGuruBK", {.width = 36});
    TextBox* txtNIP = new TextBox(this, "txtNIP", {.width = 22});
    TeacherGrid* DataGrid2 = new TeacherGrid(this, "DataGrid2", "Daftar Nama Guru", "NIP.Guru", "Nama Guru");

    /// No value until a list has been loaded.
    std::optional<ParentList> m_list;
};

} // namespace sorandi::registers
