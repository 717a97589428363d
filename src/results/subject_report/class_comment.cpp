/*
 * Chooses the sentence for a class mean from one of three tables. Concept and practice are judged
 * against the target, attitude by its scale alone. The texts are matched to the bands by position,
 * so their order carries the meaning.
 */
#include "results/subject_report/class_comment.h"

#include "domain/bands.h"

namespace sorandi::results {
namespace {

// The first three texts speak of a competency reached, the next four of one that is not. Moving a
// text across that line would reverse the verdict.
constexpr MasteryTexts conceptComments = {
    "Kompetensi Dasar tercapai dengan sangat memuaskan.",
    "Kompetensi Dasar tercapai dengan baik sekali.",
    "Kompetensi Dasar telah TERCAPAI sesuai target yang ditetapkan (Tuntas)",
    "Pencapaian kompetensi dasar kurang Tuntas",
    "Pencapaian kompetensi dasar belum tuntas",
    "Pencapaian kompetensi dasar tidak tuntas",
    "Pencapaian kompetensi dasar GAGAL/Tidak Tercapai",
    "-",
};

// Shares its type and order with the concept texts, because one call chooses between the two
// tables.
constexpr MasteryTexts practiceComments = {
    "Pencapaian rata-rata unjuk kerja kelas mencapai taraf sempurna (sangat terampil).",
    "Pencapaian rata-rata unjuk kerja kelas mencapai taraf mahir.",
    "Rata-rata unjuk kerja kelas mencapai taraf cukup terampil.",
    "Rata-rata unjuk kerja kelas masih pada taraf kurang terampil.",
    "Rata-rata unjuk kerja kelas masih pada taraf belum terampil.",
    "Unjuk kerja kelas pada taraf sangat kurang atau tidak terampil.",
    "Unjuk kerja kelas menunjuk pada tingkat kegagalan yang signifikan.",
    "-",
};

constexpr BandTexts<6> attitudeComments = {
    "Rata-rata semua siswa sangat berminat atau minatnya amat baik dalam mengapresiasi pelajaran ini.",
    "Rata-rata semua siswa minatnya cukup baik dalam mengapresiasi pelajaran ini.",
    "Rata-rata semua siswa cukup berminat dalam mengapresiasi pelajaran ini.",
    "Rata-rata semua siswa kurang berminat terhadap pelajaran ini.",
    "Rata-rata semua siswa minatnya rendah terhadap pelajaran ini.",
    "Rata-rata semua siswa tidak berminat terhadap pelajaran ini.",
};

} // namespace

QString KeteranganKelas(TestType type, double classMean, Number target)
{
    if (type == TestType::Attitude)
        return bandText(classMean, attitudeScale, attitudeComments).value_or("");
    // Whatever is neither attitude nor concept gets the practice texts, so a further test type
    // would need its own case.
    return masteryText(classMean, target, type == TestType::Concept ? conceptComments : practiceComments).value_or("");
}

} // namespace sorandi::results
