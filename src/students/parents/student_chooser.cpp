/*
 * Leads the user from a class and a parallel group to one student in the group's list. Reaching
 * the name box opens the list, and from there the student is either copied with Enter, which
 * closes the list, or picked in the grid, which leaves it open. Both ways fill the boxes through
 * showStudent and only then tell the owner.
 */
#include "students/parents/student_chooser.h"

#include "platform/failure.h"

#include <QLayout>

namespace sorandi::students {

StudentChooser::StudentChooser(QWidget* window, Database& db, const Names& names, const Reactions& reactions)
    : QWidget(window), m_db(db), cmbKelas(classPicker(this, names.classPicker)),
      cmbPararel(groupPicker(this, names.groupPicker)), txtNama(new TextBox(this, names.nameBox, {.width = 36})),
      txtNIS(new TextBox(this, names.numberBox, {.width = 16})),
      grid(new Grid(this, names.grid, {}, {Grid::centred("NIS", 16), {"Nama Siswa", 30}}))
{
    const Form boxes{
        {"Kelas", Row{cmbKelas, names.groupLabel, cmbPararel}},
        {"Nama Siswa :", txtNama},
        {names.numberLabel, txtNIS},
    };
    setLayout(Column{boxes, grid}.toLayout());
    layout()->setContentsMargins({});
    txtNIS->setLocked(true);
    txtNIS->setFocusPolicy(Qt::ClickFocus); // Tab leads from the name straight into the list.
    grid->fixColumnWidths();
    // The list starts hidden, since there is no class or group to read yet.
    closeList();

    onEnter(cmbKelas, [this] { offerGroups(m_db, cmbKelas, cmbPararel); });
    enterChain({cmbPararel, txtNama});
    onFocus(txtNama, [this] { openList(); });
    downIntoList(txtNama, grid, [this] { openList(); });
    onEnter(txtNama, [this, reactions] {
        closeList();
        // Without a highlighted row the key is "", and the boxes show what storedStudent returns
        // for that.
        showStudent(grid->currentKey().value_or(""));
        reactions.copied();
    });
    onPick(grid, [this, reactions](const QString& NIS) {
        showStudent(NIS);
        reactions.picked(NIS);
    });
}

void StudentChooser::clear()
{
    clearAll({cmbKelas, cmbPararel, txtNama, txtNIS});
    closeList();
}

void StudentChooser::restart()
{
    clear();
    openAndFocus(cmbKelas);
}

// The rows are read at each opening with the class and group as they stand then, so a changed
// choice shows up when the name box is reached again.
void StudentChooser::openList()
{
    grid->setEntries(gridEntries(studentsOfGroup(m_db, cmbKelas->text(), cmbPararel->text())));
    grid->setCaption("DAFTAR SISWA KELAS " + cmbKelas->text() + "/" + cmbPararel->text());
    grid->show();
}

// The number shown comes from the stored student, not from the NIS passed in.
void StudentChooser::showStudent(const QString& NIS)
{
    const Student student = storedStudent(m_db, NIS);
    txtNIS->setText(student.NIS);
    txtNama->setText(student.Namalengkap);
}

} // namespace sorandi::students
