/*
 * Creates school databases in temporary folders and checks the seeded subjects and aspects, the
 * defaults of new rows, the unique keys and the choice of indexes. One test fills a school through
 * SchoolBuilder and reads it back with a single join, which ties duties, students, parents and
 * scores together. The last tests damage a file and call completeSchoolDatabase, whose shortcut
 * rests on a stamp in the file's user_version. There the order of steps matters, because each
 * change of the tables moves the count that the stamp is compared with.
 */
#include "schema/schema.h"

#include "domain/columns.h"
#include "domain/tables.h"
#include "support/printers.h"
#include "support/school_builder.h"

#include <QTemporaryDir>

namespace sorandi {
namespace {

using testing::ElementsAre;

// Googletest builds a new fixture for each test, so each one has its own file and may drop tables
// or add rows without disturbing the others.
class NewDatabase : public testing::Test {
protected:
    // Inserts a row with NIS alone and reads it back, so the other columns hold their defaults.
    // The lookup goes by rowid because a second call on the same table adds another row with the
    // same NIS.
    Record blankRow(const QString& table)
    {
        const qint64 row = db.insert(table, {{"NIS", "1001"}});
        return db.first("SELECT * FROM " + table + " WHERE rowid = ?", {row}).value();
    }

    // The folder must be declared before db: it has to exist when the file is created, and since
    // members are destroyed in reverse order, db goes before the folder is deleted.
    QTemporaryDir folder;
    Database db = createSchoolDatabase(folder.filePath("penilaian.mdb"), "secret");
};

TEST_F(NewDatabase, EachReportCardNumbersItsSubjectsWithoutGapOrRepeat)
{
    const std::pair<Programme, const char*> cards[] = {
        {Programme::None, "Agm Wna Ind Arb Eng Mat Fis Kim Bio Sej Geo Eko Sos Sen Jas Tik Ket Mlk"},
        {Programme::IPA, "Agm Wna Ind Arb Eng Mat Fis Kim Bio Sej Sen Jas Tik Ket Mlk"},
        {Programme::IPS, "Agm Wna Ind Arb Eng Mat Sej Geo Eko Sos Sen Jas Tik Ket Mlk"},
        {Programme::IPB, "Agm Wna Ind Arb Eng Mat Asg Sas Ant Sej Sen Jas Tik Ket Mlk"},
    };
    for (const auto& [programme, order] : cards) {
        const QStringList codes = QString(order).split(' ');
        for (const Subject& subject : allSubjects(db)) {
            // The expected number is the code's position in the list, from 1 and padded to two
            // digits. With IPA, Fis is at index 6 and gives "07"; with IPS it is absent, so
            // indexOf returns -1, row becomes 0 and a dash is expected.
            const auto row = codes.indexOf(subject.slot().code) + 1;
            EXPECT_EQ(subject.cardRow(programme), row ? QString("%1").arg(row, 2, 10, QChar('0')) : "-") << order;
        }
    }
}

TEST_F(NewDatabase, EveryCodeThatADutyCanCarryHasAspectsWithLedgerColumns)
{
    for (const Subject& subject : allSubjects(db)) {
        QStringList codes;
        for (const Variant& variant : variantsOf(subject.NoMP))
            codes << variant.code;
        if (codes.isEmpty())
            codes << subject.Ekstensi;

        const QStringList columns = db.columns(aspectLedger(subject.slot().side, Semester::Second, TestType::Practice));
        for (const QString& code : codes) {
            SCOPED_TRACE(code.toStdString());
            const std::vector<Aspect> aspects = aspectsOf(db, code);
            // ASSERT leaves the test at once, which keeps back() from being called on an empty
            // vector.
            ASSERT_FALSE(aspects.empty());
            EXPECT_EQ(aspects.size() == 1, subject.NoMP >= SubjectNumber::LocalContent);
            // The last number must equal the count: three aspects end with 3. The ledger must then
            // have a column for that highest number.
            EXPECT_EQ(aspects.back().NoAspek, std::ssize(aspects));
            EXPECT_TRUE(columns.contains(aspectColumn(subject.slot(), aspects.back().NoAspek)));
            EXPECT_THAT(db.texts("SELECT DISTINCT NamaMP FROM Aspek WHERE Ekstensi = ?", {code}),
                        ElementsAre(subject.NamaMapel));
        }
    }
}

TEST_F(NewDatabase, ANewRowMeansNotYetAssessedAndNotYetDecided)
{
    // Only the columns named here are compared. One table can mix its defaults: LeggerLASum has a
    // dash in Sej but 0 in Sejn.
    const struct {
        QString table;
        Assignments expected;
    } cases[] = {
        {"dataprisiswa", {{"NoPeserta", "-"}, {"TND", "-"}, {"NoAbsen", 0}, {"IDOrtu", {}}, {"Wali", {}}}},
        {"datarumahsiswa", {{"Kota", "-"}, {"KodePos", "-"}, {"Alamat", {}}}},
        {"KEKS0", {{"NoPeserta", "-"}, {"Nilai16", 0}, {"ST16", ""}, {"TT1", ""}}},
        {"LedgerP", {{"Mlk", 0}, {"Sepuluh", 0}}},
        {"LeggerJurPA", {{"Asg5", 0}}},
        {"LeggerLASum", {{"Sej", "-"}, {"Sejn", 0}}},
        {"RaporP2", {{"AntA", "-"}, {"AntK", 0}, {"JasP", 0}}},
        {"KepribadianL", {{"Ketaatan", 0}}},
        {"Rapor", {{"Flag", {}}, {"Syarat", {}}, {"TND", {}}, {"IPB", "-"}}},
    };
    for (const auto& [table, expected] : cases) {
        const Record row = blankRow(table);
        for (const auto& [column, value] : expected)
            EXPECT_EQ(row[column], value) << table.toStdString() << "." << column.toStdString();
    }
}

TEST_F(NewDatabase, OnlyACompetencyTableRefusesASecondRowOfAStudent)
{
    for (const StudentTable& table : studentTables()) {
        SCOPED_TRACE(table.name.toStdString());
        // This first call has to succeed, as it leaves the row that the next call repeats with the
        // same NIS.
        EXPECT_EQ(blankRow(table.name).has("Semester"), table.semester.has_value());
        if (table.family == TableFamily::Competency)
            EXPECT_THROW(blankRow(table.name), DatabaseFailure);
        else
            EXPECT_NO_THROW(blankRow(table.name));
    }
}

TEST_F(NewDatabase, HoldsASchoolFromItsDutiesToItsScores)
{
    test::SchoolBuilder school(db);
    school.nameSchool();
    school.addHomeroomDuty();
    school.chooseVariant(SubjectNumber::Skills, "Bahasa Jepang");
    school.addDuty({.subject = "Keterampilan"});
    const test::Duty duty = school.addDuty({.subject = "Pendidikan Agama", .Kelas = "11/IPA", .religion = "Hindu"});
    school.addStudent({.Kelas = "11/IPA"});
    const Student ani = school.addStudent({.Namalengkap = "ANI", .Kelas = "11/IPA", .Pararel = "B"});
    school.addParents({.children = {ani}});
    school.analyse(duty, {.standards = {60, 80}});
    // The test is planned from two standards with two items per indicator, which gives the four
    // questions numbered 1, 1, 2, 2 below. ANI's scores of 50 and 75 average to 62.5.
    school.score(school.planTest(duty, {.standards = {60, 80}, .itemsPerIndicator = 2}), ani, {50, 75});

    // The joins are inner, so a row missing from one table leaves no result and value() throws.
    // The lower-case 'ani' has to find ANI, so the name must compare without regard to case.
    const Record score = db.first("SELECT * FROM NilaiTes2 JOIN dataprisiswa USING (NIS, NoPeserta) "
                                  "JOIN dataortu ON KTP = Wali JOIN KAGM USING (NIS, NoPeserta) "
                                  "WHERE Namalengkap = 'ani'")
                             .value();
    EXPECT_EQ(score["NoPeserta"], "2B01002");
    EXPECT_EQ(score["Ekstensi"], "HIN");
    EXPECT_EQ(score["NilaiKomp"], 62.5);
    EXPECT_EQ(score["Kesimpulan"], "-");
    EXPECT_THAT(db.texts("SELECT NoInd FROM datates ORDER BY NoSoal"), ElementsAre("1", "1", "2", "2"));
    // The standards of 60 and 80 average to 70.
    EXPECT_EQ(db.scalar("SELECT AVG(TargetSKBM) FROM SKBM WHERE Kelas = '11'"), 70);
}

TEST_F(NewDatabase, SearchesInTheLargeTablesUseTheNarrowestIndex)
{
    // The right side is the start of the column list that SQLite reports for its chosen index. The
    // bracket stays open, so further index columns may follow. Adding NIS to the third search must
    // move it from the NamaMP index to the NIS one.
    const std::pair<QString, const char*> searches[] = {
        {"NilaiTes3 WHERE KodeMP = 'a'", "(KodeMP=?"},
        {"NilaiTes3 WHERE KodeTes = 'a' AND Kelas = 'b'", "(KodeTes=?"},
        {"NilaiTes3 WHERE NamaMP = 'a' AND Kelas = 'b' AND Pararel = 'c'", "(NamaMP=? AND Pararel=?"},
        {"NilaiTes3 WHERE NamaMP = 'a' AND Kelas = 'b' AND Pararel = 'c' AND NIS = 'd'", "(NIS=?"},
        {"NilaiTes3 WHERE NamaMP = 'a' AND NoPeserta = 'b'", "(NoPeserta=?"},
        {"LedgerL WHERE NIS = 'a' AND Kelas = 'b' AND Pararel = 'c' AND TA = '1'", "(NIS=?"},
        {"KFIS WHERE Kelas = 'a' AND Pararel = 'b'", "(Kelas=? AND Pararel=?"},
        {"dataprisiswa WHERE Kelas = 'a' AND NoPeserta = 'b'", "(NoPeserta=?"},
    };
    for (const auto& [search, index] : searches) {
        // Ordering by rowid gives SQLite a reason to walk the table itself, which is already in
        // that order; the index has to win even so.
        const Record plan = db.first("EXPLAIN QUERY PLAN SELECT * FROM " + search + " ORDER BY rowid").value();
        EXPECT_THAT(plan["detail"].text().toStdString(), testing::HasSubstr(index));
    }
}

/// Every start reads the columns of all tables to find what a file lacks, unless the file's stamp vouches for it.
class CompletedFile : public NewDatabase {
protected:
    // SQLite keeps user_version in the file header for the application's use, and it is 0 until
    // something sets it.
    Value stampOf(Database& file) { return file.scalar("PRAGMA user_version"); }
};

TEST_F(CompletedFile, AStampSparesTheReadingOnlyAtTheCountOfChangesAtWhichItWasMade)
{
    Database other = createSchoolDatabase(folder.filePath("other.mdb"), "secret");
    const Value fresh = stampOf(db);
    EXPECT_NE(fresh, 0) << "a new file lacks nothing";
    EXPECT_EQ(stampOf(other), fresh);

    // Each file has one change of its tables: somebody else's table in the first, which it may keep, and a table
    // lost in the other.
    db.execute("CREATE TABLE Catatan (Isi TEXT)");
    other.execute("DROP TABLE LeggerL5P");
    EXPECT_EQ(completeSchoolDatabase(db), 0);
    EXPECT_NE(stampOf(db), fresh) << "stamped again at its new count";

    // The first file's stamp, made at the other's count too, is believed there, and no table is read.
    other.execute("PRAGMA user_version = " + stampOf(db).text());
    // Zero means that nothing was added, not that the file is complete, so the table is looked up
    // separately.
    EXPECT_EQ(completeSchoolDatabase(other), 0);
    EXPECT_FALSE(other.hasTable("LeggerL5P"));

    // A file of a build that knew no stamp is read, completed and stamped.
    other.execute("PRAGMA user_version = 0");
    EXPECT_EQ(completeSchoolDatabase(other), 1);
    EXPECT_TRUE(other.hasTable("LeggerL5P"));
    EXPECT_NE(stampOf(other), 0);
    EXPECT_EQ(completeSchoolDatabase(other), 0);
}

TEST_F(CompletedFile, AStampedFileThatLosesATableOrAColumnGetsItBack)
{
    EXPECT_NE(stampOf(db), 0);
    db.execute("DROP TABLE LeggerL5P");
    // Dropping the table moves the count while the stamp stays as it was, so the two no longer
    // agree and the tables are read again.
    EXPECT_EQ(completeSchoolDatabase(db), 1);
    EXPECT_TRUE(db.hasTable("LeggerL5P"));

    // The subjects, groups and sub-area lists of a comment table.
    db.execute("DROP TABLE KomentarK1L");
    db.execute("CREATE TABLE KomentarK1L (NIS TEXT, NoPeserta TEXT, Kelas TEXT, Pararel TEXT, TA TEXT, Nama TEXT, "
               "Semester TEXT)");
    // The table exists and already has Nama and Semester, so only the 62 other columns count.
    EXPECT_EQ(completeSchoolDatabase(db), 19 + 10 + 17 + 16);
    EXPECT_EQ(completeSchoolDatabase(db), 0);
}

} // namespace
} // namespace sorandi
