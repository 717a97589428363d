/*
 * Checks the promotion verdict worked out from two counts, the days of absence, the date and, for
 * class 10, the programmes advised. outcome() flattens a Decision into one list with the stored
 * code first, so a single comparison covers the code, the heading, the wording and the order of
 * the lines. No database or window takes part, so the rows of the tables do not depend on one
 * another. The texts are compared character for character, trailing spaces included.
 */
#include "reportcard/appendix/decision.h"
#include "support/printers.h"

namespace sorandi::reportcard {
namespace {

// Neighbouring days on either side of a change: 31 May still gives the provisional conclusion, 1
// June the final one. The rows with 31 July and 1 August check the other end, where the final
// wording stops.
const QDate may(2007, 5, 31);
const QDate june(2007, 6, 1);
const QString provisional = "KESIMPULAN SEMENTARA :";
const QString final = "KESIMPULAN :";
// Expected at six days of absence and not at five, since outcome() passes 5 as the number allowed.
const QString absent = "Tetapi jumlah kehadiran tidak memenuhi syarat Kenaikan Kelas.";

/// What is stored, then the heading and the lines. Five days of absence are allowed.
QStringList outcome(const QString& Kelas, int Flag, std::optional<int> Syarat, int daysAbsent, QDate date,
                    const ProgrammeAdvice& advice = {})
{
    const Decision decision = decide({findClass(Kelas).value(), Flag, Syarat, advice, daysAbsent, 5, date}).value();
    return QStringList{decision.TND(), decision.heading} + decision.lines;
}

// In these rows a Flag of 4 gives TN outright. Below that Syarat decides: 0 passes, 1 passes on
// condition, 2 or 3 refuse. Too many absences turn a pass into TN but leave its wording as it was,
// as in the row 11/IPA with 1, 1, 6.
TEST(Decision, FollowsTheCountsTheAbsencesAndTheDate)
{
    const QString improve = "dengan syarat perbaikan nilai Mata Pelajaran Program Studi.";
    const QString because = "Karena persyaratan nilai Mata Pelajaran Program Studi tidak mencukupi.";
    const QString notYet = "Saat ini Nilai Mata Pelajaran Program Studi Belum memenuhi syarat.";
    const QString notMet = "Saat ini Nilai Mata Pelajaran Program Studi Tidak Memenuhi Syarat";
    // clang-format off
    const struct {
        QString Kelas;
        int Flag;
        // Empty is not the same as 0: the last row expects NK and a heading with no lines under
        // it, where 0 brings a full sentence.
        std::optional<int> Syarat;
        int daysAbsent;
        QDate date;
        // Class 12 with a Flag of 4 in June expects an empty heading and nothing after it. A lone
        // space counts as a line of its own.
        QStringList expected;
    } cases[] = {
        {"10", 4, 0, 9, may, {"TN", provisional, "Nilai Perolehan saat ini belum memenuhi syarat ketuntasan."}},
        {"10", 4, 0, 0, {2007, 7, 31}, {"TN", final, "Dinyatakan Tidak Naik Kelas / Mengulang di kelas X"}},
        {"11/IPB", 4, 0, 0, {2006, 8, 1},
         {"TN", provisional, "Nilai Perolehan Saat Ini Belum Memenuhi Syarat Ketuntasan."}},
        {"11/IPS", 4, 0, 0, june,
         {"TN", final, "Dinyatakan Tidak Naik Kelas / Mengulang di kelas XI/Ilmu-ilmu Sosial"}},
        {"12/IPS", 4, 0, 0, june, {"TN", ""}},

        {"11/IPA", 3, 0, 5, may,
         {"NK", provisional, "Saat ini Nilai mengindikasikan memenuhi syarat kenaikan Kelas XII/Ilmu-Ilmu Alam.", " "}},
        {"12/IPB", 0, 0, 6, may,
         {"TN", provisional, "Saat ini Nilai mengindikasikan memenuhi syarat tamat Kelas XII/Ilmu-Ilmu Bahasa.",
          absent}},
        {"11/IPS", 0, 0, 0, june,
         {"NK", final, "Nilai memenuhi syarat untuk melanjutkan (Naik) ke kelas XII/Ilmu-Ilmu Sosial.", " "}},
        {"12/IPA", 0, 0, 0, june,
         {"NK", final, "Nilai memenuhi syarat untuk menamatkan kelas XII/Ilmu-Ilmu Alam.", " "}},
        {"12/IPS", 0, 0, 0, june,
         {"NK", final, "Nilai memenuhi syarat untuk menamatkan ke kelas XII/Ilmu-Ilmu Sosial.", " "}},

        {"11/IPS", 1, 1, 0, may,
         {"NK", provisional, notYet, "Perlu perbaikan untuk memenuhi syarat kenaikan Kelas XII/Ilmu-ilmu Sosial."}},
        {"12/IPA", 1, 1, 6, may,
         {"TN", provisional, notYet, "Perlu perbaikan untuk memenuhi syarat tamat Kelas XII/Ilmu-ilmu Alam.", absent}},
        {"11/IPA", 1, 1, 6, june, {"TN", final, "Dapat melanjutkan ke kelas XII/Ilmu-Ilmu Alam,", improve, absent}},
        {"12/IPB", 1, 1, 0, june, {"NK", final, "Dapat menamatkan kelas XII/Ilmu-Ilmu Bahasa,", improve}},

        {"11/IPB", 2, 2, 0, may, {"TN", provisional, notMet, "untuk kenaikan Kelas XII/Ilmu-ilmu Bahasa."}},
        {"12/IPS", 3, 3, 6, may, {"TN", provisional, notMet, "untuk menamatkan Kelas XII/Ilmu-ilmu Sosial."}},
        {"11/IPA", 2, 2, 0, june,
         {"TN", final, "Dinyatakan Tidak Dapat melanjutkan ke kelas XII/Ilmu-Ilmu Alam.", because}},
        {"12/IPA", 2, 2, 0, june,
         {"TN", final, "Dinyatakan Belum Dapat menamatkan kelas XII/Ilmu-Ilmu Alam.", because}},

        {"11/IPA", 0, std::nullopt, 0, june, {"NK", final}},
    };
    // clang-format on
    for (const auto& [Kelas, Flag, Syarat, daysAbsent, date, expected] : cases)
        EXPECT_EQ(outcome(Kelas, Flag, Syarat, daysAbsent, date), expected);
}

TEST(Decision, ClassTenIsToldTheProgrammesThatAreOpen)
{
    const ProgrammeFit open{.advised = true};
    const ProgrammeFit closed;
    // The three fits stand in the order IPA, IPS, IPB, so an open one in first place must bring
    // out Alam and in second place Sosial. A Flag of 3 passes, so the TN comes from the sixth day
    // of absence alone.
    EXPECT_EQ(outcome("10", 3, 0, 6, may, {open, closed, closed}),
              (QStringList{"TN", provisional, "Saat ini Nilai mengindikasikan memenuhi persyaratan",
                           "yang mengarah pada Program Ilmu-ilmu Alam", absent}));
    EXPECT_EQ(outcome("10", 3, 0, 6, june, {closed, open, closed}),
              (QStringList{"TN", final, "Dinyatakan Naik Kelas XI Program Studi Ilmu-Ilmu Sosial ", absent, " "}));

    // Runs through the seven ways to advise at least one programme, one bit for each: 5 is binary
    // 101, so Alam and Bahasa must appear and Sosial must not. 0 is left out because advising none
    // has a wording of its own, tested below.
    for (int advised = 1; advised < 8; ++advised) {
        const ProgrammeAdvice advice{{(advised & 1) != 0}, {(advised & 2) != 0}, {(advised & 4) != 0}};
        for (const QDate date : {may, june}) {
            const QString text = outcome("10", 0, 0, 0, date, advice).join(' ');
            EXPECT_TRUE(text.startsWith("NK") && text.contains("Alam") == advice.IPA.advised &&
                        text.contains("Sosial") == advice.IPS.advised && text.contains("Bahasa") == advice.IPB.advised)
                << qPrintable(text);
        }
    }
}

TEST(Decision, WithNoProgrammeOpenTheWeakestIsNamed)
{
    // The lowest mark is named. When the two lowest are equal, as in 80, 70, 70, it is Bahasa;
    // with three equal marks or one missing, none is named. A 0 is a real mark and makes Alam the
    // weakest.
    const struct {
        Number IPA, IPS, IPB;
        // The trailing space belongs to the expected text, and 70, 80, 60 expects Bahasa without
        // it. An empty name stands for an empty line, so the absence sentence stays in fifth
        // place.
        QString named;
    } cases[] = {
        {80, 70, 70, "Bahasa "}, {80, 60, 70, "Sosial "}, {70, 65, 80, "Sosial "}, {0, 65, 80, "Alam "},
        {60, 80, 70, "Alam "},   {70, 80, 60, "Bahasa"},  {70, 70, 70, ""},        {std::nullopt, 80, 70, ""},
    };
    for (const auto& [IPA, IPS, IPB, named] : cases)
        EXPECT_EQ(outcome("10", 0, 0, 6, june, {{false, IPA}, {false, IPS}, {false, IPB}}),
                  (QStringList{"TN", final, "Dapat melanjutkan ke kelas XI tetapi harus memperbaiki nilai",
                               named.isEmpty() ? "" : "sesuai persyaratan Program Studi Ilmu-Ilmu " + named, absent}));
}

} // namespace
} // namespace sorandi::reportcard
