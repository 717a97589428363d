/*
 * Takes an attitude test from a scanner's answer file to stored score rows. Enter moves the user
 * from subject to test to semester, each step filling or opening the next control. transfer() then
 * stages the sheets in the database, process() scores what is staged, and leave() removes the
 * staged rows again. These last three work on m_KodeTes, not on the text in the picker, so
 * showTest() has to run before them.
 */
#include "editions/scoring/answer_sheet_window.h"

#include "domain/semester.h"
#include "domain/subjects.h"
#include "editions/scoring/answer_sheets.h"
#include "editions/scoring/entry_keys.h"
#include "editions/scoring/one_step_tests.h"
#include "editions/scoring/transfer_steps.h"

namespace sorandi::editions {

frmAfektifScan::frmAfektifScan(Context& context) : ChildWindow(context, "Proses penilaian Tes Afektif")
{
    setBody(Column{
        Group{"Penghitungan Nilai Tes Minat/Tes Sikap (transfer data scan)",
              Form{
                  {"Mata Ajaran", cmbMapel},
                  {"Kode Tes", cmbKodeTes},
                  {"Semester", cmbSemester},
                  {"Nama Guru", txtNamaGuru},
                  {"Kelas", txtKelas},
                  {"Tgl. Tes", txtTanggalTes},
                  {"Aspek", Text4},
              }},
        ButtonBar{ProgressBar1, Stretch{}, cmdScan, cmdNilai, cmdKeluar},
    });
    // Though out of sight, these boxes are still filled: by showTest(), by process() and, a few
    // lines down, with a new table code.
    setAllVisible({txtTipeTes, txtKodeMP, txtKodeTabel, Text1, Text2}, false);
    setAllLocked({txtNamaGuru, txtKelas, txtTanggalTes, Text4}, true);
    cmbSemester->setItems(semesterLabels());
    cmbMapel->setItems(subjectNames(db()));
    // Opening the window already writes to the database, because this call appends a row to
    // KodeTabel.
    txtKodeTabel->setText(BuatKodeNoTabel(db()));

    onEnter(cmbMapel, [this] { offerTests(); });
    onEnter(cmbKodeTes, [this] { showTest(); });
    stepBack(cmbKodeTes, cmbMapel);
    onEnter(cmbSemester, [this] { openAndFocus(cmdScan); });
    onClick(cmdScan, [this] { transfer(); });
    onClick(cmdNilai, [this] { process(); });
    onClick(cmdKeluar, [this] { leave(); });
}

void frmAfektifScan::offerTests()
{
    const QStringList codes = attitudeTestCodes(db(), cmbMapel->text());
    if (codes.isEmpty())
        return showWarning("Data Tes Mata Pelajaran : " + cmbMapel->text() + " --> TIDAK DITEMUKAN!");
    cmbKodeTes->setItems(codes);
    openAndFocus(cmbKodeTes);
}

void frmAfektifScan::showTest()
{
    // The typed code is kept even when no test is found; the boxes then keep their earlier
    // contents.
    m_KodeTes = cmbKodeTes->text();
    if (const auto test = readOneStepTest(db(), m_KodeTes)) {
        // The code as the test has it, however it was typed, goes into the staged and the scored rows.
        m_KodeTes = (*test)["KodeTes"].text();
        cmbKodeTes->setText(m_KodeTes);
        txtNamaGuru->setText((*test)["NamaGuru"].text());
        txtKelas->setText((*test)["Kelas"].text());
        txtTanggalTes->setText((*test)["TanggalTest"].text());
        txtTipeTes->setText((*test)["Tipe"].text());
        txtKodeMP->setText((*test)["KodeMP"].text());
        Text4->setText((*test)["Aspek"].text());
    }
    openAndFocus(cmbSemester);
}

void frmAfektifScan::transfer()
{
    // Any other entry ends the step without a message. scoreAnswerSheets() also insists on the
    // exact label and would score nothing.
    if (!semesterLabels().contains(cmbSemester->text()))
        return;
    const auto sheets = readAnswerFile(m_KodeTes);
    // A text in place of sheets is the reason for the refusal; returning here leaves the rows
    // staged earlier untouched.
    if (const auto* reason = std::get_if<QString>(&sheets))
        return showMessage(*reason);
    ImporFileScan(db(), std::get<std::vector<AnswerSheet>>(sheets), m_KodeTes);
    showInformation("Transfer file scan berhasil sukses... Lakukan proses penilaian.");
    focusOn(cmdNilai);
}

void frmAfektifScan::process()
{
    showMessage("Tunggu...... Program akan segera menghitung nilai afeksi. Klik tombol OK untuk mulai...");
    const auto processed = [&] {
        // The normal pointer is back before the end message.
        const WaitCursor waiting;
        pauseBeforeRun(scoringPause);
        // These counts are for display in the hidden boxes; scoreAnswerSheets() works out its own.
        const auto items = itemsPerIndicator(db(), m_KodeTes);
        Text1->setText(QString::number(items[0]));
        Text2->setText(QString::number(items[1]));
        return scoreAnswerSheets(db(), m_KodeTes, cmbMapel->text(), cmbSemester->text(), ProgressBar1->progress());
    }();
    tellProcessed(processed, "Proses Perhitungan Nilai Tes Afektif Selesai.");
    focusOn(cmdKeluar);
}

void frmAfektifScan::leave()
{
    // Staged rows last no longer than the window's work on the test; the score rows are kept.
    clearAnswerSheets(db(), m_KodeTes);
    // The attitude-scale scoring window goes out of sight with it, and is opened unseen when it is not open; the
    // menu shows it again as it was left.
    context().hideWindow("frmAfektif");
    close();
}

} // namespace sorandi::editions
