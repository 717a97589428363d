/*
 * Leads the user from a choice of document, through class, semester, teacher, subject, standard
 * and competency, to the printout. Each confirmed field fills or reveals the next, and vCetak
 * decides which steps a document needs. The teacher list prints as soon as the class is confirmed
 * and the test list once a teacher is picked, while the other three go on to a competency. What
 * has been chosen so far lives in the fields and a few members, and selection() gathers it for the
 * queries and the drawing functions.
 */
#include "planningdocs/documents_window.h"

#include "planningdocs/analysis_print.h"
#include "planningdocs/lesson_plan_print.h"
#include "planningdocs/syllabus_print.h"
#include "planningdocs/teacher_list_print.h"
#include "planningdocs/test_list_print.h"

namespace sorandi::planningdocs {

frmDafGuru::frmDafGuru(Context& context) : ChildWindow(context, "Cetak Daftar Guru, Tagihan, Analisis, RPP, Sylabus")
{
    layOut();
    m_modeButtons = {{Mode::TeacherList, cmdCetak},
                     {Mode::TestList, cmdTagihan},
                     {Mode::Analysis, cmdSKBM},
                     {Mode::LessonPlan, cmdRPP},
                     {Mode::Syllabus, cmdSilabus}};
    for (const auto& [mode, button] : m_modeButtons) {
        button->setCheckable(true);
        onClick(button, [this, mode = mode] { chooseMode(mode); });
    }
    onEnter(cmbKelas, [this] { confirmClass(); });
    onEnter(cmbSemester, [this] { confirmSemester(); });
    onPick(DataGridGuru, [this](const QString& KodeMP) { pickTeacher(KodeMP); });
    onEnter(cmbMapelRPP, [this] { confirmSubject(); });
    onEnter(cmbAgmRPP, [this] { confirmReligion(); });
    onEnter(cmbEkstra, [this] { offerStandards(); });
    onEnter(cmbNoSKRPP, [this] { confirmStandard(); });
    onEnter(cmbNoKDRPP, [this] { confirmCompetency(); });
    onClick(cmdCetakAnalisis, [this] { printAnalysis(); });
    // Reader and drawing function are passed as a pair, so the documents made from tests share one
    // path with one message for an empty result.
    onClick(cmdCetakRPP, [this] { printTests(selection(), testsOfLessonPlan, CetakRPP); });
    onClick(cmdCetakSyl, [this] { printTests(selection(), testsOfSyllabus, CetakSilabus); });
    onClick(cmdExit, [this] { close(); });
}

void frmDafGuru::layOut()
{
    showClock();
    DataGridGuru->fixColumnWidths();
    setBody(Column{
        Group{"Daftar Guru Mata Pelajaran, Tagihan, Analisis, RPP, Sylabus",
              Column{
                  Row{cmdCetak, cmdTagihan, cmdSKBM, cmdRPP, cmdSilabus},
                  Row{LblKelas, cmbKelas, LblSemester, cmbSemester, lblNamaGuru, txtNamaGuru, Stretch{}},
              }},
        DataGridGuru,
        FraAnalisis->containing(Group{"",
                                      Column{
                                          Form{
                                              {lblNamaMP, Row{cmbMapelRPP, cmbAgmRPP, cmbEkstra, cmbSENIRPP}},
                                              {lblSK, cmbNoSKRPP, txtSKRPP},
                                              {lblKD, cmbNoKDRPP, txtKDRPP},
                                          },
                                          Buttons{cmdCetakAnalisis, cmdCetakRPP, cmdCetakSyl},
                                      }}),
        ButtonBar{cmdExit},
    });
    // Everything that depends on the document stays hidden until chooseMode and the later steps
    // reveal it.
    setAllVisible({LblKelas, cmbKelas, LblSemester, cmbSemester, lblNamaGuru, txtNamaGuru, DataGridGuru, FraAnalisis,
                   cmbAgmRPP, cmbEkstra, cmbSENIRPP, cmdCetakAnalisis, cmdCetakRPP, cmdCetakSyl},
                  false);
}

// Reads the fields afresh on each call, so a step must put its result into them before it asks for
// a selection. The duty's code and the teacher's name are those of the last teacher taken up.
Selection frmDafGuru::selection() const
{
    return {.Namsek = m_school.Namsek,
            .Kelas = cmbKelas->text(),
            .Semester = cmbSemester->text(),
            .KodeMP = vkodeMP,
            .NamaGuru = txtNamaGuru->text(),
            .NamaMapel = cmbMapelRPP->text(),
            .subject = m_subject,
            .activity = cmbEkstra->text(),
            .SK = txtSKRPP->text(),
            .KD = txtKDRPP->text()};
}

void frmDafGuru::chooseMode(Mode mode)
{
    vCetak = mode;
    for (const auto& [itsMode, button] : m_modeButtons)
        button->setChecked(itsMode == mode);
    // Teacher and competency chosen for the previous document are put out of sight, so each
    // document starts again from the class.
    setAllVisible({FraAnalisis, lblNamaGuru, txtNamaGuru, DataGridGuru}, false);
    setAllVisible({LblKelas, cmbKelas}, true);
    setAllVisible({LblSemester, cmbSemester}, needsCompetency());
    cmbSemester->setEnabled(needsCompetency());
    focusOn(cmbKelas);
}

void frmDafGuru::confirmClass()
{
    if (needsCompetency())
        return focusOn(cmbSemester);
    // Fills m_duties, from which the teacher list below is printed, so it has to run first. For
    // the test list the grid then waits for a teacher to be picked.
    DGGuru();
    if (vCetak == Mode::TeacherList)
        print(CetakDaftarGuru(m_school, cmbKelas->text(), m_duties), "kelas " + cmbKelas->text());
}

// An analysis is looked up by subject and class without a teacher, so it skips the grid and goes
// straight to the subject. Lesson plan and syllabus need a duty first.
void frmDafGuru::confirmSemester()
{
    if (vCetak != Mode::Analysis)
        return DGGuru();
    FraAnalisis->show();
    if (const QStringList names = subjectNames(db()); !names.isEmpty())
        cmbMapelRPP->setItems(names);
    focusOn(cmbMapelRPP);
}

// Grid and m_duties are filled together, so a code picked in the grid can be found again in
// m_duties. The code is the key that pickTeacher receives.
void frmDafGuru::DGGuru()
{
    m_duties = dutyRows(db(), cmbKelas->text());
    std::vector<Grid::Entry> entries;
    for (const DutyRow& duty : m_duties)
        entries.push_back({duty.KodeMP, {duty.KodeMP, duty.NamaGuru, duty.NIP, duty.NamaMP}});
    DataGridGuru->setCaption("DAFTAR GURU DI KELAS " + cmbKelas->text());
    DataGridGuru->setEntries(std::move(entries));
    DataGridGuru->show();
}

// In the modes for the teacher list and the analysis a pick has no effect.
void frmDafGuru::pickTeacher(const QString& KodeMP)
{
    if (vCetak == Mode::TestList)
        printTestList(KodeMP);
    else if (vCetak == Mode::LessonPlan || vCetak == Mode::Syllabus)
        beginWithTeacher(KodeMP);
}

void frmDafGuru::beginWithTeacher(const QString& KodeMP)
{
    // Dereferenced without a check: the code must come from the grid that the current m_duties
    // filled.
    const DutyRow& shown = *std::ranges::find(m_duties, KodeMP, &DutyRow::KodeMP);
    const std::optional<DutyRow> duty = findDutyRow(db(), KodeMP);
    // The duty is read again, and the pick is dropped if it has gone or now has another teacher or
    // subject than the grid shows.
    if (!duty || duty->NamaGuru != shown.NamaGuru || duty->NamaMP != shown.NamaMP)
        return;
    vkodeMP = KodeMP;
    m_subject.Ekstensi = duty->Ekstensi;
    txtNamaGuru->setText(duty->NamaGuru);
    cmbMapelRPP->setText(duty->NamaMP);
    clearCompetencies();
    setAllVisible({txtNamaGuru, FraAnalisis}, true);
    // The print buttons stay away until confirmCompetency has settled a competency for this
    // teacher.
    setAllVisible({cmdCetakAnalisis, cmdCetakRPP, cmdCetakSyl}, false);
    focusOn(cmbMapelRPP);
}

// Standard and competency belong to one subject, so they are emptied whenever the teacher or
// subject is taken anew; otherwise selection() would still carry the old texts.
void frmDafGuru::clearCompetencies()
{
    clearAll({cmbNoSKRPP, txtSKRPP, cmbNoKDRPP, txtKDRPP});
}

// Religion first asks for its variant and a group subject for its activity, since the standards
// depend on them. Any other subject gets its standards at once, and only there does an empty
// result bring the warning.
void frmDafGuru::confirmSubject()
{
    clearCompetencies();
    // A name that finds no subject leaves m_subject as it was.
    m_subject = findSubject(db(), cmbMapelRPP->text()).value_or(m_subject);
    const bool isReligion = m_subject.NoMP == SubjectNumber::Religion;
    cmbAgmRPP->setVisible(isReligion);
    cmbEkstra->setVisible(m_subject.isGroup());

    if (isReligion)
        focusOn(cmbAgmRPP);
    else if (m_subject.isGroup())
        offerActivities();
    else if (offerStandards().empty())
        showWarning("Tidak ditemukan Analisis Indikator berdasarkan Mata pelajaran tsb. Cek kembali data Anda!");
}

void frmDafGuru::offerActivities()
{
    const QStringList names = activityNames(db(), selection());
    if (names.isEmpty())
        return;
    cmbEkstra->setItems(names);
    focusOn(cmbEkstra);
}

void frmDafGuru::confirmReligion()
{
    // Must be set before offerStandards, whose query takes the subject from selection(). An
    // unknown variant keeps the present code.
    m_subject.Ekstensi = variantCode(SubjectNumber::Religion, cmbAgmRPP->text()).value_or(m_subject.Ekstensi);
    // Shows the text of the last standard for the time being; confirming a number replaces it.
    if (const Competencies standards = offerStandards(); !standards.empty())
        txtSKRPP->setText(standards.back().text);
}

// Returns what it found, so that the caller can decide what an empty list means. In that case the
// picker and the focus are left alone.
Competencies frmDafGuru::offerStandards()
{
    Competencies standards = analysedStandards(db(), selection());
    if (!standards.empty()) {
        cmbNoSKRPP->setItems(numbersOf(standards));
        focusOn(cmbNoSKRPP);
    }
    return standards;
}

void frmDafGuru::confirmStandard()
{
    const double NoSK = leadingNumber(cmbNoSKRPP->text());
    m_analysed = analysedCompetencies(db(), selection(), NoSK);
    // Set before the tested competencies are read, because selection() takes the standard from
    // this field. A number without analysed competencies leaves the old text.
    if (!m_analysed.empty())
        txtSKRPP->setText(textOf(analysedStandards(db(), selection()), NoSK));

    // The syllabus offers competencies that have tests, the other two those of the analysis.
    Competencies competencies = vCetak == Mode::Syllabus ? testedCompetencies(db(), selection()) : m_analysed;
    if (vCetak != Mode::Analysis) {
        if (competencies.empty())
            return;
        // Being stable, the sort keeps competencies with the same number in the order in which
        // they were read.
        std::ranges::stable_sort(competencies, {}, &Competency::number);
        txtKDRPP->setText(competencies.front().text);
    }
    // Changed together with the picker's entries, because competencyText uses the entry's index
    // here. The early return above leaves both as they were.
    m_offered = std::move(competencies);
    cmbNoKDRPP->setItems(numbersOf(m_offered));
    focusOn(cmbNoKDRPP);
}

void frmDafGuru::confirmCompetency()
{
    // Comes before the button is revealed, because printing reads the competency from this field.
    txtKDRPP->setText(competencyText());
    const std::map<Mode, Button*> printButtons = {
        {Mode::Analysis, cmdCetakAnalisis}, {Mode::LessonPlan, cmdCetakRPP}, {Mode::Syllabus, cmdCetakSyl}};
    for (const auto& [mode, button] : printButtons)
        button->setVisible(mode == vCetak);
    // Would throw for a mode without a print button of its own; the frame with the competency
    // picker is shown only in the three that have one.
    focusOn(printButtons.at(vCetak));
}

// Settles which text the number stands for. The text meant is that of the picked entry, or the
// analysed one if a number was typed, and it is taken if the lookup has it too. If two texts bear
// number 2 and the second is picked, the second is returned; a text the lookup lacks gives way to
// the first one found.
QString frmDafGuru::competencyText() const
{
    const double NoKD = leadingNumber(cmbNoKDRPP->text());
    const auto lookUp = vCetak == Mode::Analysis     ? analysedTexts
                        : vCetak == Mode::LessonPlan ? textsTestedByDuty
                                                     : textsTestedInClass;
    const QStringList texts = lookUp(db(), selection(), NoKD);

    // A number can have several texts, because an attitude test bears the number of its level.
    const std::optional<int> entry = cmbNoKDRPP->chosenIndex();
    const QString meant = entry ? m_offered.at(*entry).text : textOf(m_analysed, NoKD);
    // With nothing found, the lesson plan falls back on the analysed text and the others get an
    // empty one.
    if (texts.isEmpty())
        return vCetak == Mode::LessonPlan ? textOf(m_analysed, NoKD) : QString();
    return texts.contains(meant) ? meant : texts.first();
}

void frmDafGuru::printTestList(const QString& KodeMP)
{
    const std::optional<DutyRow> duty = findDutyRow(db(), KodeMP);
    if (!duty)
        return showWarning("Data Guru yang mengajar Mata pelajaran tersebut tidak ditemukan", "Peringatan");
    vkodeMP = KodeMP;
    // Name and code are set before selection() is called, since testsOfTeacher filters by both.
    txtNamaGuru->setText(duty->NamaGuru);
    setAllVisible({lblNamaGuru, txtNamaGuru}, true);
    focusOn(cmbKelas);
    DataGridGuru->hide();

    Selection chosen = selection();
    // The subject field is not filled on this route, so the name comes from the duty.
    chosen.NamaMapel = duty->NamaMP;
    // Must stay without captures, because printTests takes a plain function pointer.
    printTests(chosen, testsOfTeacher, [](const Selection& shown, const ListedTests& tests) {
        return CetakTagihanGuru(shown, tests);
    });
}

void frmDafGuru::printAnalysis()
{
    const Selection chosen = selection();
    const planning::Analysis rows = analysedIndicators(db(), chosen);
    // Also keeps an empty analysis from CetakAnalisisIndikator, which needs a first row for its
    // heading.
    if (rows.empty())
        return showMessage("Sampai sejauh ini tidak ditemukan data Analisis Indikator untuk Mata pelajaran " +
                           chosen.NamaMapel + " berdasarkan Standar Kompetensi dan Kompetensi Dasar dimaksud...");
    print(CetakAnalisisIndikator(chosen, rows), chosen.NamaMapel + " kelas " + chosen.Kelas);
}

// Works on the selection handed in and not on the fields, so printTestList can pass one with its
// own subject name.
void frmDafGuru::printTests(const Selection& chosen, ListedTests (*read)(Database&, const Selection&),
                            Document (*draw)(const Selection&, const ListedTests&))
{
    const ListedTests tests = read(db(), chosen);
    if (tests.empty())
        return showMessage("Sampai sejauh ini tidak ditemukan data tagihan " + chosen.NamaMapel +
                           " a/n. Guru tersebut. Dengan kata lain, Guru tersebut belum membuat perencanaan tagihan "
                           "evaluasi hasil belajar...");
    print(draw(chosen, tests), chosen.NamaMapel + " kelas " + chosen.Kelas);
}

} // namespace sorandi::planningdocs
