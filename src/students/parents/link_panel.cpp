/*
 * Lets the user choose a kinship, pick a student and go on to the next child. The panel stores no
 * links: pick() hands the student's number and the kinship to the `link` reaction, and the owner
 * fills the two grids through DG1() and DG3(). The `advanced` reaction runs after each step, so
 * that the owner can allow saving.
 */
#include "students/parents/link_panel.h"

namespace sorandi::students {
namespace {

Grid* linkedGrid(QWidget* panel, const QString& name, const QString& caption)
{
    auto* grid =
        new Grid(panel, name, caption, {{"NIS", 16}, {"Nama Siswa", 30}, {"Kelas", 8}, Grid::centred("Pararel", 8)});
    grid->fixColumnWidths();
    return grid;
}

void showLinked(Grid* grid, const std::vector<Student>& students)
{
    std::vector<Grid::Entry> entries;
    entries.reserve(students.size());
    for (const Student& student : students)
        entries.push_back({student.NIS, {student.NIS, student.Namalengkap, student.Kelas, student.Pararel}});
    grid->setEntries(std::move(entries));
    grid->setVisible(!students.empty());
}

} // namespace

LinkPanel::LinkPanel(QWidget* window, Database& db, Reactions reactions)
    : Panel(window, "FraSiswa", "Hubungkan Data Orangtua/Wali - Siswa "), m_reactions(std::move(reactions)),
      chooser(new StudentChooser(
          this, db, {"cmbKelas", "cmbPararel", "txtNamaSiswa", "txtNIS", "DataGrid2", "Rb.Belajar", "No.Induk Siswa :"},
          {.picked = [this](const QString& NIS) { pick(NIS); }, .copied = [this] { offerNextChild(); }})),
      DataGrid1(linkedGrid(this, "DataGrid1", "SISWA YG.BERADA DALAM PERWALIAN YBS.")),
      DataGrid3(linkedGrid(this, "DataGrid3", "SISWA ADALAH ANAK KANDUNG YBS."))
{
    containing(
        Column{Row{optAyah, optIbu, OptWali, Stretch{}}, chooser, lblPetunjuk, Buttons{cmdLagi}, DataGrid1, DataGrid3});
    for (Option* option : {optAyah, optIbu, OptWali})
        onEnter(option, [this, option] { confirmKinship(option); });
    onClick(cmdLagi, [this] { nextChild(); });
}

void LinkPanel::reset(Kinship kinship)
{
    optionOf(kinship)->setChecked(true);
    clearChoice();
    hideLinked();
    cmdLagi->setEnabled(false);
}

Option* LinkPanel::optionOf(Kinship kinship) const
{
    return kinship == Kinship::Father ? optAyah : kinship == Kinship::Mother ? optIbu : OptWali;
}

Kinship LinkPanel::kinship() const
{
    // When no option is checked, the answer is the father.
    return OptWali->isChecked() ? Kinship::Guardian : optIbu->isChecked() ? Kinship::Mother : Kinship::Father;
}

void LinkPanel::DG1(const std::vector<Student>& inCare)
{
    showLinked(DataGrid1, inCare);
}

void LinkPanel::DG3(const std::vector<Student>& ownChildren)
{
    showLinked(DataGrid3, ownChildren);
}

void LinkPanel::hideLinked()
{
    setAllVisible({DataGrid1, DataGrid3}, false);
}

void LinkPanel::confirmKinship(Option* option)
{
    // The focus returns to "Ayah Kandung" for every child, so Enter there keeps what was chosen for the one before.
    if (option != optAyah)
        option->setChecked(true);
    m_reactions.advanced();
    hideLinked();
    chooser->restart();
}

void LinkPanel::pick(const QString& NIS)
{
    // A refused student leaves the list open, so another can be picked straight away.
    if (!m_reactions.link(NIS, kinship()))
        return;
    offerNextChild();
    chooser->closeList();
}

// Also runs when a name was merely copied, so reaching this point does not prove that a student
// was linked.
void LinkPanel::offerNextChild()
{
    m_reactions.advanced();
    openAndFocus(cmdLagi);
}

void LinkPanel::nextChild()
{
    // The focus leaves cmdLagi before reset() disables that button; Qt would otherwise move the
    // focus on by itself. Passing kinship() to reset() carries the present choice over to the next
    // child.
    focusOn(optAyah);
    reset(kinship());
    m_reactions.advanced();
}

} // namespace sorandi::students
