/*
 * Turns a student's Standing into a verdict and the Indonesian lines that explain it. decide()
 * weighs the failed subjects first; a student within that limit is then judged on attendance and,
 * once in a programme, on the programme's own subjects. The date selects final or provisional
 * wording in each branch that has text, but never changes the verdict. Class 10 takes its text
 * from a table keyed by the advised programmes, the other classes from functions keyed by the
 * count in Syarat. Everything is computed from the arguments, so equal standings give equal
 * decisions.
 */
#include "reportcard/appendix/decision.h"

namespace sorandi::reportcard {
namespace {

// One programme subject below its target still lets the student pass, on the condition stated in
// the text; two do not.
constexpr int mostFailedProgrammeSubjects = 1;
constexpr int finalGrade = 12;

bool isFinal(const Standing& standing)
{
    return isClosingPeriod(standing.date);
}

// The limit itself is still allowed: with HAREF at 10, ten days pass and eleven are too many. A
// HAREF of 0 switches the test off.
bool absentTooOften(const Standing& standing)
{
    return standing.HAREF > 0 && standing.daysAbsent > standing.HAREF;
}

/// The line is kept free when there is nothing to say.
QString absenceLine(const Standing& standing)
{
    return absentTooOften(standing) ? absenceSentence : " ";
}

// Only classes 10 and 11 get here, because decide() returns without lines for class 12. That is
// why the final wording knows just X and XI as the class to repeat.
QString failedSubjectsLine(const Standing& standing)
{
    const Programme programme = standing.schoolClass.programme;
    if (!isFinal(standing))
        return programme == Programme::IPB ? "Nilai Perolehan Saat Ini Belum Memenuhi Syarat Ketuntasan."
                                           : "Nilai Perolehan saat ini belum memenuhi syarat ketuntasan.";
    return "Dinyatakan Tidak Naik Kelas / Mengulang di kelas " +
           (programme == Programme::None ? "X" : "XI/Ilmu-ilmu " + fieldOfStudy(programme));
}

/// For a student of grade 11 or 12 with this many of the programme's subjects below their targets.
QStringList provisionalProgrammeLines(const SchoolClass& schoolClass, int Syarat)
{
    // Both grades read of class XII: a student of grade 11 is on the way into it, one of grade 12
    // is finishing it. Only the verb and the condition differ.
    const bool leaves = schoolClass.grade == finalGrade;
    const QString field = fieldOfStudy(schoolClass.programme) + ".";
    const QString condition = leaves ? "syarat tamat" : "syarat kenaikan";
    // The order of these tests matters: 0 also satisfies the next one, so the clean case has to be
    // taken out first.
    if (Syarat == 0)
        return {"Saat ini Nilai mengindikasikan memenuhi " + condition + " Kelas XII/Ilmu-Ilmu " + field};
    if (Syarat <= mostFailedProgrammeSubjects)
        return {"Saat ini Nilai Mata Pelajaran Program Studi Belum memenuhi syarat.",
                "Perlu perbaikan untuk memenuhi " + condition + " Kelas XII/Ilmu-ilmu " + field};
    return {"Saat ini Nilai Mata Pelajaran Program Studi Tidak Memenuhi Syarat",
            (leaves ? "untuk menamatkan Kelas XII/Ilmu-ilmu " : "untuk kenaikan Kelas XII/Ilmu-ilmu ") + field};
}

// Uses the same three steps as the provisional wording: 0 meets the requirements, 1 passes on
// condition of improvement, 2 or more is refused.
QStringList finalProgrammeLines(const SchoolClass& schoolClass, int Syarat)
{
    const bool leaves = schoolClass.grade == finalGrade;
    const QString lastClass = " kelas XII/Ilmu-Ilmu " + fieldOfStudy(schoolClass.programme);
    if (Syarat == 0) {
        const QString finishing = schoolClass.programme == Programme::IPS ? "menamatkan ke" : "menamatkan";
        return {"Nilai memenuhi syarat untuk " + (leaves ? finishing : "melanjutkan (Naik) ke") + lastClass + "."};
    }
    if (Syarat <= mostFailedProgrammeSubjects)
        return {(leaves ? "Dapat menamatkan" : "Dapat melanjutkan ke") + lastClass + ",",
                "dengan syarat perbaikan nilai Mata Pelajaran Program Studi."};
    return {(leaves ? "Dinyatakan Belum Dapat menamatkan" : "Dinyatakan Tidak Dapat melanjutkan ke") + lastClass + ".",
            "Karena persyaratan nilai Mata Pelajaran Program Studi tidak mencukupi."};
}

QStringList programmeLines(const Standing& standing)
{
    // A missing count becomes -1, which no real count can be, so that it is not mistaken for 0 and
    // reported as meeting the requirements.
    const int Syarat = standing.Syarat.value_or(-1);
    if (Syarat < 0)
        return {};
    QStringList lines = isFinal(standing) ? finalProgrammeLines(standing.schoolClass, Syarat)
                                          : provisionalProgrammeLines(standing.schoolClass, Syarat);
    // With no failed programme subject a line is always added, blank if attendance was sufficient.
    // With one, it is added only for too many absences, giving three lines in place of two. With
    // two or more the text already refuses promotion, and absence is not mentioned.
    if (Syarat == 0 || (Syarat <= mostFailedProgrammeSubjects && absentTooOften(standing)))
        lines << absenceLine(standing);
    return lines;
}

/// What a student of class 10 is told for one combination of advised programmes.
struct AdviceWording {
    bool IPA;
    bool IPS;
    bool IPB;
    QStringList provisional;
    QStringList final;
};

// The eight rows cover all combinations of the three flags, so the search always finds one and its
// result is dereferenced unchecked. Removing a row, or changing its flags, would leave a
// combination that reads past the table.
const AdviceWording& wordingOf(const ProgrammeAdvice& advice)
{
    // clang-format off
    static const AdviceWording wordings[] = {
        {false, false, true,
         {"Saat ini Nilai mengindikasikan memenuhi persyaratan", "yang mengarah pada Program Ilmu-Ilmu Bahasa"},
         {"Nilai Memenuhi Syarat untuk melanjutkan ke Kelas XI pada", "Program Ilmu-Ilmu Bahasa."}},
        {false, true, true,
         {"Saat ini Nilai mengindikasikan memenuhi persyaratan",
          "yang mengarah pada Program Ilmu-ilmu Sosial atau Ilmu-Ilmu Bahasa"},
         {"Nilai Memenuhi Syarat untuk Naik Kelas XI Program Studi : ", "Ilmu-ilmu Sosial atau Ilmu-ilmu Bahasa"}},
        {true, true, true,
         {"Saat ini Nilai mengindikasikan memenuhi persyaratan yang mengarah pada",
          "Program Ilmu-ilmu Alam atau Ilmu-ilmu Sosial atau Ilmu-Ilmu Bahasa"},
         {"Nilai Memenuhi Syarat Naik Kelas XI Program Studi : ",
          "Ilmu-Ilmu Alam atau Ilmu-Ilmu Sosial atau Ilmu-Ilmu Bahasa"}},
        {true, true, false,
         {"Saat ini Nilai mengindikasikan memenuhi persyaratan yang mengarah pada",
          "Program Studi Ilmu-ilmu Alam atau Ilmu-Ilmu Sosial"},
         {"Nilai Memenuhi Syarat untuk Naik Kelas XI ", "Program Ilmu-Ilmu Alam atau Ilmu-Ilmu Sosial"}},
        {true, false, false,
         {"Saat ini Nilai mengindikasikan memenuhi persyaratan", "yang mengarah pada Program Ilmu-ilmu Alam"},
         {"Dinyatakan Naik Kelas XI/Program Studi Ilmu-Ilmu Alam "}},
        {false, true, false,
         {"Saat ini Nilai mengindikasikan memenuhi persyaratan", "yang mengarah pada Program Ilmu-ilmu Sosial"},
         {"Dinyatakan Naik Kelas XI Program Studi Ilmu-Ilmu Sosial "}},
        {true, false, true,
         {"Saat ini Nilai mengindikasikan memenuhi persyaratan",
          "yang mengarah pada Program Ilmu-ilmu Alam atau Ilmu-ilmu Bahasa"},
         {"Nilai Memenuhi Syarat untuk Naik Kelas XI Program Studi ", "Ilmu-Ilmu Alam atau Ilmu-Ilmu Bahasa"}},
        {false, false, false,
         {"Saat ini mengindikasikan adanya perbaikan nilai"},
         {"Dapat melanjutkan ke kelas XI tetapi harus memperbaiki nilai"}},
    };
    // clang-format on
    return *std::ranges::find_if(wordings, [&](const AdviceWording& wording) {
        return wording.IPA == advice.IPA.advised && wording.IPS == advice.IPS.advised &&
               wording.IPB == advice.IPB.advised;
    });
}

/// Names the programme with the lowest mean; empty when no order of the three stands out.
QString weakestProgrammeLine(const ProgrammeAdvice& advice)
{
    // The best must be strictly ahead, while the lower two may tie. Means of 80, 70 and 70
    // therefore yield a line, but 80, 80 and 70 yield none, since neither leader is above the
    // other.
    const auto inOrder = [](const ProgrammeFit& best, const ProgrammeFit& middle, const ProgrammeFit& weakest) {
        return isAbove(best.mean, middle.mean) && isAtLeast(middle.mean, weakest.mean);
    };
    // The binding goes by position, so it relies on ProgrammeAdvice declaring its members in this
    // order.
    const auto& [IPA, IPS, IPB] = advice;
    if (inOrder(IPA, IPS, IPB))
        return "sesuai persyaratan Program Studi Ilmu-Ilmu Bahasa ";
    if (inOrder(IPA, IPB, IPS) || inOrder(IPB, IPA, IPS))
        return "sesuai persyaratan Program Studi Ilmu-Ilmu Sosial ";
    if (inOrder(IPB, IPS, IPA) || inOrder(IPS, IPB, IPA))
        return "sesuai persyaratan Program Studi Ilmu-Ilmu Alam ";
    if (inOrder(IPS, IPA, IPB))
        return "sesuai persyaratan Program Studi Ilmu-Ilmu Bahasa";
    return {};
}

QStringList adviceLines(const Standing& standing)
{
    return advisedProgrammeLines(standing.advice, isFinal(standing), absenceLine(standing));
}

} // namespace

// An invalid QDate has month 0 and therefore counts as provisional.
bool isClosingPeriod(QDate date)
{
    return date.month() == 6 || date.month() == 7;
}

QStringList advisedProgrammeLines(const ProgrammeAdvice& advice, bool final, const QString& absence)
{
    const AdviceWording& wording = wordingOf(advice);
    QStringList lines = final ? wording.final : wording.provisional;
    // This row has a single line in both wordings. The added one takes second place even when it
    // is empty, which keeps the absence line third.
    if (!wording.IPA && !wording.IPS && !wording.IPB)
        lines << weakestProgrammeLine(advice);
    lines << absence;
    // Only the final wordings for IPA alone and IPS alone are this short: one line plus the
    // absence line makes two, and the blank fills up the third.
    if (lines.size() < 3)
        lines << " ";
    return lines;
}

std::optional<Decision> decide(const Standing& standing)
{
    using enum Decision::Ground;
    if (!standing.Flag)
        return std::nullopt;

    const QString heading = isFinal(standing) ? "KESIMPULAN :" : "KESIMPULAN SEMENTARA :";
    // Three failed subjects go on to the next tests, four end here whatever the attendance.
    if (*standing.Flag > mostFailedSubjects) {
        if (standing.schoolClass.grade == finalGrade)
            return Decision{.promoted = false, .ground = FailedSubjects};
        return Decision{false, FailedSubjects, heading, {failedSubjectsLine(standing)}};
    }
    const bool attended = !absentTooOften(standing);
    // For these students attendance alone settles promotion. The advice shapes the text only, so a
    // student with no advised programme can still be promoted.
    if (standing.schoolClass.programme == Programme::None)
        return Decision{attended, AdvisedProgrammes, heading, adviceLines(standing)};
    // A missing count does not hold the student back here, while programmeLines() prints nothing
    // for it.
    const bool keptUp = standing.Syarat.value_or(0) <= mostFailedProgrammeSubjects;
    // Text and verdict are worked out separately from the same limits. With one failed programme
    // subject and too many absences the lines name the condition and then the absence, and
    // promoted is false.
    return Decision{attended && keptUp, ProgrammeSubjects, heading, programmeLines(standing)};
}

} // namespace sorandi::reportcard
