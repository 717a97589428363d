#pragma once

#include "editions/reportcard/alumni_card.h"
#include "editions/reportcard/older_card_window.h"

namespace sorandi::editions {

/// The older card's three pages for a former student, taken from the alumni register, in his last class and group.
class frmRaporAlumni : public OlderCardWindow {
public:
    explicit frmRaporAlumni(Context& context);

    // Operations of an earlier layout that no control starts.

    /// The sum of the digits among the first twelve characters of the school number, which every registration
    /// number of the window adds afresh.
    int PecahNDS() const;
    /// The school number's digits, and on to the semester.
    void ndsToSemester();
    /// Empties the picked student and the semester.
    void KosongkanData();
    /// Picks the former student with this number; a number that is not in the alumni register picks nobody.
    void lookUpNumber(const QString& NIS);
    /// A key typed in the list, which the list itself does not hand on: Esc hides it and goes back to the name box,
    /// Enter picks the former student of its current row.
    void gridKey(Qt::Key key);

private:
    void showSemesterDate();
    void DG1();
    void TampilkanData(const QString& NIS);
    void showPicked(const Alumnus& alumnus);
    std::optional<OlderCard> chosenCard() const override;
    void nextStudent() override;
    bool mayPrint() override;

    Picker* cmbKeluar = new Picker(this, "cmbKeluar", {"Tahun Pelajaran ini", "Tahun Pelajaran sebelumnya"},
                                   {.width = 26});
    DatePicker* DTPicker1 = new DatePicker(this, "DTPicker1");
    DatePicker* DTPicker2 = new DatePicker(this, "DTPicker2");
    Label* Label9 = new Label(this, "Label9", "Perhatikan dan sesuaikan Tanggal cetak rapor ini");
    Grid* DataGrid1 = new Grid(this, "DataGrid1", {}, {{"NIS", 15}, {"NAMA SISWA", 50}});

    Alumnus m_picked;
};

} // namespace sorandi::editions
