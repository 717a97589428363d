#include "reportcard/card_holder.h"

#include "domain/parent_links.h"
#include "platform/database.h"
#include "students/register_table.h"

namespace sorandi::reportcard {

CardHolder readCardHolder(Database& db, const QString& NIS)
{
    const std::optional<Record> row = students::dataprisiswa.read(db, NIS);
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

} // namespace sorandi::reportcard
