#pragma once

#include "domain/roster.h"
#include "platform/database.h"

// The earlier register of guardians: a guardian is a row of `dataortu` with a placeholder mother, and each student in
// his care names him in `Wali`.

namespace sorandi::editions {

/// The students picked for a guardian on screen. Those of a new guardian wait here until his save, so that a
/// cancelled or failed entry leaves every student with the guardian he had.
struct GuardianLinks {
    /// The guardian's code; empty for a new guardian.
    QString KTP;
    std::vector<Student> waiting;

    bool isNew() const { return KTP.isEmpty(); }
};

enum class LinkOutcome {
    Linked,
    RaisedByParents, ///< A student whom his own parents raise gets no guardian.
    NotInCare,       ///< Neither: nothing is written.
};

/// A student in a guardian's care is linked: at once to a stored guardian, at the save to a new one.
LinkOutcome linkToGuardian(Database& db, GuardianLinks& links, const QString& NIS);

/// The `Wali` of the student, which may name nobody; no value when there is no such student.
std::optional<QString> guardianOfStudent(Database& db, const QString& NIS);

/// The stored guardian's students, or the new one's waiting students, in table order.
std::vector<Student> studentsInCare(Database& db, const GuardianLinks& links);

/// Stores a new guardian with the next code, a placeholder mother and his waiting students, all or nothing.
/// `person` holds the guardian's own columns. Returns his code.
QString saveNewGuardian(Database& db, const Assignments& person, const std::vector<Student>& waiting);

/// Rewrites a guardian's own columns and his count; his life and role stay as stored.
void saveGuardianEdit(Database& db, const QString& KTP, const Assignments& person, int Ampu);

/// "Panjang teks: n karakter, b byte.": the text's characters, and its bytes in UTF-8, as the database stores it.
QString textLength(const QString& text);

/// The text in Windows-1252, the ANSI code page of an Indonesian Windows. A character outside it becomes "?", one for
/// each character, since a close letter put in its place would be a different name.
QByteArray toWindows1252(const QString& text);

} // namespace sorandi::editions
