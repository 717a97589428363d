/*
 * Turns attitude means into sentences on a student's interest, and the pass flag into one on the
 * result. BuatKomentar fills all the texts: an interest comment collects one mean per subject,
 * averages them and takes the sentence of the band in which the average falls. printedFor then
 * chooses which of the texts a card shows.
 */
#include "reportcard/learning/comments.h"

#include "domain/bands.h"
#include "domain/streaming.h"

namespace sorandi::reportcard {
namespace {

// The texts run from the greatest interest to none, one for each band, so their order carries the
// meaning.
constexpr BandTexts<6> generalInterest = {
    "Minat pada semua kegiatan belajar di sekolah sangat besar.",
    "Minat pada sebagian besar kegiatan belajar di sekolah sangat besar.",
    "Sebagian besar kegiatan belajar cukup diminati.",
    "Minat pada sebagian besar kegiatan belajar di sekolah agak kurang.",
    "Sebagian besar kegiatan belajar di sekolah tidak diminati. ",
    "Semua kegiatan belajar di sekolah tidak diminati. ",
};

/// %1 is "Alam", "Sosial" or "Bahasa".
constexpr BandTexts<6> programmeInterest = {
    "Minatnya sangat besar pada Program Ilmu Pengetahuan %1.",
    "Minatnya pada sebagian besar Program Ilmu Pengetahuan %1 sangat besar.",
    "Sebagian besar kegiatan belajar Program Ilmu Pengetahuan %1 cukup diminati.",
    "Kurang berminat pada Program Ilmu Pengetahuan %1.",
    "Sebagian besar kegiatan belajar pada Program Ilmu Pengetahuan %1 tidak diminati. ",
    "Tidak berminat pada kegiatan belajar Program Ilmu Pengetahuan %1. ",
};

/// Unmarked subjects can pull a mean below the scale; its last band takes those too.
QString interestText(const std::vector<double>& attitudeMeans, const BandTexts<6>& texts)
{
    // An empty list counts as 0 and is lifted to 1.0 as well. Means of 0 and 1.5, for instance,
    // average 0.75, which becomes 1.0 and so still finds a band.
    return bandText(std::max(mean(attitudeMeans).value_or(0), 1.0), attitudeScale, texts).value_or("");
}

QString commentOnSchool(const StudentLedgers& ledgers, const std::vector<CardRow>& rows)
{
    // A row shared with the foreign language takes the language's mean when that is not 0, and its
    // own otherwise: with a language mean of 3, a shared row adds 3 whatever its own slot holds.
    const double language = ledgers.attitudeMean(subjectSlot(SubjectNumber::ForeignLanguage));
    std::vector<double> means;
    means.reserve(rows.size());
    for (const CardRow& row : rows)
        means.push_back(row.sharedWithLanguage && language != 0 ? language : ledgers.attitudeMean(row.slot));
    return interestText(means, generalInterest);
}

QString commentOnProgramme(const StudentLedgers& ledgers, Programme programme)
{
    std::vector<double> means;
    for (const QString& code : keySubjectCodes(programme))
        means.push_back(ledgers.attitudeMean(subjectSlot(code)));
    // The placeholder is filled after the band is chosen, so one table serves the three
    // programmes.
    return interestText(means, programmeInterest).replace("%1", fieldOfStudy(programme));
}

QString commentOnResult(Mastery band, bool Kelulusan)
{
    // Indexed by the value of Mastery, so the lines must stay in the order of its enumerators.
    constexpr MasteryTexts texts = {
        "Tingkat pencapaian kompetensi hasil belajar luar biasa. Sempurna. Sangat memuaskan",
        "Hasil belajar secara umum tercapai dengan memuaskan.",
        "Tingkat keberhasilan minimal yang ditetapkan sudah tercapai.",
        "Pencapaian hasil belajar masih kurang tuntas.",
        "Standar minimal hasil belajar belum tercapai.",
        "Hasil belajar tidak tuntas.",
        "Secara umum hasil belajar dinyatakan GAGAL.",
        "-",
    };
    // A false Kelulusan overrules just two bands, Excellent and Reached; the others keep their
    // text from the table. BuatKomentar passes Reached, so there the flag alone decides.
    if (!Kelulusan && band == Mastery::Excellent)
        return "Nilai beberapa mata pelajaran belum mencapai ketuntasan. Perbaiki nilaimu tahun depan.";
    if (!Kelulusan && band == Mastery::Reached)
        return "Nilai beberapa mata pelajaran masih di bawah standar. Standar kompetensi belum tercapai.";
    return texts[static_cast<std::size_t>(band)];
}

} // namespace

QStringList Comments::printedFor(Programme programme) const
{
    // The programme's value is the index, so this order must agree with the enumerators of
    // Programme. None is answered with the whole list, a programme with a single line.
    const QStringList all = {KomentarNilai, KomentarIPA, KomentarIPS, KomentarIPB};
    return programme == Programme::None ? all : QStringList{all[static_cast<int>(programme)]};
}

Comments BuatKomentar(const StudentLedgers& ledgers, const std::vector<CardRow>& rows, bool Kelulusan)
{
    // The three programme texts are made whatever the student's own programme, because class 10
    // prints them all and IsiDataRapor stores them all.
    return {
        .Komentar = commentOnSchool(ledgers, rows),
        .KomentarIPA = commentOnProgramme(ledgers, Programme::IPA),
        .KomentarIPS = commentOnProgramme(ledgers, Programme::IPS),
        .KomentarIPB = commentOnProgramme(ledgers, Programme::IPB),
        // A card has no overall mark that could place it in another band.
        .KomentarNilai = commentOnResult(Mastery::Reached, Kelulusan),
    };
}

} // namespace sorandi::reportcard
