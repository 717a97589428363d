/*
 * Chooses the conclusion and comment sentences shown beside portfolio scores, and rewrites the
 * conclusions stored in a class's older score table. Single scores are passed on to the shared
 * judgement functions, except that the concept comment draws on the sentences held here. The
 * recalculation reads the subject's rows, picks the judging function by each row's test type and
 * writes the results back inside one transaction. It does not look up the target itself: the
 * caller fetches or holds one and hands it in.
 */
#include "editions/portfolio/portfolio_conclusions.h"

#include "domain/bands.h"
#include "domain/classes.h"
#include "domain/columns.h"
#include "domain/older_tables.h"
#include "domain/semester.h"
#include "domain/subjects.h"
#include "ledger/portfolio/portfolio.h"
#include "results/test_report/judgements.h"

namespace sorandi::editions {
namespace {

// The sentences are matched to the bands by position, from a perfect score down to failure with
// "-" last, so reordering them changes which score gets which text.
constexpr MasteryTexts conceptComments = {
    "Tingkat kompetensi Pemahaman dan Penerapan Konsep sempurna.",
    "Pemahaman dan Penerapan Konsep sudah melebihi standar minimal.",
    "Kompetensi minimal Pemahaman dan Penerapan Konsep sudah tercapai.",
    "Kompetensi Pemahaman dan Penerapan Konsep masih kurang memuaskan.",
    "Pemahaman dan Penerapan Konsep belum mencapai standar minimum.",
    "Pemahaman dan Penerapan Konsep tidak mencapai standar minimal.",
    "Gagal mencapai kompetensi minimal Pemahaman dan Penerapan Konsep.",
    "-",
};

} // namespace

std::optional<QString> KesimpulanKognitif(Number score, Number target)
{
    return results::conceptConclusion(score, target);
}

std::optional<QString> KesimpulanPraktik(Number score, Number target)
{
    return ledger::KesimpulanPraktik(score, target);
}

std::optional<QString> KomentarKognitif(Number score, Number target)
{
    return masteryText(score, target, conceptComments);
}

std::optional<QString> KesimpulanSikap(Number score)
{
    return results::attitudeConclusion(score);
}

std::optional<Number> AmbilTarget(Database& db, const QString& NamaMapel, const QString& Kelas,
                                  const QString& Semester)
{
    const auto schoolClass = findClass(Kelas);
    // The text must stand in the list of codes itself before it is looked up, so no other spelling
    // can select a semester.
    const auto semester = semesterCodes().contains(Semester) ? findSemester(Semester) : std::nullopt;
    if (!schoolClass || !semester)
        return std::nullopt;
    const auto subject = findSubject(db, NamaMapel);
    // An unknown subject gives an outer value that holds an empty Number. That differs from the
    // nullopt above: the caller replaces its target with none instead of keeping the old one.
    return subject ? subjectTarget(db, subject->NoMP, *schoolClass, *semester) : Number();
}

std::optional<int> HitungUlangKesimpulan(Database& db, const QString& NamaMapel, const QString& Kelas, Number target,
                                         const Progress& progress)
{
    const auto schoolClass = findClass(Kelas);
    if (!schoolClass)
        return std::nullopt;
    // A table name cannot be bound as a parameter, so it is joined into the SQL; it derives from
    // the class that was found, not from the typed text.
    const QString table = olderScoreTable(*schoolClass);
    return db.transaction([&] {
        // The table also holds the junior class of the same grade, told apart by its class.
        const Records rows = db.select("SELECT rowid, * FROM " + table +
                                           " WHERE NamaMP = ? AND Kelas = ? ORDER BY NoPeserta, rowid",
                                       {NamaMapel, Kelas});
        // Returning before the loop also leaves attitude conclusions as stored, although judging
        // those needs no target.
        if (!target)
            return static_cast<int>(rows.size());
        for (int done = 0; const Record& row : rows) {
            tellProgress(progress, ++done, rows.size());
            const auto type = findOlderTypeCode(row["TipeTes"].text());
            if (!type)
                continue;
            // Every way of having no conclusion, an unhandled type or a score in no band, ends as
            // nullopt, which the code below takes as "leave the column alone".
            const auto conclusion = [&](Number score) -> std::optional<QString> {
                switch (*type) {
                case TestType::Concept:
                    return KesimpulanKognitif(score, target);
                case TestType::Practice:
                    return KesimpulanPraktik(score, target);
                case TestType::Attitude:
                    return KesimpulanSikap(score);
                }
                return std::nullopt;
            };
            // Only columns with a new conclusion are collected. A row whose overall score and
            // second indicator can be judged gets two assignments, and its other conclusions keep
            // their text.
            Assignments conclusions;
            if (const auto text = conclusion(row["NilaiKomp"].number()))
                conclusions.push_back({"Kesimpulan", *text});
            for (int indicator = 1; indicator <= 5; ++indicator)
                if (const auto text = conclusion(row[numberedColumn("NilaiKomp", indicator)].number()))
                    conclusions.push_back({numberedColumn("Kesimpulan", indicator), *text});
            // The row is addressed by rowid because one participant can have several rows for the
            // subject.
            if (!conclusions.empty())
                db.update(table, conclusions, "rowid = ?", {row["rowid"]});
        }
        return static_cast<int>(rows.size());
    });
}

} // namespace sorandi::editions
