/*
 * Runs the window in which a student is chosen and the portfolio printed. Confirming a field leads
 * on to the next: subject, its religion or activity if it has one, semester, class and group, then
 * the grid of students and the page length. pickStudent keeps the student in m_student if score
 * rows exist, and confirmPageLength sets m_pageLength; allowPrinting derives the state of the
 * print button from these two and the class and group on show. Subject and semester are not part
 * of that check, so printPortfolio reads and tests them itself.
 */
#include "ledger/portfolio/portfolio_window.h"

#include "ledger/portfolio/portfolio_print.h"

namespace sorandi::ledger {

Column portfolioPrintLayout(QWidget* window, const PortfolioPrintBody& body)
{
    return Column{
        (new Panel(window, "fraDitemukan", "Mencetak Port Folio dan Nilai Siswa"))
            ->containing(Row{body.choices, Column{body.lblDitemukan, body.picTemuan}}),
        body.DataGrid1,
        ButtonBar{body.cmdCetak, body.cmdExit},
    };
}

frmFortoFolio::frmFortoFolio(Context& context) : ChildWindow(context, "Laporan Port Folio dan Nilai Hasil Pengukuran")
{
    showClock("dd-mmm-yyyy");
    layOut();
    cmbAgm->setItems({"Islam", "Kristen Protestan", "Roma Katholik", "Saksi Yehuwa", "Hindu", "Budha", "Kong Hu Cu"});
    setAllVisible({cmbAgm, cmbEksKul, txtSEN, DataGrid1, lblDitemukan, picTemuan}, false);
    setAllLocked({txtSEN, txtNamaSiswa, txtNIS, txtTesKog, txtTesPsi, txtTesAfe}, true);
    // Nobody has been picked yet and the page length is 0, so this turns the print button off from
    // the start.
    allowPrinting();

    onEnter(cmbMapel, [this] { confirmSubject(); });
    // Both variant pickers lead to the semester; the way on from there to class and group is set
    // up in the next chain alone.
    enterChain({cmbAgm, cmbSemester});
    enterChain({cmbEksKul, cmbSemester, cmbKelas, txtPararel});
    // Changing the class or group does not forget the picked student. The button goes off while
    // the fields differ from the student's own and comes back once they match again.
    onEdit(cmbKelas, [this] { allowPrinting(); });
    onEdit(txtPararel, [this] { allowPrinting(); });
    onEnter(txtPararel, [this] { DG1(); });
    onKeyRelease(txtPararel, Qt::Key_F6, [this] { focusOn(cmbMapel); });
    onPick(DataGrid1, [this](const QString& NIS) { pickStudent(NIS); });
    onKey(DataGrid1, Qt::Key_Escape, [this] {
        DataGrid1->hide();
        focusOn(txtPararel);
    });
    onEnter(cmbPanjangHal, [this] { confirmPageLength(); });
    onClick(cmdCetak, [this] { printPortfolio(); });
    onClick(cmdExit, [this] { close(); });
}

void frmFortoFolio::layOut()
{
    const Form choices{
        {"Mata Ajaran", cmbMapel}, {"Agama", cmbAgm},
        {"Kegiatan", cmbEksKul},   {"Pilihan", txtSEN},
        {"Semester", cmbSemester}, {"Kelas", cmbKelas},
        {"Pararel", txtPararel},   {"Nama Siswa", txtNamaSiswa},
        {"NIS", txtNIS},           {"Panjang baris per halaman", cmbPanjangHal},
    };
    picTemuan->containing(Form{
        {"Pemahaman dan Penerapan Konsep", txtTesKog},
        {"Praktik", txtTesPsi},
        {"Pengamatan Sikap/Minat", txtTesAfe},
    });
    setBody(portfolioPrintLayout(this, {choices, lblDitemukan, picTemuan, DataGrid1, cmdCetak, cmdExit}));
    orderTabs({cmdExit, DataGrid1});
}

void frmFortoFolio::confirmSubject()
{
    // A name that is no known subject leaves the focus where it is, and nothing else changes.
    const auto subject = findSubject(db(), cmbMapel->text());
    if (!subject)
        return;

    Picker* next = cmbSemester;
    if (subject->isGroup()) {
        cmbEksKul->setItems(activityNames(db(), *subject));
        next = cmbEksKul;
    } else if (subject->NoMP == SubjectNumber::Religion) {
        next = cmbAgm;
    } else if (subject->NoMP == SubjectNumber::Arts || subject->NoMP == SubjectNumber::Skills) {
        // When no taught variant is found, the text already in the field stays.
        txtSEN->setText(taughtVariant(db(), *subject).value_or(txtSEN->text()));
        txtSEN->show();
    }
    // The religion and activity pickers start hidden, so the next one has to be shown before it
    // can take the focus.
    next->show();
    openAndFocus(next);
}

void frmFortoFolio::DG1()
{
    const std::vector<Student> students = studentsOfGroup(db(), cmbKelas->text(), txtPararel->text());
    if (students.empty())
        return showMessage("Siswa dengan No.Induk tsb. Tidak tercatat!");
    DataGrid1->setCaption("DAFTAR SISWA DI KELAS " + cmbKelas->text() + " / Pararel : " + txtPararel->text());
    DataGrid1->setEntries(gridEntries(students));
    DataGrid1->show();
    focusOn(DataGrid1);
}

void frmFortoFolio::pickStudent(const QString& NIS)
{
    const Student student = storedStudent(db(), NIS);
    const auto subject = shownSubject();
    // A subject that cannot be resolved is treated like one without scores: all counts are 0 and
    // the warning below follows.
    ScoreCounts found =
        subject ? countScores(db(), *subject, student, findSemester(cmbSemester->text())) : ScoreCounts();

    txtNamaSiswa->setText(student.Namalengkap);
    txtNIS->setText(student.NIS);
    // Reading a type without rows through [] adds it with 0, so the field shows 0; this is why
    // `found` is not const.
    txtTesKog->setValue(found.byType[TestType::Concept]);
    txtTesPsi->setValue(found.byType[TestType::Practice]);
    txtTesAfe->setValue(found.byType[TestType::Attitude]);
    setAllVisible({lblDitemukan, picTemuan}, found.all > 0);
    DataGrid1->hide();

    // Cleared when nothing is found, so that a student picked earlier cannot be printed under the
    // name now on show. It has to be set before allowPrinting, which reads it.
    m_student = found.all > 0 ? std::optional(student) : std::nullopt;
    allowPrinting();
    if (!m_student)
        showWarning("Tidak ditemukan data forto folio : - " + cmbMapel->text() + " - a/n. Siswa ybs.!");
    focusOn(m_student ? cmbPanjangHal : cmbMapel);
}

void frmFortoFolio::confirmPageLength()
{
    // A new length takes effect only when confirmed here; until then the last confirmed one holds,
    // at first 0, which keeps printing off.
    m_pageLength = leadingNumber(cmbPanjangHal->text());
    allowPrinting();
    focusOn(cmdCetak);
}

void frmFortoFolio::allowPrinting()
{
    const auto shows = [](const QString& shown, const QString& stored) {
        return shown.compare(stored, Qt::CaseInsensitive) == 0;
    };
    // Case is ignored, so a group typed as "a" matches a stored "A". Without a picked student the
    // test ends before the student's fields are read.
    const bool inShownGroup =
        m_student && shows(cmbKelas->text(), m_student->Kelas) && shows(txtPararel->text(), m_student->Pararel);
    cmdCetak->setEnabled(inShownGroup && m_pageLength > 0);
}

void frmFortoFolio::printPortfolio()
{
    const auto subject = shownSubject();
    const auto semester = findSemester(cmbSemester->text());
    // The semester may have been changed since the student was picked, and so may the subject. If
    // both are unusable, the subject gets the focus first.
    if (!subject || !semester)
        return focusOn(subject ? cmbSemester : cmbMapel);
    // value() throws without a student; the print button is enabled only while there is one.
    const Student& student = m_student.value();
    print(CetakPortoFolio(readPortfolio(db(), {.subject = *subject,
                                               .schoolClass = findClass(student.Kelas).value(),
                                               .semester = *semester,
                                               .student = student,
                                               .pageLength = m_pageLength,
                                               .date = m_today})),
          subject->NamaMP + " " + student.NIS);
}

std::optional<PortfolioSubject> frmFortoFolio::shownSubject() const
{
    const auto subject = findSubject(db(), cmbMapel->text());
    if (!subject)
        return std::nullopt;
    // Religion and activity are passed whether or not they apply; portfolioSubject looks at the
    // one that suits the subject and ignores the other.
    return portfolioSubject(db(), *subject, cmbAgm->text(), cmbEksKul->text());
}

} // namespace sorandi::ledger
