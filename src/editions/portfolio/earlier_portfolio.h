#pragma once

#include "domain/numbers.h"
#include "domain/test_types.h"
#include "editions/portfolio/portfolio_comments.h"

#include <array>

// The earlier portfolio of one student in one subject: every planned test of the older types, with the scores and the
// conclusions that are stored beside them, and the teacher's three comments.

namespace sorandi::editions {

/// What the print window shows at the moment of printing.
struct EarlierPortfolioChoice {
    QString NamaMapel;
    int NoMP = 0; ///< Chooses the comment column of a group.
    QString KodeMP;
    SchoolClass schoolClass;
    /// The second semester also lists the tests of the first.
    Semester semester = Semester::First;
    QString Pararel;
    QString NIS;
    QString Namalengkap;
    QString NoPeserta;
    QString parentName;
};

/// The student's row of one test, as stored.
struct EarlierScores {
    QString KodeTes;
    std::array<Number, 5> NilaiKomp;
    Number overall;
    std::array<QString, 5> Kesimpulan;
    QString overallKesimpulan;
};

struct EarlierTest {
    QString KodeTes;
    QString JenisTagihan;
    QString TanggalTest; ///< "dd/mm/yyyy"
    int JumlahInd = 0;
    std::array<QString, 5> Komp; ///< The indicators' descriptions.
    /// No value when the student has no row.
    std::optional<EarlierScores> scores;
};

struct EarlierDomain {
    TestType type;
    std::vector<EarlierTest> tests;
};

struct EarlierPortfolio {
    QString Namsek;
    EarlierPortfolioChoice choice;
    /// Concept, practice and attitude, each only when it has tests.
    std::vector<EarlierDomain> domains;
    PortfolioComments comments;
};

/// Reads only. A score row is the student's by exam number and NIS alike: uncoded students share the number "-".
EarlierPortfolio readEarlierPortfolio(Database& db, const EarlierPortfolioChoice& choice);

/// The tests of the older types that the print window counts for its choice.
struct EarlierTestCounts {
    int Kog = 0;
    int Psi = 0;
    int Afe = 0;
};

struct EarlierTestChoice {
    QString NamaMapel;
    QString KodeMP;
    /// The duty code as the user confirmed it; for "Pendidikan Agama" only its own tests count.
    QString confirmedKodeMP;
    QString Kelas;
    QString Semester; ///< "SM 1" or "SM 2"
};

/// The tests stored for this semester alone; no value when there is none. Types are compared exactly.
std::optional<EarlierTestCounts> countEarlierTests(Database& db, const EarlierTestChoice& choice);

/// The duties under which tests of the subject were planned, in the order the database gives them.
QStringList earlierDutyCodes(Database& db, const QString& NamaMapel);

} // namespace sorandi::editions
