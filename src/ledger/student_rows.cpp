#include "ledger/student_rows.h"

namespace sorandi::ledger {

std::optional<Record> presentRow(Database& db, const QString& table, const Student& student)
{
    return db.first("SELECT rowid, * FROM " + table +
                        " WHERE NIS = ? ORDER BY (NoPeserta = ? AND Kelas = ? AND Pararel = ?) DESC, rowid",
                    {student.NIS, student.NoPeserta, student.Kelas, student.Pararel});
}

} // namespace sorandi::ledger
