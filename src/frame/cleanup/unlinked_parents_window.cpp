/*
 * Explains what the cleaning of the parents' records will delete, and runs it when the user
 * agrees. The work is done by cleanParents; afterwards the window leaves closing as its one
 * remaining action.
 */
#include "frame/cleanup/unlinked_parents_window.h"

#include "frame/artwork.h"
#include "frame/cleanup/unlinked_parents.h"

namespace sorandi::frame {

frmClearOrtu::frmClearOrtu(Context& context) : ChildWindow(context, "Pembersihan Data Orangtua/Wali")
{
    // This text is the user's warning before the deletion, as a click on cmdOK starts it without a
    // further question.
    auto* explanation = new Label(
        this, {},
        "Program ini akan membersihkan secara total semua data Orangtua/Wali yang belum dihubungkan dengan siswa. Ini "
        "berarti, semua data orangtua/ wali yang karena satu dan lain hal terjadi karena kesalahan entry data, "
        "pengulangan entry, dan lain sebagainya, akan dihapus secara total dari database orangtua. Jika Anda tidak "
        "yakin untuk menjalankan modul ini, maka tekan tombol <Batal>. Jika yakin untuk membersihkan data orangtua "
        "yang salah secara total, (menghapus), maka klik tombol <OK>. Saran saya, sebaiknya Anda lakukan chek isi data "
        "Orangtua terlebih dahulu dengan cara mencetak Data Orangtua berdasarkan katagori Pengampuan. Jika hasil "
        "cetakan Anda kotor, itu berarti Anda HARUS menjalankan modul ini. ",
        Label::Style::Paragraph);
    setBody(Column{Group{"Pembersihan Data Orangtua/wali", Row{explanation, picture}}, ButtonBar{cmdOK, cmdBatal}});
    picture->setImage(emblem(192));

    onClick(cmdOK, [this] { clean(); });
    onClick(cmdBatal, [this] { close(); });
}

void frmClearOrtu::clean()
{
    // False means that nobody lacked a student, so no message is shown, but the window still
    // changes to its finished state.
    if (cleanParents(db()))
        showMessage(
            "Pembersihan data Orangtua/Wali sudah selesai..... Jangan menyesali langkah yang sudah Anda putuskan ini.");
    cmdOK->setEnabled(false);
    // Only the caption changes: the button's handler closes the window both before and after the
    // run.
    cmdBatal->setText("Keluar");
    focusOn(cmdBatal);
}

} // namespace sorandi::frame
