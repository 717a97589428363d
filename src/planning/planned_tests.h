#pragma once

#include "domain/numbers.h"
#include "domain/test_types.h"
#include "platform/database.h"

#include <vector>

// A planned test as it is stored, for all who read one.

namespace sorandi::planning {

/// One of the one to five indicators that a test measures.
struct TestIndicator {
    QString Ind;
    Number SKBM = 0;        ///< Its minimum mastery standard; 0 in an attitude test.
    QString Persoalan = {}; ///< A sample problem.
    QString PL = {};        ///< The learning experience.
};

/// A row of `tesehb`: the header of a test with its indicators.
struct PlannedTest {
    QString KodeTes;
    QString KodeMP; ///< The duty under which it was planned.
    QString NIP;
    QString NamaGuru;
    QString NamaMP; ///< The subject, or the activity of an extracurricular group.
    QString Ekstensi;
    QString Kelas;
    QString Semester;    ///< "SM 1" or "SM 2".
    QString TanggalTest; ///< "dd/mm/yyyy"
    QString Tipe;
    QString JenisTagihan;
    QString BentukTes;
    QString Aspek;
    int NoSK = 0;
    QString SK;
    int NoKD = 0;
    QString KD;
    QString RL;
    QString Topik;
    std::vector<TestIndicator> indicators; ///< As many as `JumlahInd` says; the first is indicator 1.
    int JumlahSoal = 0;
    Number Kompetensi; ///< The mean of the indicators' standards.
    QString Sumber;
    QString Waktu;
    QString TND;
    int Bobot = 1;

    int JumlahInd() const { return static_cast<int>(indicators.size()); }
    bool isAttitude() const { return findTestType(Tipe) == TestType::Attitude; }
};

/// A row of `datates`: one question of a test.
struct TestItem {
    int NoSoal = 0;
    int NoInd = 0;          ///< The indicator that it measures, from 1.
    QString KunciTes = "-"; ///< Multiple choice: a letter, "*" when every answer counts, "-" while there is none.
    int SkorMax = 0;        ///< 0 while there is none.
    int BobotSoal = 1;
};

/// From a row of `SELECT * FROM tesehb`.
PlannedTest plannedTestFrom(const Record& row);
/// What such a row holds in one of its five places, be it in use or not.
TestIndicator indicatorFrom(const Record& row, int number);

std::optional<PlannedTest> findTest(Database& db, const QString& KodeTes);
/// For a test that the user has picked: RowGone when it has been deleted meanwhile.
PlannedTest storedTest(Database& db, const QString& KodeTes);

/// The table that holds the test's scores. A test of a class that the school does not have is a Failure.
QString scoreTableOf(const PlannedTest& test);
/// What each of the test's score rows copies from the header.
Assignments curriculumFields(const PlannedTest& test);

/// The tests that meet a condition on the columns of `tesehb`, by default in table order:
/// `plannedTests(db, "KodeMP = ? AND Semester = ?", {KodeMP, "SM 1"})`.
std::vector<PlannedTest> plannedTests(Database& db, const QString& condition, const Parameters& parameters,
                                      const QString& order = "rowid");

/// In question order.
std::vector<TestItem> itemsOfTest(Database& db, const QString& KodeTes);

} // namespace sorandi::planning
