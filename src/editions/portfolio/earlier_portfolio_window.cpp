/*
 * Leads the user from a subject to one student's printed portfolio, one confirmed box at a time.
 * Confirming a subject fills the duty codes, the next keys lead through semester, class and group,
 * and Enter in the group box lists its students in the grid. A pick from that list counts the
 * stored tests and, when there are some, keeps the student and enables printing. The print button
 * is enabled only while m_student holds a pick, and forgetStudent withdraws both.
 */
#include "editions/portfolio/earlier_portfolio_window.h"

#include "domain/parent_links.h"
#include "editions/portfolio/earlier_portfolio_print.h"
#include "ledger/portfolio/portfolio_window.h"

namespace sorandi::editions {

FrmPorto::FrmPorto(Context& context) : ChildWindow(context, "Cetak Port Folio per Mata Pelajaran")
{
    layOut();
    setAllVisible({DataGrid1, lblDitemukan, picTemuan}, false);
    setAllLocked({txtNamaSiswa, txtNIS, txtTesKog, txtTesPsi, txtTesAfe}, true);
    // Of the choice boxes only the subject is open at first; the later steps open the others.
    setAllEnabled({cmbKodeMP, cmbSemester, cmbKelas, txtPararel, cmdCetak}, false);
    DataGrid1->fixColumnWidths();

    onAnyKey(cmbMapel, [this] { forgetChoices(); });
    // The old choices go before the new subject is confirmed, so that no duty code, class or
    // student of the former subject is left beside it.
    onEnter(cmbMapel, [this] {
        forgetChoices();
        confirmSubject();
    });
    onAnyKey(cmbKodeMP, [this] { confirmDutyCode(); });
    enterChain({cmbSemester, cmbKelas, txtPararel});
    onEnter(txtPararel, [this] { DG1(); });
    onKeyRelease(txtPararel, Qt::Key_F6, [this] { focusOn(cmbMapel); });
    onPick(DataGrid1, [this](const QString& NIS) { pickStudent(NIS); });
    onClick(cmdCetak, [this] { printPortfolio(); });
    onClick(cmdExit, [this] { close(); });
}

void FrmPorto::layOut()
{
    picTemuan->containing(Form{
        {"Tes Kognitif", txtTesKog},
        {"Tes Psikomotorik", txtTesPsi},
        {"Tes Afektif", txtTesAfe},
    });
    const Form choices{
        {"Mata Ajaran", cmbMapel}, {"Kode MP", cmbKodeMP},      {"Semester", cmbSemester}, {"Kelas", cmbKelas},
        {"Pararel", txtPararel},   {"Nama Siswa", txtNamaSiswa}, {"NIS", txtNIS},
    };
    setBody(ledger::portfolioPrintLayout(this, {choices, lblDitemukan, picTemuan, DataGrid1, cmdCetak, cmdExit}));
    orderTabs({cmdExit, DataGrid1});
}

void FrmPorto::forgetChoices()
{
    for (TextBox* box : {txtNamaSiswa, txtNIS, txtPararel})
        box->clear();
    for (Picker* picker : {cmbSemester, cmbKelas, cmbKodeMP})
        picker->setText({});
    setAllVisible({picTemuan, lblDitemukan}, false);
    forgetStudent();
}

void FrmPorto::forgetStudent()
{
    // The pick and the button go together, because printPortfolio takes the exam number out of
    // m_student.
    m_student.reset();
    cmdCetak->setEnabled(false);
}

void FrmPorto::confirmSubject()
{
    // A name outside the catalogue goes on to the codes that are listed already.
    if (const auto subject = findSubject(db(), cmbMapel->text())) {
        m_NoMP = subject->NoMP;
        const QStringList codes = earlierDutyCodes(db(), subject->NamaMapel);
        // Without planned tests the choosing stops here, before the duty code box is opened.
        if (codes.isEmpty())
            return showMessage("Data Tes Mata Pelajaran tsb. belum tercatat!");
        cmbKodeMP->setItems(codes);
    }
    openAndFocus(cmbKodeMP);
}

void FrmPorto::confirmDutyCode()
{
    m_KodeMP = cmbKodeMP->text();
    openAndFocus(cmbSemester);
}

void FrmPorto::DG1()
{
    forgetStudent();
    const std::vector<Student> students = studentsOfGroup(db(), cmbKelas->text(), txtPararel->text());
    if (students.empty())
        return showMessage("Siswa dengan No.Induk tsb. Tidak tercatat!");
    std::vector<Grid::Entry> entries;
    entries.reserve(students.size());
    // The NIS goes in twice: first as the entry's key, which a pick hands to pickStudent, then as
    // the first visible cell.
    for (const Student& student : students)
        entries.push_back({student.NIS, {student.NIS, student.NoPeserta, student.Namalengkap}});
    DataGrid1->setCaption("DAFTAR SISWA DI KELAS " + cmbKelas->text() + " / Pararel : " + txtPararel->text());
    DataGrid1->setEntries(std::move(entries));
    DataGrid1->show();
    focusOn(DataGrid1);
}

void FrmPorto::pickStudent(const QString& NIS)
{
    const Student student = storedStudent(db(), NIS);
    txtNamaSiswa->setText(student.Namalengkap);
    txtNIS->setText(student.NIS);
    DataGrid1->hide();
    // A student without a linked father is accepted: the name is then read from an empty record.
    m_parentName = findFatherOfStudent(db(), student.NIS).value_or(Record())["Nama"].text();

    // No NIS goes into the count, so a student without score rows can still pass it. Only the
    // chosen semester is counted, although a print for the second semester also lists the first.
    // The label is cut to its first four characters, "SM 1" or "SM 2", the form that the count
    // takes.
    const auto counts = countEarlierTests(db(), {.NamaMapel = cmbMapel->text(),
                                                 .KodeMP = cmbKodeMP->text(),
                                                 .confirmedKodeMP = m_KodeMP,
                                                 .Kelas = cmbKelas->text(),
                                                 .Semester = cmbSemester->text().left(4)});
    setAllVisible({picTemuan, lblDitemukan}, counts.has_value());
    if (!counts) {
        forgetStudent();
        showWarning("Tidak ditemukan data forto folio : - " + cmbMapel->text() + " - a/n. Siswa ybs.!");
        setAllEnabled({cmdExit, cmbMapel}, true);
        return focusOn(cmbMapel);
    }
    txtTesKog->setValue(counts->Kog);
    txtTesPsi->setValue(counts->Psi);
    txtTesAfe->setValue(counts->Afe);
    // Kept only after the counts are known, so that a pick without tests does not enable printing.
    m_student = student;
    cmdCetak->setEnabled(true);
    focusOn(cmdCetak);
}

void FrmPorto::printPortfolio()
{
    const auto schoolClass = findClass(cmbKelas->text());
    const auto semester = findSemester(cmbSemester->text());
    // The three optionals are dereferenced below, so each must hold a value. The semester's text
    // must also be exactly one of the listed labels, whatever findSemester accepts.
    if (!m_student || !schoolClass || !semester || !semesterLabels().contains(cmbSemester->text()))
        return;
    // NIS and name come from the locked boxes that pickStudent filled; the exam number has no box
    // and comes from the kept student.
    print(CetakPortoFolio(readEarlierPortfolio(db(), {.NamaMapel = cmbMapel->text(),
                                                      .NoMP = m_NoMP,
                                                      .KodeMP = cmbKodeMP->text(),
                                                      .schoolClass = *schoolClass,
                                                      .semester = *semester,
                                                      .Pararel = txtPararel->text(),
                                                      .NIS = txtNIS->text(),
                                                      .Namalengkap = txtNamaSiswa->text(),
                                                      .NoPeserta = m_student->NoPeserta,
                                                      .parentName = m_parentName})));
}

} // namespace sorandi::editions
