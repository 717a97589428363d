#pragma once

#include "platform/database.h"

// The older register of subject teachers: a duty for one subject, class and semester, with the standard of competence
// aimed at by the semester's end in three lines, and the variant of the four subjects that have one in a detail table.

namespace sorandi::editions {

struct OlderDuty {
    QString KodeMP;
    QString NIP;
    QString NamaGuru;
    QString subject; ///< As picked; the skills subject in a language becomes "Bahasa Asing" when stored.
    QString variant; ///< The religion, art, skill or language; empty for another subject.
    QString kelas;
    QString Semester;
    std::array<QString, 3> Konsep; ///< Stored as typed.
};

/// Which variant a subject asks for, if any.
enum class OlderVariant { None, Religion, Art, Skill, Language };

OlderVariant olderVariantOf(const QString& subject);
/// The table that keeps the variant's row; null for a subject without one.
const char* olderDetailTable(OlderVariant variant);

/// A variant text of the skills subject that names a language, such as "Bahasa Jepang"; "-" names none.
bool isLanguage(const QString& variant);

/// The subject's name in `matapel`: "Keterampilan" in a language is "Bahasa Asing".
QString storedSubjectName(const OlderDuty& duty);

/// The duty codes in table order, and one duty's row.
QStringList olderDutyCodes(Database& db);
std::optional<Record> readOlderDuty(Database& db, const QString& KodeMP);

/// Whether the teacher has this subject in this class and semester already.
bool isDuplicate(Database& db, const OlderDuty& duty);

/// Stores a new duty with its detail row, the teacher's name and its password, all or nothing. The code is drawn here
/// while the file is locked; no value when the codes are used up, and then nothing is written.
std::optional<QString> addOlderDuty(Database& db, OlderDuty duty, const QString& password);

/// Rewrites the concept lines of the stored duty `duty.KodeMP`, and the teacher's name. An edit cannot move a duty:
/// false, and nothing written, when the class or semester differs from the stored one.
[[nodiscard]] bool rewriteConcepts(Database& db, const OlderDuty& duty);

/// Removes the duty with its password, its tests and items, and its scores of every semester and class, the older
/// tables included.
void removeOlderDuty(Database& db, const QString& KodeMP);

} // namespace sorandi::editions
