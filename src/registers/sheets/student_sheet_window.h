#pragma once

#include "registers/sheets/sheet_window.h"
#include "widgets/pickers.h"

namespace sorandi::registers {

/// Prints the master-register sheet of a student.
class frmCetakBukuINduk : public SheetWindow {
public:
    explicit frmCetakBukuINduk(Context& context);

    /// Takes the group's first student whose name begins with the name box's text.
    void CariSiswa() { listAndTakeFirst(); }

private:
    std::vector<Person> listed() const override;
    QString listCaption() const override;
    void printSheet(const RegisterSheet& sheet) override;
    void TampilkanData(const Person& person) override;

    Picker* cmbKelas = classPicker(this);
    Picker* cmbPararel = groupPicker(this);
    PhotoBox* m_photo = new PhotoBox(this, FolderDatabase());
};

} // namespace sorandi::registers
