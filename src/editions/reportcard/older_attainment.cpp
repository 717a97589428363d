#include "editions/reportcard/older_attainment.h"

#include "domain/bands.h"
#include "platform/database.h"

namespace sorandi::editions {
namespace {

constexpr int completeRows = 16;
constexpr int rowsOfEveryClass = 7;

/// The comment column of each row after the first, in the fixed order of the older catalogue.
const QString rowCodes[completeRows + 1] = {"",    "",    "Wna", "Ind", "Eng", "Mat", "Sen", "Jas", "Sej",
                                            "Geo", "Eko", "Sos", "Fis", "Kim", "Bio", "Tik", "Ket"};

QString attainmentLabel(int number)
{
    return number == 1 ? " 1." : zeroPadded(number, 2) + ".";
}

/// Row 16 tells of the skills subject, or of the foreign language where the concept row has no skills comment.
QString commentColumn(int number, const DomainRows& comments)
{
    if (number != completeRows || !comments.conceptRow)
        return rowCodes[number];
    const std::optional<QString> skills = (*comments.conceptRow)["Ket"].optionalText();
    return !skills || skills->isEmpty() ? "Asg" : "Ket";
}

QStringList commentLines(int number, const DomainRows& comments)
{
    if (number == 1)
        return {" ", " ", " "};
    const QString column = commentColumn(number, comments);
    QString first = commentOf(comments.conceptRow, column);
    QString second = commentOf(comments.practiceRow, column);
    QString third = commentOf(comments.attitudeRow, column);
    if (number == rowsOfEveryClass && first == "-")
        first = std::exchange(second, "-");
    if (second == "-")
        second = std::exchange(third, "-");
    QStringList lines = {first, second};
    if (third != "-")
        lines << third;
    return lines;
}

} // namespace

OlderAttainment readOlderAttainment(Database& db, const CardStudent& student)
{
    return db.snapshot([&] {
        const DomainRows comments = BukaKomentar(db, student, CardEdition::Older);
        OlderAttainment page{.complete = student.schoolClass.grade == 10};
        const int last = page.complete ? completeRows : rowsOfEveryClass;
        for (int number = 1; number <= last; ++number)
            page.rows.push_back({.label = attainmentLabel(number),
                                 .subject = AmbilMataPelajaran(db, student, number, CardEdition::Older),
                                 .lines = commentLines(number, comments),
                                 .setOff = number >= 12});
        return page;
    });
}

QString KesimpulanKetuntasan(Number mark, Number target)
{
    static constexpr MasteryTexts texts = {
        "Ketuntasan tercapai dengan sangat memuaskan.", "Ketuntasan tercapai dengan memuaskan.",
        "Standar Ketuntasan minimal tercapai.",         "Standar Ketuntasan minimal kurang tercapai.",
        "Standar Ketuntasan minimal belum tercapai.",   "Standar Ketuntasan minimal tidak tercapai.",
        "GAGAL.",                                       "-",
    };
    return masteryText(mark, target, texts).value_or("-");
}

} // namespace sorandi::editions
