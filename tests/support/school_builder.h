#pragma once

#include "domain/roster.h"
#include "domain/subjects.h"
#include "domain/test_types.h"
#include "platform/database.h"

// In every option struct `more` holds further columns of the main row; they win over the builder's own values.

namespace sorandi::test {

struct SchoolOptions {
    QString Namsek = "MA NEGERI CONTOH";
    QString Kota = "MERBALIN";
    QString NamaKasek = "DRS. HASAN BASRI";
    QString NipKasek = "150000001";
    QString NDS = "131234567890";
    double PIN = 1234;
    Assignments more;
};

struct TeacherOptions {
    QString NIP;      ///< By default "G1", "G2", ...
    QString NamaGuru; ///< By default "GURU " and the NIP.
    QString Kepegawaian = "Guru Tetap";
    Assignments more;
};

struct DutyOptions {
    QString subject = "Fisika"; ///< A name in the catalogue; see nameSubject() for the local content and the groups.
    QString Kelas = "10";
    std::optional<Teacher> teacher; ///< By default a new one.
    QString password = "guru";      ///< Empty for a duty without a password row.
    QString religion = "Islam";     ///< Counts for "Pendidikan Agama" only.
    QString activity = "PRAMUKA";   ///< Counts for a group only.
};

/// A subject teacher's duty, with what its analysis rows and tests copy from it.
struct Duty {
    QString KodeMP;
    Teacher teacher;
    Subject subject;
    QString NamaMP; ///< The subject's name, or the activity's.
    QString Ekstensi;
    QString Kelas;
};

struct HomeroomOptions {
    QString Kelas = "10";
    std::optional<Teacher> teacher; ///< By default a new one.
    QString password = "wali";
    QString NamaMP = "Wali Kelas"; ///< Or "Tata Usaha".
};

struct StudentOptions {
    QString NIS;         ///< By default "1001", "1002", ...
    QString Namalengkap; ///< By default "SISWA " and the NIS.
    QString Kelas = "10";
    QString Pararel = "A";
    bool coded = true; ///< Numbered in the order of adding: "1A01001", "1A02002", ... Otherwise "-".
    Assignments more;
};

struct ParentOptions {
    QString father = "AHMAD";
    QString mother = "AMINAH";
    std::vector<Student> children; ///< Linked to both, and in the father's care.
    Assignments moreOfFather;
    Assignments moreOfMother;
};

/// The `KTP` of each.
struct ParentKeys {
    QString father;
    QString mother;
};

struct AnalysisOptions {
    QString KD = "KD 1";
    int NoKD = 1;
    std::vector<double> standards = {70}; ///< One row, "Indikator 1", "Indikator 2", ..., for each.
    Semester semester = Semester::First;
    QString SK = "SK 1";
    int NoSK = 1;
    Assignments more;
};

struct TestOptions {
    QString KodeTes; ///< By default "T01", "T02", ...
    TestType type = TestType::Concept;
    QString form;                         ///< By default the type's first.
    QString KD;                           ///< By default "KD 1", or "Menerima" for an attitude test.
    int NoKD = 1;                         ///< An attitude test takes the number of its level.
    std::vector<double> standards = {70}; ///< One indicator for each; an attitude test stores 0.
    Semester semester = Semester::First;
    QString aspect; ///< By default the subject's first.
    QString SK = "SK 1";
    int NoSK = 1;
    int itemsPerIndicator = 1; ///< Keyed "A" in a multiple-choice test, with a maximum of 4 in a graded one.
    QDate date = {2006, 9, 4};
    Assignments more;
};

struct JuniorStudentOptions {
    QString NIS;         ///< By default "J01", "J02", ...
    QString Namalengkap; ///< By default "SISWA " and the NIS.
    QString Kelas = "8";
    QString Pararel = "A";
    QString NoPeserta; ///< By default the class index, the group, the roll number and the running number: "2A01001".
};

/// A test of the junior-high edition, with its older type code and one indicator.
struct JuniorTestOptions {
    QString KodeTes; ///< By default "J01", "J02", ...
    QString NamaMP = "Fisika";
    QString Ekstensi = "FIS";
    QString Kelas = "8";
    Semester semester = Semester::First;
    TestType type = TestType::Concept;
    QString aspect = "Pemahaman dan Penerapan Konsep";
    QString KD = "Gerak Lurus";
    double Kompetensi = 70; ///< An attitude test stores 0.
    QString KodeMP = "MP09001";
    QDate date = {2006, 9, 4};
    Assignments more;
};

/// Fills a database for a test by writing rows directly, so that no area's tests depend on another area's code.
class SchoolBuilder {
public:
    explicit SchoolBuilder(Database& db) : m_db(db) {}

    void nameSchool(const SchoolOptions& options = {});
    /// Puts the local content or an extracurricular group to use.
    void nameSubject(int NoMP, const QString& name);
    /// The school's variant of arts or skills, by its text.
    void chooseVariant(int NoMP, const QString& text);

    Teacher addTeacher(const TeacherOptions& options = {});
    /// With its password, and its religion, variant or activity row.
    Duty addDuty(const DutyOptions& options = {});
    /// Returns the `KodeBK`.
    QString addHomeroomDuty(const HomeroomOptions& options = {});

    /// With the four detail rows of the register and a row in each of the 66 per-student tables.
    Student addStudent(const StudentOptions& options = {});
    ParentKeys addParents(const ParentOptions& options = {});
    /// Writes into the student's row of any table: `set("LedgerL", ani, {{"Fis", 80}})`.
    void set(const QString& table, const Student& student, const Assignments& values);

    void analyse(const Duty& duty, const AnalysisOptions& options = {});
    /// Writes the header and the items, and returns the `KodeTes`.
    QString planTest(const Duty& duty, const TestOptions& options = {});
    /// A junior-high student, whom class coding never numbers: his register row alone.
    Student addJuniorStudent(const JuniorStudentOptions& options = {});
    /// Writes the header and returns the `KodeTes`.
    QString planJuniorTest(const JuniorTestOptions& options = {});
    /// Stores the score as the older transfer does, with the variant code in `TND`.
    void scoreJunior(const QString& KodeTes, const Student& student, double score, const Assignments& more = {});
    /// Stores a score for each indicator, and their mean as the test's score.
    void score(const QString& KodeTes, const Student& student, const std::vector<double>& indicatorScores,
               const Assignments& more = {});
    /// The same into another table of the score tables' layout, such as the earlier editions' "nilaites3S".
    void scoreInto(const QString& table, const QString& KodeTes, const Student& student,
                   const std::vector<double>& indicatorScores, const Assignments& more = {});

private:
    void insert(const QString& table, const Assignments& values, const Assignments& more = {});
    /// The number of the table's rows that meet the condition, plus one.
    int nextNumber(const QString& table, const QString& condition = "1", const Parameters& parameters = {});
    void addStudentRows(const Student& student);
    void addItems(const QString& KodeTes, int itemsPerIndicator);

    Database& m_db;
};

} // namespace sorandi::test
