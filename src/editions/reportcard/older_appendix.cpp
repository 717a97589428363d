/*
 * Collects what the appendix page shows of one student: activities with their comments, days of
 * absence by reason, and behaviour sentences. readOlderAppendix runs the queries inside one
 * snapshot and returns plain data, so nothing here draws. A group number leads to a catalogue
 * name, which must have a score before the group's comment column is looked up. Marks pass through
 * a scale whose band picks the sentence. The word, column and text arrays are matched by index
 * alone, so their orders must change together.
 */
#include "editions/reportcard/older_appendix.h"

#include "domain/bands.h"
#include "domain/older_tables.h"
#include "domain/tables.h"
#include "platform/database.h"

namespace sorandi::editions {
namespace {

/// The group numbers of the activities, and the comment column of each.
constexpr int firstGroup = 20;
// Indexed by the offset from firstGroup, so group 22 reads column "Tiga". The ten words cover the
// longest walk groupsOf allows; a longer walk needs more words here.
const QStringList groupWords = {"Satu", "Dua", "Tiga", "Empat", "Lima", "Enam", "Tujuh", "Delapan", "Sembilan", "Sepuluh"};

// The block outranks the edition: FirstThree gives 3 for the alumni copy too.
int groupsOf(CardEdition edition, ActivityBlock block)
{
    if (block == ActivityBlock::FirstThree)
        return 3;
    return edition == CardEdition::Older ? 5 : 10;
}

// The bands run from best to worst, in the order of the four texts in each row below. A mark of
// 3.0 lies in the second band, so aspect 0 gets "Sopan santunnya terpuji."
constexpr Scale<4> behaviourScale = {{ScoreRange::including(3.6, 4), {2.6, 3.6}, {1.6, 2.6}, {0.1, 1.6}}};

const BandTexts<4> behaviourTexts[] = {
    {"Sopan santun sangat terpuji.", "Sopan santunnya terpuji.",
     "Kurang sopan, kurang santun. Perlu pendekatan pribadi.", "Tidak sopan. Tidak santun. Perlu pembinaan khusus."},
    {"Kerajinan dan kedisiplinannya sangat terpuji.", "Kerajinan dan kedisiplinannya terpuji.",
     "Kerajinan dan kedisplinan kurang.", "Kerajinan dan kedisiplinan sangat kurang."},
    {"Dalam bertindak selalu rapih. Kerapihannya sangat terpuji.", "Kerapihannya terpuji.",
     "Kerapihannya kurang. Cenderung ceroboh dalam bertindak.", "Kerapihannya sangat kurang. Perlu pembinaan khusus."},
    {"Sikapnya dalam menunjang kebersihan sangat terpuji.", "Sikapnya dalam menunjang kebersihan baik.",
     "Kebersihannya kurang. Perlu perbaikan dan pembinaan.",
     "Sikapnya sangat tidak menunjang kebersihan. Perlu pembinaan khusus."},
};

// The index is the aspect, shared with behaviourTexts and OlderAppendix::behaviour.
const QString behaviourColumns[] = {"Kelakuan", "Kerajinan", "Kerapihan", "Kebersihan"};

std::vector<OlderActivity> activitiesOf(Database& db, const CardStudent& student, CardEdition edition,
                                        ActivityBlock block)
{
    const DomainRows comments = BukaKomentar(db, student, edition);
    std::vector<OlderActivity> activities;
    for (int group = 0; group < groupsOf(edition, block); ++group) {
        const std::optional<QString> name = scoredActivity(db, student.NIS, firstGroup + group);
        // A skipped group uses up no printed number but keeps its column: with 20 and 22 scored
        // and 21 not, 22 is printed as number 2 and still reads "Tiga".
        if (!name)
            continue;
        const QString& column = groupWords[group];
        activities.push_back({.number = int(activities.size()) + 1,
                              .name = *name,
                              .lines = CetakKomentarEkstrakurikuler({commentOf(comments.conceptRow, column),
                                                                     commentOf(comments.practiceRow, column),
                                                                     commentOf(comments.attitudeRow, column)})});
    }
    return activities;
}

int daysOf(Database& db, const CardStudent& student, const QString& reason)
{
    // The table name has to be joined into the text because SQL binds values, not identifiers.
    // COUNT(*) yields 0 when no day matches.
    return db
        .scalar("SELECT COUNT(*) FROM " +
                    perClassAttendanceTable(student.semester, student.schoolClass.NomorKelas) +
                    " WHERE NIS = ? AND absen = ?",
                {student.NIS, reason})
        .integer();
}

} // namespace

std::optional<QString> scoredActivity(Database& db, const QString& NIS, int NoMP)
{
    const Value name = db.scalar("SELECT NamaMapel FROM MataAjaran WHERE NoMP = ? ORDER BY rowid LIMIT 1", {NoMP});
    // The score is matched by the catalogue name, not by NoMP, so a group without a name ends here
    // before the second query.
    if (name.isNull() ||
        !db.exists("SELECT 1 FROM " + scoreTable(schoolClasses().front()) + " WHERE NIS = ? AND NamaMP = ?",
                   {NIS, name}))
        return std::nullopt;
    return name.text();
}

OlderAppendix readOlderAppendix(Database& db, const CardStudent& student, CardEdition edition, ActivityBlock block)
{
    return db.snapshot([&] {
        OlderAppendix page{.activities = activitiesOf(db, student, edition, block),
                           .sick = daysOf(db, student, "Sakit"),
                           .leave = daysOf(db, student, "Ijin"),
                           .absent = daysOf(db, student, "Alpa")};
        // For the other grades the four sentences keep their default, the empty string.
        if (student.schoolClass.grade == 10) {
            const std::optional<Record> marks = db.first(
                "SELECT * FROM " + olderPersonalityTable(student.semester) + " WHERE NIS = ? ORDER BY rowid LIMIT 1",
                {student.NIS});
            // Without a marks row each aspect gets no mark, which behaviourSentence turns into an
            // empty string.
            for (int aspect = 0; aspect < 4; ++aspect)
                page.behaviour[aspect] =
                    behaviourSentence(aspect, marks ? (*marks)[behaviourColumns[aspect]].number() : std::nullopt);
        }
        return page;
    });
}

QStringList CetakKomentarEkstrakurikuler(const std::array<QString, 3>& comments)
{
    // Later lines move up: "A", "-", "B" becomes "A", "B", so B takes second place.
    QStringList lines;
    for (const QString& line : comments)
        if (line != "-")
            lines << line;
    return lines;
}

QString behaviourSentence(int aspect, Number mark)
{
    // The aspect indexes the texts unchecked and must be 0 to 3.
    return bandText(mark, behaviourScale, behaviourTexts[aspect]).value_or(QString());
}

} // namespace sorandi::editions
