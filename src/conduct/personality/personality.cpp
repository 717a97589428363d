/*
 * Loads and rewrites a student's marks for one semester, and converts between marks and letters.
 * The row id found by readPersonality() travels in the Personality and is what storePersonality()
 * updates by. Marks are matched to columns purely by position.
 */
#include "conduct/personality/personality.h"

#include "domain/bands.h"
#include "domain/columns.h"
#include "domain/tables.h"
#include "platform/database.h"

namespace sorandi::conduct {
namespace {

constexpr BandTexts<4> letters = {"A", "B", "C", "D"};

// A null mark and a 0 both count as not assessed.
bool hasBeenGiven(Number mark)
{
    return mark.value_or(0) != 0;
}

} // namespace

bool Personality::isAssessed() const
{
    return std::ranges::any_of(marks, hasBeenGiven);
}

std::optional<Personality> readPersonality(Database& db, Semester semester, const QString& NIS)
{
    const std::optional<Record> row =
        db.first("SELECT rowid AS id, * FROM " + personalityTable(semester) + " WHERE NIS = ? ORDER BY rowid", {NIS});
    if (!row)
        return std::nullopt;
    Personality personality{.semester = semester, .id = (*row)["id"].integer()};
    for (std::size_t aspect = 0; const QString& column : personalityColumns())
        personality.marks.at(aspect++) = (*row)[column].number();
    return personality;
}

void storePersonality(Database& db, const Personality& personality)
{
    Assignments values;
    for (std::size_t aspect = 0; const QString& column : personalityColumns())
        values.push_back({column, personality.marks.at(aspect++)});
    // No updated row means that it has disappeared since it was read, which is reported instead of
    // losing the marks silently.
    if (db.update(personalityTable(personality.semester), values, "rowid = ?", {personality.id}) == 0)
        throw RowGone();
}

QString personalityLetter(Number mark)
{
    return bandText(mark, personalityScale, letters).value_or("");
}

Number markAfter(Number stored, const QString& letter)
{
    const auto found = std::find(letters.begin(), letters.end(), letter);
    if (found == letters.end())
        return std::nullopt;
    const auto given = static_cast<double>(letters.end() - found); // From 4 for "A" to 1 for "D".
    // A stored 4 followed by "C", worth 2, gives 3; with nothing stored the "C" counts alone and
    // gives 2.
    return hasBeenGiven(stored) ? (*stored + given) / 2 : given;
}

} // namespace sorandi::conduct
