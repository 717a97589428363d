/*
 * Builds the card holder from the student's register row and the linked parent's name, either with
 * an empty result or with an exception for an unknown student.
 */
#include "reportcard/card_holder.h"

#include "domain/parent_links.h"
#include "platform/database.h"
#include "students/register_table.h"

namespace sorandi::reportcard {

std::optional<CardHolder> findCardHolder(Database& db, const QString& NIS)
{
    const std::optional<Record> row = students::dataprisiswa.read(db, NIS);
    if (!row)
        return std::nullopt;
    // A link in `Wali` goes before `IDOrtu`. When the chosen one leads to no parent, the name is
    // simply empty.
    const Value inCharge = (*row)[isLink((*row)["Wali"]) ? "Wali" : "IDOrtu"];
    return CardHolder{.student = studentFrom(*row),
                      .NoReg = (*row)["TND"].text(),
                      .guardian = findParent(db, inCharge).value_or(Record())["Nama"].text(),
                      .religion = (*row)["Agama"].text()};
}

CardHolder readCardHolder(Database& db, const QString& NIS)
{
    std::optional<CardHolder> holder = findCardHolder(db, NIS);
    if (!holder)
        throw RowGone();
    return *holder;
}

bool isRegistered(const QString& NoReg)
{
    return !NoReg.isEmpty() && NoReg != "-";
}

} // namespace sorandi::reportcard
