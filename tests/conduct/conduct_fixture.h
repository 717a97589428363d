#pragma once

#include "support/window_test.h"

namespace sorandi::test {

/// Group 10/A with ANI and BUDI. BUDI has a namesake in 11/IPA, who stands first in the register.
class ConductTest : public WindowTest {
protected:
    ConductTest() { school.nameSchool(); }

    const Student namesake = school.addStudent({.NIS = "900", .Namalengkap = "BUDI", .Kelas = "11/IPA"});
    const Student ani = school.addStudent({.NIS = "901", .Namalengkap = "ANI"});
    const Student budi = school.addStudent({.NIS = "902", .Namalengkap = "BUDI"});
    const Teacher teacher = school.addTeacher({.NIP = "150", .NamaGuru = "DRA. SITI"});

    /// Walks the picker of the window in front up to the list of 10/A.
    void listGroup(const QString& semester = "SM 1 (Ganjil)")
    {
        enter("cmbKelas", "10");
        enterEach({"A", semester});
        if (focused().startsWith("cmbWali"))
            enter(teacher.NamaGuru);
    }

    void pick(const Student& student, const QString& semester = "SM 1 (Ganjil)")
    {
        listGroup(semester);
        pickRow("DataGrid1", student.NIS);
    }
};

} // namespace sorandi::test
