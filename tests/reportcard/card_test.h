#pragma once

#include "domain/columns.h"
#include "support/window_test.h"

namespace sorandi::test {

/// A named school in which report cards are printed through the real window.
class CardTest : public WindowTest {
protected:
    CardTest()
    {
        school.nameSchool();
        school.addTeacher({.NIP = "7701", .NamaGuru = "DRA. NURHAYATI"});
    }

    /// A student whose cover has been printed.
    Student enrol(const QString& Kelas = "10", const QString& name = "ANI")
    {
        return school.addStudent({.Namalengkap = name, .Kelas = Kelas, .more = {{"TND", "257100"}}});
    }

    void setAllTargets(double target, const QString& Kelas = "10", Semester semester = Semester::First)
    {
        db.update("MataAjaran", {{subjectTargetColumn(findClass(Kelas).value(), semester), target}}, "1");
    }

    /// Gives every subject this mean in a semester ledger.
    void setAllMeans(const Student& student, double mean, const QString& ledger = "LedgerL")
    {
        Assignments means;
        for (const SubjectSlot& slot : subjectSlots())
            means.push_back({slot.code, mean});
        school.set(ledger, student, means);
    }

    /// Walks the window's pickers as far as the name box.
    void chooseGroup(const QString& Kelas, const QString& semester = "SM 1", const QString& date = "05/03/2007")
    {
        open("frmRaporBaru");
        focus("cmbKelas");
        enterEach({Kelas, "A", semester, "DRA. NURHAYATI", "2006/2007", date});
    }

    void pick(const Student& student)
    {
        fill("txtNama", "x");
        pickRow("DataGrid4", student.NIS);
    }

    void prepare(const Student& student, const QString& semester = "SM 1", const QString& date = "05/03/2007")
    {
        chooseGroup(student.Kelas, semester, date);
        pick(student);
        click("cmdCetak");
    }

    Document printPage(int number)
    {
        chooseAt("cmbHalCetak", number - 1);
        press(Qt::Key_Return);
        return takeDocument();
    }

    /// Whether the line that tells what to choose in the page picker can be seen beside it.
    bool pageChoiceTold() const
    {
        return std::ranges::any_of(front()->findChildren<QLabel*>(), [](const QLabel* label) {
            return label->text() == "Pilih halaman dengan panah, lalu Enter:" && label->isVisible();
        });
    }

    QString stored(const QString& columns, const QString& from, const Student& student)
    {
        return table("SELECT " + columns + " FROM " + from + " WHERE NIS = ?", {student.NIS}).join('\n');
    }
};

} // namespace sorandi::test
