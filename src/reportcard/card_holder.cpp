#include "reportcard/card_holder.h"

#include "domain/parent_links.h"
#include "platform/database.h"

namespace sorandi::reportcard {

CardHolder readCardHolder(Database& db, const QString& NIS)
{
    const std::optional<Record> row = db.first("SELECT * FROM dataprisiswa WHERE NIS = ?", {NIS});
    if (!row)
        throw RowGone();
    const Value inCharge = (*row)[isLink((*row)["Wali"]) ? "Wali" : "IDOrtu"];
    return {.student = studentFrom(*row),
            .NoReg = (*row)["TND"].text(),
            .guardian = findParent(db, inCharge).value_or(Record())["Nama"].text()};
}

bool isRegistered(const QString& NoReg)
{
    return !NoReg.isEmpty() && NoReg != "-";
}

std::vector<Student> unsortedStudentsOfGroup(Database& db, const QString& Kelas, const QString& Pararel)
{
    std::vector<Student> students;
    for (const Record& row :
         db.select("SELECT * FROM dataprisiswa WHERE Kelas = ? AND Pararel = ? ORDER BY rowid", {Kelas, Pararel}))
        students.push_back(studentFrom(row));
    return students;
}

} // namespace sorandi::reportcard
