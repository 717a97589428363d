/*
 * Puts the personal and the address tab into one window, next to a student count and a photo that
 * both tabs share. The tabs report back through callbacks: a student shown refreshes the photo, a
 * save refreshes the count, and leaving passes through the dialog of totals. The photo goes by the
 * tab in front.
 */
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
    addTab(SSTab1, "1. Data Pribadi Siswa", personal);
    addTab(SSTab1, "2. Data Alamat Siswa", address);
    const Group side{{}, Column{Row{"Banyak Record (Siswa) =", Text2}, Row{Stretch{}, photo, Stretch{}}}};
    // The fixed width leaves all the room of a widened window to the tabs.
    side.widget()->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
    // No key of its own leads to the second tab: the way by Tab and the arrows is told.
    auto* lblPetunjuk =
        new Label(this, "lblPetunjuk",
                  "Pindah tab: tekan Tab sampai ke judul tab (dari Baru di tab 1: empat kali saat data "
                  "ditampilkan), lalu panah kanan ke 2. Data Alamat Siswa atau panah kiri ke 1. Data Pribadi Siswa.",
                  Label::Style::Hint);
    setBody(Column{lblPetunjuk, Row{SSTab1, side}});

    // Connected after both tabs are in: adding the first one changes the current index, which
    // would call reload() before opened() has run.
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
    // Either tab may have no student to show. The box is then cleared, so that the photo of the
    // student before does not stay.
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
