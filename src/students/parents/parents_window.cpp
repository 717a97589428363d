/*
 * Runs the window in which parents are browsed, entered, changed, searched and deleted. Browsing
 * walks m_keys, the result of m_query, and shows the father at m_position. An entry exists while
 * m_entry has a value: it goes from the father to the mother, then to the linked students, and
 * ends in save() or cancel(). KondisiHanyaTampilkan() drops the entry and returns to browsing. The
 * panels report their steps through callbacks, which mainly decide when cmdSimpan is enabled.
 */
#include "students/parents/parents_window.h"

#include "domain/parent_links.h"
#include "widgets/record_form.h"

#include <QEvent>

namespace sorandi::students {
namespace {

// Larger than any position, so showRow() cuts it down to the last row.
constexpr qsizetype lastRow = std::numeric_limits<qsizetype>::max();

/// Makes a panel fill half of the window, so that nothing moves as the panels beside the father come and go.
QWidget* half(QWidget* widget)
{
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Expanding);
    policy.setHorizontalStretch(1);
    widget->setSizePolicy(policy);
    return widget;
}

} // namespace

frmAyah::frmAyah(Context& context)
    : ChildWindow(context, "Data Orang Tua/Wali Murid"),
      FraSiswa(new LinkPanel(this, db(),
                             {.link = [this](const QString& NIS, Kinship kinship) { return link(NIS, kinship); },
                              .advanced = [this] { cmdSimpan->setEnabled(true); }})),
      soughtStudent(new StudentChooser(
          this, db(), {"cmbKls", "cmbRB", "txtCari", "txtCariNIS", "DataGrid4", "Romb.Belajar", "No. Induk Siswa :"},
          {.picked = [this](const QString& NIS) { showFatherOf(NIS); }}))
{
    layOut();
    wirePanels();
    wireButtons();
}

void frmAyah::layOut()
{
    father->above(Column{
        Row{"Banyak siswa di sekolah ini yang berada dalam pengampuannya", txtAmpu},
        Row{txtJumlahOT, "records", Stretch{}, father->cmdLanjut},
    });
    fraIbu->above(Buttons{fraIbu->cmdLanjut});
    auto* beside = new Panel(this, {});
    beside->containing(Column{fraIbu, FraSiswa, FraCariWali->containing(soughtStudent), DataGrid5});
    setBody(Column{
        Row{half(father), half(beside)},
        ButtonBar{dataControlTitle(), cmdCariWali, cmdPertama, cmdSebelum, cmdSesudah, cmdTerakhir, Stretch{}, cmdExit,
                  cmdBaru, cmdSimpan, cmdHapus, cmdUbah, cmdCari},
    });

    showBeside(nullptr);
    father->cmdLanjut->hide();
    txtAmpu->setLocked(true);
    setAllEnabled({cmdSimpan, cmdHapus}, false);
}

void frmAyah::wirePanels()
{
    // Confirming or editing some of the father's data takes saving away until a later step gives
    // it back.
    const Action withholdSave = [this] { cmdSimpan->setEnabled(false); };
    father->wire({
        .nameConfirmed =
            [this] {
                cmdSimpan->setEnabled(false);
                FraSiswa->hideLinked();
            },
        .deathConfirmed = withholdSave,
        .completed = [this] { openMother(); },
    });
    onEdit(father->txtNama, withholdSave);
    // Key presses in this box arrive in eventFilter(), which enables saving again during an entry.
    father->dateOfDeath->installEventFilter(this);
    onClick(father->cmdLanjut, [this] { openMother(); });

    fraIbu->wire({
        .nameConfirmed = [this] { cmdSimpan->setEnabled(true); },
        .deathConfirmed = withholdSave,
        .completed = [this] { openLinks(true); },
    });
    // This button skips the mother's boxes, so the links open without saving enabled; a step in
    // the link panel enables it.
    onClick(fraIbu->cmdLanjut, [this] {
        openLinks(false);
        father->cmdLanjut->hide();
        setAllEnabled({cmdCari, cmdCariWali}, false);
    });

    // During an entry, Enter here goes straight to the students and passes over the mother.
    onEnter(txtAmpu, [this] {
        if (!m_entry)
            return;
        cmdSimpan->setEnabled(true);
        showBeside(FraSiswa);
        focusOn(FraSiswa->optionOf(Kinship::Father));
    });
    onKey(father->txtNama, Qt::Key_Down, [this] { focusOn(DataGrid5); });
    onPick(DataGrid5, [this](const QString& KTP) { showFound(KTP); });
}

void frmAyah::wireButtons()
{
    // The second argument is the row to show if the first cannot be read: the backward moves fall
    // back to the first row, the forward ones to the last. A position of -1 or one past the end is
    // clamped by showRow().
    onClick(cmdPertama, [this] { moveTo(0, 0); });
    onClick(cmdSebelum, [this] { moveTo(m_position - 1, 0); });
    onClick(cmdSesudah, [this] { moveTo(m_position + 1, lastRow); });
    onClick(cmdTerakhir, [this] { moveTo(lastRow, lastRow); });
    onClick(cmdExit, [this] { close(); });
    onClick(cmdBaru, [this] {
        // The caption tells which of its two jobs the button has, so setBrowsing() must keep it in
        // step with the state.
        if (cmdBaru->text() == cancelCaption)
            return cancel();
        fraIbu->cmdLanjut->hide();
        KondisiMauIsiData();
    });
    onClick(cmdSimpan, [this] { save(); });
    onClick(cmdHapus, [this] { remove(); });
    onClick(cmdUbah, [this] {
        beginRewrite();
        cmdCariWali->setEnabled(false);
        KondisiMauUbahData();
    });
    onClick(cmdCari, [this] { findByName(); });
    onClick(cmdCariWali, [this] { findByStudent(); });
}

void frmAyah::opened()
{
    try {
        father->offerLists();
        fraIbu->offerLists();
        browseAll();
        txtJumlahOT->setText(QString::number(m_keys.size()));
    } catch (const Failure&) {
        showInformation("Database Orangtua/Wali harus diisi");
    }
}

bool frmAyah::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == father->dateOfDeath && event->type() == QEvent::KeyPress && m_entry)
        cmdSimpan->setEnabled(true);
    // Returning false lets the key go on to the date box.
    return false;
}

void frmAyah::showBeside(QWidget* panel)
{
    for (QWidget* candidate : std::initializer_list<QWidget*>{fraIbu, FraSiswa, FraCariWali, DataGrid5})
        if (candidate != panel)
            candidate->hide();
    if (panel)
        panel->show();
}

bool frmAyah::browse(Query query)
{
    // The query runs before any member changes, so if it throws, the former list, query and
    // position remain. It is taken by value, which lets callers pass m_query itself.
    m_keys = query();
    m_query = std::move(query);
    m_position = 0;
    return !m_keys.isEmpty();
}

void frmAyah::browseAll()
{
    // With an empty register there is nothing to browse, so the window opens a new entry instead.
    if (!browse([this] { return fatherKeys(db()); }))
        return KondisiMauIsiData();
    showRow(lastRow);
    KondisiHanyaTampilkan();
}

void frmAyah::showRow(qsizetype position)
{
    if (m_keys.isEmpty())
        return;
    // With five keys, lastRow becomes 4 and -1 becomes 0. The position is stored before the row is
    // read, so it has moved even when TampilkanData() throws.
    m_position = std::clamp<qsizetype>(position, 0, m_keys.size() - 1);
    TampilkanData(m_keys[m_position]);
}

void frmAyah::moveTo(qsizetype position, qsizetype afterFailure)
{
    // If the row cannot be shown, for example because another computer deleted the father, the
    // query is run again and the fallback row of the fresh list is shown.
    if (!runAction(this, [&] { showRow(position); }) && browse(m_query))
        showRow(afterFailure);
    // A rewrite that was prepared for one father must not store the boxes of another.
    if (m_entry && m_entry->keys().father != father->txtKTP->text())
        KondisiHanyaTampilkan();
}

void frmAyah::TampilkanData(const QString& KTP)
{
    const auto row = findFatherOrGuardian(db(), KTP);
    if (!row)
        throw RowGone();
    father->TampilkanData(*row);
    father->lock();
    // The role has no box on screen; it is kept for beginRewrite(), which preselects the kinship
    // from it.
    txtTND = (*row)["TND"].text();
    txtAmpu->setValue((*row)["Ampu"].integer());
    cmdUbah->setEnabled(true);
}

void frmAyah::TampilkanDataIbu()
{
    const auto row = findMotherByFather(db(), father->txtKTP->text());
    // A father without a mother is a normal case and leaves her panel in its empty state.
    if (!row)
        return fraIbu->KondisiRecordKosong();
    fraIbu->TampilkanData(*row);
    fraIbu->unlock();
}

void frmAyah::KondisiRecordKosong()
{
    father->KondisiRecordKosong();
    beginNewPair();
    setBrowsing(false);
    // setBrowsing(false) has just disabled cmdExit, so this must follow it; with no record to
    // return to, the user can still leave.
    cmdExit->setEnabled(true);
}

void frmAyah::KondisiHanyaTampilkan()
{
    // From here on m_entry has no value, so the handlers that check it do nothing until another
    // entry begins.
    m_entry.reset();
    showBeside(nullptr);
    father->cmdLanjut->hide();
    father->KondisiHanyaTampilkan();
    fraIbu->KondisiHanyaTampilkan();
    setBrowsing(true);
    cmdSimpan->setEnabled(false);
    cmdUbah->setText("Ubah");
}

void frmAyah::KondisiMauIsiData()
{
    father->KondisiMauIsiData();
    beginNewPair();
    setBrowsing(false);
    cmdSimpan->setEnabled(false);
    focusOn(father->txtNama);
}

void frmAyah::KondisiMauUbahData()
{
    father->KondisiMauUbahData();
    focusOn(father->txtNama);
    setBrowsing(false);
    cmdSimpan->setEnabled(true);
}

void frmAyah::KondisiMauIsiDataIbu()
{
    fraIbu->KondisiMauIsiData();
    BuatKodeIbu();
}

void frmAyah::setBrowsing(bool browsing)
{
    setAllEnabled({cmdPertama, cmdSebelum, cmdSesudah, cmdTerakhir, cmdExit, cmdUbah, cmdCari}, browsing);
    // Deleting is switched off in both directions, so entering either state withdraws it.
    cmdHapus->setEnabled(false);
    cmdBaru->setText(browsing ? "Baru" : cancelCaption);
}

void frmAyah::BuatKodeOrtu()
{
    father->txtKTP->setText(ktp);
}

void frmAyah::BuatKodeIbu()
{
    fraIbu->txtKTP->setText(FamilyEntry::placeholder);
}

// Starts an entry under the temporary key. The same key goes into the father's box, because
// moveTo() compares that box with the entry and ends the entry when they differ.
void frmAyah::beginNewPair()
{
    m_entry = FamilyEntry::newPair(ktp);
    BuatKodeOrtu();
    KondisiMauIsiDataIbu();
    txtAmpu->clear();
    FraSiswa->reset(Kinship::Father);
    showBeside(nullptr);
    father->cmdLanjut->hide();
}

void frmAyah::beginRewrite()
{
    TampilkanDataIbu();
    // The entry takes its key from the father on screen, so he must have been shown before. From
    // here txtAmpu shows the number of his own children in place of the stored count.
    m_entry = FamilyEntry::storedPair(db(), father->txtKTP->text());
    txtAmpu->setValue(m_entry->Ampu());
    FraSiswa->reset(kinshipOfRole(txtTND));
    showBeside(nullptr);
    setAllVisible({father->cmdLanjut, fraIbu->cmdLanjut}, true);
}

void frmAyah::cancel()
{
    // The query runs again because the register may have changed during the entry. If it finds
    // nobody now, an empty new entry is opened.
    if (!browse(m_query))
        return KondisiRecordKosong();
    showRow(lastRow);
    KondisiHanyaTampilkan();
    cmdCariWali->setEnabled(true);
}

void frmAyah::openMother()
{
    if (!m_entry)
        return;
    // A stored mother is read again from the database; for a new pair the panel is prepared for
    // input and given the placeholder key.
    if (m_entry->statusubah())
        TampilkanDataIbu();
    else
        KondisiMauIsiDataIbu();
    showBeside(fraIbu);
    openAndFocus(fraIbu->txtNama);
    // Saving waits until the mother's name is confirmed, which enables it through her panel's
    // callback.
    cmdSimpan->setEnabled(false);
    if (m_entry->keys().mother.isEmpty())
        PesanOrtuTidakDitemukan();
}

void frmAyah::openLinks(bool savable)
{
    FraSiswa->DG1(m_entry->inCareOfFather(db()));
    FraSiswa->DG3(m_entry->ownChildren(db()));
    FraSiswa->clearChoice();
    showBeside(FraSiswa);
    cmdSimpan->setEnabled(savable);
    // A new pair needs a student next, so the focus goes to the kinship. A stored pair whose
    // mother was completed can be saved directly; if her boxes were skipped, the focus goes to the
    // preselected kinship.
    if (!m_entry->statusubah())
        focusOn(FraSiswa->optionOf(Kinship::Father));
    else if (savable)
        focusOn(cmdSimpan);
    else
        focusOn(FraSiswa->optionOf(FraSiswa->kinship()));
}

bool frmAyah::link(const QString& NIS, Kinship kinship)
{
    if (!m_entry->link(db(), NIS, kinship)) {
        showWarning("Siswa tsb. diperwalikan oleh Orangtuanya sendiri.Chek kembali data Anda!");
        return false;
    }
    // After a link the first list covers both parents, as does the count in txtAmpu; openLinks()
    // lists just those in the father's care.
    FraSiswa->DG1(m_entry->inCareOfEither(db()));
    FraSiswa->DG3(m_entry->ownChildren(db()));
    txtAmpu->setValue(m_entry->Ampu());
    return true;
}

void frmAyah::save()
{
    // cmdSimpan may be enabled before anything is linked, so the entry itself has the final say
    // here.
    if (!m_entry->canBeSaved())
        return showInformation("Data Orangtua/Wali harus dihubungkan dengan data Siswa ...",
                               "Ketentuan Pengisian data Orangtua/wali");
    try {
        m_entry->save(db(), father->values(), fraIbu->values());
    } catch (const Failure& failure) {
        // The entry stays on screen with its picks, to be saved again or cancelled.
        if (m_entry->statusubah())
            return reportFailure(failure);
        return showMessage(QString("(Err %1) ").arg(failure.number()) + failure.description());
    }
    KondisiHanyaTampilkan(); // Even if the register cannot be read now, the pair must not be saved twice.
    browseAll();
    father->KunciTextEditor();
    focusOn(cmdBaru);
}

void frmAyah::remove()
{
    try {
        deleteParents(db(), father->txtKTP->text());
    } catch (const Failure& failure) {
        return showMessage(programTitle + " " + failure.description());
    }
    // browseAll() comes last because it may open a new entry and move the focus to the name box,
    // when the deleted father was the last one.
    focusOn(cmdBaru);
    browseAll();
}

} // namespace sorandi::students
