#pragma once

#include "platform/database.h"
#include "registers/address.h"
#include "students/parents/parents.h"

// The fathers and guardians who have students in their care, sorted out by one classification.

namespace sorandi::registers {

enum class ParentsBy { Income, Education, Work, Guardianship, ChildrenInCare, Position };

/// "Berdasarkan Penghasilan", as it is picked and printed.
QString classificationName(ParentsBy by);

/// The choice of those with one child in care; any other text stands for more.
inline const QString oneChildInCare = "1 (satu) orang anak";

/// Who can be in charge of a student.
QStringList guardianships();

struct ParentSelection {
    ParentsBy by = ParentsBy::Income;
    QString value;
    /// Counts with the work "Profesional" only.
    QString profession;

    bool isProfession() const { return by == ParentsBy::Work && value == students::professional; }
};

/// A father or guardian.
struct Parent {
    QString KTP;
    QString Nama;
    Address address;
    QString TND;
};

/// The rows together with what selected them, so that a list is never printed under another's heading.
struct ParentList {
    ParentSelection selection;
    std::vector<Parent> parents;
};

/// No value for a guardianship that is none of guardianships().
std::optional<ParentList> readParentList(Database& db, const ParentSelection& selection);

enum class InCharge { Father, Mother, Guardian };

struct Ward {
    QString NIS;
    QString Namalengkap;
    QString Kelas;
    QString Pararel;
    InCharge inCharge;
};

/// A father or guardian, his wife, and the students whom either of them has in care, in table order.
struct Family {
    Parent father;
    QString motherKTP; ///< Empty, like her name, where she is not recorded.
    QString motherName;
    std::vector<Ward> wards;
};

std::vector<Family> readFamilies(Database& db, const std::vector<Parent>& parents);

} // namespace sorandi::registers
