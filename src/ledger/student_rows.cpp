/*
 * Looks up a student's rows by NIS and lets the exam number decide only where the NIS leaves a
 * choice or is missing.
 */
#include "ledger/student_rows.h"

#include "domain/tables.h"

namespace sorandi::ledger {

std::optional<Record> presentRow(Database& db, const QString& table, const Student& student)
{
    // The bracket is 1 for the row of the present coding and 0 for others, so descending order
    // puts that row first. Failing a match, the lowest rowid wins.
    return db.first("SELECT rowid, * FROM " + table +
                        " WHERE NIS = ? ORDER BY (NoPeserta = ? AND Kelas = ? AND Pararel = ?) DESC, rowid",
                    {student.NIS, student.NoPeserta, student.Kelas, student.Pararel});
}

Records scoreRows(Database& db, const Student& student, const QString& columns, const QString& condition,
                  const Parameters& parameters)
{
    // Two selections, because with an OR in their place the engine would read the rows of the whole class.
    const QString matching = QString("SELECT rowid, %1 FROM %2 WHERE %3")
                                 .arg(columns, scoreTable(findClass(student.Kelas).value()), condition);
    // The condition stands in both selections, so its parameters are bound twice. For one
    // parameter p the order is p, NIS, p, NoPeserta.
    Parameters both = parameters;
    both.emplace_back(student.NIS);
    both.insert(both.end(), parameters.begin(), parameters.end());
    both.emplace_back(student.NoPeserta);
    // The second half takes only rows without a NIS, so a student with a real one gets no row
    // twice although UNION ALL drops no duplicates. Column 1 is the rowid, which merges both
    // halves into table order.
    return db.select(matching + " AND NIS = ? UNION ALL " + matching +
                         " AND NoPeserta = ? AND IFNULL(NIS, '') IN ('', '-') ORDER BY 1",
                     both);
}

} // namespace sorandi::ledger
