/*
 * Runs the form for behaviour notes and their follow-up. Picking a student in the list shows
 * earlier notes in DataGrid2; from there the user either picks one, which loads its date and
 * texts, or confirms a date, which looks for a note of that day. The follow-up panel FraKomentar
 * stays hidden until there is a note to follow up. save() hands the picker's semester text, the
 * student and the fields to recordIncident.
 */
#include "conduct/behaviour/behaviour_window.h"

#include "domain/dates.h"

namespace sorandi::conduct {
namespace {

const QDate earliestDate(2006, 7, 17);

} // namespace

std::vector<Grid::Entry> incidentEntries(const std::vector<Incident>& incidents)
{
    std::vector<Grid::Entry> entries;
    entries.reserve(incidents.size());
    for (const auto& [id, Tanggal, Perilaku, Komentar] : incidents)
        entries.push_back({QString::number(id), {numericDate(Tanggal), Perilaku, Komentar}});
    return entries;
}

frmPerilaku::frmPerilaku(Context& context) : StudentPickerWindow(context, {.caption = "Catatan Perilaku Siswa"})
{
    std::vector<Form::Line> lines = pickerLines();
    lines.push_back({"Tanggal Kejadian", DTPicker1});
    layOut(
        Column{
            Group{"Catatan Perilaku Siswa",
                  Column{Form(lines), "Ketikkan perilaku Siswa yang patut diberi perhatian khusus", txtPerilaku}},
            FraKomentar->containing(Column{lbltindaklanjut, txtKomentar}),
        },
        Column{DataGrid1, DataGrid2}, cmdRekam, cmdKeluar);
    setAllVisible({FraKomentar, lbltindaklanjut, DataGrid2}, false);
    DataGrid2->fixColumnWidths();
    DTPicker1->setDateRange(earliestDate, DTPicker1->maximumDate());
    DTPicker1->setEnabled(false);

    tiePickToGroup();
    // A key in the class picker may change the class, so the student and texts chosen under the
    // old one are dropped at once.
    onAnyKey(cmbKelas, [this] { KosongkanData(); });
    onEnter(cmbPararel, [this] {
        KosongkanData();
        focusOn(cmbSemester);
    });
    onEnter(DTPicker1, [this] { confirmDate(); });
    onEnter(txtPerilaku, [this] { askForFollowUp(); });
    enterChain({txtKomentar, cmdRekam});
    onAnyKey(txtKomentar, [this] { DataGrid2->hide(); });
    onPick(DataGrid2, [this](const QString& id) {
        // The note is read afresh by its id; if it has gone, the pick does nothing.
        if (const auto incident = findIncident(db(), id.toLongLong()))
            TampilkanDataKomentar(*incident);
    });
    onClick(cmdRekam, [this] { save(); });
    onClick(cmdKeluar, [this] { close(); });
}

void frmPerilaku::studentPicked(PickedIn where)
{
    DataGrid2->hide();
    if (where == PickedIn::List) {
        txtPerilaku->setText(" ");
        // Hides what the previous student's note may have left open, before TampilkanData loads
        // the new one's.
        setAllVisible({FraKomentar, lbltindaklanjut}, false);
        TampilkanData();
    }
    openAndFocus(DTPicker1);
}

void frmPerilaku::dropPick()
{
    StudentPickerWindow::dropPick();
    DataGrid2->hide();
}

void frmPerilaku::TampilkanData()
{
    const std::vector<Incident> incidents = incidentsOf(db(), txtNIS->text());
    // The follow-up of the first note in table order is put in for now; confirmDate replaces it
    // with that of the chosen day, or with nothing.
    txtKomentar->setText(incidents.empty() ? QString() : incidents.front().Komentar);
    DataGrid2->setEntries(incidentEntries(incidents));
    DataGrid2->setVisible(!incidents.empty());
}

void frmPerilaku::TampilkanDataKomentar(const Incident& incident)
{
    DTPicker1->setDate(incident.Tanggal);
    showTexts(incident);
    // The prompt label is shown only for a note picked from the grid; a new note opens the panel
    // without it.
    lbltindaklanjut->show();
    askForFollowUp();
    DataGrid2->hide();
}

void frmPerilaku::KosongkanData()
{
    dropPick();
    // An empty Incident clears both texts. The date is kept, so several notes of one day can be
    // entered in a row.
    showTexts({});
    FraKomentar->hide();
}

void frmPerilaku::showTexts(const Incident& incident)
{
    txtPerilaku->setText(incident.Perilaku);
    txtKomentar->setText(incident.Komentar);
}

void frmPerilaku::confirmDate()
{
    const std::optional<Incident> incident = incidentOn(db(), txtNIS->text(), DTPicker1->date());
    showTexts(incident.value_or(Incident()));
    // Without a note on that day both texts are now empty and typing starts with the behaviour;
    // Enter there opens the follow-up through askForFollowUp.
    if (!incident)
        return focusOn(txtPerilaku);
    FraKomentar->show();
    cmdRekam->setEnabled(true);
}

void frmPerilaku::askForFollowUp()
{
    FraKomentar->show();
    focusOn(txtKomentar);
}

void frmPerilaku::save()
{
    if (!student())
        return;
    recordIncident(db(), cmbSemester->text(), *student(),
                   {.Tanggal = DTPicker1->date(), .Perilaku = txtPerilaku->text(), .Komentar = txtKomentar->text()});
    KosongkanData();
    // KosongkanData leaves the focus alone because it also runs while the user is in the class
    // picker, so it is set here.
    focusOn(cmbKelas);
    cmdRekam->setEnabled(false);
}

} // namespace sorandi::conduct
