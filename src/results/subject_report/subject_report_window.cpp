/*
 * Guides the user through a chain of pickers to one KD and then prints its report. Enter in a
 * picker runs the action of its step, which may check the text and fill a later picker before it
 * moves on; an edit sets the chain back to that step. m_awaited holds the earliest step still to
 * be confirmed and, together with m_refused, decides whether the print button is enabled. Most
 * choices stay in the pickers as text, and selection() gathers them afresh for each query.
 * Printing plans the report, works it out, posts it, prints it and closes the window.
 */
#include "results/subject_report/subject_report_window.h"

#include "domain/dates.h"
#include "domain/test_types.h"
#include "results/subject_report/subject_report_print.h"

namespace sorandi::results {
namespace {

QString whereRecorded(const Selection& selection)
{
    return " dengan materi " + selection.KD + " di kelas " + selection.schoolClass.code + " RB : " + selection.Pararel +
           " yang tercatat disini.";
}

// One message gives the number of tests and one more follows for each test, so a plan of 4 tests
// brings 5 messages.
void announceTests(const ReportPlan& plan)
{
    const Selection& selection = plan.selection;
    showWarning("Ditemukan " + printedNumber(plan.tests.size()) + " buah Tagihan Mata Pelajaran : " + selection.NamaMP +
                ", beraspek penilaian : " + selection.Aspek + "," + whereRecorded(selection));
    for (int number = 1; const ListedTest& test : plan.tests)
        showInformation("Tagihan ke : " + printedNumber(number++) + ". Tipe Tagihan : " + test.Tipe +
                            ". Jenis Tagihan : " + test.JenisTagihan + ". Kode Tes : " + test.KodeTes +
                            ". Tanggal Tes : " + shortDate(test.date),
                        "Konfirmasi Data Tagihan");
}

} // namespace

FrmCetakTesMP1::FrmCetakTesMP1(Context& context)
    : ChildWindow(context, "Laporan Hasil Semua Tagihan per Mata Pelajaran")
{
    layOut();
    wire(Step::Subject, cmbMapel, [this] { confirmSubject(); });
    for (Picker* picker : {cmbAgama, cmbSEN, cmbKET})
        wire(Step::Variant, picker, [this, picker] { confirmVariant(picker); });
    wire(Step::Class, cmbKelasi, [this] { confirmClass(); });
    wire(Step::Activity, cmbEksKul, [this] { offerGroups(Step::Activity); });
    // The group is not checked against its list: Enter alone confirms it.
    wire(Step::Group, cmbPararel, [this] { advance(Step::Group, Step::Semester); });
    wire(Step::Semester, cmbSemester, [this] { confirmSemester(); });
    wire(Step::Type, cmbTipeTes, [this] { confirmType(); });
    wire(Step::Aspect, cmbAspek, [this] { confirmAspect(); });
    wire(Step::Standard, cmbSK, [this] { confirmStandard(StandardEntry::Confirmed); });
    wire(Step::Competency, cmbKD, [this] { confirmCompetency(); });
    // This comes on top of the reopening that wire has set for the same picker. A text that is no
    // entry of the list is looked up while it is typed, without waiting for Enter.
    onEdit(cmbSK, [this] {
        if (!cmbSK->chosenIndex())
            confirmStandard(StandardEntry::Typed);
    });
    onClick(cmdCetak, [this] { printReport(); });
    onClick(cmdKeluar, [this] { close(); });
    // m_awaited still stands at Subject, so this disables the print button from the start.
    enablePrinting();
}

void FrmCetakTesMP1::layOut()
{
    showClock("dd-mmm-yyyy");
    // These appear when they are needed: the variant pickers through confirmSubject, cmbEksKul
    // through confirmClass, and the memos and the grid once there is something to show in them.
    setAllVisible({cmbAgama, cmbSEN, cmbKET, cmbEksKul, txtSK, txtKD, DataGrid2}, false);
    setBody(Column{
        Group{"Laporan Tagihan  per Mata Ajaran",
              Form{
                  {"Mata Ajaran", Row{cmbMapel, cmbAgama, cmbSEN, cmbKET, cmbEksKul}},
                  {"Kelas", Row{cmbKelasi, "Pararel/Rb.Bel.", cmbPararel, "Semester", cmbSemester}},
                  {"Tipe Tagihan", cmbTipeTes},
                  {"Aspek Penilaian", cmbAspek},
                  {"Standar Kompetensi", cmbSK},
                  {"", txtSK},
                  {"Kompetensi Dasar", cmbKD},
                  {"", txtKD},
              }},
        DataGrid2,
        ButtonBar{lblJumlahTes, Stretch{}, cmdCetak, cmdKeluar},
    });
    // DG2 fills the cells in the order of the record's own columns, so these headings have to
    // follow the order in which scoredTests returns them.
    DataGrid2->setColumns({{"Kode Tes", 10},
                           {"Aspek", 18},
                           {"KD", 30},
                           {"TipeTes", 10},
                           {"SK", 10},
                           {"NamaMP", 10},
                           {"Ekstensi", 4},
                           {"Pararel", 4},
                           {"Semester", 4}});
    DataGrid2->fixColumnWidths();
    for (Picker* picker : {cmbSK, cmbKD})
        picker->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    setAllLocked({txtSK, txtKD}, true);
}

void FrmCetakTesMP1::wire(Step step, Picker* picker, Action action)
{
    // Reopening on the edit itself, before any check, keeps a half-typed text from counting as
    // confirmed.
    onEdit(picker, [this, step] { reopen(step); });
    onEnter(picker, std::move(action));
}

void FrmCetakTesMP1::confirmSubject()
{
    const std::optional<Subject> subject = findSubject(db(), cmbMapel->text());
    m_subject = subject.value_or(Subject{.NamaMapel = cmbMapel->text()});
    if (subject)
        m_Ekstensi = subject->Ekstensi;

    // variantPicker reads m_subject, so the subject has to be set before this. It never returns
    // cmbEksKul, which therefore stays hidden until confirmClass shows it.
    Picker* variant = variantPicker();
    for (Picker* picker : {cmbAgama, cmbSEN, cmbKET, cmbEksKul})
        picker->setVisible(picker == variant);
    // Enter may come without an edit, when the chain is already further on. Then advance alone
    // would leave m_awaited at, say, Done, and printing would stay enabled for steps that belong
    // to the former subject.
    reopen(Step::Subject);
    advance(Step::Subject, variant ? Step::Variant : Step::Class);
}

void FrmCetakTesMP1::confirmVariant(const Picker* picker)
{
    // A text without a variant code keeps the Ekstensi that is already held.
    m_Ekstensi = variantCode(m_subject.NoMP, picker->text()).value_or(m_Ekstensi);
    advance(Step::Variant, Step::Class);
}

void FrmCetakTesMP1::confirmClass()
{
    if (!findClass(cmbKelasi->text()))
        return;
    // Other subjects have no activity to choose, so they go straight from Class to Group. For a
    // group, offerGroups runs only after the activity is confirmed.
    if (!m_subject.isGroup())
        return offerGroups(Step::Class);

    QStringList names;
    for (const Activity& activity : activitiesOf(db(), m_subject.NamaMapel, cmbKelasi->text()))
        names << activity.NamaEksKul;
    // The step stays at Class, so the user can enter another class.
    if (names.isEmpty())
        return showWarning("Tidak ditemukan data Ekstra Kurikuler di kelas ini !");
    cmbEksKul->show();
    offer(cmbEksKul, Step::Activity, names);
    advance(Step::Class, Step::Activity);
}

void FrmCetakTesMP1::confirmSemester()
{
    if (semesterLabels().contains(cmbSemester->text()))
        advance(Step::Semester, Step::Type);
}

void FrmCetakTesMP1::confirmType()
{
    const std::optional<TestType> type = findTestType(cmbTipeTes->text());
    // The refusal comes before m_type is set, so a refused type never gets into a selection.
    if (const auto refusal = type ? testTypeRefusal(m_subject, *type) : std::nullopt)
        return refuseType(*refusal);
    if (type)
        m_type = type;

    QStringList aspects;
    for (const Aspect& aspect : aspectsOf(db(), m_Ekstensi))
        aspects << aspect.Aspek;
    if (aspects.isEmpty())
        return;
    offer(cmbAspek, Step::Aspect, aspects);
    // An unknown type still opens the list of aspects, but only the focus moves. m_awaited does
    // not get past Type, which keeps printing disabled until a known type is confirmed.
    if (type)
        advance(Step::Type, Step::Aspect);
    else
        focusOn(cmbAspek);
}

void FrmCetakTesMP1::refuseType(const QString& reason)
{
    showInformation(reason);
    // Disabling the button would not be enough, because the next advance or reopen calls
    // enablePrinting and sets it anew. The flag is not cleared again in this class.
    m_refused = true;
    setAllEnabled({cmbKD, cmbPararel, cmbSemester, cmdCetak}, false);
    focusOn(cmdKeluar);
}

void FrmCetakTesMP1::confirmAspect()
{
    const std::optional<Selection> chosen = selection();
    // An incomplete selection is treated like one without standards and brings the same warning.
    const QStringList standards = chosen ? scoredStandards(db(), *chosen) : QStringList();
    if (standards.isEmpty())
        return showWarning("Tidak ditemukan data tagihan berdasarkan aspek penilaian dimaksud.");
    txtSK->clear();
    txtSK->show();
    offer(cmbSK, Step::Standard, standards);
    advance(Step::Aspect, Step::Standard);
}

void FrmCetakTesMP1::confirmStandard(StandardEntry entry)
{
    const std::optional<Selection> chosen = selection();
    // The memo repeats the SK only for a confirmed entry in the first semester. A typed one leaves
    // it as it is.
    if (entry == StandardEntry::Confirmed && chosen && chosen->semester == Semester::First) {
        txtSK->setText(chosen->SK);
        txtSK->show();
    }
    const QStringList competencies = chosen ? scoredCompetencies(db(), *chosen, entry) : QStringList();
    if (competencies.isEmpty())
        return showWarning(
            "Tidak ditemukan data tagihan berdasarkan Standar Kompetensi dan Kompetensi Dasar dimaksud.");
    // The memo shows the last KD of the list until confirmCompetency puts the chosen one there.
    txtKD->setText(competencies.last());
    txtKD->show();
    offer(cmbKD, Step::Competency, competencies);
    advance(Step::Standard, Step::Competency);
}

void FrmCetakTesMP1::confirmCompetency()
{
    // Comes first because the function may return early. A KD without tests would otherwise leave
    // an earlier Done standing, with the print button enabled.
    reopen(Step::Competency);
    const std::optional<Selection> chosen = selection();
    const Records tests = chosen ? scoredTests(db(), *chosen) : Records();
    lblJumlahTes->setText("Banyak Tagihan pada SK dan KD ybs = " + QString::number(tests.size()));
    if (tests.empty())
        return showInformation(
            "Tidak ada Tagihan atas nama Mata Pelajaran dan Standar Kompetensi dimaksud! Check kembali data Anda!");
    DG2(tests);
    txtKD->setText(cmbKD->text());
    cmdKeluar->setText("Batal");
    advance(Step::Competency, Step::Done);
    // If the type was passed over, m_awaited is still Type and the focus goes back to cmbTipeTes.
    focusOn(controlOf(m_awaited)); // The print button, unless the user has skipped a step.
}

void FrmCetakTesMP1::DG2(const Records& tests)
{
    std::vector<Grid::Entry> entries;
    for (const Record& test : tests) {
        QStringList cells;
        for (const QString& column : test.columns())
            cells << test[column].text();
        entries.push_back({test["KodeTes"].text(), cells});
    }
    DataGrid2->setEntries(std::move(entries));
    DataGrid2->show();
}

void FrmCetakTesMP1::offerGroups(Step confirmed)
{
    offer(cmbPararel, Step::Group, groupsOfClass(db(), cmbKelasi->text()));
    // refuseType may have disabled this picker. Enabling it does not lift the refusal, which
    // m_refused still holds.
    cmbPararel->setEnabled(true);
    advance(confirmed, Step::Group);
}

void FrmCetakTesMP1::offer(Picker* picker, Step step, const QStringList& items)
{
    picker->setItems(items);
    reopen(step);
}

void FrmCetakTesMP1::advance(Step step, Step next)
{
    // When Semester is awaited and the user confirms Aspect, m_awaited stays at Semester. The
    // focus still goes on to the SK, so the steps can be visited out of order.
    if (m_awaited == step)
        m_awaited = next;
    enablePrinting();
    focusOn(controlOf(next));
}

void FrmCetakTesMP1::reopen(Step step)
{
    // The minimum relies on the order of Step. From Done, an edit of the class goes back to Class,
    // and a later edit of the KD leaves it there.
    m_awaited = std::min(m_awaited, step);
    enablePrinting();
}

void FrmCetakTesMP1::enablePrinting()
{
    cmdCetak->setEnabled(m_awaited == Step::Done && !m_refused);
}

QWidget* FrmCetakTesMP1::controlOf(Step step) const
{
    // Indexed by the step's value, so the entries must keep the order of Step, with the print
    // button standing for Done.
    QWidget* const controls[] = {cmbMapel,   variantPicker(), cmbKelasi, cmbEksKul, cmbPararel, cmbSemester,
                                 cmbTipeTes, cmbAspek,        cmbSK,     cmbKD,     cmdCetak};
    return controls[static_cast<int>(step)];
}

Picker* FrmCetakTesMP1::variantPicker() const
{
    switch (m_subject.NoMP) {
    case SubjectNumber::Religion:
        return cmbAgama;
    case SubjectNumber::Arts:
        return cmbSEN;
    case SubjectNumber::Skills:
        return cmbKET;
    default:
        return nullptr;
    }
}

std::optional<Selection> FrmCetakTesMP1::selection() const
{
    const std::optional<SchoolClass> schoolClass = findClass(cmbKelasi->text());
    const std::optional<Semester> semester = findSemester(cmbSemester->text());
    // These three are needed as values, not as text. The group, the aspect, the SK and the KD are
    // passed on as they stand in their pickers, unchecked.
    if (!schoolClass || !semester || !m_type)
        return std::nullopt;
    // For a group, NamaMP is the chosen activity and not the subject, whose own name stays
    // available in `subject`.
    return Selection{.subject = m_subject,
                     .NamaMP = m_subject.isGroup() ? cmbEksKul->text() : m_subject.NamaMapel,
                     .Ekstensi = m_Ekstensi,
                     .schoolClass = *schoolClass,
                     .Pararel = cmbPararel->text(),
                     .semester = *semester,
                     .type = *m_type,
                     .Aspek = cmbAspek->text(),
                     .SK = cmbSK->text(),
                     .KD = cmbKD->text()};
}

void FrmCetakTesMP1::printReport()
{
    cmdKeluar->setText("Exit");
    // value() throws when there is no selection. It relies on the button being enabled only at
    // Done, which is reached through a known class, semester and type.
    const ReportPlan plan = planSubjectReport(db(), selection().value());
    // An empty plan does not end the run here. refusalOf decides below whether anything is posted
    // or printed.
    if (plan.tests.empty())
        tellOfNoTests(plan.selection);
    else
        announceTests(plan);

    const SubjectReport report = workOutSubjectReport(db(), plan);
    // A refusal comes before the posting, so nothing is stored or printed, and the window stays
    // open for another choice.
    if (const std::optional<QString> refusal = refusalOf(report))
        return showWarning(*refusal, "Error");
    // Students who could not be posted do not stop the report. They are kept and named after the
    // printing, just before the window closes.
    const QStringList unposted = postSubjectReport(db(), report);
    const Selection& chosen = plan.selection;
    print(CetakLaporanMataAjaran(report),
          chosen.NamaMP + " " + testTypeText(chosen.type) + " " + chosenGroup(chosen.schoolClass.code, chosen.Pararel));
    if (!unposted.isEmpty())
        showWarning("Nilai tidak dapat dicatat ke legger untuk No.Peserta : " + unposted.join(", "));
    close();
}

void FrmCetakTesMP1::tellOfNoTests(const Selection& selection)
{
    // Takes the chain back from Done, which disables the print button until a KD is confirmed
    // again.
    reopen(Step::Competency);
    showWarning("Belum ada tagihan bertipe " + testTypeText(selection.type) +
                "  yang beraspek penilaian : " + selection.Aspek + whereRecorded(selection));
    focusOn(cmdKeluar);
}

} // namespace sorandi::results
