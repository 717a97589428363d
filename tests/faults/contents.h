/*
 * Reads a database once into one hash per table, so that two states can be compared after the
 * first is gone.
 */
#pragma once

#include "platform/database.h"

#include <map>

namespace sorandi::test {

/// All that a database holds, as a hash of the rows of each table.
class Contents {
public:
    explicit Contents(Database& db)
    {
        db.snapshot([&] {
            for (const QString& table : db.tables()) {
                // Starts at 0, so an empty table has an entry too.
                std::size_t& hash = m_hashes[table];
                // Each value is mixed into the hash so far, so the order of rows counts. The null
                // flag keeps NULL apart from an empty text.
                for (const Record& row : db.select("SELECT * FROM " + quotedName(table) + " ORDER BY rowid"))
                    for (int column = 0, count = static_cast<int>(row.columns().size()); column < count; ++column)
                        hash = qHashMulti(hash, row.at(column).isNull(), row.at(column).text());
            }
        });
    }

    QStringList tablesChangedSince(const Contents& earlier) const
    {
        QStringList tables;
        // Both databases must have the same tables: at() throws for one that the earlier lacks.
        for (const auto& [table, hash] : m_hashes)
            if (earlier.m_hashes.at(table) != hash)
                tables << table;
        return tables;
    }

private:
    std::map<QString, std::size_t> m_hashes;
};

} // namespace sorandi::test
