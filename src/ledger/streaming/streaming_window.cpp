/*
 * Leads the user from a programme to a printed streaming list. Opening the window refreshes the
 * catalogue targets and lists the groups; Enter on the programme recalculates its targets and
 * values, locks the picker and reveals the two modes. Choosing a mode stores it, and the selection
 * mode also opens the threshold frame of the programme. Later steps keep no copy of the choices:
 * they read programme, mode, group and teacher back from the controls, so what is shown is what
 * gets printed.
 */
#include "ledger/streaming/streaming_window.h"

#include "ledger/streaming/streaming_criteria.h"
#include "ledger/streaming/streaming_list_print.h"

#include <QCoreApplication>
#include <QScopeGuard>

namespace sorandi::ledger {
namespace {

QString choiceFor(Programme programme)
{
    // This text is also the key by which shownProgramme() finds the programme again, so the picker
    // must be filled from here.
    return "Program Studi " + programmeCode(programme);
}

} // namespace

frmPenjurusan::frmPenjurusan(Context& context) : ChildWindow(context, "Laporan Seleksi Penjurusan")
{
    QStringList choices;
    for (const Programme programme : allProgrammes) {
        choices << choiceFor(programme);
        // Each programme gets its own frame, hidden until the selection mode opens it. The
        // callback runs after the thresholds have been stored and leads on to the choice of the
        // group.
        m_thresholdFrames[programme] = new ThresholdFrame(this, db(), programme, [this] {
            listGroupsAfresh();
            focusOn(cmbPararel);
        });
    }
    cmbJurusan->setItems(choices);
    txtKelas->setText(streamedClass);
    txtKelas->setLocked(true);
    DataGrid1->fixColumnWidths();
    DataGrid2->fixColumnWidths();

    showClock("dd-mmm-yyyy");
    layOut();
    // Checked while Frame3 is still hidden, so the run that confirmProgramme() starts finds the
    // mastery mode and derives the targets from the tests.
    optPenjurusan->setChecked(true);
    setAllVisible({Frame3, Label4, DataGrid1}, false);

    onEnter(cmbJurusan, [this] { confirmProgramme(); });
    onDoubleClick(DataGrid1, [this](const QString&) { DataGrid1->hide(); });
    onKey(DataGrid1, Qt::Key_Escape, [this] { DataGrid1->hide(); });
    onEnter(optPenjurusan, [this] { confirmMasteryMode(); });
    onEnter(optSeleksi, [this] { confirmSelectionMode(); });
    focusChain({cmbPararel, txtNamaWali});
    onFocus(txtNamaWali, [this] { DG2(); });
    // Enter takes the teacher on whom the grid stands; without a current entry nothing happens.
    onEnter(txtNamaWali, [this] {
        if (const auto teacher = DataGrid2->current())
            takeTeacher(*teacher);
    });
    onTeacherPick(DataGrid2, [this](const Teacher& teacher) { takeTeacher(teacher); });
    onClick(cmdCetak, [this] { printList(); });
    onClick(cmdKeluar, [this] { close(); });
}

void frmPenjurusan::layOut()
{
    const Form choices{
        {"Seleksi untuk", cmbJurusan}, {"Kelas", txtKelas}, {"Rb.Belajar", cmbPararel},
        {"Wali Kelas", txtNamaWali},   {"NIP.", txtNIP},
    };
    std::vector<Item> panels = {choices,
                                Frame3->containing(Column{
                                    optPenjurusan,
                                    optSeleksi,
                                    new Label(this, {}, "Tekan Enter untuk menyimpan pilihan.", Label::Style::Hint),
                                })};
    // All the frames join the row at once, because only one that open() shows becomes visible.
    for (const auto& [programme, frame] : m_thresholdFrames)
        panels.push_back(frame);
    Frame3->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);

    setBody(Column{
        Group{"Program Penyaringan (Seleksi) ", Row(panels)},
        Row{Label4, ProgressBar1},
        Row{DataGrid1, DataGrid2},
        ButtonBar{cmdCetak, cmdKeluar},
    });
    orderTabs({cmdKeluar, DataGrid1, DataGrid2});
}

void frmPenjurusan::opened()
{
    // Covers all key subjects at once, so it can run before a programme is chosen. It has to
    // precede confirmProgramme(), whose run replaces targets with those derived from the tests.
    refreshKeyTargets(db(), m_semester);
    listGroupsAfresh();
}

void frmPenjurusan::listGroupsAfresh()
{
    listGroups(db(), txtKelas->text(), cmbPararel);
}

void frmPenjurusan::confirmProgramme()
{
    const auto programme = shownProgramme();
    const auto stoppedAt = programme ? processShowingProgress(*programme) : std::nullopt;
    // Locked whether the run finished or stopped, so a programme is processed once for each opened
    // window. After a stop the early return below leaves Frame3 hidden, and no mode can be chosen.
    cmbJurusan->setEnabled(false);
    if (stoppedAt)
        return showInformation("Data Mata pelajaran " + *stoppedAt + " tidak tercatat! Penjurusan " +
                               programmeCode(*programme) + " tidak dapat dilakukan!");
    if (programme)
        DG1(*programme);
    Frame3->show();
    focusOn(optPenjurusan);
}

std::optional<QString> frmPenjurusan::processShowingProgress(Programme programme)
{
    setAllVisible({Label4, ProgressBar1}, true);
    // Hides both on every way out, also when the recalculation stops early or throws.
    const auto hideAgain = qScopeGuard([this] { setAllVisible({Label4, ProgressBar1}, false); });
    // Places and paints the two without letting any input in while the transaction is open.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    repaint();
    return HitungUlangTarget(db(), programme, m_semester, shownMode(), ProgressBar1->progress());
}

void frmPenjurusan::DG1(Programme programme)
{
    // Read again after the run, so the grid shows the targets just worked out. It lists the
    // mastery targets, not the thresholds of the school.
    const StreamingCriteria criteria = readStreamingCriteria(db(), programme);
    std::vector<Grid::Entry> entries;
    for (const KeySubject& subject : criteria.subjects)
        entries.push_back({subject.slot.code, {subject.slot.name, plainNumber(subject.TargetSKBM)}});
    DataGrid1->setCaption("Setup Nilai " + cmbJurusan->text());
    DataGrid1->setEntries(std::move(entries));
    DataGrid1->show();
}

void frmPenjurusan::DG2()
{
    DataGrid2->offer(allTeachers(db()));
}

void frmPenjurusan::confirmMasteryMode()
{
    // Checked before the mode is stored, so that shownMode() and the stored mode agree when the
    // list is printed.
    optPenjurusan->setChecked(true);
    const auto programme = shownProgramme();
    if (!programme)
        return;
    storeMode(db(), *programme, StreamingMode::Mastery);
    listGroupsAfresh();
    if (programme == Programme::IPA)
        focusOn(cmbPararel);
}

void frmPenjurusan::confirmSelectionMode()
{
    optSeleksi->setChecked(true);
    const auto programme = shownProgramme();
    if (!programme)
        return;
    // The mode is stored at once, but thresholds are stored only after Enter in the last box of
    // the frame. Until then the earlier thresholds remain in force.
    storeMode(db(), *programme, StreamingMode::Selection);
    m_thresholdFrames.at(*programme)->open();
}

void frmPenjurusan::takeTeacher(const Teacher& teacher)
{
    // Both ways of picking a teacher end here. The two boxes are the only place that keeps the
    // choice; printList() builds the signing teacher from them.
    txtNIP->setText(teacher.NIP);
    txtNamaWali->setText(teacher.NamaGuru);
    DataGrid2->hide();
    openAndFocus(cmdCetak);
}

void frmPenjurusan::printList()
{
    const auto programme = shownProgramme();
    if (!programme)
        return focusOn(cmbJurusan);
    // prepareStreamingList() has finished its transaction before the document is drawn, so the
    // advice is already stored when printing starts. The mode comes from the option buttons, not
    // from the database.
    print(CetakSeleksi(prepareStreamingList(db(), {.programme = *programme,
                                                   .mode = shownMode(),
                                                   .Pararel = cmbPararel->text(),
                                                   .semester = m_semester,
                                                   .homeroomTeacher = {txtNIP->text(), txtNamaWali->text()},
                                                   .date = m_today})),
          programmeCode(*programme) + " " + chosenGroup(txtKelas->text(), cmbPararel->text()));
}

std::optional<Programme> frmPenjurusan::shownProgramme() const
{
    // Only an exact match counts. Text that is empty or differs from every choice gives no
    // programme, and the callers have to deal with that.
    for (const Programme programme : allProgrammes)
        if (cmbJurusan->text() == choiceFor(programme))
            return programme;
    return std::nullopt;
}

StreamingMode frmPenjurusan::shownMode() const
{
    return optSeleksi->isChecked() ? StreamingMode::Selection : StreamingMode::Mastery;
}

} // namespace sorandi::ledger
