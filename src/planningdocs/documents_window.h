#pragma once

#include "domain/school_record.h"
#include "planningdocs/contents.h"
#include "widgets/child_window.h"
#include "widgets/pickers.h"

namespace sorandi::planningdocs {

/// Leads from the choice of one of the five planning documents, step by step, to its print. It writes nothing.
class frmDafGuru : public ChildWindow {
public:
    explicit frmDafGuru(Context& context);

private:
    enum class Mode { TeacherList, TestList, Analysis, LessonPlan, Syllabus };

    void layOut();
    Selection selection() const;
    bool needsCompetency() const { return vCetak != Mode::TeacherList && vCetak != Mode::TestList; }

    void chooseMode(Mode mode);
    void confirmClass();
    void confirmSemester();
    void DGGuru();
    void pickTeacher(const QString& KodeMP);
    void beginWithTeacher(const QString& KodeMP);
    void clearCompetencies();
    void confirmSubject();
    void offerActivities();
    void confirmReligion();
    /// Returns the SKs that it found. Without any, the picker stays as it is.
    Competencies offerStandards();
    void confirmStandard();
    void confirmCompetency();
    QString competencyText() const;

    void printTestList(const QString& KodeMP);
    void printAnalysis();
    void printTests(const Selection& chosen, ListedTests (*read)(Database&, const Selection&),
                    Document (*draw)(const Selection&, const ListedTests&));

    Button* cmdCetak = new Button(this, "cmdCetak", "Cetak Daftar &Guru dan Kode MP nya");
    Button* cmdTagihan = new Button(this, "cmdTagihan", "Cetak Daftar &Tagihan per Guru");
    Button* cmdSKBM = new Button(this, "cmdSKBM", "Analisis &Indikator");
    Button* cmdRPP = new Button(this, "cmdRPP", "Cetak &RPP dan MPPS");
    Button* cmdSilabus = new Button(this, "cmdSilabus", "Sylabus");
    Label* LblKelas = new Label(this, "LblKelas", "Kelas");
    Picker* cmbKelas = classPicker(this);
    Label* LblSemester = new Label(this, "LblSemester", "Semester");
    Picker* cmbSemester = new Picker(this, "cmbSemester", semesterCodes());
    Label* lblNamaGuru = new Label(this, "lblNamaGuru", "Nama Guru");
    TextBox* txtNamaGuru = new TextBox(this, "txtNamaGuru", {.width = 48});
    Grid* DataGridGuru =
        new Grid(this, "DataGridGuru", {}, {{"KodeMP", 12}, {"NAMA GURU", 36}, {"NIP", 20}, {"MATA PELAJARAN", 34}});

    Panel* FraAnalisis = new Panel(this, "FraAnalisis");
    Label* lblNamaMP = new Label(this, "lblNamaMP", "Mata Pelajaran");
    Picker* cmbMapelRPP = new Picker(this, "cmbMapelRPP", {}, {.width = 36});
    Picker* cmbAgmRPP = new Picker(this, "cmbAgmRPP", offeredVariants(SubjectNumber::Religion), {.width = 24});
    Picker* cmbEkstra = new Picker(this, "cmbEkstra");
    Picker* cmbSENIRPP =
        new Picker(this, "cmbSENIRPP", offeredVariants(SubjectNumber::Arts) << "Kerajinan", {.width = 24});
    Label* lblSK = new Label(this, "lblSK", "St.Kompetensi");
    Picker* cmbNoSKRPP = new Picker(this, "cmbNoSKRPP", {}, {.width = 4});
    Memo* txtSKRPP = new Memo(this, "txtSKRPP", 2);
    Label* lblKD = new Label(this, "lblKD", "Komp.Dasar");
    Picker* cmbNoKDRPP = new Picker(this, "cmbNoKDRPP", {}, {.width = 4});
    Memo* txtKDRPP = new Memo(this, "txtKDRPP", 2);
    Button* cmdCetakAnalisis = new Button(this, "cmdCetakAnalisis", "&Cetak");
    Button* cmdCetakRPP = new Button(this, "cmdCetakRPP", "&Cetak");
    Button* cmdCetakSyl = new Button(this, "cmdCetakSyl", "&Cetak");
    Button* cmdExit = new Button(this, "cmdExit", "&Exit/Batal");

    SchoolRecord m_school = readSchoolRecord(db());
    /// The button of the mode in force stays pressed.
    std::map<Mode, Button*> m_modeButtons;
    Mode vCetak = Mode::TeacherList;
    /// The rows of the grid.
    std::vector<DutyRow> m_duties;
    QString vkodeMP;
    /// It stays in force when a subject is typed that the catalogue lacks.
    Subject m_subject;
    /// The KDs that the analysis has for the SK confirmed last.
    Competencies m_analysed;
    /// The entries of the KD picker.
    Competencies m_offered;
};

} // namespace sorandi::planningdocs
