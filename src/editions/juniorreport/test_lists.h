#pragma once

#include "editions/juniorreport/junior_choice.h"

#include <QDate>

// The tests that a junior-high report walks: those of the subject, aspect, class and group that the class's score
// table holds, each with its weight. The lists are always just as long as the listing that made them.

namespace sorandi::editions {

/// The five lists of the window. They differ in the type they take, whether the KD narrows them, and the weight.
enum class TestListing {
    Konsep,    ///< Concept tests of the KD, weight 1.
    Sikap,     ///< Attitude tests, weight 1.
    Praktik,   ///< Practice tests, weight 1.
    Bobot,     ///< Tests of the type, weights typed by the user.
    BobotKD,   ///< Tests of the type and KD, weights typed by the user.
};

/// A listed test. A test whose scores have outlived its header keeps weight 1, with empty kind and date.
struct JuniorTest {
    QString KodeTes;
    int Bobot = 1;
    bool hasHeader = false;
    QString Tipe;
    QString JenisTagihan;
    QDate date;
};

/// The type code that a listing takes: "PPK" for the concept list, "Tes Psikomotorik" for the practice list, and
/// the model's for the others. No value for a model without one, which lists nothing.
std::optional<QString> listedTypeCode(TestListing listing, const JuniorChoice& choice);

/// The type code that a list leaves: the `Tipe` of the last listed test with a header, else the listing's own.
QString typeCodeLeftBy(const std::vector<JuniorTest>& listed, const QString& typeCode);

/// The first listing, ordered by duty code and test code, each test with its header. Nothing is written.
std::vector<JuniorTest> listTests(Database& db, const JuniorChoice& choice, TestListing listing);

/// Gives every listed test the weight 1, as the three lists without typed weights do, and the variant code that the
/// attitude and practice lists store in a group's headers. Returns the lists that the page walks.
std::vector<JuniorTest> weighEqually(Database& db, const JuniorChoice& choice, TestListing listing,
                                     const std::vector<JuniorTest>& listed);

/// The lines that the test grid offers once the semester is chosen: each group, aspect, KD, test code, type and
/// subject of the group's scores under the type code, and in the first semester only those of the variant code `TND`,
/// which the line then holds too. None for a class or semester that the edition does not know.
Records scoredTestLines(Database& db, const JuniorChoice& choice, const QString& typeCode, const QString& TND);

/// The variant code that the group's scores of the choice's aspect and KD are filed under: that of the test `KodeTes`
/// where it has scores, else that of the first of them by test code. None when the group has no such score.
std::optional<QString> scoredVariant(Database& db, const JuniorChoice& choice, const QString& KodeTes);

/// The duty codes of the subject's group tests of the class and type, those planned without an aspect ("-").
QStringList groupDutyCodes(Database& db, const QString& NamaMP, const QString& Kelas, const QString& type);

/// Whether a test of the type is planned for the choice's subject, aspect and class, and with `byKD` of its KD too;
/// in the first semester only a test of that semester counts.
bool hasPlannedTest(Database& db, const JuniorChoice& choice, const QString& type, bool byKD);

/// Every test planned for the subject and class, each type, aspect, KD and code once, for the test grid.
Records plannedTestLines(Database& db, const QString& NamaMP, const QString& Kelas);

/// The largest weight that `tesehb.Bobot` and the lists hold.
inline constexpr int heaviestWeight = 32767;
/// A typed weight: a whole number from 0 to 32767; no value for anything else.
std::optional<int> parseWeight(const QString& typed);
/// Stores one typed weight.
void storeWeight(Database& db, const QString& KodeTes, int weight);
/// The second listing of the typed-weight lists, each test with the weight stored in its header.
std::vector<JuniorTest> weighedTests(Database& db, const JuniorChoice& choice, TestListing listing);

} // namespace sorandi::editions
