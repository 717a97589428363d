/*
 * Holds two modal dialogs of the student register. The first counts the students of each class in
 * a fixed table while it is being built, and lays the counts out with a sum for each grade that is
 * split into streams. The second only explains what deletion leads to. Each has a single button,
 * which accepts.
 */
#include "students/personal/personal_dialogs.h"

#include "students/personal/students.h"

namespace sorandi::students {
namespace {

// label is what the user reads, while Kelas is the text by which studentsInClass counts.
struct ClassLine {
    const char* label;
    const char* box;
    const char* Kelas;
};

// sumBox stays null for a grade with a single class, whose sum would only repeat its count.
struct GradeLines {
    std::vector<ClassLine> classes;
    const char* sumBox = nullptr;
};

const GradeLines grades[] = {
    {{{"Kelas 10  ", "txtKelas10", "10"}}},
    {{{"Kelas 11 / IPA", "txtKelas11A", "11/IPA"},
      {"Kelas 11 / IPS ", "txtKelas11S", "11/IPS"},
      {"Kelas 11 / IPB", "txtKelas11B", "11/IPB"}},
     "txtKelas11"},
    {{{"Kelas 12 / IPA", "txtKelas12A", "12/IPA"},
      {"Kelas 12 / IPS", "txtKelas12S", "12/IPS"},
      {"Kelas 12 / IPB", "txtKelas12B", "12/IPB"}},
     "txtKelas12"},
};

} // namespace

FrmJumlahSiswa::FrmJumlahSiswa(Database& db) : Dialog("FrmJumlahSiswa", "Informasi Jumlah Record")
{
    std::vector<Form::Line> lines;
    for (const auto& [classes, sumBox] : grades) {
        // Starts again at 0 for each grade, so the sums do not run together.
        int sum = 0;
        for (const auto& [label, box, Kelas] : classes) {
            const int count = studentsInClass(db, Kelas);
            lines.push_back({label, countBox(box, count)});
            sum += count;
        }
        // The sum goes at the end of the grade's last line. With 30, 25 and 20 students in the
        // three classes of grade 11, 75 stands beside the 20 of "Kelas 11 / IPB".
        if (sumBox)
            lines.back().insert(lines.back().end(), {"Jumlah Data", countBox(sumBox, sum)});
    }
    setBody(Column{new Label(this, "lblJudul", "Jumlah Siswa yang telah di-entri", Label::Style::Heading), Form(lines),
                   Buttons{cmdOK}});
    setKeyButtons(cmdOK, cmdOK);
    onClick(cmdOK, [this] { accept(); });
}

// The box is for reading only: it is locked, and NoFocus keeps Tab and the mouse from entering it.
TextBox* FrmJumlahSiswa::countBox(const QString& name, int count)
{
    auto* box = new TextBox(this, name, {.width = 5});
    box->setValue(count);
    box->setAlignment(Qt::AlignRight);
    box->setLocked(true);
    box->setFocusPolicy(Qt::NoFocus);
    return box;
}

// Accepting deletes nothing here; the caller decides what follows.
frmHapusSiswa::frmHapusSiswa() : Dialog("frmHapusSiswa", "Konfirmasi ")
{
    auto* lblAkibat = new Label(this, "lblAkibat",
                                "Jika Anda hapus data siswa ini, maka semua data yang merujuk pada keberadaan siswa "
                                "ini akan dipindahkan ke file Alumni.",
                                Label::Style::Paragraph);
    lblAkibat->setMinimumWidth(440);
    setBody(Column{
        new Label(this, "lblTanya", "Anda yakin mau menghapus data Siswa ini?", Label::Style::Heading),
        lblAkibat,
        "Jika tidak yakin Anda dapat menekan tombol \"BATAL\"",
        Buttons{cmdOK},
    });
    setKeyButtons(cmdOK, cmdOK);
    onClick(cmdOK, [this] { accept(); });
}

} // namespace sorandi::students
