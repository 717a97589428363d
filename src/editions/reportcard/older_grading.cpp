/*
 * Turns scores, marks and counts into the verdicts of the older report cards, and reads the
 * targets that go with them. `concludeYear` fixes the order of the cases, and `KesimpulanKenaikan`
 * feeds it the student's data and a way to fetch the advice. The target functions query the
 * database on each call and keep nothing between calls.
 */
#include "editions/reportcard/older_grading.h"

#include "domain/bands.h"
#include "domain/tables.h"
#include "platform/database.h"

namespace sorandi::editions {

std::optional<InterestGrade> PredikatAfektif(Number score)
{
    // The bands stand in the same order as `grades`, since the index found here picks the grade
    // there. A score of 4 falls in the second band, index 1, and gives "B".
    static constexpr Scale<5> scale = {{ScoreRange::including(4.6, 5), {3.6, 4.6}, {2.6, 3.6}, {1.6, 2.6}, {0.1, 1.6}}};
    static const InterestGrade grades[] = {
        {"A", "Sangat Baik", "Minat dan perhatian sangat baik."},
        {"B", "Baik", "Minat dan perhatian baik."},
        {"C", "Cukup", "Minat dan perhatian cukup."},
        {"D", "Buruk", "Minat dan perhatian kurang."},
        {"E", "Sangat Buruk", "Minat dan perhatian sangat kurang."},
    };
    const std::optional<std::size_t> band = findBand(score, scale);
    return band ? std::optional(grades[*band]) : std::nullopt;
}

QString TandaMengulang(Number mark, Number target)
{
    return isBelow(mark, target) ? "Mengulang" : "";
}

std::optional<OlderConclusion> concludeYear(Semester semester, const SchoolClass& schoolClass, int belowTarget,
                                            const std::function<QStringList()>& advice)
{
    if (semester != Semester::Second)
        return std::nullopt;
    // This test comes before the one on the class, so four subjects below target bring a
    // conclusion in class 11 too, while three bring none there.
    if (belowTarget > 3)
        return OlderConclusion{.lines = {"Dinyatakan Tidak Naik Kelas / Mengulang di kelas X"}};
    if (schoolClass.grade != 10)
        return std::nullopt;
    return OlderConclusion{.lines = advice()};
}

std::optional<OlderConclusion> KesimpulanKenaikan(Database& db, const CardStudent& student, int belowTarget)
{
    // The advice is passed as a function, so `Rapor` is queried only for class 10 with at most
    // three subjects below target.
    return concludeYear(student.semester, student.schoolClass, belowTarget,
                        [&] { return KesimpulanKenaikanLama(db, student.NIS); });
}

ProgrammeTargets RataTargetJurusan(Database& db)
{
    const auto sum = [&](Programme programme) {
        // `TOTAL` yields 0 for a table without rows, where `SUM` would yield null.
        return db.scalar("SELECT TOTAL(Target) FROM " + streamingTable(programme)).number().value_or(0);
    };
    return {sum(Programme::IPA) / 4, sum(Programme::IPS) / 4, sum(Programme::IPB) / 2};
}

std::optional<ProgrammeTargets> RataTargetJurusan(Database& db, const CardStudent& student)
{
    if (student.schoolClass.grade != 10 || student.semester != Semester::Second)
        return std::nullopt;
    return RataTargetJurusan(db);
}

std::optional<AspectTarget> AmbilKompetensi(Database& db, const QString& NamaMapel)
{
    const std::optional<Record> row =
        db.first("SELECT Aspek, Kompetensi FROM Kompetensi WHERE MP = ? ORDER BY rowid LIMIT 1", {NamaMapel});
    if (!row)
        return std::nullopt;
    return AspectTarget{(*row)["Aspek"].text(), roundToEven((*row)["Kompetensi"].number().value_or(0))};
}

} // namespace sorandi::editions
