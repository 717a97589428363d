/*
 * Runs an import in two clicks. Choosing a test clears what belonged to the former one and shows
 * how its workbook must look; transfer stages the workbook's rows and shows the scores they would
 * give; score stores them and reports the result. The Proses button is enabled once this window
 * has staged rows, and discardImport relies on that. Rows left unscored are deleted when another
 * test is chosen, a new transfer starts or the window closes.
 */
#include "scoring/import_window.h"

#include "access/gates.h"
#include "domain/dates.h"
#include "platform/clock.h"

namespace sorandi::scoring {
namespace {

// A fragment for the middle of a sentence in instructions: the trailing commas close the inserted
// range before "untuk setiap soal" follows.
QString answerHint(planning::Marking marking)
{
    switch (marking) {
    case planning::Marking::ByKey:
        return "satu huruf";
    case planning::Marking::RightOrWrong:
        return "angka 1 atau 0";
    case planning::Marking::Graded:
        return "satu angka, 0 sampai skor maksimumnya,";
    case planning::Marking::Scale:
        return "satu angka, 1 sampai 4,";
    }
    return {};
}

/// How the test's workbook must look.
QString instructions(const PlannedTest& test, Sheet sheet, const QString& folder)
{
    const QString file = "Simpan file " + workbookName(test) + " (Excel 97-2003) di folder " + folder + ".\n";
    if (sheet == Sheet::Answers)
        return file +
               "Worksheet SCAN, kolom NOUJIAN dan JAWABAN (format Teks): " + answerHint(planning::markingOf(test)) +
               " untuk setiap soal; tanda - jika tidak dijawab.";
    // Three indicators give "NILAI1 sampai NILAI3"; a single one gives just "NILAI1".
    const QString last = test.JumlahInd() > 1 ? QString(" sampai NILAI%1").arg(test.JumlahInd()) : QString();
    return file + "Worksheet NILAI, kolom NOUJIAN dan NILAI1" + last + ": nilai setiap indikator, " +
           (test.isAttitude() ? "1 sampai 4." : "0 sampai 100.");
}

/// No more than a message box has room for.
QString listed(const QStringList& numbers)
{
    constexpr int most = 60;
    // With 75 numbers the first 60 are listed, followed by "dan 15 lainnya".
    const QString rest = numbers.size() > most ? QString(" dan %1 lainnya").arg(numbers.size() - most) : QString();
    return numbers.mid(0, most).join(", ") + rest;
}

QString endMessage(const std::vector<ImportedRow>& rows, const QStringList& skipped)
{
    QStringList unknown;
    for (const ImportedRow& row : rows)
        if (!row.hasStudent())
            unknown << row.student.NoPeserta;
    // Rows with unknown numbers are stored too but are not counted as students: 40 rows with 2
    // unknown report 38.
    QString text = QString("Penilaian selesai. Nilai %1 siswa sudah disimpan.").arg(rows.size() - unknown.size());
    if (!unknown.isEmpty())
        text += "\nNomor ujian yang tidak terdaftar di kelas ini, disimpan tanpa nama: " + listed(unknown);
    if (!skipped.isEmpty())
        text += "\nDilewati karena bukan nomor ujian: " + listed(skipped);
    return text;
}

} // namespace

ImportWindow::ImportWindow(Context& context, const ImportKind& kind)
    : ChildWindow(context, kind.caption), m_sheet(kind.sheet),
      chooser(
          this, db(), kind.forms, [this] { showTest(); }, dtpTanggal)
{
    setBody(Column{selectionLayout(), lblPetunjuk, gridNilai,
                   ButtonBar{barProses, Stretch{}, cmdTransfer, cmdProses, cmdExit}});

    cmbTagihan->offer(attemptTexts());
    cmbTagihan->setText(attemptTexts().front());
    onChoice(
        cmbTagihan, [] {}, chooser.firstPicker());
    focusChain({dtpTanggal, cmdTransfer});
    onClick(cmdTransfer, [this] { transfer(); });
    onClick(cmdProses, [this] { score(); });
    onClick(cmdExit, [this] { close(); });
    bindKey(this, Qt::Key_F1, cmdProses);
    bindKey(this, Qt::Key_F4, cmdExit);
    setAllEnabled({cmdTransfer, cmdProses}, false);
    // Comes last, because choosing a test calls showTest, which uses the grid, the buttons and the
    // date set up above.
    chooser.offerSubjects();
}

Item ImportWindow::selectionLayout()
{
    std::vector<Form::Line> lines = chooser.lines();
    lines.insert(lines.begin(), {"Tagihan", cmbTagihan});
    lines.push_back({"Tanggal", dtpTanggal});
    return Group{"Tes yang dinilai", Form(lines)};
}

void ImportWindow::closeEvent(QCloseEvent*)
{
    runAction(this, [this] { discardImport(); });
}

void ImportWindow::showTest()
{
    // No choice becomes an empty test, whose empty `KodeTes` stands for it below.
    const PlannedTest test = chooser.test().value_or(PlannedTest());
    const bool isChosen = !test.KodeTes.isEmpty();
    lblPetunjuk->setText(isChosen ? instructions(test, m_sheet, FolderDatabase()) : "\n");
    // The same test reported again leaves the transferred rows and the chosen date alone.
    if (isChosen && test.KodeTes == m_KodeTes)
        return;
    // Must precede the new `m_KodeTes`: discardImport deletes the staged rows by that code, which
    // still has to be the former test's.
    startAfresh(test);
    m_KodeTes = test.KodeTes;
    cmdTransfer->setEnabled(isChosen);
    dtpTanggal->setDate(isChosen ? parseDate(test.TanggalTest) : today());
}

void ImportWindow::startAfresh(const PlannedTest& test)
{
    discardImport();
    showRows(test, {}, {});
    barProses->hide();
}

void ImportWindow::showRows(const PlannedTest& test, const QString& caption, const std::vector<ImportedRow>& rows)
{
    const bool hasAnswers = m_sheet == Sheet::Answers;
    std::vector<Grid::Column> columns = {{"No. Ujian", 9}, {"Nama", 36}};
    if (hasAnswers)
        columns.push_back({"Jawaban", 37});
    // Each entry below must fill these columns in the same order: number, name, answers if shown,
    // indicator scores, score of the test.
    addScoreColumns(columns, test, false);

    std::vector<Grid::Entry> entries;
    for (const ImportedRow& row : rows) {
        QStringList cells = {row.student.NoPeserta, row.hasStudent() ? row.student.Namalengkap : "(tidak terdaftar)"};
        if (hasAnswers)
            cells << row.answers.value_or("");
        for (const double score : row.scores)
            cells << shortNumber(score);
        entries.push_back({row.student.NoPeserta, cells << shortNumber(testScore(test, row.scores))});
    }
    gridNilai->setCaption(caption);
    gridNilai->setColumns(std::move(columns));
    gridNilai->setEntries(std::move(entries));
}

void ImportWindow::transfer()
{
    const PlannedTest test = planning::storedTest(db(), m_KodeTes);
    // Asked before anything is cleared, so that failing the gate leaves an earlier transfer ready
    // to be scored.
    if (!access::passSubjectGate(db(), test.KodeMP))
        return;
    // A workbook that is then refused leaves an empty grid and a disabled Proses button, not the
    // rows of an earlier transfer.
    startAfresh(test);
    const OrRefusal<Import> result = importWorkbook(db(), FolderDatabase(), m_KodeTes, m_sheet);
    if (const auto* refusal = std::get_if<Refusal>(&result))
        return showWarning(refusal->reason);
    const auto& [rows, skipped] = std::get<Import>(result);
    m_skipped = skipped;
    showRows(test, QString("Isi file, %1 baris: belum disimpan").arg(rows.size()), rows);
    // Also marks the staged rows as this window's own, for discardImport.
    cmdProses->setEnabled(true);
    showInformation("Transfer file scan berhasil sukses... Lakukan proses penilaian.");
    focusOn(cmdProses);
}

void ImportWindow::score()
{
    if (!cmbTagihan->complete()) {
        showInformation("Pilihlah Perdana atau Remedial.");
        return focusOn(cmbTagihan);
    }
    // The position in the list becomes the Attempt, so attemptTexts must list the attempts in the
    // order of their values.
    const auto attempt = static_cast<Attempt>(cmbTagihan->index().value());
    const auto result = scoreStagedRows(db(), m_KodeTes, attempt, dtpTanggal->date(), barProses->progress());
    cmdProses->setEnabled(false);
    focusOn(gridNilai);
    if (const auto* refusal = std::get_if<Refusal>(&result)) {
        // Called directly, because the button is already disabled and discardImport would
        // therefore delete nothing.
        discardStagedRows(db(), m_KodeTes);
        return showWarning(refusal->reason);
    }
    const auto& rows = std::get<std::vector<ImportedRow>>(result);
    showRows(planning::storedTest(db(), m_KodeTes), "Nilai " + cmbTagihan->text() + ": sudah disimpan", rows);
    showInformation(endMessage(rows, m_skipped));
}

/// Only rows that this window has staged: another one may be waiting to score the same test.
void ImportWindow::discardImport()
{
    if (cmdProses->isEnabled())
        discardStagedRows(db(), m_KodeTes);
    cmdProses->setEnabled(false);
}

} // namespace sorandi::scoring
