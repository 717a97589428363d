#include "domain/exam_numbers.h"

#include "domain/roster.h"
#include "domain/tables.h"
#include "platform/database.h"

#include <QHash>

namespace sorandi {
namespace {

/// What a test's row holds while the rows change places, since the test has one row for each number. It is longer
/// than any number that a workbook can give.
const QString placeHolder = "'(renumbering ' || rowid || ')'";

/// The engine takes no more than 999 values in one statement.
constexpr std::size_t rowsAtOnce = 900;

bool isReleased(const QString& NoPeserta)
{
    return NoPeserta.startsWith(leaverNumber, Qt::CaseInsensitive);
}

/// A score row without a student has "-" or nothing for its NIS, and an uncoded student "-" for a number.
bool isSet(const QString& text)
{
    return !text.isEmpty() && text != "-";
}

/// A test by its subject and code, told apart as the database tells them apart: two codes that differ in another
/// letter's case than A to Z are two tests, and each keeps its row. Numbers and NIS compare the same way.
QString testOf(const Record& row)
{
    return nocaseKey(row["KodeMP"].text()) + '\n' + nocaseKey(row["KodeTes"].text());
}

/// The changes looked up by NIS, by the number before and by the number after.
class Changes {
public:
    explicit Changes(std::span<const NumberChange> changes)
    {
        for (const NumberChange& change : changes) {
            m_byNIS.insert(nocaseKey(change.NIS), &change);
            if (isSet(change.before))
                m_byBefore.insert(nocaseKey(change.before), &change);
            m_byAfter.insert(nocaseKey(change.after), &change);
        }
    }

    bool isMember(const QString& NIS) const { return m_byNIS.contains(nocaseKey(NIS)); }
    const NumberChange* hadNumber(const QString& NoPeserta) const { return m_byBefore.value(nocaseKey(NoPeserta)); }
    bool isGiven(const QString& NoPeserta) const { return m_byAfter.contains(nocaseKey(NoPeserta)); }

private:
    QHash<QString, const NumberChange*> m_byNIS;
    QHash<QString, const NumberChange*> m_byBefore;
    QHash<QString, const NumberChange*> m_byAfter;
};

/// Moves the rows of one class's score table, all of them aside first and then to their new numbers.
class ScoreRenumbering {
public:
    ScoreRenumbering(Database& db, const SchoolClass& schoolClass, std::span<const NumberChange> changes)
        : m_db(db), m_table(scoreTable(schoolClass)), m_changes(changes), m_lookup(changes),
          m_keyed(!hasRowWithoutTest())
    {
    }

    void run()
    {
        for (const NumberChange& change : m_changes) {
            if (isSettled(change))
                continue;
            findOwnRows(change);
            findStrays(change);
        }
        std::vector<Value> moving;
        for (const std::vector<Value>& rows : std::as_const(m_moves))
            moving.insert(moving.end(), rows.begin(), rows.end());
        setNumbers(placeHolder, {}, moving);
        for (const Record& row : m_released)
            setNumbers("?", {freeReleasedNumber(row)}, {row["rowid"]});
        for (auto move = m_moves.cbegin(); move != m_moves.cend(); ++move)
            setNumbers("?", {move.key()}, move.value());
    }

private:
    /// Whether the student's rows are exactly the rows under his new number. Then each of his tests has one row (the
    /// number is part of the key, which every row of the table has whole), which stays, and no row of anybody else
    /// stands under the number: nothing moves and nothing is released. Both lists come from an index alone, so a group
    /// coded again with its numbers unchanged reads none of its score rows, which lie scattered over the table.
    bool isSettled(const NumberChange& change)
    {
        return m_keyed && rowids("NIS", change.NIS) == rowids("NoPeserta", change.after);
    }

    /// A row without a subject or test code escapes the key, and may be a second row of its test under one number.
    /// Each question is answered by an index.
    bool hasRowWithoutTest()
    {
        return m_db.exists("SELECT 1 FROM " + m_table + " WHERE KodeMP IS NULL") ||
               m_db.exists("SELECT 1 FROM " + m_table + " WHERE KodeTes IS NULL");
    }

    std::vector<qint64> rowids(const QString& column, const QString& value)
    {
        std::vector<qint64> found;
        for (const Record& row : m_db.select("SELECT rowid FROM " + m_table + " WHERE " + column + " = ?", {value}))
            found.push_back(std::get<qint64>(row.at(0).content()));
        std::ranges::sort(found);
        return found;
    }

    /// The latest row of each test moves; an earlier one, which only a fault could have added, is released.
    /// A row released before comes back when it is the only one of its test.
    void findOwnRows(const NumberChange& change)
    {
        QHash<QString, Record> latest;
        const QString sql = "SELECT rowid, KodeMP, KodeTes, NoPeserta FROM " + m_table +
                            " WHERE NIS = ? ORDER BY NoPeserta LIKE ? DESC, rowid";
        for (const Record& row : m_db.select(sql, {change.NIS, leaverNumber + "%"})) {
            const auto earlier = latest.constFind(testOf(row));
            if (earlier != latest.cend() && !isReleased(earlier.value()["NoPeserta"].text()))
                m_released.push_back(earlier.value());
            latest.insert(testOf(row), row);
        }
        for (const Record& row : std::as_const(latest))
            if (nocaseKey(row["NoPeserta"].text()) != nocaseKey(change.after))
                m_moves[change.after].push_back(row["rowid"]);
    }

    /// Rows under the new number that are not the new holder's. A row without a student that the holder already had
    /// under this number stays his.
    void findStrays(const NumberChange& change)
    {
        const QString sql =
            "SELECT rowid, KodeMP, KodeTes, NoPeserta, NIS FROM " + m_table + " WHERE NoPeserta = ? ORDER BY rowid";
        for (const Record& row : m_db.select(sql, {change.after})) {
            const QString NIS = row["NIS"].text();
            if (m_lookup.isMember(NIS))
                continue;
            if (!isSet(NIS) && m_lookup.hadNumber(change.after) == &change)
                continue;
            m_released.push_back(row);
        }
    }

    /// With "-2", "-3" ... after it when the test already has a row of that mark.
    QString freeReleasedNumber(const Record& row)
    {
        const QString mark = releasedNumber(row["NoPeserta"].text());
        const QString sql = "SELECT 1 FROM " + m_table + " WHERE KodeMP = ? AND KodeTes = ? AND NoPeserta = ?";
        QString number = mark;
        for (int repeat = 2; m_db.exists(sql, {row["KodeMP"], row["KodeTes"], number}); ++repeat)
            number = mark + "-" + QString::number(repeat);
        return number;
    }

    void setNumbers(const QString& number, const Parameters& values, const std::vector<Value>& rowids)
    {
        for (std::size_t first = 0; first < rowids.size(); first += rowsAtOnce) {
            Parameters parameters = values;
            const std::size_t count = std::min(rowsAtOnce, rowids.size() - first);
            parameters.insert(parameters.end(), rowids.begin() + first, rowids.begin() + first + count);
            const QString marks = QStringList(count, "?").join(", ");
            m_db.execute("UPDATE " + m_table + " SET NoPeserta = " + number + " WHERE rowid IN (" + marks + ")",
                         parameters);
        }
    }

    Database& m_db;
    const QString m_table;
    std::span<const NumberChange> m_changes;
    const Changes m_lookup;
    /// Whether the key keeps one row for each test and number: then a student whose rows are all under his new
    /// number has no second row of a test.
    const bool m_keyed;
    /// The rows that take each new number.
    QHash<QString, std::vector<Value>> m_moves;
    std::vector<Record> m_released;
};

/// A transfer that waits for its scoring keeps the students whom its numbers meant when it was made.
void renumberStagedAnswers(Database& db, const SchoolClass& schoolClass, const Changes& changes)
{
    const QString sql = "SELECT rowid, NoUjian FROM TabelScan WHERE KodeTes IN (SELECT KodeTes FROM tesehb WHERE "
                        "Kelas = ?) ORDER BY rowid";
    for (const Record& staged : db.select(sql, {schoolClass.code})) {
        const QString number = staged["NoUjian"].text();
        QString now = number;
        if (const NumberChange* change = changes.hadNumber(number))
            now = change->after;
        else if (changes.isGiven(number))
            now = releasedNumber(number);
        if (now != number)
            db.update("TabelScan", {{"NoUjian", now}}, "rowid = ?", {staged["rowid"]});
    }
}

} // namespace

void carryExamNumbers(Database& db, const SchoolClass& schoolClass, std::span<const NumberChange> changes)
{
    db.transaction([&] {
        ScoreRenumbering(db, schoolClass, changes).run();
        renumberStagedAnswers(db, schoolClass, Changes(changes));
    });
}

QString releasedNumber(const QString& NoPeserta)
{
    return leaverNumber + NoPeserta;
}

} // namespace sorandi
