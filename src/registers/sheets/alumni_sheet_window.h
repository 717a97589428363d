#pragma once

#include "registers/sheets/sheet_window.h"

namespace sorandi::registers {

/// Prints the master-register sheet of a former student.
class frmBukuIndukAlumni : public SheetWindow {
public:
    explicit frmBukuIndukAlumni(Context& context);

    /// Takes the first alumnus of any year whose name begins with the name box's text.
    void CariAlumni() { listAndTakeFirst(); }

private:
    std::vector<Person> listed() const override;
    QString listCaption() const override;
    std::vector<Person> searched() const override;
    void printSheet(const RegisterSheet& sheet) override;

    Picker* cmbAngkatan = new Picker(this, "cmbAngkatan", alumniYears(db()), {.width = 12});
};

} // namespace sorandi::registers
