/*
 * Decides how well each student does and writes the answers to a test as a workbook for the
 * import. Every Dice is made from a text naming what it decides, and a student's traits last
 * because the same text is used each time. Ability or diligence, a gift for the subject and the
 * ease of the test add up to a prospect, from which each item's answer is drawn.
 */
#include "sample_school/answers.h"

#include "common/workbook_writer.h"
#include "planning/items.h"
#include "sample_school/dice.h"
#include "scoring/import.h"

#include <cmath>

namespace sorandi::sample {
namespace {

using planning::Marking;

/// About one student in a group falls far behind.
double abilityOf(const Student& student)
{
    Dice dice("ability " + student.NIS);
    return dice.around(dice.chance(0.03) ? 0.6 : 0.79, 0.05);
}

/// The share of the test that the student can be expected to get right.
double prospectOf(const Student& student, const planning::PlannedTest& test)
{
    // The gift hangs on the subject, so it returns in all its tests, while the ease hangs on the
    // test and is the same for all who sit it.
    const double gift = Dice("gift " + student.NIS + test.NamaMP).around(0, 0.04);
    const double ease = Dice("ease " + test.KodeTes).around(0, 0.02);
    return (test.isAttitude() ? diligenceOf(student) + 0.06 : abilityOf(student)) + gift + ease;
}

QChar answerTo(const planning::TestItem& item, Marking marking, double prospect, Dice& dice)
{
    const auto digit = [&](int lowest) {
        // With a SkorMax of 4, a draw of 0.79 gives 3.16 and so 3. The clamp keeps draws beyond
        // either end within the item's marks; on a scale the lowest is 1.
        const int earned = static_cast<int>(std::lround(dice.around(prospect, 0.13) * item.SkorMax));
        return QChar('0' + std::clamp(earned, lowest, item.SkorMax));
    };
    switch (marking) {
    case Marking::ByKey:
        // The key is taken out of the choices first, so a wrong answer cannot hit it by chance.
        return dice.chance(prospect) ? item.KunciTes.front() : dice.oneOf(QString("ABCDE").remove(item.KunciTes));
    case Marking::RightOrWrong:
        return dice.chance(prospect) ? '1' : '0';
    case Marking::Graded:
        return digit(0);
    case Marking::Scale:
        return digit(1);
    }
    return {};
}

} // namespace

double diligenceOf(const Student& student)
{
    return Dice("diligence " + student.NIS).around(abilityOf(student), 0.04);
}

void writeAnswerWorkbook(const QString& folder, const planning::PlannedTest& test,
                         const std::vector<planning::TestItem>& items, const std::vector<Student>& students)
{
    const Marking marking = planning::markingOf(test);
    SheetRows rows = {{"NOUJIAN", "JAWABAN"}};
    for (const Student& student : students) {
        // One Dice serves all items of the test, so the order of the items decides which draw each
        // gets.
        Dice dice(test.KodeTes + student.NIS);
        const double prospect = prospectOf(student, test);
        QString answers;
        for (const planning::TestItem& item : items)
            answers += answerTo(item, marking, prospect, dice);
        rows.push_back({student.NoPeserta, answers});
    }
    writeWorkbook(folder + "/" + scoring::workbookName(test), "SCAN", rows);
}

} // namespace sorandi::sample
