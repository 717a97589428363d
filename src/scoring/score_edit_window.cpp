/*
 * Lets a teacher edit the scores of one class group in a grid and save them together. A choice in
 * the pickers ends in showGroup(), which loads the stored lines into the grid. From then on the
 * cells hold the typed text, while m_drafts records, by NIS, only which cells were changed and
 * whether a remedial is marked. typedEntry() joins the two for checking, for the preview in
 * showDraft() and for save(). While drafts exist the pickers are locked, because showGroup() drops
 * drafts without asking.
 */
#include "scoring/score_edit_window.h"

#include "access/gates.h"

#include <QCloseEvent>

namespace sorandi::scoring {
namespace {

/// After the exam number, the NIS and the name.
constexpr int firstScoreColumn = 3;

QString storedState(const StudentScore& line)
{
    // Without a row, the remark tells whether the student is ready for scores or needs an exam
    // number first, since saving refuses a new row without one.
    if (!line.scores)
        return isExamNumber(line.student.NoPeserta) ? "Belum ada nilai" : "Belum ada nomor peserta";
    return line.Jumrem > 0 ? QString("Remedial %1 kali").arg(line.Jumrem) : "Perdana";
}

QString hintFor(const PlannedTest& test)
{
    return test.isAttitude() ? "Ketik nilai 1 sampai 4, lalu Enter. Kosongkan indikator yang tidak dinilai."
                             : "Ketik nilai 0 sampai 100, lalu Enter. Angka dalam kurung adalah SKBM indikator itu.";
}

} // namespace

frmEditNilai::frmEditNilai(Context& context)
    : ChildWindow(context, "Edit / Isi Nilai (Update Nilai)"),
      chooser(
          this, db(), {}, [this] { offerTestGroups(); }, cmbPararel)
{
    setBody(Column{selectionLayout(), gridNilai, lblPetunjuk,
                   ButtonBar{cmdRemedial, cmdBatasi, Stretch{}, cmdSimpan, cmdBatal, cmdExit}});

    onChoice(
        cmbPararel, [this] { showGroup(); }, [this] { enterGrid(); });
    // Grid columns count from 0 with three fixed ones in front, so typing in column 4 marks index
    // 1, the second indicator. The draft must exist before showDraft() looks it up.
    gridNilai->typed = [this](const QString& NIS, int column) {
        m_drafts[NIS].changed << column - firstScoreColumn;
        showDraft(NIS);
    };
    gridNilai->accepts = [this](const QString& NIS, int) { return acceptsLine(NIS); };

    const std::tuple<Button*, Qt::Key, Action> commands[] = {
        {cmdRemedial, Qt::Key_F7, [this] { toggleRemedial(); }},
        {cmdBatasi, Qt::Key_F8, [this] { capScores(); }},
        {cmdSimpan, Qt::Key_F1, [this] { save(); }},
        {cmdBatal, Qt::Key_Escape, [this] { cancel(); }},
        {cmdExit, Qt::Key_F4, [this] { close(); }},
    };
    for (const auto& [button, key, action] : commands) {
        onClick(button, action);
        bindKey(this, key, button);
    }
    // This first fill runs the chooser's callback, which uses the grid and the hint label. Both
    // are members declared after the chooser, so the fill has to wait for the constructor body.
    chooser.offerSubjects();
}

Item frmEditNilai::selectionLayout()
{
    std::vector<Form::Line> lines = chooser.lines();
    lines.push_back({"Pararel", cmbPararel});
    return Group{"Tes yang dinilai", Form(lines)};
}

void frmEditNilai::closeEvent(QCloseEvent* event)
{
    event->setAccepted(m_drafts.empty() || confirmDiscard());
}

void frmEditNilai::offerTestGroups()
{
    m_test = chooser.test().value_or(PlannedTest());
    cmbPararel->offer(groupsOfClass(db(), m_test.Kelas));
    showGroup();
}

void frmEditNilai::showGroup()
{
    m_drafts.clear();
    m_lines = cmbPararel->index() ? scoresOfGroup(db(), m_test, cmbPararel->text()) : std::vector<StudentScore>();
    std::vector<Grid::Column> columns = {{"No. Peserta", 9}, {"NIS", 9}, {"Nama", 26}};
    // With 4 indicators these fill columns 3 to 6, the test score takes column 7 and the remark
    // column 8. showDraft() counts on this order.
    addScoreColumns(columns, m_test, true);
    columns.push_back({"Keterangan", 22});

    std::vector<Grid::Entry> entries;
    for (const StudentScore& line : m_lines) {
        QStringList cells = {line.student.NoPeserta, line.student.NIS, line.student.Namalengkap};
        for (int index = 0; index < m_test.JumlahInd(); ++index)
            cells << (line.scores ? scoreText(line.scores->at(index)) : QString());
        cells << (line.scores ? scoreText(testScore(m_test, *line.scores)) : QString()) << storedState(line);
        entries.push_back({line.student.NIS, cells});
    }
    gridNilai->setColumns(std::move(columns));
    gridNilai->setEntries(std::move(entries));
    lblPetunjuk->setText(m_lines.empty() ? QString() : hintFor(m_test));
    showState();
}

void frmEditNilai::enterGrid()
{
    if (const auto NIS = gridNilai->currentKey())
        gridNilai->goTo(*NIS, firstScoreColumn);
}

QString frmEditNilai::scoreText(double score) const
{
    return m_test.isAttitude() && score == 0 ? QString() : shortNumber(score);
}

const StudentScore& frmEditNilai::lineOf(const QString& NIS) const
{
    // NIS must be that of a line in m_lines. The grid's keys meet this because showGroup() makes
    // them from the same lines. The reference lasts until the next showGroup().
    return *std::ranges::find(m_lines, NIS, [](const StudentScore& line) { return line.student.NIS; });
}

OrRefusal<ScoreEntry> frmEditNilai::typedEntry(const QString& NIS) const
{
    const Draft draft = m_drafts.contains(NIS) ? m_drafts.at(NIS) : Draft();
    ScoreEntry entry{NIS, std::vector<Number>(m_test.indicators.size()), draft.remedial};
    for (int index = 0; index < m_test.JumlahInd(); ++index) {
        // An untouched cell holds only the display text of the stored score, so it is not read
        // back. With index 1 changed out of three, the entry is none, value, none. A changed cell
        // that is now empty gives 0.
        if (!draft.changed.contains(index))
            continue;
        const OrRefusal<double> score = readScore(m_test, gridNilai->cell(NIS, firstScoreColumn + index));
        if (const auto* refusal = std::get_if<Refusal>(&score))
            return Refusal{.reason = refusal->reason, .number = index + 1};
        entry.scores[index] = std::get<double>(score);
    }
    return entry;
}

bool frmEditNilai::acceptsLine(const QString& NIS)
{
    const OrRefusal<ScoreEntry> entry = typedEntry(NIS);
    const auto* refusal = std::get_if<Refusal>(&entry);
    if (refusal) {
        showInformation(lineOf(NIS).student.Namalengkap + ": " + refusal->reason);
        // The refusal counts indicators from 1, so number 2 leads to column 3 + 2 - 1 = 4.
        gridNilai->goTo(NIS, firstScoreColumn + refusal->number - 1);
    }
    return !refusal;
}

void frmEditNilai::showDraft(const QString& NIS)
{
    const int testScoreColumn = firstScoreColumn + m_test.JumlahInd();
    const StudentScore& line = lineOf(NIS);
    const Draft draft = m_drafts.at(NIS);
    // This looks at the cells and not at the draft, because an index once in `changed` stays there
    // even when its cell is emptied.
    bool isBlank = true;
    for (int column = firstScoreColumn; column < testScoreColumn; ++column)
        isBlank = isBlank && gridNilai->cell(NIS, column).trimmed().isEmpty();

    // A slip that has been rubbed out again must not give the student a row of zeros.
    const bool isVoid = line.scores ? draft.changed.isEmpty() && !draft.remedial : isBlank && !draft.remedial;
    const OrRefusal<ScoreEntry> typed = typedEntry(NIS);
    const auto* entry = std::get_if<ScoreEntry>(&typed);
    const bool hasScore = entry && (line.scores || !isBlank);
    gridNilai->setCell(NIS, testScoreColumn,
                       hasScore ? scoreText(testScore(m_test, scoresAfter(*entry, line.scores))) : QString());
    const QString state = draft.remedial ? "Remedial, belum disimpan" : "Belum disimpan";
    gridNilai->setCell(NIS, testScoreColumn + 1, isVoid ? storedState(line) : state);
    // Without its draft the line no longer counts as unsaved. If it was the last one, showState()
    // unlocks the pickers again.
    if (isVoid)
        m_drafts.erase(NIS);
    showState();
}

void frmEditNilai::showState()
{
    const bool editing = !m_drafts.empty();
    if (editing)
        context().showStatus({}); // "Sudah disimpan" is no longer true.
    chooser.setEnabled(!editing);
    cmbPararel->setEnabled(!editing);
    setAllEnabled({cmdSimpan, cmdBatal}, editing);
    cmdRemedial->setEnabled(!m_lines.empty());
    cmdBatasi->setEnabled(!m_lines.empty() && !m_test.isAttitude());
}

void frmEditNilai::toggleRemedial()
{
    const QString NIS = gridNilai->currentKey().value();
    focusOn(gridNilai);
    // The first press creates a draft if there is none. A second press on a line with no other
    // change makes it void, and showDraft() removes the draft.
    m_drafts[NIS].remedial = !m_drafts[NIS].remedial;
    showDraft(NIS);
}

void frmEditNilai::capScores()
{
    const QString NIS = gridNilai->currentKey().value();
    focusOn(gridNilai);
    if (!acceptsLine(NIS))
        return;
    const IndicatorScores scores = scoresAfter(std::get<ScoreEntry>(typedEntry(NIS)), lineOf(NIS).scores);
    const IndicatorScores capped = cappedAtStandards(m_test, scores);
    for (int index = 0; index < m_test.JumlahInd(); ++index) {
        if (capped[index] == scores[index])
            continue;
        // With a standard of 70, a score of 85 becomes 70, while one of 70 or less was skipped
        // above. Calling typed() enters the column in the draft as if the teacher had typed it;
        // otherwise save() would leave the new text out.
        gridNilai->setCell(NIS, firstScoreColumn + index, plainNumber(capped[index]));
        gridNilai->typed(NIS, firstScoreColumn + index);
    }
}

void frmEditNilai::save()
{
    std::vector<ScoreEntry> entries;
    // A refusal here returns before anything is written, with the cursor on the refused cell and
    // the drafts kept.
    for (const auto& [NIS, draft] : m_drafts) {
        if (!acceptsLine(NIS))
            return;
        entries.push_back(std::get<ScoreEntry>(typedEntry(NIS)));
    }
    if (!access::passSubjectGate(db(), m_test.KodeMP))
        return;
    if (const Verdict refusal = saveEntries(db(), m_test.KodeTes, entries))
        return showWarning(refusal->reason);
    // reload() clears the drafts before it reaches showState(), so this message is not wiped at
    // once.
    context().showStatus(QString("Nilai %1 siswa sudah disimpan.").arg(entries.size()));
    reload();
}

void frmEditNilai::cancel()
{
    if (confirmDiscard())
        reload();
}

void frmEditNilai::reload()
{
    const QString NIS = gridNilai->currentKey().value_or("");
    showGroup();
    gridNilai->goTo(NIS, firstScoreColumn);
}

} // namespace sorandi::scoring
