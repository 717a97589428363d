/*
 * Gathers the health, hobby, scholarship and alumni tabs in one window over a shared database. The
 * constructor makes and places them without loading their rows; opened() then counts the students
 * and opens the tabs one by one, each in its own runAction().
 */
#include "students/details/details_window.h"

#include "students/alumni/alumni_tab.h"
#include "students/details/health_tab.h"
#include "students/details/hobby_tab.h"
#include "students/details/scholarship_tab.h"

#include <QTabWidget>

namespace sorandi::students {

frminduk2::frminduk2(Context& context)
    : RegisterWindow(context), health(new HealthTab(this, db())), hobbies(new HobbyTab(this, db())),
      scholarships(new ScholarshipTab(this, db())), alumni(new AlumniTab(this, db()))
{
    addTab(SSTab1, "1. Data Kesehatan  dan Riwayat Pendidikan", health);
    addTab(SSTab1, "2. Kegemaran (Hobi)  dan Prestasi Siswa", hobbies);
    addTab(SSTab1, "3. Perkembangan Siswa / Bea Siswa ", scholarships);
    addTab(SSTab1, "4. Data Alumni", alumni);
    // The third tab is in front at the start, which is why opened() takes the focus from the
    // scholarship form.
    SSTab1->setCurrentWidget(scholarships);
    auto* lblJudul = new Label(this, "lblJudul", "Data Buku Induk Siswa", Label::Style::Heading);
    setBody(Column{Row{lblJudul, Stretch{}, "Banyak Siswa (Record)", Text2}, SSTab1});

    // A tab hides just its own search grid when its state changes, so the grids of these two are
    // closed from here.
    onClick(hobbies->form()->cmdUbah, [this] {
        health->hideGrid();
        scholarships->hideGrid();
    });
}

void frminduk2::opened()
{
    // A table that cannot be read leaves the other tabs usable.
    runAction(this, [this] { countStudents(); });
    for (DetailTab* tab : {health, scholarships, hobbies})
        runAction(this, [tab] { tab->open(); });
    runAction(this, [this] { alumni->open(); });

    // Without a shown key the front tab has no row, either because its table is empty or because
    // opening failed; the focus then goes to the exit button.
    const RecordForm* front = scholarships->form();
    focusOn(front->shownKey() ? front->cmdCari : front->cmdExit);
}

} // namespace sorandi::students
