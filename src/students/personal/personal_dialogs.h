#pragma once

#include "widgets/dialog.h"

namespace sorandi {
class Database;
}

namespace sorandi::students {

/// Tells, as the register closes, how many students each class has.
class FrmJumlahSiswa : public Dialog {
public:
    explicit FrmJumlahSiswa(Database& db);

private:
    TextBox* countBox(const QString& name, int count);

    Button* cmdOK = new Button(this, "cmdOK", "&OK");
};

/// Says what deleting a student means, before the button that does it is offered.
class frmHapusSiswa : public Dialog {
public:
    frmHapusSiswa();

private:
    Button* cmdOK = new Button(this, "cmdOK", "&LANJUT");
};

} // namespace sorandi::students
