/*
 * Turns scores and means into the Indonesian texts of the test report: conclusions, diagnoses,
 * comments on indicators and advice for the class. Concept and practice results are judged against
 * a target through masteryText, attitude results on fixed scales through bandText. Both pick a
 * text by the position of the band, so each table must keep the order of its bands, from the best
 * down. Where no band fits, the public functions mostly fall back to a dash, while
 * conceptConclusion and attitudeConclusion can return no value and leave that to the caller.
 */
#include "results/test_report/judgements.h"

#include "domain/bands.h"

// A scale with fewer steps than the mastery scale repeats a text for the bands that it joins.

namespace sorandi::results {
namespace {

// Some tables have the same dash as a text of their own, so a printed dash does not tell whether a
// band was found.
const QString noBand = "-";

constexpr MasteryTexts conceptConclusions = {
    "Mutlak Kompeten (Suma Cum laude)",
    "Kompetensi tercapai (Cum laude)",
    "Standar Ketuntasan Minimal tercapai",
    "SKBM kurang tuntas tercapai.",
    "SKBM belum tuntas tercapai.",
    "SKBM tidak tercapai.",
    "GAGAL.",
    "-",
};

// The eighth text is a judgement here, where conceptConclusions has a dash.
constexpr MasteryTexts practiceConclusions = {
    "Sangat terampil,tepat,teliti.",
    "Terampil.",
    "Cukup terampil",
    "Kurang terampil.",
    "Kurang terampil.",
    "Tidak Terampil.",
    "Tidak Terampil.",
    "Gagal.",
};

// A score of 2.8 falls in the second band and reads as \"cukup mendukung\". The lowest band goes
// down to 0, and attitudeConclusion takes out a score of exactly 0 before this scale is used.
constexpr Scale<4> attitudeConclusionScale = {{{3.6, 4.1}, {2.6, 3.6}, {1.6, 2.6}, ScoreRange::between(0, 1.6)}};
constexpr BandTexts<4> attitudeConclusions = {
    "Berminat/bersikap sangat mendukung",
    "Berminat/bersikap cukup mendukung",
    "Berminat/bersikap kurang mendukung",
    "Tidak berminat/bersikap menentang",
};

constexpr MasteryTexts conceptDiagnoses = {
    "Istimewa/Suma Cum laude",
    "Baik/Cum laude",
    "TERCAPAI (Tuntas)",
    "Kurang Tuntas",
    "Belum Tuntas",
    "Tidak Tuntas",
    "GAGAL/Tidak Tercapai",
    "-",
};

constexpr MasteryTexts practiceDiagnoses = {
    "Sangat terampil", "Terampil",       "Cukup terampil", "Kurang terampil",
    "Belum terampil",  "Tidak terampil", "GAGAL",          "-",
};

// The outer limits differ from those of attitudeConclusionScale. A score of 4.3 has a diagnosis
// but no conclusion, and 0.5 has a conclusion but no diagnosis.
constexpr Scale<4> attitudeDiagnosisScale = {{{3.6, 4.6}, {2.6, 3.6}, {1.6, 2.6}, {1, 1.6}}};
// Letters and diagnoses are read with the same scale, so entries at the same place belong
// together: 3.0 gives \"Bk\" and \"Minatnya cukup baik\".
constexpr BandTexts<4> attitudeDiagnosisLetters = {"AB", "Bk", "Ck", "Kr"};
constexpr BandTexts<4> attitudeDiagnoses = {
    "Minatnya sangat baik",
    "Minatnya cukup baik",
    "Tampak Berminat",
    "Kurang atau tidak Berminat",
};

constexpr MasteryTexts conceptIndicatorComments = {
    "Ketuntasan tercapai dengan sangat memuaskan",
    "Ketuntasan tercapai dengan memuaskan.",
    "Ketuntasan minimum sudah tercapai",
    "Pencapaian Kompetensi untuk Indikator ini kurang tuntas",
    "Kompetensi pada Indikator ini belum tuntas tercapai.",
    "Pencapaian Kompetensi Indikator ini tidak tuntas",
    "GAGAL/Tidak Tercapai",
    "-",
};

// The last three bands share one text, so from the sixth band down the comment no longer tells
// them apart.
constexpr MasteryTexts practiceIndicatorComments = {
    "Keterampilan Dasar Unjuk Kerja tercapai dengan sangat memuaskan",
    "Keterampilan Dasar Unjuk Kerja tercapai dengan memuaskan.",
    "Keterampilan Dasar minimum sudah tercapai",
    "Pencapaian Keterampilan Dasar Unjuk Kerja belum tuntas",
    "Pencapaian Keterampilan Dasar Unjuk Kerja belum tuntas",
    "Keterampilan Dasar Unjuk Kerja tidak tuntas tercapai.",
    "Keterampilan Dasar Unjuk Kerja tidak tuntas tercapai.",
    "Keterampilan Dasar Unjuk Kerja tidak tuntas tercapai.",
};

// Six texts, because these are read with attitudeScale and not with one of the scales of four
// bands in this file.
constexpr BandTexts<6> attitudeIndicatorComments = {
    "Semua siswa sangat berminat terhadap kegiatan/Mata pelajaran ini.",
    "Sebagian besar siswa sangat berminat.",
    "Sebagian besar siswa cukup berminat.",
    "Tidak ada tanggapan yang berarti. Sebagian besar siswa kurang berminat.",
    "Sebagian besar siswa minatnya sangat rendah terhadap kegiatan/mata pelajaran ini.",
    "Semua siswa tidak berminat pada kegiatan/mata pelajaran ini.",
};

constexpr MasteryTexts conceptClassConclusions = {
    "TERCAPAI DENGAN SANGAT MEMUASKAN.",
    "Ketuntasan tercapai dengan baik.",
    "Ketuntasan belajar tercapai.",
    "Ketuntasan belajar masih kurang memuaskan.",
    "Belum mencapai ketuntasan belajar.",
    "Ketuntasan belajar tidak Tercapai.",
    "GAGAL.",
    "-",
};

// Printed beside conceptClassConclusions. The two tables are read with the same band, so a change
// to the order of one has to be made in the other.
constexpr MasteryTexts conceptAdvice = {
    "Perlu AKSELERASI TOTAL. Tuntutan taxonomi perlu dipertajam ke tingkat yang lebih tinggi.",
    "Perlu Akselerasi pada sebagian besar materi.",
    "Perlu akselerasi dalam bahan ajar dan taxonomi alat ukur untuk mempertinggi nilai ketuntasan.",
    "Perlu peningkatan komunikasi dan dialog untuk menuntaskan SKBM.",
    "Perlu REMEDIASI sebagian besar materi dan konsep penyelesaian masalahnya.",
    "Perlu REMEDIAsi seluruh materi dan konsep penyelesaian masalah.",
    "Perlu REMEDIASI TOTAL!!!",
    "-",
};

constexpr MasteryTexts practiceClassConclusions = {
    "Keterampilan dasar unjuk kerja tercapai dengan sangat memuaskan.",
    "Keterampilan dasar tercapai dengan baik sekali.",
    "Keterampilan dasar minimum tercapai.",
    "Keterampilan dasar unjuk kerja masih kurang memuaskan.",
    "Belum mencapai keterampilan dasar.",
    "Keterampilan dasar unjuk kerja tidak Tercapai.",
    "GAGAL.",
    "-",
};

constexpr MasteryTexts practiceAdvice = {
    "Perlu akselerasi untuk total untuk seluruh kinerja kelas.",
    "Perlu Akselerasi pada sebagian besar materi.",
    "Perlu penambahan atau pengulangan pelatihan/praktikum. Perlu latihan ketelitian kerja.",
    "Perlu perbaikan metode pelatihan/praktikum.",
    "Perlu REMEDIASI sebagian materi.",
    "Perlu REMEDIASI sebagian besar materi.",
    "Perlu REMEDIASI TOTAL!!!",
    "-",
};

// The class is judged on limits of its own. A mean of 3.65 is in the second band here, while a
// single student with 3.65 reaches the top band of the other two attitude scales.
constexpr Scale<4> attitudeClassScale = {{ScoreRange::including(3.7, 4), {3, 3.7}, {2, 3}, {1, 2}}};
constexpr BandTexts<4> attitudeClassConclusions = {
    "Siswa sangat berminat.",
    "Siswa menunjukkan minat yang cukup signifikan.",
    "Siswa kurang berminat. Cenderung apatis.",
    "Siswa tidak berminat/tidak menyukai kegiatan ini.",
};
// Pairs with attitudeClassConclusions by position: a mean of 2.5 takes the third text of both, low
// interest and the advice to talk with students individually.
constexpr BandTexts<4> attitudeAdvice = {
    "Kondisi ini perlu dimanfaatkan untuk optimalisasi proses belajar.",
    "Jika ini indikasi yang baik perlu ditingkatkan, jika buruk perlu dieliminasi.",
    "Perlu peningkatan komunikasi dan dialog. Perlu pendekatan secara individual.",
    "Perlu dicari penyebabnya secara menyeluruh.",
};

} // namespace

std::optional<QString> conceptConclusion(Number score, Number target)
{
    return masteryText(score, target, conceptConclusions);
}

std::optional<QString> attitudeConclusion(Number score)
{
    // Without this a 0 would be left to the lowest band, which speaks of a student who is against
    // the subject. A missing score is not equal to 0 and goes on to bandText.
    if (score == 0.0)
        return noBand;
    return bandText(score, attitudeConclusionScale, attitudeConclusions);
}

QString KesimpulanKonsep(double score, Number target)
{
    return conceptConclusion(score, target).value_or(noBand);
}

QString KesimpulanPraktik(double score, Number target)
{
    return masteryText(score, target, practiceConclusions).value_or(noBand);
}

QString KesimpulanSikap(double score)
{
    return attitudeConclusion(score).value_or(noBand);
}

// Only an attitude diagnosis sets the second member, the letter. The target plays no part in it.
Diagnosis DiagnosaSiswa(TestType type, double score, Number target)
{
    // Outside the scale the text becomes a dash but the letter stays blank.
    if (type == TestType::Attitude)
        return {bandText(score, attitudeDiagnosisScale, attitudeDiagnoses).value_or(noBand),
                bandText(score, attitudeDiagnosisScale, attitudeDiagnosisLetters).value_or("")};
    // Any type that is neither Attitude nor Concept gets the practice texts.
    return {
        masteryText(score, target, type == TestType::Concept ? conceptDiagnoses : practiceDiagnoses).value_or(noBand)};
}

QString KeteranganIndikator(TestType type, double mean, Number target)
{
    if (type == TestType::Attitude)
        return bandText(mean, attitudeScale, attitudeIndicatorComments).value_or(noBand);
    // Practice names its own rule for the second band, while the concept comments below take the
    // default of masteryText. The two calls are therefore not interchangeable, even with the same
    // texts.
    if (type == TestType::Practice)
        return masteryText(mean, target, practiceIndicatorComments, SecondBand::HalfwayTo99).value_or(noBand);
    return masteryText(mean, target, conceptIndicatorComments).value_or(noBand);
}

Advice SaranKelas(TestType type, double mean, Number target)
{
    if (type == TestType::Attitude)
        return {bandText(mean, attitudeClassScale, attitudeClassConclusions).value_or(noBand),
                bandText(mean, attitudeClassScale, attitudeAdvice).value_or(noBand)};
    // Conclusion and advice both go through this, with the same mean, target and rule for the
    // second band. That keeps them in the same band, so the advice cannot contradict the
    // conclusion.
    const auto judged = [&](const MasteryTexts& texts) {
        return masteryText(mean, target, texts, SecondBand::QuarterAbove).value_or(noBand);
    };
    if (type == TestType::Practice)
        return {judged(practiceClassConclusions), judged(practiceAdvice)};
    return {judged(conceptClassConclusions), judged(conceptAdvice)};
}

} // namespace sorandi::results
