#pragma once

#include "domain/numbers.h"
#include "domain/roster.h"
#include "domain/semester.h"
#include "domain/test_types.h"

#include <QDate>

#include <array>

// One student's portfolio in one subject, as the per-student window shows it: each domain's test rows with their
// conclusions worked out afresh and stored, and a comment sentence from the domain's ledger value, which the teacher
// may change before it is saved in the per-class comment tables.

namespace sorandi::editions {

struct StudentPortfolioChoice {
    QString NamaMapel;
    /// No value for a subject that is not in the catalogue.
    std::optional<int> NoMP;
    QString Kelas;        ///< As the class box shows it.
    QString semesterText; ///< "SM 1 (Ganjil)" or "SM 2 (Genap)"
    Student student;      ///< With the group of the group box.
};

/// A test row as the domain's grid shows it.
struct JudgedTest {
    QString KodeTes;
    QDate Tanggal;
    Number NilaiKomp;
    QString Kesimpulan;
};

struct DomainPortfolio {
    TestType type;
    /// Empty when the student has no rows: the domain then proposes nothing.
    std::vector<JudgedTest> tests;
    QString comment;
};

/// Works out and stores the conclusions of the student's rows, as one transaction. Concept and practice are judged
/// against the subject's target of the class and semester; without one they stay as stored, and their comment is "-".
/// A value in no band leaves its conclusion as stored.
std::array<DomainPortfolio, 3> judgeStudentPortfolio(Database& db, const StudentPortfolioChoice& choice);

/// Stores the three comments, concept first, in the student's rows of the per-class comment tables, adding a row
/// that is missing. A subject without a column writes nothing.
void saveStudentComments(Database& db, const StudentPortfolioChoice& choice, const std::array<QString, 3>& comments);

} // namespace sorandi::editions
