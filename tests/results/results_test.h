#pragma once

#include "results/subject_report/subject_report_print.h"
#include "support/window_test.h"

namespace sorandi::test {

/// A school with one physics teacher and two students in 10 A.
class ResultsTest : public WindowTest {
protected:
    ResultsTest() { school.nameSchool(); }

    /// The selection that finds the test in group A.
    results::Selection selectionOf(const Duty& duty, const QString& KodeTes)
    {
        const Record test = db.first("SELECT * FROM tesehb WHERE KodeTes = ?", {KodeTes}).value();
        return {.subject = duty.subject,
                .NamaMP = duty.NamaMP,
                .Ekstensi = duty.Ekstensi,
                .schoolClass = findClass(duty.Kelas).value(),
                .Pararel = "A",
                .semester = findSemester(test["Semester"].text()).value(),
                .type = findTestType(test["Tipe"].text()).value(),
                .Aspek = test["Aspek"].text(),
                .SK = test["SK"].text(),
                .KD = test["KD"].text()};
    }

    /// Plans a test, and gives ANI and then BUDI their scores on every indicator.
    results::Selection sit(const Duty& duty, const TestOptions& options, const std::vector<double>& scores)
    {
        const QString KodeTes = school.planTest(duty, options);
        for (std::size_t index = 0; index < scores.size(); ++index)
            school.score(KodeTes, index == 0 ? ani : budi, std::vector(options.standards.size(), scores[index]));
        return selectionOf(duty, KodeTes);
    }

    results::SubjectReport workOut(const results::Selection& selection)
    {
        return workOutSubjectReport(db, planSubjectReport(db, selection));
    }

    const Student ani = school.addStudent({.Namalengkap = "ANI"});
    const Student budi = school.addStudent({.Namalengkap = "BUDI"});
    const Duty physics = school.addDuty();
};

} // namespace sorandi::test
