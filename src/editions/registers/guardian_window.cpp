/*
 * Enters and edits the guardians of students and links students to them. A RecordForm moves
 * through the records and calls back here on a change of state, to show a row and to save; a
 * PersonPanel holds the person's fields and a StudentChooser finds the students. The shared state
 * is m_links, which says whose students are being linked: it is set for an entry or an edit, empty
 * in plain browsing, and a save without it does nothing. After a save, or a failed one, the window
 * returns to the last record.
 */
#include "editions/registers/guardian_window.h"

#include "domain/parent_links.h"
#include "students/parents/parents.h"

namespace sorandi::editions {
namespace {

// Starts from the father's panel and changes the name, title and key label, so the fields and
// their columns stay those of a father.
students::PersonPanel::Traits guardianTraits()
{
    students::PersonPanel::Traits traits = students::PersonPanel::father();
    traits.name = "fraWali";
    traits.title = "DATA WALI (BUKAN ORANGTUA KANDUNG)";
    traits.keyLabel = "Kode Wali";
    return traits;
}

/// The options of life and death are shown, but the register keeps neither.
Assignments guardianColumns(const Assignments& entered)
{
    // Builds a new list without the two columns and keeps the order of the rest.
    Assignments columns;
    for (const auto& [column, value] : entered)
        if (column != "Hidup" && column != "TglMati")
            columns.push_back({column, value});
    return columns;
}

void PesanTidakDitemukan()
{
    showError("Data Orangtua/Wali dari Siswa dengan NIS yang dimaksud tidak ditemukan.....");
}

} // namespace

frmWali::frmWali(Context& context)
    : ChildWindow(context, "Data Wali yang mengampu Siswa (khusus bagi siswa yang diperwalikan)"),
      ktp(students::BuatKunciSementara()),
      guardian(new students::PersonPanel(this, db(), guardianTraits())),
      chooser(new students::StudentChooser(
          FraSiswa, db(), {"cmbKelas", "cmbPararel", "txtNamaSiswa", "txtNIS", "DataGrid1", "Rb.Belajar", "NIS"},
          {.picked = [this](const QString& NIS) { pick(NIS); },
           .copied = [this] { setAllEnabled({form->cmdSimpan, cmdLagi}, true); }})),
      DataGrid2(new Grid(FraSiswa, "DataGrid2", "SISWA YG.BERADA DALAM PERWALIAN YBS.",
                         {{"NIS", 16}, {"Nama Siswa", 30}, {"Kelas", 8}, Grid::centred("Pararel", 8)}))
{
    // The keys and rows come from the register that fathers and guardians share. The callbacks
    // reach the form through this window, so they must not run before the assignment is done. The
    // form's own search is left idle, since cmdCariWali searches by student instead.
    form = new RecordForm(this, {.fields = FieldBindings{},
                                 .accessKeys = true,
                                 .keys = [this] { return students::fatherKeys(db()); },
                                 .read = [this](const QString& KTP) { return findFatherOrGuardian(db(), KTP); },
                                 .shown = [this](const Record& row) { shown(row); },
                                 .entered = [this](RecordForm::State state) { entered(state); },
                                 .save = [this] { save(); },
                                 .find = [] {},
                                 .exit = [this] { close(); },
                                 .cancel = [this] { form->showLast(); }});
    FraSiswa->containing(Column{chooser, Buttons{cmdLagi}, DataGrid2});
    setBody(Column{
        Row{guardian->above(Row{"Banyak siswa di sekolah ini yang berada dalam pengampuannya", txtAmpu, Stretch{},
                                guardian->cmdLanjut, cmdCariWali}),
            FraSiswa},
        form->buttons(),
    });
    DataGrid2->fixColumnWidths();
    form->cmdHapus->show();
    // The button can be seen but not pressed.
    form->cmdHapus->setEnabled(false);
    // Unlike the live registers, this one has no keys of its own but its buttons' access keys: F1 does not save,
    // nor Esc cancel.

    // Only in an entry do these keys make the guardian savable: while browsing, the shown guardian is not to be
    // saved again.
    const Action savable = [this] {
        if (entering())
            form->cmdSimpan->setEnabled(true);
    };
    // Finishing the panel and confirming the income both lead to the students, the next step of an
    // entry.
    guardian->wire({.nameConfirmed = [] {},
                    .deathConfirmed = [] {},
                    .completed = [this] { openStudentFrame(); },
                    .incomeConfirmed = [this] { openStudentFrame(); }, // Life and death are not kept here.
                    .passed = savable});
    onAnyKey(guardian->txtNama, savable);
    onEnter(txtAmpu, [this] { openStudentFrame(); });
    onClick(guardian->cmdLanjut, [this] { openStudentFrame(); });
    onClick(cmdLagi, [this] { nextStudent(); });
    onClick(cmdCariWali, [this] { findGuardian(); });
}

void frmWali::reportFailure(const Failure& failure)
{
    // A save says what failed; any other step of the register has one message for all.
    if (std::exchange(m_saveFailed, false))
        return showError(QString("(Err %1) %2").arg(failure.number()).arg(failure.description()));
    PesanTidakDitemukan();
}

void frmWali::BukaTextEditor()
{
    guardian->unlock();
    txtAmpu->setLocked(false);
}

void frmWali::TampilkanPanjangTeks(const QString& text)
{
    showMessage(textLength(text));
}

QByteArray frmWali::UbahKeAnsi(const QString& text)
{
    return toWindows1252(text);
}

void frmWali::opened()
{
    guardian->offerLists();
    form->showLast(); // Browsing, with nothing to save.
    // An empty register has nothing to browse, so the window goes straight to entering the first
    // guardian.
    if (form->state() == RecordForm::State::Empty)
        form->KondisiMauIsiData();
}

void frmWali::entered(RecordForm::State state)
{
    // The student frame and its list start hidden in every state; openStudentFrame brings the
    // frame back.
    setAllVisible({FraSiswa, DataGrid2}, false);
    txtAmpu->setLocked(state == RecordForm::State::Browse);
    guardian->cmdLanjut->setVisible(state == RecordForm::State::Edit);
    switch (state) {
    case RecordForm::State::Browse:
        // Without links, save has nothing to act on while a record is merely shown.
        m_links.reset();
        guardian->KondisiHanyaTampilkan();
        guardian->lockAll(); // The telephone too, which the live register leaves open.
        break;
    case RecordForm::State::Empty:
        m_links = GuardianLinks{};
        guardian->KondisiRecordKosong();
        txtAmpu->clear();
        break;
    case RecordForm::State::Add:
        // Links without a key stand for a guardian who is not stored yet.
        m_links = GuardianLinks{};
        guardian->KondisiMauIsiData();
        guardian->txtKTP->setText(ktp);
        txtAmpu->setText("0");
        // Stays off until a key press in the panel or the opening of the student frame allows a
        // save.
        form->cmdSimpan->setEnabled(false);
        focusOn(guardian->txtNama);
        break;
    case RecordForm::State::Edit:
        // The key is taken when the edit begins, and the save goes by this copy, not by what the
        // box shows later.
        m_links = GuardianLinks{.KTP = guardian->txtKTP->text()};
        guardian->KondisiMauUbahData();
        // Counts the linked students afresh, in place of the stored Ampu that shown() put there.
        txtAmpu->setText(QString::number(studentsInCare(db(), *m_links).size()));
        focusOn(guardian->txtNama);
        break;
    }
}

void frmWali::shown(const Record& row)
{
    if (form->state() == RecordForm::State::Browse && m_links) {
        // Moving on from a guardian found through his student ends that edit, which must not go to the next one.
        m_links.reset();
        setAllVisible({guardian->cmdLanjut, FraSiswa, DataGrid2}, false);
        form->cmdSimpan->setEnabled(false);
    }
    guardian->TampilkanData(row);
    txtAmpu->setText(row["Ampu"].text());
}

void frmWali::save()
{
    // Holds off a save while browsing, when no guardian is being entered or edited.
    if (!m_links)
        return;
    const Assignments person = guardianColumns(guardian->values());
    try {
        // A new guardian is stored together with the students waiting in m_links. An edit takes
        // its number from the box, where toInt gives 0 for a text that is no number: "3 " is
        // stored as 3, an empty box as 0.
        if (m_links->isNew())
            saveNewGuardian(db(), person, m_links->waiting);
        else
            saveGuardianEdit(db(), m_links->KTP, person, txtAmpu->text().trimmed().toInt());
    } catch (const Failure&) {
        form->showLast(); // Nothing was stored: the window says why and browses again.
        // Raised before the exception goes on, so that reportFailure shows its number and
        // description.
        m_saveFailed = true;
        throw;
    }
    form->showLast();
    focusOn(form->cmdBaru);
}

void frmWali::findGuardian()
{
    const auto NIS = askText("Masukan ID Siswa yang data Orangtua/walinya akan dicari  :",
                             "Mencari Data Orang Tua/Wali Melalui NIS Siswa");
    // A cancelled question gives no value; a single space is treated the same way.
    if (!NIS || *NIS == " ")
        return;
    const auto Wali = guardianOfStudent(db(), *NIS);
    // No value means that the student is unknown. A known student whose link leads to no guardian
    // gets the other message below.
    if (!Wali)
        return showWarning("Siswa dengan No.Induk tsb. tidak tercatat");
    const QString KTP = *Wali;
    // The move has to come before m_links is set: shown() drops links it finds while browsing, and
    // would take the new ones for those of the guardian left behind.
    if (!isLink(KTP) || !form->moveTo(KTP))
        return PesanTidakDitemukan();
    // The buttons stay as they are for browsing: the user goes on with "Lanjut", links and saves the edit.
    m_links = GuardianLinks{.KTP = KTP};
    guardian->cmdLanjut->show();
    txtAmpu->setText(QString::number(studentsInCare(db(), *m_links).size()));
}

void frmWali::openStudentFrame()
{
    // Enter in the panel can lead here while browsing as well. DG2 reads m_links, so there must be
    // an entry under way.
    if (!entering())
        return;
    DG2();
    FraSiswa->show();
    chooser->restart();
    form->cmdSimpan->setEnabled(true);
}

// Needs m_links to be set, which holds while the student frame is open for an entry. A student
// raised by his parents is refused and the chooser stays as it is, ready for another; the other
// two outcomes go on alike, and the list and the number are drawn again.
void frmWali::pick(const QString& NIS)
{
    switch (linkToGuardian(db(), *m_links, NIS)) {
    case LinkOutcome::RaisedByParents:
        return showWarning("Siswa ini diampu oleh orangtuanya sendiri. Check kembali data siswa Anda!.");
    case LinkOutcome::Linked:
    case LinkOutcome::NotInCare:
        break;
    }
    chooser->closeList();
    // The number shown follows the links, so it replaces one that was typed before.
    txtAmpu->setText(QString::number(DG2()));
    cmdLagi->setEnabled(true);
    focusOn(cmdLagi);
}

void frmWali::nextStudent()
{
    DataGrid2->hide();
    chooser->restart();
    // Off until the next student has been picked or copied, which turns it on again.
    cmdLagi->setEnabled(false);
    form->cmdSimpan->setEnabled(true);
}

// Fills the list with the students linked so far and returns how many there are. With none the
// list is hidden.
int frmWali::DG2()
{
    std::vector<Grid::Entry> entries;
    for (const Student& student : studentsInCare(db(), *m_links))
        entries.push_back({student.NIS, {student.NIS, student.Namalengkap, student.Kelas, student.Pararel}});
    // Taken before the entries are moved into the grid, after which the vector can no longer be
    // counted on.
    const int shown = int(entries.size());
    DataGrid2->setVisible(shown > 0);
    DataGrid2->setEntries(std::move(entries));
    return shown;
}

} // namespace sorandi::editions
