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

/// The largest weight that `tesehb.Bobot` and the lists hold.
inline constexpr int heaviestWeight = 32767;
/// A typed weight: a whole number from 0 to 32767; no value for anything else.
std::optional<int> parseWeight(const QString& typed);
/// Stores one typed weight.
void storeWeight(Database& db, const QString& KodeTes, int weight);
/// The second listing of the typed-weight lists, each test with the weight stored in its header.
std::vector<JuniorTest> weighedTests(Database& db, const JuniorChoice& choice, TestListing listing);

} // namespace sorandi::editions
