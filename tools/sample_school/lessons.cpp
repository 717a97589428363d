/*
 * Plans the tests of a course and stores them with their items. A Planner takes the units from the
 * syllabus; the course's analysis is written first if it has none, and then each unit goes through
 * the sittings that the subject holds. A draft gets its code by counting the tests already stored,
 * so one test must be stored before the next is drafted. Keys and scores are drawn from seeds made
 * of the test's code, which makes them repeatable.
 */
#include "sample_school/lessons.h"

#include "domain/test_types.h"
#include "planning/analysis.h"
#include "planning/items.h"
#include "planning/test_plans.h"
#include "sample_school/accepted.h"
#include "sample_school/calendar.h"
#include "sample_school/curriculum.h"
#include "sample_school/dice.h"

namespace sorandi::sample {
namespace {

using planning::Course;
using planning::PlannedTest;
using planning::TestDraft;

/// One of the tests of a competency.
struct Sitting {
    // Decides whether the subject holds this sitting at all, and which aspect it tests.
    TestType type;
    const char* JenisTagihan;
    /// For the first and for the second competency of a semester.
    std::array<QString, 2> forms;
    int week; ///< Counted from the start of the competency.
};

std::span<const Sitting> sittings()
{
    using namespace TestForm;
    // Static, so that the returned span stays valid after the call. The weeks must rise within the
    // list, because planCourse stores the tests in this order.
    static const Sitting all[] = {
        {TestType::Concept, "Tugas Individu", {Oral, GradedEssay}, 3},
        {TestType::Practice, "Praktikum", {ChecklistPractice, GradedPractice}, 5},
        {TestType::Concept, "Ulangan Harian", {TrueFalseEssay, MultipleChoice}, 7},
    };
    return all;
}

int itemCount(const QString& form)
{
    using namespace TestForm;
    // Oral, GradedEssay, GradedPractice and AttitudeScale all fall through to 9.
    return form == MultipleChoice ? 30 : form == TrueFalseEssay || form == ChecklistPractice ? 24 : 9;
}

QString capitalised(const QString& text)
{
    // An empty text stays empty, as left and mid then return empty strings.
    return text.left(1).toUpper() + text.mid(1);
}

const Syllabus& syllabusOfDuty(const planning::TeachingDuty& duty)
{
    // Activities are matched by their name first; only a duty that matches none is looked up by
    // the code of its subject's slot.
    for (const SampleActivity& activity : activities())
        if (activity.name == duty.NamaMP)
            return activity.syllabus;
    return syllabusOf(duty.subject.slot().code);
}

/// Plans one course.
class Planner {
public:
    // The units are built from the parameter course, not from m_course: units is declared first
    // and so is initialised before the reference is bound.
    Planner(Database& db, const Course& course)
        : units(unitsOf(syllabusOfDuty(course.duty), findClass(course.duty.Kelas).value().grade, course.semester)),
          m_db(db), m_course(course)
    {
    }

    void analyse(const Unit& unit) const
    {
        // Seeded with the subject's name alone, so every course in that subject gets the same
        // standard, whatever its class or semester.
        const int standard = Dice("standard " + m_course.duty.NamaMP).oneOf(std::array{62, 65, 68, 70});
        // Each indicator is harder than the one before, and together they give the subject's standard.
        for (int ease = standard + 5; const QString& indicator : unit.indicators) {
            planning::AnalysisRow row{.NoSK = unit.NoSK,
                                      .UraianSK = unit.SK,
                                      .NoKD = unit.NoKD,
                                      .UraianKD = unit.KD,
                                      .RuangLingkup = m_course.duty.NamaMP,
                                      .Topik = capitalised(unit.topic),
                                      .Indikator = indicator};
            // Only the first rating differs between indicators. For a standard of 65 the other
            // five are 75, 61, 65, 75 and 65.
            row.ratings = {ease, standard + 10, standard - 4, standard, standard + 10, standard};
            require(planning::saveAnalysisRow(m_db, m_course, row), "the indicator " + indicator);
            ease -= 9;
        }
    }

    /// An activity is only ever practised.
    bool holds(TestType type) const
    {
        const Subject& subject = m_course.duty.subject;
        return subject.isGroup() ? type == TestType::Practice : hasTestType(subject, type);
    }

    TestDraft draft(const Unit& unit, const Sitting& sitting) const
    {
        // An odd NoKD gives 0 and an even one 1, which picks the form and moves the date by nine
        // weeks: NoKD 1 has its practice in week 5, NoKD 2 in week 14. NoKD counts from 1; a 0
        // would give -1 and no valid form.
        const int half = (unit.NoKD - 1) % 2;
        const QString form = sitting.forms.at(half);
        // The remainder of NoMP by 6 runs from 0 to 5 and spreads the subjects over different
        // days.
        TestDraft draft{.KodeTes = nextCode(),
                        .date = schoolDay(m_course.semester, half * 9 + sitting.week, m_course.duty.subject.NoMP % 6),
                        .Tipe = testTypeText(sitting.type),
                        .JenisTagihan = sitting.JenisTagihan,
                        .BentukTes = form,
                        .Aspek = aspectOf(unit, sitting.type),
                        .NoKD = unit.NoKD,
                        .Sumber = "Buku paket dan lembar kerja siswa",
                        .Waktu = "2",
                        .JumlahSoal = itemCount(form)};
        // This list and the next hold three texts, one for each indicator by position, so a unit
        // may have at most three indicators. A fourth needs a new text in both.
        const QStringList experiences = {"Membaca dan merangkum bahan tentang %1", "Berlatih dalam kelompok tentang %1",
                                         "Menyajikan hasil kerja tentang %1 di depan kelas"};
        const QStringList problems = {"Apa yang kamu ketahui tentang %1?", "Uraikan hasil latihanmu tentang %1!",
                                      "Berikan dua contoh yang berkaitan dengan %1!"};
        for (qsizetype index = 0; index < unit.indicators.size(); ++index)
            draft.indicators.push_back({.Ind = unit.indicators[index],
                                        .Persoalan = problems.at(index).arg(unit.topic),
                                        .PL = experiences.at(index).arg(unit.topic)});
        return draft;
    }

    /// The questionnaire at the end of the semester, each time one level higher.
    TestDraft attitudeDraft() const
    {
        // AttitudeScale stands second because the semester's last unit is expected to have an even
        // NoKD, which makes half 1. The week becomes 9 + 8 = 17, after the last ordinary test in
        // week 16.
        TestDraft attitude = draft(units.back(), {TestType::Attitude, "Responsi", {"", TestForm::AttitudeScale}, 8});
        // Changed only now, after draft has used the unit's own NoKD for the form, date and
        // aspect, so none of those shift with it.
        attitude.NoKD = units.back().NoSK + 1;
        attitude.SK = units.back().SK;
        attitude.indicators = {{"Mengikuti pelajaran dengan penuh perhatian"},
                               {"Menyerahkan tugas tepat waktu"},
                               {"Bertanya dan menanggapi pendapat teman"}};
        return attitude;
    }

    PlannedTest store(const TestDraft& draft) const
    {
        require(planning::saveTest(m_db, m_course, draft, planning::Saving::New), "the test " + draft.KodeTes);
        // Read back from the database, so that the marking and the items follow the test as it was
        // stored rather than the draft.
        PlannedTest test = planning::storedTest(m_db, draft.KodeTes);
        const planning::Marking marking = planning::markingOf(test);
        Dice dice("items " + test.KodeTes);
        std::vector<planning::TestItem> items = planning::itemsOfTest(m_db, test.KodeTes);
        for (planning::TestItem& item : items) {
            // Items marked by key get a letter and graded ones a highest score from 4 to 6; under
            // any other marking they are saved as they were read.
            if (marking == planning::Marking::ByKey)
                item.KunciTes = dice.oneOf({"A", "B", "C", "D", "E"});
            else if (marking == planning::Marking::Graded)
                item.SkorMax = dice.between(4, 6);
        }
        require(planning::saveItems(m_db, test.KodeTes, items), "the items of " + test.KodeTes);
        return test;
    }

    const std::vector<Unit> units;

private:
    /// "FIS11A-03" is the third test in physics of 11/IPA.
    QString nextCode() const
    {
        const planning::TeachingDuty& duty = m_course.duty;
        // Two stored tests under this KodeMP make the next one 03. Removing "/IP" turns 11/IPA
        // into 11A and 11/IPS into 11S, and leaves a class such as 10 alone.
        const qsizetype earlier = std::ssize(planning::plannedTests(m_db, "KodeMP = ?", {duty.KodeMP}));
        return QString("%1%2-%3")
            .arg(QString(syllabusOfDuty(duty).code).toUpper(), QString(duty.Kelas).remove("/IP"))
            .arg(earlier + 1, 2, 10, QChar('0'));
    }

    /// Two aspects are those of knowing and of doing, where a subject tests both; otherwise they take turns.
    QString aspectOf(const Unit& unit, TestType type) const
    {
        // With three aspects, NoKD 1 and 4 take the first and NoKD 2 the second. The list must not
        // be empty, since its size is the divisor.
        const std::vector<Aspect> aspects = aspectsOf(m_db, m_course.duty.Ekstensi);
        if (aspects.size() == 2 && holds(TestType::Concept) && holds(TestType::Practice))
            return aspects[type == TestType::Practice ? 1 : 0].Aspek;
        return aspects.at((unit.NoKD - 1) % aspects.size()).Aspek;
    }

    Database& m_db;
    // Only a reference, so the course must outlive the planner.
    const Course& m_course;
};

} // namespace

std::vector<PlannedTest> planCourse(Database& db, const Course& course)
{
    const Planner planner(db, course);
    // The programmes of a grade share the analysis of the subjects that all of them have.
    if (planning::analysisOf(db, course).empty())
        for (const Unit& unit : planner.units)
            planner.analyse(unit);

    std::vector<PlannedTest> tests;
    // Going through the sittings inside each unit gives weeks 3, 5, 7 for the first competency and
    // 12, 14, 16 for the second.
    for (const Unit& unit : planner.units)
        for (const Sitting& sitting : sittings())
            if (planner.holds(sitting.type))
                tests.push_back(planner.store(planner.draft(unit, sitting)));
    if (planner.holds(TestType::Attitude))
        tests.push_back(planner.store(planner.attitudeDraft()));
    return tests;
}

PlannedTest planFinalTest(Database& db, const Course& course, const QString& KodeTes)
{
    const Planner planner(db, course);
    // The last unit must again have an even NoKD to select MultipleChoice, which brings 30 items;
    // the week is 9 + 10 = 19.
    TestDraft draft = planner.draft(planner.units.back(),
                                    {TestType::Concept, "Ulangan Kenaikan", {"", TestForm::MultipleChoice}, 10});
    // Replaces the code that draft counted out. It must happen before store, which saves under
    // this code and seeds the answer keys with it.
    draft.KodeTes = KodeTes;
    return planner.store(draft);
}

} // namespace sorandi::sample
