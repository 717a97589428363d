#include "students/personal/personal_window.h"

#include "students/details/address_tab.h"
#include "students/personal/personal_dialogs.h"
#include "students/personal/personal_tab.h"

#include <QTabWidget>

namespace sorandi::students {

frmInduk1::frmInduk1(Context& context)
    : RegisterWindow(context), personal(new PersonalTab(this, db(),
                                                        {.studentShown = [this] { showPhoto(); },
                                                         .saved = [this] { countStudents(); },
                                                         .exit = [this] { exitWithCounts(); }})),
      address(new AddressTab(this, db(), [this] { showPhoto(); }))
{
    SSTab1->addTab(personal, "1. Data Pribadi Siswa");
    SSTab1->addTab(address, "2. Data Alamat Siswa");
    setBody(Column{Row{Stretch{}, "Banyak Record (Siswa) =", Text2}, Row{SSTab1, photo}}, Width::Full);

    connect(SSTab1, &QTabWidget::currentChanged, this, [this] {
        runAction(this, [this] { address->reload(); }); // The other tab adds and removes addresses.
        showPhoto();
    });
}

void frmInduk1::opened()
{
    runAction(this, [this] { address->open(); });
    personal->open();
    countStudents();
}

void frmInduk1::showPhoto()
{
    const auto& NIS = SSTab1->currentWidget() == personal ? personal->shownNIS() : address->shownNIS();
    if (NIS)
        photo->showPhotoOf(NIS->trimmed());
    else
        photo->clear();
}

void frmInduk1::exitWithCounts()
{
    runAction(this, [this] { FrmJumlahSiswa(db()).showModal(); });
    close();
}

} // namespace sorandi::students
