/*
 * Runs the form that records a student's absences and the grid that corrects them. Picking a
 * student in the list loads the records into DataGrid2; confirming a date then fills in that day's
 * kind and note, and save() writes them and empties the form. Grid edits take another path: they
 * go straight to correctAbsence, one cell at a time. Both paths depend on a semester, save() on
 * the picker's present text and the grid on m_listedSemester.
 */
#include "conduct/attendance/attendance_window.h"

#include "domain/dates.h"

namespace sorandi::conduct {
namespace {

const QDate earliestDate(2006, 8, 1);

// Indexed by grid column, so the order must match the columns of DataGrid2: an edit in column 1
// changes Absen.
constexpr AbsenceField gridFields[] = {AbsenceField::Tanggal, AbsenceField::Absen, AbsenceField::Keterangan};

QString explained(const DateRefusal& refusal)
{
    if (refusal.reason == DateRefusal::Reason::DayTaken)
        return "Tanggal " + numericDate(refusal.Tanggal) + " sudah tercatat untuk siswa ini.";
    return "Tanggal ditulis dd/mm/yyyy.";
}

} // namespace

std::vector<Grid::Entry> absenceEntries(const std::vector<Absence>& absences)
{
    std::vector<Grid::Entry> entries;
    entries.reserve(absences.size());
    for (const auto& [id, Tanggal, Absen, Keterangan] : absences)
        entries.push_back({QString::number(id), {numericDate(Tanggal), Absen, Keterangan}});
    return entries;
}

frmAbsen::frmAbsen(Context& context)
    : StudentPickerWindow(
          context, {.caption = "Catatan Kehadiran Siswa",
                    .listColumns = {{"No. ABSEN", 12, &Student::NoPeserta}, {"NAMA SISWA", 30, &Student::Namalengkap}}})
{
    std::vector<Form::Line> lines = pickerLines();
    lines.push_back({"Tanggal Kejadian", Row{DTPicker1, txtTanggal, Stretch{}}});
    lines.push_back({"Ketidak Hadiran", cmbAbsen});
    layOut(Group{"Catatan Kehadiran Siswa", Column{Form(lines), "Keterangan Ketidak Hadiran", txtKeterangan}},
           Column{DataGrid1, lblPetunjuk, DataGrid2}, cmdRekam, cmdKeluar);
    setAllVisible({lblPetunjuk, DataGrid2}, false);
    DataGrid2->fixColumnWidths();
    DTPicker1->setDateRange(earliestDate, DTPicker1->maximumDate());
    DTPicker1->setEnabled(false);

    tiePickToGroup();
    onEnter(DTPicker1, [this] { confirmDate(); });
    enterChain({cmbAbsen, txtKeterangan, cmdRekam});
    onPick(DataGrid2, [this](const QString& id) { takeDateOf(id.toLongLong()); });
    onKey(DataGrid2, Qt::Key_Delete, [this] { DataGrid2->clearCurrentCell(); });
    // Uses the semester the rows were loaded from, not the picker's. Each semester has its own
    // table, so the same rowid in the other one would be a different record.
    onCellEdit(DataGrid2, [this](const QString& id, int column, const QString& text) {
        // The cell returns to the stored value, and the user is told why it did.
        const auto refusal = correctAbsence(db(), m_listedSemester, id.toLongLong(), gridFields[column], text);
        if (refusal)
            showWarning(explained(*refusal));
        return !refusal;
    });
    onClick(cmdRekam, [this] { save(); });
    onClick(cmdKeluar, [this] { close(); });
}

void frmAbsen::studentPicked(PickedIn where)
{
    setAllVisible({lblPetunjuk, DataGrid2}, false);
    if (where == PickedIn::List) {
        // Blanked before TampilkanData, which may put the first record's kind here; the other way
        // round would wipe it.
        cmbAbsen->setText(" ");
        TampilkanData();
        showChosenDate();
    }
    openAndFocus(DTPicker1);
}

void frmAbsen::dropPick()
{
    // The listed records belong to the student being dropped, so they are hidden along with the
    // pick.
    StudentPickerWindow::dropPick();
    setAllVisible({lblPetunjuk, DataGrid2}, false);
}

void frmAbsen::TampilkanData()
{
    m_listedSemester = attendanceSemester(cmbSemester->text());
    const std::vector<Absence> absences = absencesOf(db(), m_listedSemester, txtNIS->text());
    // The grid stays hidden, as studentPicked left it, and the kind and note are not touched.
    if (absences.empty())
        return;
    DataGrid2->setEntries(absenceEntries(absences));
    setAllVisible({lblPetunjuk, DataGrid2}, true);
    showAbsence(absences.front());
}

void frmAbsen::KosongkanData()
{
    dropPick();
    clearAll({cmbKelas, cmbPararel, cmbSemester, cmbAbsen, txtKeterangan});
    DTPicker1->setDate(earliestDate);
    txtTanggal->clear();
    openAndFocus(cmbKelas);
}

void frmAbsen::showAbsence(const Absence& absence)
{
    cmbAbsen->setText(absence.Absen);
    txtKeterangan->setText(absence.Keterangan);
}

void frmAbsen::showChosenDate()
{
    txtTanggal->setText(numericDate(DTPicker1->date()));
}

void frmAbsen::confirmDate()
{
    showChosenDate();
    const Semester semester = attendanceSemester(cmbSemester->text());
    // A day without a record yields an empty Absence, which clears the kind and note left from
    // another day.
    showAbsence(absenceOn(db(), semester, txtNIS->text(), DTPicker1->date()).value_or(Absence()));
    cmdRekam->setEnabled(true);
    focusOn(cmbAbsen);
}

void frmAbsen::takeDateOf(qint64 id)
{
    // Reads the records again to get the date as a QDate rather than from the cell's text. If the
    // id is no longer there, the picker keeps its date.
    for (const Absence& absence : absencesOf(db(), m_listedSemester, txtNIS->text()))
        if (absence.id == id)
            DTPicker1->setDate(absence.Tanggal);
    showChosenDate();
    focusOn(cmbAbsen);
}

void frmAbsen::save()
{
    if (!student())
        return;
    recordAbsence(db(), attendanceSemester(cmbSemester->text()), *student(),
                  {.Tanggal = DTPicker1->date(), .Absen = cmbAbsen->text(), .Keterangan = txtKeterangan->text()});
    // Must follow recordAbsence, since it empties the semester, kind and note that are read for
    // the record.
    KosongkanData();
    cmdRekam->setEnabled(false);
}

} // namespace sorandi::conduct
