/*
 * Builds fixed-text dialogs about scoring rules, a question before printing, and a window that
 * opens the student register. Each constructor creates its controls with the dialog as parent,
 * hands them to setBody() as a layout tree and then wires the clicks. The file-local helpers give
 * the dialogs the same paragraph style, formula and picture. Nothing is read from or written to a
 * database here, so the dialogs of rules end in accept() and leave no other result.
 */
#include "editions/scoring/retired_dialogs.h"

#include "frame/artwork.h"
#include "widgets/controls.h"
#include "widgets/layout.h"

namespace sorandi::editions {
namespace {

// Also sets the size of the emblem, so the box and its image change together.
constexpr int pictureSide = 64;

Label* paragraph(QWidget* window, const QString& name, const QString& text)
{
    return new Label(window, name, text, Label::Style::Paragraph);
}

/// "Rumus Nilai = ", the obtained score over the maximum, "X", and the item's weight.
Item formulaRow(QWidget* window)
{
    // The underline serves as the fraction bar: the numerator stands in a column right above the
    // maximum. The font is copied, changed and set again, because the label's own font cannot be
    // altered in place.
    auto* numerator = new Label(window, "lblPerolehan", "Skor Perolehan");
    QFont underlined = numerator->font();
    underlined.setUnderline(true);
    numerator->setFont(underlined);
    // Reads as a fraction times a weight: 6 points obtained of 10, with weight 5, give 6 / 10 X 5
    // = 3. This row is text only and calculates nothing.
    return Row{new Label(window, "lblRumus", "Rumus Nilai = "),
               Column{numerator, new Label(window, "lblMaksimum", "Skor Maksimum")}, new Label(window, "lblKali", "X"),
               new Label(window, "lblBobot", "Bobot Soal"), Stretch{}};
}

PictureBox* picture(QWidget* window)
{
    auto* box = new PictureBox(window, "Image1", {pictureSide, pictureSide});
    // Asked for at twice the side of the box, which is 128 for a box of 64.
    box->setImage(frame::emblem(pictureSide * 2));
    return box;
}

} // namespace

DlgKetentuan::DlgKetentuan() : Dialog("DlgKetentuan", "Ketentuan Merancang Soal Non Pilihan Ganda")
{
    auto* OKButton = new Button(this, "OKButton", "OK");
    setBody(Column{
        Row{Column{
                paragraph(this, "Label1", "Bentuk soal Tes dapat berupa Soal Uraian atau Soal Bentuk Campuran."),
                paragraph(this, "Label2",
                          "Skor maksimum dan bobot setiap butir soal harus ditetapkan sebagai panduan pensekoran."),
                paragraph(this, "Label3",
                          "Isikan skor maksimum dan bobot pada setiap soal. Jika bobot  setiap soal ditetapkan sama, "
                          "maka  nilai default harga bobot harus diisikan 1."),
                formulaRow(this),
            },
            picture(this)},
        Buttons{OKButton},
    });
    // One button fills both key roles, so either of them ends in the same accept().
    setKeyButtons(OKButton, OKButton);
    onClick(OKButton, [this] { accept(); });
}

// States the rules without checking any entry. By the fourth paragraph, weights of 2, 3 and 5
// within one basic concept would fit, since they add up to 10.
frmKetentuanSoal::frmKetentuanSoal() : Dialog("frmKetentuanSoal", "Form1")
{
    auto* cmdExit = new Button(this, "cmdExit", "OK");
    setBody(Column{
        Group{"Frame1",
              Column{
                  paragraph(this, "Label1",
                            "Tes Kognitif Non Pilihan Ganda dapat berupa Soal Uraian atau Soal Bentuk Campuran."),
                  paragraph(this, "Label2", "Bobot dapat diberikan dalam pensekoran pada setiap item soal."),
                  paragraph(this, "Label3",
                            "Jika bobot  tidak diperlukan dalam pensekoran, maka nilai default harga bobot harus = 1"),
                  paragraph(this, "Label4",
                            "Jumlah Bobot Soal per Konsep Dasar yang diujikan harus dalam satuan 10 atau 100."),
                  formulaRow(this),
              }},
        Buttons{cmdExit},
    });
    setKeyButtons(cmdExit, cmdExit);
    onClick(cmdExit, [this] { accept(); });
}

// Only reminds the user of the limit: for an item with a maximum of 10, a score of 12 is not
// allowed. The entry itself is not seen here.
dlgSekorNilai::dlgSekorNilai() : Dialog("dlgSekorNilai", "Ketentuan Pensekoran Butir Soal")
{
    auto* OKButton = new Button(this, "OKButton", "OK");
    auto* warning =
        new Label(this, "Label2", "Sekor Perolehan TIDAK BOLEH melebihi Sekor Maksimum yang telah ditetapkan.",
                  Label::Style::Warning);
    setBody(Column{
        Row{Column{paragraph(this, "Label1", "Isikan Sekor Perolehan setiap butir soal."), warning}, picture(this)},
        Buttons{OKButton},
    });
    setKeyButtons(OKButton, OKButton);
    onClick(OKButton, [this] { accept(); });
}

frmCetakDaftarTes::frmCetakDaftarTes() : Dialog("frmCetakDaftarTes", "Mencetak Daftar Tagihan")
{
    auto* cmdNo = new Button(this, "cmdNo", "&Tidak");
    auto* cmbYes = new Button(this, "cmbYes", "&Ya");
    setBody(Column{
        paragraph(this, "Label1", "Mau Cetak Daftar Tes/Tagihan dari Mata Pelajaran dimaksud?"),
        Buttons{cmdNo, cmbYes},
    });
    // The first key role stays empty and the second goes to cmdNo, whose click rejects the dialog.
    setKeyButtons(nullptr, cmdNo);
    onClick(cmdNo, [this] { reject(); });
    onClick(cmbYes, [] {});
}

// The click handler keeps a reference to the context, not a copy, so the context must outlive this
// window.
Form3::Form3(Context& context) : Dialog("Form3", "Form3")
{
    auto* Command1 = new Button(this, "Command1", "Command1");
    auto* Command2 = new Button(this, "Command2", "Command2");
    setBody(Group{"Frame1", Buttons{Command1, Command2}});
    // The register is opened without the homeroom gate that its menu item has. That is harmless only while nothing
    // opens this window; whatever comes to open it must put the gate first.
    onClick(Command1, [&context] { context.openWindow("frmInduk1"); });
    onClick(Command2, [] {});
}

} // namespace sorandi::editions
