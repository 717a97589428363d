/*
 * Checks, saves and deletes planned tests, and lists the choices that a draft is checked against.
 * checkTest and saveTest both go through planFor, which builds a header from the course or the
 * stored row, lays the draft over it and lets `complete` check it and fill in what comes from the
 * analysis. saveTest does this again inside its transaction, then writes the header, carries a
 * change into the score rows and has the items fitted. What the teacher can correct comes back as
 * a Verdict, while a test that has vanished is an exception.
 */
#include "planning/test_plans.h"

#include "domain/columns.h"
#include "domain/dates.h"
#include "planning/items.h"

namespace sorandi::planning {
namespace {

/// A draft on its way to becoming a header.
struct Plan {
    PlannedTest test;
    // The header as it is stored, present only when an existing test is being changed. The later
    // steps tell a change from a new test by it.
    std::optional<PlannedTest> before;
    // While this holds a value, `test` may be filled in only partly and must not be stored.
    Verdict refusal;
};

PlannedTest newHeader(const Course& course, const QString& KodeTes)
{
    const TeachingDuty& duty = course.duty;
    // Trimmed here, so that checkNewCode looks for the same code that will be stored.
    return {.KodeTes = KodeTes.trimmed(),
            .KodeMP = duty.KodeMP,
            .NIP = duty.NIP,
            .NamaGuru = duty.NamaGuru,
            .NamaMP = duty.NamaMP,
            .Ekstensi = duty.Ekstensi,
            .Kelas = duty.Kelas,
            .Semester = semesterCode(course.semester)};
}

void takeOver(PlannedTest& test, const TestDraft& draft)
{
    // Has to come before Tipe is overwritten below. A new header has an empty Tipe, so it gets its
    // TND here as soon as a type is chosen; a changed test that keeps its type also keeps the TND
    // that it was stored with.
    if (test.Tipe != draft.Tipe)
        test.TND = findTestType(draft.Tipe) == TestType::Attitude ? "AF" : "NA";
    test.TanggalTest = numericDate(draft.date);
    test.Tipe = draft.Tipe;
    test.JenisTagihan = draft.JenisTagihan;
    test.BentukTes = draft.BentukTes;
    test.Aspek = draft.Aspek;
    // Only the number comes from the draft. The text of the KD is looked up by takeCompetency.
    test.NoKD = draft.NoKD;
    test.Sumber = draft.Sumber.trimmed();
    test.Waktu = draft.Waktu.trimmed();
    test.JumlahSoal = draft.JumlahSoal;
    test.indicators.clear();
    // Blank indicators are dropped and the rest close up: "A", "" and "B" become indicators 1 and
    // 2. Their standard starts at 0, which takeAnalysis replaces and an attitude test keeps.
    for (const TestIndicator& indicator : draft.indicators)
        if (const QString text = indicator.Ind.trimmed(); !text.isEmpty())
            test.indicators.push_back({text, 0, indicator.Persoalan.trimmed(), indicator.PL.trimmed()});
}

Verdict checkNewCode(Database& db, const QString& KodeTes)
{
    if (KodeTes.isEmpty())
        return Refusal{"Kode tes belum diisi.", "KodeTes"};
    if (KodeTes.contains('/') || KodeTes.contains('\\'))
        return Refusal{"Kode tes menjadi nama file, jadi tidak boleh memuat / atau \\.", "KodeTes"};
    // The code is looked up in the whole of `tesehb`, so one that is used for another subject or
    // class is refused too.
    if (const auto taken = findTest(db, KodeTes))
        return Refusal{QString("Kode tes %1 sudah dipakai untuk %2 kelas %3. Pakailah kode lain.")
                           .arg(taken->KodeTes, taken->NamaMP, taken->Kelas),
                       "KodeTes"};
    return {};
}

Verdict checkChange(Database& db, const TeachingDuty& duty, const PlannedTest& before, const PlannedTest& test)
{
    // KodeMP is not compared: another duty with the same subject, variant and class may change the
    // test, and testsOf lists it there as well.
    if (before.NamaMP != duty.NamaMP || before.Ekstensi != duty.Ekstensi || before.Kelas != duty.Kelas)
        return Refusal{QString("Tes ini direncanakan untuk %1 kelas %2, dan tidak dapat diubah dari tugas lain.")
                           .arg(before.NamaMP, before.Kelas)};
    // Rewording an indicator keeps the shape; adding or removing one does not.
    const bool keepsItsShape =
        test.Tipe == before.Tipe && test.BentukTes == before.BentukTes && test.JumlahInd() == before.JumlahInd();
    if (!keepsItsShape && scoreCount(db, before) > 0)
        return Refusal{"Tes ini sudah dinilai. Tipe, bentuk dan jumlah indikatornya tidak dapat diubah.", "Ind", 1};
    return {};
}

Verdict checkChoices(Database& db, const TeachingDuty& duty, const PlannedTest& test)
{
    if (test.TanggalTest.isEmpty())
        return Refusal{"Tanggal tes belum diisi.", "TanggalTest"};
    const auto type = findTestType(test.Tipe);
    // The type has to be known first, as the kinds and forms allowed below depend on it.
    if (!type)
        return Refusal{"Pilihlah tipe tes dari daftar.", "Tipe"};
    if (Verdict refusal = checkTestType(duty.subject, *type))
        return refusal;
    if (!testKinds(*type).contains(test.JenisTagihan))
        return Refusal{"Pilihlah jenis tagihan dari daftar.", "JenisTagihan"};
    if (!testForms(*type).contains(test.BentukTes))
        return Refusal{"Pilihlah bentuk tes dari daftar.", "BentukTes"};
    // The aspects belong to the variant of the duty, so one that is offered only for another
    // variant is refused.
    if (std::ranges::count(aspectsOf(db, duty.Ekstensi), test.Aspek, &Aspect::Aspek) == 0)
        return Refusal{"Pilihlah aspek dari daftar.", "Aspek"};
    return {};
}

Verdict takeCompetency(Database& db, const Course& course, PlannedTest& test)
{
    // value() relies on checkChoices having accepted the type before.
    const std::vector<Competency> offered = competenciesFor(db, course, findTestType(test.Tipe).value());
    const auto chosen = std::ranges::find(offered, test.NoKD, &Competency::NoKD);
    if (chosen == offered.end())
        return Refusal{offered.empty() ? "Belum ada Kompetensi Dasar di semester ini. Isilah dahulu Analisis Indikator."
                                       : "Pilihlah Kompetensi Dasar dari daftar.",
                       "KD"};
    test.KD = chosen->KD;
    return {};
}

Verdict takeAttitudeSK(const Analysis& analysis, const QString& SK, PlannedTest& test)
{
    test.SK = SK.trimmed();
    if (test.SK.isEmpty())
        return Refusal{"Pilih atau ketiklah Standar Kompetensi.", "SK"};
    // The SK may be typed freely. One that matches the analysis to the letter brings its number
    // along, and any other gets 0.
    const auto analysed = std::ranges::find(analysis, test.SK, &AnalysisRow::UraianSK);
    test.NoSK = analysed == analysis.end() ? 0 : analysed->NoSK;
    test.RL = test.Topik = "-";
    return {};
}

/// An indicator that has been reworded or deleted in the analysis stays in the test as it was planned.
Number plannedStandard(const Plan& plan, const QString& Ind)
{
    // The old standard is a fallback only within the same KD, and an attitude test has none to
    // give. For example, an indicator planned at 70 and since reworded in the analysis stays at
    // 70, but choosing another KD loses it. The comparison needs the KD text that takeCompetency
    // has filled in.
    if (!plan.before || plan.before->isAttitude() || plan.before->KD != plan.test.KD)
        return std::nullopt;
    const auto planned = std::ranges::find(plan.before->indicators, Ind, &TestIndicator::Ind);
    return planned == plan.before->indicators.end() ? std::nullopt : planned->SKBM;
}

/// Scope and topic may differ within a KD; the test takes those of its first indicator.
Verdict takeAnalysis(Analysis analysis, Plan& plan)
{
    PlannedTest& test = plan.test;
    // The analysis was passed by value, so the caller's rows stay whole.
    std::erase_if(analysis, [&](const AnalysisRow& row) { return row.NoKD != test.NoKD; });
    // front() needs at least one row to be left. takeCompetency sees to that, as it accepts only a
    // NoKD from a list built out of the analysis.
    const AnalysisRow* source = &analysis.front();
    for (int number = 1; TestIndicator & indicator : test.indicators) {
        const auto row = std::ranges::find(analysis, indicator.Ind, &AnalysisRow::Indikator);
        // The analysis goes first, so a standard that was altered there reaches the test when it
        // is next saved.
        indicator.SKBM = row == analysis.end() ? plannedStandard(plan, indicator.Ind) : row->TargetSKBM;
        if (!indicator.SKBM)
            return Refusal{QString("Indikator %1 harus dipilih dari analisis KD ini.").arg(number), "Ind", number};
        // The counter stands first in the condition so that it advances in every round. If the
        // first indicator is no longer in the analysis, the source remains the first row of the
        // KD.
        if (number++ == 1 && row != analysis.end())
            source = &*row;
    }
    test.NoSK = source->NoSK;
    test.SK = source->UraianSK;
    test.RL = source->RuangLingkup;
    test.Topik = source->Topik;
    return {};
}

Verdict checkCounts(const PlannedTest& test)
{
    // An empty list passes through the loop of takeAnalysis without a refusal and is caught here.
    if (test.JumlahInd() < 1 || test.JumlahInd() > maxIndicators)
        return Refusal{QString("Sebuah tes mengukur 1 sampai %1 indikator.").arg(maxIndicators), "Ind", 1};
    // Counts down so that the later one of a pair is named: when indicators 1 and 3 are equal,
    // number 3 is refused.
    for (int number = test.JumlahInd(); number > 1; --number)
        if (std::ranges::count(test.indicators, test.indicators[number - 1].Ind, &TestIndicator::Ind) > 1)
            return Refusal{QString("Indikator %1 sudah ada dalam tes ini.").arg(number), "Ind", number};
    // With three indicators, three questions are the fewest allowed.
    if (test.JumlahSoal < test.JumlahInd() || test.JumlahSoal > maxItems)
        return Refusal{QString("Jumlah soal harus %1 sampai %2: paling sedikit satu untuk setiap indikator.")
                           .arg(test.JumlahInd())
                           .arg(maxItems),
                       "JumlahSoal"};
    return {};
}

/// Checks the plan in the order of the window, and fills in what it copies from the analysis.
Verdict complete(Database& db, const Course& course, const QString& SK, Plan& plan)
{
    PlannedTest& test = plan.test;
    if (Verdict refusal =
            plan.before ? checkChange(db, course.duty, *plan.before, test) : checkNewCode(db, test.KodeTes))
        return refusal;
    if (Verdict refusal = checkChoices(db, course.duty, test))
        return refusal;
    // Goes before the analysis is taken, since plannedStandard compares the KD that is filled in
    // here.
    if (Verdict refusal = takeCompetency(db, course, test))
        return refusal;
    const Analysis analysis = analysisOf(db, course);
    if (Verdict refusal = test.isAttitude() ? takeAttitudeSK(analysis, SK, test) : takeAnalysis(analysis, plan))
        return refusal;
    // Waits until the indicators have their standards: 60, 70 and 80 give 70.
    test.Kompetensi = meanOf(test.indicators, &TestIndicator::SKBM);
    return checkCounts(test);
}

Plan planFor(Database& db, const Course& course, const TestDraft& draft, Saving saving)
{
    requireUnchanged(db, course.duty);
    Plan plan;
    // Throws RowGone when the test has been deleted meanwhile, so no plan is made for it.
    if (saving == Saving::Changed)
        plan.before = storedTest(db, draft.KodeTes);
    // A change starts from the stored header, so what the draft does not carry, such as KodeMP,
    // NamaGuru and Bobot, stays as it was.
    plan.test = plan.before.value_or(newHeader(course, draft.KodeTes));
    takeOver(plan.test, draft);
    plan.refusal = complete(db, course, draft.SK, plan);
    return plan;
}

Assignments columnsOf(const PlannedTest& test)
{
    Assignments values = {
        {"KodeTes", test.KodeTes},
        {"KodeMP", test.KodeMP},
        {"NIP", test.NIP},
        {"NamaGuru", test.NamaGuru},
        {"NamaMP", test.NamaMP},
        {"Ekstensi", test.Ekstensi},
        {"Kelas", test.Kelas},
        {"Semester", test.Semester},
        {"TanggalTest", test.TanggalTest},
        {"Tipe", test.Tipe},
        {"JenisTagihan", test.JenisTagihan},
        {"BentukTes", test.BentukTes},
        {"Aspek", test.Aspek},
        {"NoSK", test.NoSK},
        {"SK", test.SK},
        {"NoKD", test.NoKD},
        {"KD", test.KD},
        {"RL", test.RL},
        {"Topik", test.Topik},
        {"JumlahInd", test.JumlahInd()},
        {"JumlahSoal", test.JumlahSoal},
        {"Kompetensi", test.Kompetensi},
        {"Sumber", test.Sumber},
        {"Waktu", test.Waktu},
        {"TND", test.TND},
        {"Bobot", test.Bobot},
    };
    // All five places are written each time. A test cut from four indicators to two gets empty
    // texts and a standard of 0 in places 3 to 5, which wipes what 3 and 4 held.
    std::vector<TestIndicator> allFive = test.indicators;
    allFive.resize(maxIndicators);
    for (int number = 1; const TestIndicator& indicator : allFive) {
        values.insert(values.end(), {{numberedColumn("Ind", number), indicator.Ind},
                                     {numberedColumn("SKBM", number), indicator.SKBM},
                                     {numberedColumn("Persoalan", number), indicator.Persoalan},
                                     {numberedColumn("PL", number), indicator.PL}});
        ++number;
    }
    return values;
}

void carryIntoScores(Database& db, const PlannedTest& before, const PlannedTest& test)
{
    // The new header names the right table for the old rows too, because checkChange refuses a
    // change of class.
    db.update(scoreTableOf(test), curriculumFields(test), "KodeTes = ?", {test.KodeTes});
    // A row with a date of its own, such as that of a remedial attempt, keeps it.
    db.update(scoreTableOf(test), {{"Tanggal", parseDate(test.TanggalTest)}}, "KodeTes = ? AND Tanggal = ?",
              {test.KodeTes, parseDate(before.TanggalTest)});
}

} // namespace

std::vector<Competency> competenciesFor(Database& db, const Course& course, TestType type)
{
    std::vector<Competency> competencies;
    // The levels of an attitude test come from a table of their own and are the same for each
    // course.
    if (type == TestType::Attitude) {
        for (const Record& level : db.select("SELECT NoKD, KD FROM SikapMinat ORDER BY NoKD"))
            competencies.push_back({level["NoKD"].integer(), level["KD"].text()});
        return competencies;
    }
    for (const AnalysisRow& row : analysisOf(db, course))
        if (competencies.empty() || competencies.back().NoKD != row.NoKD)
            competencies.push_back({row.NoKD, row.UraianKD});
    return competencies;
}

QStringList testKinds(TestType type)
{
    QStringList kinds = {"Tugas Individu",   "Tugas Kelompok",   "Ulangan Harian",
                         "Ulangan Semester", "Ulangan Kenaikan", "Ujian Akhir"};
    // A concept test has just the six kinds above. Another type gets one more at the top of the
    // list, and checkChoices accepts it for that type alone.
    if (type != TestType::Concept)
        kinds.prepend(type == TestType::Practice ? "Praktikum" : "Responsi");
    return kinds;
}

Verdict checkTestType(const Subject& subject, TestType type)
{
    if (const auto reason = testTypeRefusal(subject, type))
        return Refusal{*reason, "Tipe"};
    return {};
}

std::vector<PlannedTest> testsOf(Database& db, const Course& course)
{
    const TeachingDuty& duty = course.duty;
    // Finds the tests of this duty and those planned under another duty for the same subject,
    // variant and class. The parentheses keep the semester binding for both.
    return plannedTests(db, "Semester = ? AND (KodeMP = ? OR (NamaMP = ? AND Ekstensi = ? AND Kelas = ?))",
                        {semesterCode(course.semester), duty.KodeMP, duty.NamaMP, duty.Ekstensi, duty.Kelas});
}

int scoreCount(Database& db, const PlannedTest& test)
{
    return db.scalar("SELECT count(*) FROM " + scoreTableOf(test) + " WHERE KodeTes = ?", {test.KodeTes}).integer();
}

Verdict checkTest(Database& db, const Course& course, const TestDraft& draft, Saving saving)
{
    return planFor(db, course, draft, saving).refusal;
}

Verdict saveTest(Database& db, const Course& course, const TestDraft& draft, Saving saving)
{
    return db.transaction([&]() -> Verdict {
        // Planned anew even after checkTest, because the code may have been taken or scores
        // entered in between. The names are bound in the order of Plan's fields.
        const auto [test, before, refusal] = planFor(db, course, draft, saving);
        // Leaves before the first write, so a refusal changes nothing.
        if (refusal)
            return refusal;
        if (before) {
            // KodeTes finds the row and is never altered by a change, so the scores keep pointing
            // to their test.
            db.update("tesehb", columnsOf(test), "KodeTes = ?", {test.KodeTes});
            carryIntoScores(db, *before, test);
        } else {
            db.insert("tesehb", columnsOf(test));
        }
        // The flag is true for a new test and for one whose form has changed.
        fitItems(db, test, !before || before->BentukTes != test.BentukTes);
        return {};
    });
}

void deleteTest(Database& db, const QString& KodeTes)
{
    db.transaction([&] {
        // The header has to be read before anything is deleted, since its class tells which table
        // holds the scores. A missing test or an unknown class ends the work here with all rows
        // still in place.
        const QString scores = scoreTableOf(storedTest(db, KodeTes));
        // The header goes last, after the rows that refer to it by KodeTes, and the transaction
        // holds the four deletions together.
        for (const QString& table : QStringList{scores, "TabelScan", "datates", "tesehb"})
            db.execute("DELETE FROM " + table + " WHERE KodeTes = ?", {KodeTes});
    });
}

} // namespace sorandi::planning
