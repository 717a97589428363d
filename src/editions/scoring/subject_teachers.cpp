/*
 * Stores, reads and removes the duties of the older register. A duty has its main row in matapel,
 * and a subject with variants has a second row in a detail table under the same KodeMP, where
 * namaMP holds the variant instead of the subject. One table of subjects drives both the choice of
 * variant and the choice of detail table. Each operation that writes several rows does so in one
 * transaction, so a duty is not left half written.
 */
#include "editions/scoring/subject_teachers.h"

#include "domain/older_tables.h"
#include "school/duties/duty_changes.h"

namespace sorandi::editions {
namespace {

struct VariantSubject {
    const char* subject;
    OlderVariant variant;
    const char* table;
};

// Each variant stands here once, so a lookup by variant finds one row. Art and skills share a
// detail table.
constexpr VariantSubject variantSubjects[] = {
    {"Pendidikan Agama", OlderVariant::Religion, "Agama"},
    {"Kesenian", OlderVariant::Art, "Keterampilan"},
    {"Keterampilan", OlderVariant::Skill, "Keterampilan"},
    {"Bahasa Asing", OlderVariant::Language, "BahasaAsing"},
};

/// The teacher's name as the window shows it, on a new teacher's row or over the stored one.
void writeTeacher(Database& db, const OlderDuty& duty)
{
    // An update that touches no row shows that the teacher is new.
    if (db.update("dataguru", {{"NIP", duty.NIP}, {"NamaGuru", duty.NamaGuru}}, "NIP = ?", {duty.NIP.trimmed()}) == 0)
        db.insert("dataguru", {{"NIP", duty.NIP}, {"NamaGuru", duty.NamaGuru}});
}

// Leaves out namaMP, which the caller adds, because the main row and the detail row differ in it.
// The concept lines are kept untrimmed.
Assignments dutyRow(const OlderDuty& duty)
{
    return {
        {"KodeMP", duty.KodeMP.trimmed()}, {"NIP", duty.NIP.trimmed()},           {"NamaGuru", duty.NamaGuru.trimmed()},
        {"kelas", duty.kelas.trimmed()},   {"Semester", duty.Semester.trimmed()}, {"Konsep1", duty.Konsep[0]},
        {"Konsep2", duty.Konsep[1]},       {"Konsep3", duty.Konsep[2]},
    };
}

} // namespace

OlderVariant olderVariantOf(const QString& subject)
{
    // Spaces around the name are ignored but case is not: " Kesenian " gives Art, "kesenian" gives
    // None.
    const auto* found = std::ranges::find_if(
        variantSubjects, [&](const VariantSubject& entry) { return subject.trimmed() == entry.subject; });
    return found == std::end(variantSubjects) ? OlderVariant::None : found->variant;
}

const char* olderDetailTable(OlderVariant variant)
{
    const auto* found = std::ranges::find(variantSubjects, variant, &VariantSubject::variant);
    // None is not in the table, so it ends in a null pointer and callers must check for it.
    return found == std::end(variantSubjects) ? nullptr : found->table;
}

bool isLanguage(const QString& variant)
{
    return variant.startsWith("Bahasa");
}

// A skills subject taught as a language is stored as a foreign language: "Keterampilan" with
// "Bahasa Jepang" gives "Bahasa Asing", and with "Kerajinan" it stays "Keterampilan".
QString storedSubjectName(const OlderDuty& duty)
{
    if (olderVariantOf(duty.subject) == OlderVariant::Skill)
        return isLanguage(duty.variant) ? "Bahasa Asing" : "Keterampilan";
    return duty.subject.trimmed();
}

QStringList olderDutyCodes(Database& db)
{
    return school::dutyCodes(db, access::DutyKind::Subject);
}

std::optional<Record> readOlderDuty(Database& db, const QString& KodeMP)
{
    return db.first("SELECT * FROM matapel WHERE KodeMP = ?", {KodeMP});
}

// Compares the stored subject name, not the variant. For one teacher, class and semester,
// "Kesenian" with "Seni Tari" is thus a duplicate of "Kesenian" with "Seni Musik".
bool isDuplicate(Database& db, const OlderDuty& duty)
{
    return db.exists("SELECT 1 FROM matapel WHERE namaMP = ? AND NIP = ? AND kelas = ? AND Semester = ?",
                     {storedSubjectName(duty), duty.NIP.trimmed(), duty.kelas.trimmed(), duty.Semester.trimmed()});
}

std::optional<QString> addOlderDuty(Database& db, OlderDuty duty, const QString& password)
{
    return db.transaction([&]() -> std::optional<QString> {
        // Drawn inside the transaction that uses it, and before any row is written, so having no
        // code leaves nothing to undo.
        const auto code = school::BuatKodeMP(db);
        if (!code)
            return std::nullopt;
        duty.KodeMP = *code;
        // The subject, not the variant, picks the table: "Keterampilan" with "Bahasa Jepang" puts
        // that variant into Keterampilan, while matapel gets "Bahasa Asing".
        if (const char* table = olderDetailTable(olderVariantOf(duty.subject))) {
            Assignments detail = dutyRow(duty);
            detail.push_back({"namaMP", duty.variant});
            db.insert(table, detail);
        }
        Assignments row = dutyRow(duty);
        row.push_back({"namaMP", storedSubjectName(duty)});
        db.insert("matapel", row);
        writeTeacher(db, duty);
        // Part of the same transaction, so if the password cannot be set, the rows above are
        // undone too.
        access::setDutyPassword(db, access::DutyKind::Subject, duty.KodeMP, password);
        return duty.KodeMP;
    });
}

bool rewriteConcepts(Database& db, const OlderDuty& duty)
{
    return db.transaction([&] {
        // Class and semester must match along with the code; otherwise false is returned before
        // anything is written.
        if (!db.exists("SELECT 1 FROM matapel WHERE KodeMP = ? AND kelas = ? AND Semester = ?",
                       {duty.KodeMP.trimmed(), duty.kelas.trimmed(), duty.Semester.trimmed()}))
            return false;
        db.update("matapel", {{"Konsep1", duty.Konsep[0]}, {"Konsep2", duty.Konsep[1]}, {"Konsep3", duty.Konsep[2]}},
                  "KodeMP = ?", {duty.KodeMP.trimmed()});
        writeTeacher(db, duty);
        return true;
    });
}

void removeOlderDuty(Database& db, const QString& KodeMP)
{
    db.transaction([&] {
        school::removeDuty(db, KodeMP);
        // BahasaAsing is added to the list by hand so that its rows for the duty go as well. The
        // names are joined into the statement because a placeholder cannot stand for a table.
        const QStringList olderTables = olderProgrammeScoreTables() << "BahasaAsing";
        for (const QString& table : olderTables)
            db.execute("DELETE FROM " + table + " WHERE KodeMP = ?", {KodeMP});
    });
}

} // namespace sorandi::editions
