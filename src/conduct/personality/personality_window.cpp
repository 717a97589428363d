/*
 * Takes a teacher's letters for one student and averages them into the stored marks. A pick reads
 * the row into m_stored and copies it to m_result. Enter in a letter box computes that aspect's
 * mark from m_stored, puts it into m_result and moves on to the next box. Saving writes m_result,
 * clears the form and returns to the name box, which opens the class list for the next student.
 */
#include "conduct/personality/personality_window.h"

#include "domain/columns.h"

namespace sorandi::conduct {
namespace {

// aspectTable() pairs these with the boxes by position, so they have to keep the order of
// personalityColumns().
constexpr PerAspect<const char*> aspectLabels = {"Kedisiplinan", "Kebersihan dan Kerapihan",
                                                 "Kerja sama",   "Kesopanan",
                                                 "Kemandirian",  "Kerajinan",
                                                 "Kejujuran",    "Kepemimpinan",
                                                 "Ketaatan"};

} // namespace

frmPribadi::frmPribadi(Context& context)
    : StudentPickerWindow(
          context, {.caption = "Menilai Kepribadian Siswa",
                    .listColumns = {{"NoAbsen", 12, &Student::NoPeserta}, {"NAMA SISWA", 30, &Student::Namalengkap}},
                    .listCaption = "DAFTAR SISWA DI KELAS %1 /PAR : %2",
                    .semesters = semesterCodes(),
                    .groupLabel = "Rb.Belajar",
                    .numberLabel = "NIS. Siswa"})
{
    layOut(Group{"Memasukkan Nilai Kepribadian",
                 Column{
                     Form(pickerLines({{"Nama Wali Kelas", cmbWali}})),
                     Group{"Nilai", Column{lblPetunjuk, Row{aspectTable(), Stretch{}, Text1}}},
                 }},
           DataGrid1, cmdRekam, cmdExit);
    lblPetunjuk->setWordWrap(false); // On one line it keeps the frame as wide without the column "Lama" as with it.
    cmdRekam->setEnabled(false);

    onEnter(cmbSemester, [this] { offerTeachers(); });
    onEnter(cmbWali, [this] { confirmTeacher(); });
    // The index is captured by value, because the handler runs long after the loop has ended.
    for (std::size_t aspect = 0; aspect < m_aspects.size(); ++aspect)
        onEnter(m_aspects[aspect].given, [this, aspect] { confirmLetter(aspect); });
    onClick(cmdRekam, [this] { save(); });
    onClick(cmdExit, [this] { close(); });
}

// Runs as the initialiser of m_aspects, before the constructor's body, so it must not use members
// declared after m_aspects.
PerAspect<frmPribadi::AspectBoxes> frmPribadi::makeAspectBoxes()
{
    constexpr int width = 4;
    const auto shownOnly = [this](const QString& name) {
        auto* box = new TextBox(this, name, {.width = width});
        box->setLocked(true);
        // The Tab key passes over these boxes, while a click can still select their text.
        box->setFocusPolicy(Qt::ClickFocus);
        return box;
    };
    PerAspect<AspectBoxes> boxes;
    for (std::size_t aspect = 0; const QString& column : personalityColumns())
        boxes.at(aspect++) = {.stored = shownOnly("txt" + column),
                              .given = new TextBox(this, "txt" + column + "B", {.upper = true, .width = width}),
                              .result = shownOnly("txt" + column + "R")};
    return boxes;
}

Item frmPribadi::aspectTable()
{
    std::vector<Form::Line> lines = {{Stretch{}, lblLama, lblBaru, "Rata Nilai"}};
    // The labels are controls of their own, because a fixed text would be hidden together with the box beside it.
    for (std::size_t aspect = 0; const auto& [stored, given, result] : m_aspects)
        lines.push_back({new Label(this, {}, aspectLabels[aspect++]), stored, given, result});
    return Form(lines);
}

void frmPribadi::offerStudents()
{
    // Unlike the base class, this moves the focus on into the list, unless the group is empty.
    showClassList();
}

void frmPribadi::studentPicked(PickedIn)
{
    // Reset before reading: if the read throws, confirmLetter() must not go on with the marks of
    // the student before.
    m_stored.reset();
    if (cmbSemester->items().contains(cmbSemester->text()))
        m_stored = readPersonality(db(), findSemester(cmbSemester->text()).value(), txtNIS->text());
    if (m_stored)
        return TampilkanKepribadian(*m_stored);
    // This hides the class list through dropPick(), so the list can only be shown again
    // afterwards.
    KosongkanData();
    DataGrid1->show();
    focusOn(DataGrid1);
}

void frmPribadi::offerTeachers()
{
    cmbWali->offerTeachers(db());
    if (cmbWali->items().isEmpty())
        return;
    cmbWali->setText(cmbWali->items().front());
    openAndFocus(cmbWali);
}

void frmPribadi::confirmTeacher()
{
    if (!showClassList())
        showInformation("Tidak ada Siswa yang tercatat pada Kelas " + cmbKelas->text() + " Romb.Belajar " +
                        cmbPararel->text() + " dimaksud! Check kembali data Anda!");
}

bool frmPribadi::showClassList()
{
    const std::vector<Student> students = classList();
    if (students.empty())
        return false;
    DG1(students);
    focusOn(DataGrid1);
    cmdRekam->setEnabled(false);
    // Only the caption changes; the button closes the window under either name.
    cmdExit->setText("&Batal");
    return true;
}

void frmPribadi::TampilkanKepribadian(const Personality& personality)
{
    // Starts as a full copy, so an aspect that gets no new letter is saved with the mark it had.
    m_result = personality;
    const bool assessed = personality.isAssessed();
    lblLama->setVisible(assessed);
    lblBaru->setText(assessed ? "Baru" : "Awal");
    for (std::size_t aspect = 0; const auto& [stored, given, result] : m_aspects) {
        stored->setVisible(assessed);
        stored->setText(personalityLetter(personality.marks[aspect++]));
        clearAll({given, result});
    }
    cmdRekam->setEnabled(false);
    focusOn(m_aspects.front().given);
}

void frmPribadi::KosongkanData()
{
    m_stored.reset();
    dropPick();
    for (const auto& [stored, given, result] : m_aspects)
        clearAll({stored, given, result});
    cmdRekam->setEnabled(false);
}

void frmPribadi::confirmLetter(std::size_t aspect)
{
    // Computed from m_stored and not from m_result, so that confirming a letter twice does not
    // weigh it twice: a stored 4 and a "D" give 2.5 however often Enter is pressed. An unknown
    // letter, or no student, leaves the focus and m_result as they are.
    const Number mark = m_stored ? markAfter(m_stored->marks[aspect], m_aspects[aspect].given->text()) : std::nullopt;
    if (!mark)
        return;
    m_result.marks[aspect] = mark;
    m_aspects[aspect].result->setText(personalityLetter(mark));
    if (aspect + 1 < m_aspects.size())
        return focusOn(m_aspects[aspect + 1].given);
    cmdExit->setText("&Keluar");
    openAndFocus(cmdRekam);
}

void frmPribadi::save()
{
    // Throws when the row is gone; the form is cleared only after the marks have been stored.
    storePersonality(db(), m_result);
    KosongkanData();
    focusOn(txtNama);
}

} // namespace sorandi::conduct
