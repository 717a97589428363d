#pragma once

#include <QStringList>

#include <optional>
#include <vector>

// Who is at the school, as the pickers and lists of every area need it.

namespace sorandi {

class Database;
class Record;

struct Teacher {
    QString NIP;
    QString NamaGuru;
};

/// Teachers and staff, in table order.
std::vector<Teacher> allTeachers(Database& db);
std::optional<Teacher> findTeacher(Database& db, const QString& NIP);
/// The first of that name. Only for a typed name: a pick from a list goes by NIP, because of namesakes.
std::optional<Teacher> findTeacherByName(Database& db, const QString& NamaGuru);

struct Student {
    QString NIS;
    QString Namalengkap;
    QString Kelas;
    QString Pararel;
    QString NoPeserta; ///< The exam number; "-" until the group has been coded.
};

/// What a leaver's rows hold in place of the exam number, so that whoever gets the number next cannot post into them.
inline const QString leaverNumber = "EX";

/// From a row that holds these columns of `dataprisiswa`.
Student studentFrom(const Record& row);

/// The parallel groups that have students in a class, sorted.
QStringList groupsOfClass(Database& db, const QString& Kelas);
/// The students of a parallel group by exam number; those who share one (the uncoded) in table order.
std::vector<Student> studentsOfGroup(Database& db, const QString& Kelas, const QString& Pararel);
/// The students of a parallel group in table order, which is the order in which they were entered.
std::vector<Student> studentsInEntryOrder(Database& db, const QString& Kelas, const QString& Pararel);
/// Those of them whose names begin with `beginning`, in the same order.
std::vector<Student> studentsOfGroupNamed(Database& db, const QString& Kelas, const QString& Pararel,
                                          const QString& beginning);

std::optional<Student> findStudent(Database& db, const QString& NIS);

/// For a student whom the user has picked: RowGone when the student has left the register meanwhile.
Student storedStudent(Database& db, const QString& NIS);

} // namespace sorandi
