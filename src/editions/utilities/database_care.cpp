#include "editions/utilities/database_care.h"

#include "domain/parent_links.h"
#include "platform/disks.h"
#include "platform/unused_files.h"
#include "schema/definitions.h"
#include "schema/schema.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QUuid>

#include <optional>

namespace sorandi::editions {
namespace {

/// The subject competency tables, whose empty texts and zero means say that nothing has been posted yet.
const QStringList competencyTables = {"KWNA", "KAGM", "KIND", "KENG", "KASG", "KEKO", "KMAT", "KSOS", "KGEO", "KFIS",
                                      "KBIO", "KKIM", "KAKU", "KSAS", "KTIK", "KKET", "KJAS", "KSEN", "KANT", "KSEJ"};

/// Counts that hold no value until they have been counted: with 0, a student never counted would be promoted.
const QStringList uncountedColumns = {"Flag", "Syarat"};

enum class Kind { WholeNumber, Text, Untouched };

/// The kinds of the columns of our own tables, where a date and a text are both declared TEXT.
class ColumnKinds {
public:
    ColumnKinds()
    {
        for (const schema::Table& table : schema::allTables())
            for (const schema::Columns& columns : table.columns)
                for (const QString& column : columns.names)
                    m_kinds[key(table.name, column)] = kindOf(columns.type, column);
    }

    /// A table that is not ours goes by its declared type alone.
    Kind of(const QString& table, const Record& column) const
    {
        const QString name = column["name"].text();
        if (const auto known = m_kinds.find(key(table, name)); known != m_kinds.end())
            return known->second;
        const QString type = column["type"].text().toUpper();
        return kindOf(type.startsWith("TEXT") ? "TEXT COLLATE NOCASE" : type, name);
    }

private:
    static QString key(const QString& table, const QString& column) { return (table + '.' + column).toLower(); }

    static Kind kindOf(const QString& type, const QString& column)
    {
        if (type == "INTEGER")
            return uncountedColumns.contains(column, Qt::CaseInsensitive) ? Kind::Untouched : Kind::WholeNumber;
        // A date is plain TEXT, and a text compares without letter case.
        return type == "TEXT COLLATE NOCASE" ? Kind::Text : Kind::Untouched;
    }

    std::map<QString, Kind> m_kinds;
};

/// The hidden draft of a compaction into `file`: "." + its name + "." + 32 hexadecimal digits.
QString tempBeside(const QString& file)
{
    const QFileInfo info(file);
    return info.absolutePath() + "/." + info.fileName() + "." + QUuid::createUuid().toString(QUuid::Id128);
}

/// A compaction that was stopped midway leaves its draft, the size of the whole database, and perhaps its journal.
/// The next compaction into the same file removes them, but not a draft that the engine finds locked: another
/// computer may still be compacting into it.
void removeLeftoverDrafts(const QString& target)
{
    const QFileInfo info(target);
    const QDir folder = info.absoluteDir();
    const QRegularExpression draftName("^" + QRegularExpression::escape("." + info.fileName() + ".") +
                                       "[0-9a-fA-F]{32}(-journal)?$");
    for (const QString& name : folder.entryList(QDir::Files | QDir::Hidden | QDir::System)) {
        const QRegularExpressionMatch match = draftName.match(name);
        if (!match.hasMatch())
            continue;
        const QString path = folder.filePath(name);
        if (match.hasCaptured(1)) {
            // A journal whose draft is gone belongs to nobody.
            if (!QFileInfo::exists(path.chopped(match.capturedLength(1))))
                QFile::remove(path);
        } else {
            removeUnusedDatabaseFile(path);
        }
    }
}

/// The export of `source` into a new file beside `target`, checked. Returns the new file's path.
QString checkedExport(const QString& source, const QString& password, const QString& target)
{
    const QString draft = tempBeside(target);
    auto removeDraft = qScopeGuard([&] {
        QFile::remove(draft);
        QFile::remove(draft + "-journal");
    });
    {
        Database from = Database::open(source, password);
        from.exportTo(draft, password);
    }
    {
        Database copy = Database::open(draft, password);
        // Before the check, which then covers this last write too.
        stampCopy(copy);
        if (const QString verdict = copy.scalar("PRAGMA integrity_check").text(); verdict != "ok")
            throw damagedFile(verdict);
    }
    removeDraft.dismiss();
    return draft;
}

bool sameFile(const QString& one, const QString& other)
{
    return QFileInfo(one).canonicalFilePath() == QFileInfo(other).canonicalFilePath();
}

} // namespace

void cleanDatabase(Database& db)
{
    const ColumnKinds kinds;
    db.transaction([&] {
        for (const QString& table : db.tables()) {
            if (table.startsWith("sqlite_", Qt::CaseInsensitive) ||
                competencyTables.contains(table, Qt::CaseInsensitive))
                continue;
            const QString name = quotedName(table);
            for (const Record& column : db.select("PRAGMA table_info(" + name + ")")) {
                const QString field = quotedName(column["name"].text());
                switch (kinds.of(table, column)) {
                case Kind::WholeNumber:
                    db.execute("UPDATE " + name + " SET " + field + " = 0 WHERE " + field + " IS NULL");
                    break;
                case Kind::Text:
                    db.execute("UPDATE " + name + " SET " + field + " = ' ' WHERE " + field + " IS NULL OR (trim(" +
                               field + ") = '' AND " + field + " <> ' ')");
                    break;
                case Kind::Untouched:
                    break;
                }
            }
        }
    });
}

void IsiTabelSiswa(Database& db, const QString& table)
{
    db.transaction([&] {
        db.execute("INSERT INTO " + quotedName(table) +
                   " (NIS, NoPeserta, Nama, Kelas, Pararel) SELECT NIS, NoPeserta, NamaLengkap, Kelas, Pararel FROM "
                   "dataprisiswa ORDER BY NoPeserta");
    });
}

void compactDatabase(const QString& source, const QString& password, const QString& target)
{
    requireWithinReach(target);
    if (QFileInfo::exists(target))
        throw Failure("File " + target + " sudah ada");
    removeLeftoverDrafts(target);
    const QString draft = checkedExport(source, password, target);
    // Unlike a rename over it, this leaves a file that appeared meanwhile as it is.
    if (QFile file(draft); !file.rename(target)) {
        const QString reason = file.errorString();
        QFile::remove(draft);
        throw Failure(target + ": " + reason);
    }
}

void repairDatabase(const QString& path, const QString& password, Database& program)
{
    requireWithinReach(path);
    // Rebuilt in place under the engine's own lock, so that another computer with the file open keeps writing into
    // the repaired file, and waits meanwhile, where a copy put in the file's place would take his later writes away.
    std::optional<Database> other;
    if (!sameFile(path, program.path()))
        other.emplace(Database::open(path, password));
    Database& file = other ? *other : program;
    file.execute("VACUUM");
    if (const QString verdict = file.scalar("PRAGMA integrity_check").text(); verdict != "ok")
        throw Failure(verdict);
}

bool completeParentRecords(Database& db)
{
    return db.transaction([&] {
        const Records fathers = db.select("SELECT KTP, Ampu, TND FROM dataortu ORDER BY rowid");
        for (const Record& father : fathers) {
            const QString role = father["TND"].text();
            // A mother in charge keeps her own count, which the father's does not hold.
            if (role != ParentRole::motherInCharge)
                db.execute("UPDATE dataibu SET Ampu = ? WHERE rowid = (SELECT rowid FROM dataibu WHERE KTPAyah = ? "
                           "ORDER BY rowid LIMIT 1)",
                           {father["Ampu"].integer(), father["KTP"]});
            if (role != ParentRole::father && role != ParentRole::motherInCharge && role != ParentRole::guardian)
                db.update("dataortu", {{"TND", "OK"}}, "KTP = ?", {father["KTP"]});
        }
        return !fathers.empty();
    });
}

} // namespace sorandi::editions
