#pragma once

#include "platform/database.h"

namespace sorandi::students {

/// A table of the student or alumni register: at most one row for each NIS.
struct RegisterTable {
    const char* name;

    std::optional<Record> read(Database& db, const QString& NIS) const;
    int count(Database& db) const;
    /// False when the NIS has no row.
    bool rewrite(Database& db, const QString& NIS, const Assignments& values) const;
    /// Adds a row with these values unless the NIS has one.
    void addIfMissing(Database& db, const QString& NIS, Assignments values = {}) const;
};

inline constexpr RegisterTable dataprisiswa{"dataprisiswa"};
inline constexpr RegisterTable datarumahsiswa{"datarumahsiswa"};
inline constexpr RegisterTable datapendsiswa{"datapendsiswa"};
inline constexpr RegisterTable datahobisiswa{"datahobisiswa"};
inline constexpr RegisterTable dataperkembangansiswa{"dataperkembangansiswa"};

inline constexpr RegisterTable dataprialumni{"dataprialumni"};
inline constexpr RegisterTable datarumahalumni{"datarumahalumni"};
inline constexpr RegisterTable datapendalumni{"datapendalumni"};
inline constexpr RegisterTable datausaipendsiswa{"datausaipendsiswa"};

/// The rows of a table that the move buttons walk: at first all of them, by NIS.
class BrowseSet {
public:
    explicit BrowseSet(RegisterTable table) : m_table(table) {}

    QStringList keys(Database& db) const;

    /// From now on all rows, in the order of their entry.
    void walkAll();
    /// From now on this row alone, for as long as it exists.
    void walkOnly(const QString& NIS) { m_only = NIS; }

private:
    RegisterTable m_table;
    QString m_order = "NIS";
    std::optional<QString> m_only;
};

/// Cuts the text that is to be written into the column to its first characters.
void cutTo(Assignments& values, const QString& column, int length);

} // namespace sorandi::students
