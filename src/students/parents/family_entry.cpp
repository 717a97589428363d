/*
 * Keeps one pair of parents while it is entered or changed, and ties students to it. A new pair
 * has temporary keys and gathers its links in m_waiting; save() issues the real codes, inserts
 * both parents and writes the links in one transaction. A stored pair writes each link as soon as
 * it is picked, and save() then updates the two parents. The last pick decides which role and
 * counts are written at the end.
 */
#include "students/parents/family_entry.h"

#include "domain/parent_links.h"
#include "students/parents/parents.h"

namespace sorandi::students {
namespace {

/// How often a new pair is tried again when another computer holds the file or has taken its code.
constexpr int retries = 10;

// The table is read both ways: kinshipOfRole() goes from a stored role to the option to preselect,
// and storeRoleAndCounts() goes from the last pick to the role to store.
struct RoleCase {
    Kinship kinship;
    const char* Status;
    const char* TND;
};

/// Any other combination gives the father neither a role nor a count.
constexpr RoleCase roleCases[] = {
    {Kinship::Father, Care::ownParents, ParentRole::father},
    {Kinship::Father, Care::guardian, ParentRole::father},
    {Kinship::Mother, Care::ownParents, ParentRole::motherInCharge},
    {Kinship::Guardian, Care::guardian, ParentRole::guardian},
};

/// No value where there is no mother, so that students without a link are not taken for hers.
Value keyOrNothing(const QString& key)
{
    return key.isEmpty() ? Value() : Value(key);
}

int countRaisedAtHome(Database& db, const PairKeys& keys)
{
    return db
        .scalar("SELECT count(*) FROM dataprisiswa WHERE Status = ? AND Wali IN (?, ?)",
                {Care::ownParents, keys.father, keyOrNothing(keys.mother)})
        .integer();
}

std::vector<Student> storedStudentsLinkedBy(Database& db, const QString& column, const PairKeys& keys)
{
    std::vector<Student> linked;
    // A column name cannot be a bound parameter, so it is joined into the text. The callers pass
    // the fixed names "Wali" and "IDOrtu"; text typed by a user must not come in this way.
    const QString sql = "SELECT * FROM dataprisiswa WHERE " + column + " IN (?, ?) ORDER BY rowid";
    for (const Record& row : db.select(sql, {keys.father, keyOrNothing(keys.mother)}))
        linked.push_back(studentFrom(row));
    return linked;
}

void storeLinks(Database& db, const QString& NIS, const Assignments& links)
{
    if (!links.empty())
        db.update("dataprisiswa", links, "NIS = ?", {NIS});
}

} // namespace

Kinship kinshipOfRole(const QString& TND)
{
    const auto* found = std::ranges::find(roleCases, TND, [](const RoleCase& role) { return QString(role.TND); });
    // A role that is not in the table, such as an empty one, counts as the father's.
    return found == std::end(roleCases) ? Kinship::Father : found->kinship;
}

FamilyEntry FamilyEntry::newPair(const QString& temporaryKey)
{
    return {false, {temporaryKey, placeholder}};
}

FamilyEntry FamilyEntry::storedPair(Database& db, const QString& KTP)
{
    // A father without a row in `dataibu` gets an empty mother key. linksFor() then writes noLink
    // for her, and the queries match no student through her.
    FamilyEntry entry(true, {KTP, findMotherByFather(db, KTP).value_or(Record())["KTP"].text()});
    // The count begins with the father's own children; from the first link on it is the number of
    // students in the care of either parent.
    entry.m_Ampu = static_cast<int>(entry.ownChildren(db).size());
    return entry;
}

// Refuses, and changes nothing, when a guardian is picked for a student whose status says he lives
// with his own parents. Otherwise the links are written at once for a stored pair, or held until
// save() for a new one.
bool FamilyEntry::link(Database& db, const QString& NIS, Kinship kinship)
{
    const Student student = storedStudent(db, NIS);
    const Pick pick{kinship, db.scalar("SELECT Status FROM dataprisiswa WHERE NIS = ?", {NIS}).text()};
    if (kinship == Kinship::Guardian && pick.Status == Care::ownParents)
        return false;

    if (m_statusubah) {
        db.transaction([&] {
            // The key of a father who was deleted meanwhile may be issued to a stranger.
            if (!findFatherOrGuardian(db, m_keys.father))
                throw RowGone();
            storeLinks(db, NIS, linksFor(pick));
        });
    } else {
        hold(student, linksFor(pick));
    }
    // These are set after the links are stored or held, so a failure above leaves the previous
    // pick and count in force.
    m_lastPick = pick;
    m_Ampu = static_cast<int>(inCareOfEither(db).size());
    return true;
}

// Works out which columns of the student point to this pair. For a student with his own parents,
// picking the mother sets `IDOrtu` and `Ayah` to the father's key, and `Ibu` and `Wali` to hers.
// With the status guardian, picking a parent sets the first three and leaves `Wali` alone, while
// picking the guardian sets just `Wali`. Another status yields no links.
Assignments FamilyEntry::linksFor(const Pick& pick) const
{
    const QString father = m_keys.father;
    const QString mother = m_keys.mother.isEmpty() ? noLink : m_keys.mother;
    if (pick.Status != Care::ownParents && pick.Status != Care::guardian)
        return {};
    if (pick.kinship == Kinship::Guardian)
        return {{"Wali", father}};

    Assignments links = {{"IDOrtu", father}, {"Ayah", father}, {"Ibu", mother}};
    if (pick.Status == Care::ownParents)
        links.push_back({"Wali", pick.kinship == Kinship::Father ? father : mother});
    return links;
}

void FamilyEntry::hold(const Student& student, const Assignments& links)
{
    // A student picked again keeps his single entry, and its earlier links are not cleared before
    // the new ones are assigned.
    auto held =
        std::ranges::find(m_waiting, student.NIS, [](const WaitingLinks& waiting) { return waiting.student.NIS; });
    if (held == m_waiting.end())
        held = m_waiting.insert(held, {student, {}});
    for (const auto& [column, key] : links)
        assign(held->links, column, key);
}

std::vector<Student> FamilyEntry::inCareOfFather(Database& db) const
{
    return linkedBy(db, "Wali", {.father = m_keys.father});
}

std::vector<Student> FamilyEntry::inCareOfEither(Database& db) const
{
    return linkedBy(db, "Wali", m_keys);
}

std::vector<Student> FamilyEntry::ownChildren(Database& db) const
{
    return linkedBy(db, "IDOrtu", {.father = m_keys.father});
}

std::vector<Student> FamilyEntry::linkedBy(Database& db, const QString& column, const PairKeys& keys) const
{
    if (m_statusubah)
        return storedStudentsLinkedBy(db, column, keys);

    // The database knows nothing of a new pair's links yet, so they are looked up among the held
    // ones.
    std::vector<Student> linked;
    for (const auto& [student, links] : m_waiting)
        if (const Value key = valueOf(links, column); key == keys.father || key == keys.mother)
            linked.push_back(student);
    return linked;
}

PairKeys FamilyEntry::save(Database& db, const Assignments& father, const Assignments& mother) const
{
    Q_ASSERT(canBeSaved());
    if (m_statusubah) {
        db.transaction([&] { rewrite(db, father, mother); });
        return m_keys;
    }
    // The first attempt and ten retries make at most eleven. Each attempt runs add() afresh and so
    // asks for new codes; a failure that is neither a busy file nor a duplicate key is passed on
    // at once.
    for (int retry = 0;; ++retry) {
        try {
            return db.transaction([&] { return add(db, father, mother); });
        } catch (const DatabaseFailure& failure) {
            if (retry == retries || !(failure.isBusy() || failure.isDuplicateKey()))
                throw;
        }
    }
}

PairKeys FamilyEntry::add(Database& db, Assignments father, Assignments mother) const
{
    PairKeys keys{TetapkanKodeOrtu(db), TetapkanKodeIbu(db)};
    assign(father, "KTP", keys.father);
    db.insert("dataortu", father);
    assign(mother, "KTP", keys.mother);
    assign(mother, "KTPAyah", keys.father);
    db.insert("dataibu", mother);

    // The copy is deliberate in effect: m_waiting must keep the temporary keys, because a retry
    // replaces them again with other codes. A held link has either the father's temporary key or
    // the mother's placeholder, so whatever is not his becomes hers.
    for (auto [student, links] : m_waiting) {
        for (Assignment& link : links)
            link.value = link.value == m_keys.father ? keys.father : keys.mother;
        storeLinks(db, student.NIS, links);
    }
    // This comes after the links, since countRaisedAtHome() reads them from `dataprisiswa`.
    storeRoleAndCounts(db, keys);
    return keys;
}

void FamilyEntry::rewrite(Database& db, const Assignments& father, const Assignments& mother) const
{
    // No row updated means that the father was deleted in the meantime. A missing mother is no
    // error, as a stored pair may have none.
    if (db.update("dataortu", father, "KTP = ?", {m_keys.father}) == 0)
        throw RowGone();
    db.update("dataibu", mother, "KTP = ?", {keyOrNothing(m_keys.mother)});
    storeRoleAndCounts(db, m_keys);
}

void FamilyEntry::storeRoleAndCounts(Database& db, const PairKeys& keys) const
{
    // Without a pick in this entry, the stored role and counts stay as they are.
    if (!m_lastPick)
        return;
    db.update("dataibu", {{"Ampu", m_Ampu}}, "KTP = ?", {keyOrNothing(keys.mother)});

    const auto* role = std::ranges::find_if(roleCases, [&](const RoleCase& candidate) {
        return candidate.kinship == m_lastPick->kinship && candidate.Status == m_lastPick->Status;
    });
    if (role == std::end(roleCases))
        return;
    // The father of a child that lives with a guardian is still in charge of its brothers and sisters at home.
    const bool childIsAway = role->kinship == Kinship::Father && m_lastPick->Status == Care::guardian;
    // m_Ampu includes students of any status. A father with two own children at home who is also
    // guardian of a third student has 3 there, but 2 from countRaisedAtHome().
    const int Ampu = childIsAway ? countRaisedAtHome(db, keys) : m_Ampu;
    db.update("dataortu", {{"TND", role->TND}, {"Ampu", Ampu}}, "KTP = ?", {keys.father});
}

} // namespace sorandi::students
