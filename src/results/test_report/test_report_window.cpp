/*
 * Leads the user from a subject to one test and one parallel group, then judges the scores and
 * prints the report. Enter confirms a box and moves the focus on: subject, its religion or
 * activity if it needs one, test type, test code, group and print button. Enter on the group
 * stores the conclusions in the database and fills the grid. Printing does not use the grid's rows
 * but works the report out again from the database.
 */
#include "results/test_report/test_report_window.h"

#include "results/test_report/test_report_print.h"

namespace sorandi::results {

using planning::PlannedTest;

frmCetakTes::frmCetakTes(Context& context)
    : ChildWindow(context, "Laporan Hasil per Satuan Penilaian/Pengujian (Tes/Tagihan)")
{
    // The controls already exist here, since their initializers in the class run before this body.
    layOut();
    onEnter(cmbMapel, [this] { confirmSubject(); });
    onEnter(cmbAgm, [this] { openAndFocus(cmbTipeTes); });
    onEnter(cmbEksKul, [this] { confirmActivity(); });
    onEnter(cmbTipeTes, [this] { listTests(); });
    // The focus moves on only when the code belongs to a test; otherwise the boxes are emptied and
    // the user stays here.
    onEnter(cmbKodeTes, [this] {
        if (showTest())
            openAndFocus(txtPararel);
    });
    onEnter(txtPararel, [this] { judgeGroup(); });
    // F6 goes one step back, from the test code to the type and from the type to the subject.
    onKeyRelease(cmbTipeTes, Qt::Key_F6, [this] { focusOn(cmbMapel); });
    onKeyRelease(cmbKodeTes, Qt::Key_F6, [this] { focusOn(cmbTipeTes); });
    onClick(cmdCetak, [this] { printReport(); });
    onClick(cmdKeluar, [this] { close(); });
}

void frmCetakTes::layOut()
{
    // Hidden until needed: confirmSubject shows the box that suits the subject, and showScores
    // shows the grid.
    setAllVisible({cmbAgm, cmbEksKul, txtSen, DataGrid1}, false);
    setBody(Column{
        Group{{},
              Form{
                  {"Mata Ajaran", Row{cmbMapel, cmbAgm, cmbEksKul, txtSen}},
                  {"Tipe Tagihan", Row{cmbTipeTes, "Kode Tes", cmbKodeTes, "Pararel/Rb.Bel.", txtPararel}},
                  {"Guru", Row{txtNamaGuru, "Kelas", txtKelas, "Semester", txtSemester, "Tanggal Tes", txtTanggalTes}},
                  {"Aspek Penilaian", Row{txtAspek, "Bentuk Tes", txtBentukTes}},
                  {"Standar Kompetensi", txtSK},
                  {"Kompetensi Dasar", txtKD},
                  {"Ruang Lingkup", txtRL},
              }},
        DataGrid1,
        ButtonBar{ProgressBar1, Stretch{}, cmdCetak, cmdKeluar},
    });
    txtRL->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    // These boxes only display. showTest fills them from the test found, except txtSen, which
    // confirmSubject fills.
    setAllLocked(
        {txtSen, txtNamaGuru, txtKelas, txtSemester, txtTanggalTes, txtAspek, txtBentukTes, txtSK, txtKD, txtRL}, true);
}

// Sends the focus along one of three ways. A group asks for its activity and Religion for the
// religion, and both return early; other subjects go straight to the test type. An unknown name
// changes nothing, so m_isGroup keeps the value of the last subject that was found.
void frmCetakTes::confirmSubject()
{
    const std::optional<Subject> subject = findSubject(db(), cmbMapel->text());
    if (!subject)
        return;
    m_isGroup = subject->isGroup();
    if (m_isGroup) {
        cmbEksKul->refill(cmbEksKul->items() + activityNames(db(), *subject));
        cmbEksKul->show();
        return focusOn(cmbEksKul);
    }
    if (subject->NoMP == SubjectNumber::Religion) {
        cmbAgm->show();
        return focusOn(cmbAgm);
    }
    if (subject->NoMP == SubjectNumber::Arts || subject->NoMP == SubjectNumber::Skills) {
        // The variant is looked up, not asked for, so the focus skips this box. If none is found,
        // the text already there stays.
        txtSen->setText(taughtVariant(db(), *subject).value_or(txtSen->text()));
        txtSen->show();
    }
    openAndFocus(cmbTipeTes);
}

void frmCetakTes::confirmActivity()
{
    if (isActivity(db(), cmbEksKul->text()))
        focusOn(cmbTipeTes);
}

void frmCetakTes::listTests()
{
    // The tests of a group are filed under the activity's name, so that box is searched instead of
    // the subject's.
    const QStringList codes = testCodes(db(), (m_isGroup ? cmbEksKul : cmbMapel)->text(), cmbTipeTes->text());
    if (codes.isEmpty())
        return showWarning("Data Tagihan Mata Pelajaran : " + cmbMapel->text() + "--> TIDAK DITEMUKAN!");
    cmbKodeTes->setItems(codes);
    openAndFocus(cmbKodeTes);
}

std::optional<PlannedTest> frmCetakTes::showTest()
{
    const std::optional<PlannedTest> test = planning::findTest(db(), cmbKodeTes->text());
    // An empty test stands in for one not found, so the same assignments clear the boxes and no
    // details of an earlier test remain.
    const PlannedTest shown = test.value_or(PlannedTest());
    txtNamaGuru->setText(shown.NamaGuru);
    txtKelas->setText(shown.Kelas);
    txtTanggalTes->setText(shown.TanggalTest);
    txtSemester->setText(shown.Semester);
    txtSK->setText(shown.SK);
    txtKD->setText(shown.KD);
    txtAspek->setText(shown.Aspek);
    txtRL->setText(shown.RL);
    txtBentukTes->setText(shown.BentukTes);
    DataGrid1->hide(); // Its scores may be those of another test.
    return test;
}

void frmCetakTes::judgeGroup()
{
    // Looks the test up again, because the code may have changed since it was confirmed. This also
    // hides the old grid, which matters when the group turns out to have no scores.
    const std::optional<PlannedTest> test = showTest();
    if (!test)
        return;
    // This writes to the database: confirming the group is enough to store the conclusions, even
    // if nothing is printed afterwards.
    const std::vector<TestScores> rows = writeConclusions(db(), *test, txtPararel->text(), ProgressBar1->progress());
    if (rows.empty())
        showInformation("Tidak data nilai mata pelajaran " + cmbMapel->text() +
                        " untuk Kelas dengan Rombongan Belajar/Pararel dimaksud !");
    else
        showScores(*test, rows);
    openAndFocus(cmdCetak);
}

void frmCetakTes::showScores(const PlannedTest& test, const std::vector<TestScores>& rows)
{
    constexpr const char* captionByType[] = {
        "Hasil Pemahaman/Penerapan (Tes Kompetensi Dasar)",
        "Hasil Praktik (Praktikum)",
        "Hasil Sikap/Minat (Skala Sikap)",
    };
    // An unknown type borrows the caption and column prefix of a concept test. This affects the
    // display only; the stored conclusion of such a test is "-".
    const TestType type = findTestType(test.Tipe).value_or(TestType::Concept);
    const auto scoreColumn = [](const QString& title) {
        return Grid::Column{.title = title, .width = 8, .alignment = Qt::AlignRight};
    };

    // The cells below must follow this order: exam number, name, mean, then the indicators. A test
    // with two indicators has five columns, and scoresFrom gives its rows two indicator scores to
    // match.
    std::vector<Grid::Column> columns = {{"No Ujian", 10}, {"Nama", 30}, scoreColumn("Rerata")};
    for (int number = 1; number <= test.JumlahInd(); ++number)
        columns.push_back(scoreColumn(indicatorPrefix(type) + QString::number(number)));

    std::vector<Grid::Entry> entries;
    for (const TestScores& row : rows) {
        QStringList cells = {row.NoPeserta, row.Nama, formatNumber(row.NilaiKomp, "###.##")};
        for (const double score : row.indicators)
            cells << formatNumber(score, "###.##");
        entries.push_back({row.NoPeserta, cells});
    }
    DataGrid1->setCaption(captionByType[static_cast<int>(type)]);
    DataGrid1->setColumns(std::move(columns));
    DataGrid1->fixColumnWidths();
    DataGrid1->setEntries(std::move(entries));
    DataGrid1->show();
}

void frmCetakTes::printReport()
{
    const std::optional<PlannedTest> test = planning::findTest(db(), cmbKodeTes->text());
    if (!test)
        return;
    // The religion is passed for any subject, as the title uses it for one subject only. The
    // activity is passed only for a group, so text left in a hidden box cannot reach the title.
    const ReportedSubject subject{.NamaMapel = cmbMapel->text(),
                                  .religion = cmbAgm->text(),
                                  .activity = m_isGroup ? std::optional(cmbEksKul->text()) : std::nullopt};
    // Without a report nothing is printed, yet the window closes all the same. It stays open only
    // when the code names no test.
    if (const std::optional<TestReport> report = workOutTestReport(db(), subject, *test, txtPararel->text())) {
        if (const int count = static_cast<int>(report->rows.size()); count > 1)
            ProgressBar1->showProgress(count, count);
        print(CetakLaporan(*report), test->KodeTes + " " + chosenGroup(test->Kelas, txtPararel->text()));
    }
    close();
}

} // namespace sorandi::results
