#pragma once

#include "conduct/behaviour/behaviour.h"
#include "conduct/student_picker_window.h"

namespace sorandi::conduct {

/// Rows of date, behaviour and follow-up, keyed by the note's id.
std::vector<Grid::Entry> incidentEntries(const std::vector<Incident>& incidents);

/// Notes what a student did on a day, and how the school followed it up.
class frmPerilaku : public StudentPickerWindow {
public:
    explicit frmPerilaku(Context& context);

private:
    void studentPicked(PickedIn where) override;
    void dropPick() override;

    void TampilkanData();
    void TampilkanDataKomentar(const Incident& incident);
    void KosongkanData();
    void showTexts(const Incident& incident);
    void confirmDate();
    void askForFollowUp();
    void save();

    DatePicker* DTPicker1 = new DatePicker(this, "DTPicker1");
    Memo* txtPerilaku = new Memo(this, "txtPerilaku", 4, {.limit = 150});
    Panel* FraKomentar = new Panel(this, "FraKomentar", "Tindak Lanjut");
    Label* lbltindaklanjut =
        new Label(this, "lbltindaklanjut", "Ketikkan tindak lanjut yang dilakukan untuk peristiwa/kejadian tsb.",
                  Label::Style::Paragraph);
    Memo* txtKomentar = new Memo(this, "txtKomentar", 4, {.limit = 150, .width = 34});
    Grid* DataGrid2 = new Grid(this, "DataGrid2", "Daftar Catatan Perilaku Siswa",
                               {Grid::centred("Tanggal", 11), {"Catatan Perilaku", 30}});
    Button* cmdRekam = new Button(this, "cmdRekam", "&Save");
    Button* cmdKeluar = new Button(this, "cmdKeluar", "&Exit");
};

} // namespace sorandi::conduct
