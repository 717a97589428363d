/*
 * Follows the links from students to their parents, and clears those links when a parent is
 * deleted. Lookups by link pass through follow(), which asks isLink() first, so a link that names
 * nobody yields no row without a query.
 */
#include "domain/parent_links.h"

#include "platform/database.h"

namespace sorandi {
namespace {

std::optional<Record> follow(Database& db, const QString& query, const Value& link)
{
    return isLink(link) ? db.first(query, {link}) : std::nullopt;
}

void deletePerson(Database& db, const QString& table, const Value& KTP)
{
    db.execute("DELETE FROM " + table + " WHERE KTP = ?", {KTP});
    // Without this, an empty key would match every empty link below and rewrite it.
    if (!isLink(KTP))
        return;
    for (const QString children : {"dataprisiswa", "dataprialumni"}) {
        // One update per column, since a person may stand in several, such as `IDOrtu` and `Wali`,
        // and the other links must stay.
        for (const QString column : {"IDOrtu", "Ayah", "Ibu", "Wali"})
            db.update(children, {{column, noLink}}, column + " = ?", {KTP});
    }
}

} // namespace

bool isLink(const Value& link)
{
    const QString key = link.text();
    return !key.isEmpty() && key != noLink;
}

std::optional<Record> findFatherOrGuardian(Database& db, const Value& link)
{
    return follow(db, "SELECT * FROM dataortu WHERE KTP = ?", link);
}

std::optional<Record> findFatherOfStudent(Database& db, const QString& NIS)
{
    return findFatherOrGuardian(db, db.scalar("SELECT IDOrtu FROM dataprisiswa WHERE NIS = ?", {NIS}));
}

std::optional<Record> findMotherByFather(Database& db, const Value& link)
{
    return follow(db, "SELECT * FROM dataibu WHERE KTPAyah = ? ORDER BY rowid", link);
}

std::optional<Record> findParent(Database& db, const Value& link)
{
    const auto father = findFatherOrGuardian(db, link);
    return father ? father : follow(db, "SELECT * FROM dataibu WHERE KTP = ?", link);
}

void deleteParents(Database& db, const QString& KTP)
{
    // One transaction, so that rows and links change together or not at all.
    db.transaction([&] {
        if (const auto mother = findMotherByFather(db, KTP))
            deletePerson(db, "dataibu", (*mother)["KTP"]);
        deletePerson(db, "dataortu", KTP);
    });
}

} // namespace sorandi
