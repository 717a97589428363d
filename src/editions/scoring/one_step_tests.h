#pragma once

#include "domain/test_types.h"
#include "platform/database.h"

#include <QDate>

// The one-step tests of the earlier editions: a header with a single indicator under an older type code, and its item
// rows. Their set-up windows and transfer windows keep the same tests.

namespace sorandi::editions {

/// The import errors of the transfer of a workbook, cognitive and practice, and attitude.
extern const char* const transferFileMissing;
extern const char* const scanFileMissing;

/// What differs between the set-up windows of the three domains.
struct OneStepKind {
    TestType type;
    const char* window;
    const char* caption;
    const char* frameCaption;
    bool seniorClasses; ///< The seven class codes, or the junior-high classes "7" to "9".
    QStringList (*kinds)();
    QStringList (*forms)();
    bool hasStandard; ///< Whether an SKBM is typed; the attitude test has none.
    const char* TND;
    const char* savedMessage;
    const char* notFoundMessage;
    const char* sheetName;   ///< Of the workbook that the hidden transfer reads.
    const char* importError; ///< Before the reader's reason.
    const char* endMessage;  ///< Of the hidden processing.
};

extern const OneStepKind cognitiveSetUp;
extern const OneStepKind attitudeSetUp;
extern const OneStepKind practiceSetUp;

/// The header's `Tipe`: "PPK", "SKP" or "Tes Psikomotorik".
QString typeCode(const OneStepKind& kind);

struct OneStepTest {
    QString KodeTes;
    QString KodeMP;
    QString NIP;
    QString NamaGuru;
    QString namaMP;
    QString Aspek;
    QString kelas;
    QString Semester;
    QString JenisTagihan;
    QString BentukTes;
    QDate date;
    QString JumlahSoal; ///< As typed.
    QString indicator;
    QString SKBM; ///< As typed.
    /// The transfer windows set tests up without an indicator: a new test gets none, an edit keeps the stored one.
    bool withIndicator = true;
    /// The topic, which only the transfer windows write, untrimmed.
    std::optional<QString> KD;
};

/// The tests of one type, in table order.
QStringList oneStepTestCodes(Database& db, TestType type);
std::optional<Record> readOneStepTest(Database& db, const QString& KodeTes);
/// Any test's header, of whatever type.
std::optional<Record> findAnyTest(Database& db, const QString& KodeTes);

/// What Enter in the subject decides: the subject as the test stores it, in the catalogue's own letters, and its
/// number. A skills subject in a language becomes "Bahasa Asing". No value for a name that the catalogue lacks.
struct SubjectChoice {
    QString namaMP;
    int NoMP = 0;
    /// Aspects are chosen for a subject below 20; the others have the aspect "-".
    bool hasAspects() const { return NoMP < 20; }
};
std::optional<SubjectChoice> chooseSubject(Database& db, const QString& NamaMapel);

/// The `Aspek` of the older aspect table's rows whose subject begins with this name, whatever its letter case, in
/// table order.
QStringList olderAspectsOf(Database& db, const QString& namaMP);

/// What Enter in the subject of a transfer window's set-up shows before the aspect box's own list: the older aspect
/// table's rows of the subject with the aspect already typed, or for the attitude window the subject's basic
/// competencies with the topic already typed.
QStringList typedAspectRows(Database& db, TestType type, const QString& namaMP, const QString& Aspek,
                            const QString& KD);

/// The teachers who hold a duty of the subject in the class and semester, in table order; the skills subject and
/// the foreign language count as one.
QStringList teachersOf(Database& db, const QString& namaMP, const QString& kelas, const QString& Semester);

struct DutyFound {
    QString KodeMP;
    QString NIP;
};
/// The teacher's first duty of the subject in the class and semester.
std::optional<DutyFound> findOlderDuty(Database& db, const QString& NamaGuru, const QString& namaMP,
                                       const QString& kelas, const QString& Semester);

enum class OneStepRefusal { EmptyField, CodeTaken, TooManyItems };

/// A number of items beyond the answer sheet's hundred is refused.
inline constexpr int maxOneStepItems = 100;

/// Stores a new test, with an item row for each question. The edit of a stored test keeps its code and its duty,
/// re-creates its items and carries its aspect and date into its score rows, wherever they lie.
[[nodiscard]] std::optional<OneStepRefusal> saveOneStepTest(Database& db, const OneStepKind& kind,
                                                            const OneStepTest& test, bool statusubah);

/// What the save refuses before anything is written; the taken code is checked by the save itself.
std::optional<OneStepRefusal> checkOneStepTest(const OneStepKind& kind, const OneStepTest& test);

/// Removes the test with its items and its scores from every score table.
void removeOneStepTest(Database& db, const QString& KodeTes);

/// Every table that may hold a score row of an older test: the live ones and the older programme tables.
QStringList everyScoreTable();

} // namespace sorandi::editions
