/*
 * Checks a new school database for the tables and columns that the editions use, then checks that
 * a damaged file is completed. Expected table names come from the same naming functions that the
 * program uses, and are looked up in the db that the fixture supplies. Columns, defaults and
 * declared types are read back through SQL. The last test removes a table and strips another, and
 * takes the return value of completeSchoolDatabase as the number of things added, so its steps
 * depend on their order.
 */
#include "domain/older_tables.h"
#include "schema/schema.h"
#include "support/new_database.h"

#include <gmock/gmock.h>

namespace sorandi {
namespace {

using testing::IsSupersetOf;

using EditionTables = NewDatabaseTest;

QStringList declaredTypes(Database& db, const QString& table)
{
    QStringList types;
    for (const Record& column : db.select("PRAGMA table_info(" + quotedName(table) + ")"))
        types << column["type"].text();
    return types;
}

TEST_F(EditionTables, EveryFamilyHasAllItsClassesAndSemesters)
{
    QStringList names;
    for (const Semester semester : bothSemesters) {
        for (int k = 1; k <= 7; ++k) {
            names << perClassSemesterLedger(semester, k) << perClassAttendanceTable(semester, k);
            for (const TestType type : allTestTypes)
                names << perClassLedger(semester, k, type) << perClassCommentTable(type, k, semester)
                      << cardCommentTable(type, semester, k);
        }
        for (int k = 1; k <= 3; ++k)
            names << perClassAttitudeSummary(semester, k);
        for (const TestType type : allTestTypes)
            names << intermediateLedger(semester, type);
    }
    // This runs before the fixed names are appended. For one semester, seven values of k give 7 *
    // 11 = 77 names, and the two shorter families add 3 each: 83, doubled to 166. A fourth test
    // type would change the sum.
    EXPECT_EQ(names.size(), 2 * (7 * (2 + 3 * 3) + 3 + 3)); // 14 + 14 + 42 + 42 + 42 + 6 + 6
    names << olderProgrammeScoreTables() << "KMLK1" << "KMLK2" << "KIPA" << "KIPS" << "Kompetensi" << "KomentarST1P"
          << "KomentarTT1P" << "Kepribadian1L" << "Kepribadian1P" << "LeggerP1L" << "LeggerP4L" << "Udah"
          << "BahasaAsing" << "TempSoal" << "KodeTabel";
    for (const QString& name : names)
        EXPECT_TRUE(db.hasTable(name)) << qPrintable(name);
    EXPECT_FALSE(db.hasTable("DataAlumni"));
    EXPECT_FALSE(db.hasTable("KAKU"));
}

TEST_F(EditionTables, ColumnsAreThoseThatTheEditionsReadAndWrite)
{
    const struct {
        QString table;
        QStringList columns;
    } cases[] = {
        {"LeggerL7K", {"NIS", "Nama", "Semester", "Ind5", "Eng4", "Tik3", "Mlk1", "IPS2", "Sepuluh", "Arb", "Ant"}},
        {"LeggerP1P", {"Agm2", "Asg", "Mat", "Sej", "Satu"}},
        {"LeggerL3A", {"Fis5", "Mlk1", "Tik", "Asg", "Sas", "Sepuluh"}},
        {"LeggerP2ASum", {"Mlk", "IPS", "Lima"}},
        {"LedgerP7", {"NIS", "Kelas", "Semester", "Tik"}},
        {"LeggerLK", {"NoPeserta", "Nama", "Mlk2", "IPA", "Sepuluh"}},
        {"LeggerPA", {"Ant5", "Ant", "IPS"}},
        {"KomentarA4P", {"Nama", "Asg", "Sepuluh", "AgmST", "KetTT", "AntST", "Eng"}},
        {"KomentarPP6", {"NIS", "Semester", "Ket", "Lima"}},
        {"KomentarST1P", {"NoPeserta", "AntST", "Eng", "Satu"}},
        {"Kompetensi", {"MP", "NOASPEK", "Kelas7L", "Kelas9P", "Kelas10L", "Kelas11IPAL", "Kelas12IPBP"}},
        {"nilaites3B", {"KodeTes", "NoPeserta", "Nama", "Tanggal", "TND", "NilaiKomp5", "Kesimpulan1"}},
        {"KIPS", {"Nilai16", "ST16", "TT1"}},
        {"dataabsensiswaL6", {"absen", "sakit", "ijin", "alpa"}},
        {"tesehb", {"Komp1", "Kompetensi5", "Bobot", "KD", "Ekstensi"}},
        {"matapel", {"Semester", "Konsep1", "Konsep3"}},
        {"Agama", {"namaAgm", "Semester", "Konsep2"}},
        {"Keterampilan", {"namaKet", "Konsep3"}},
    };
    // The listed columns are samples: further columns and another order pass, a missing one fails.
    // Absence can't be expressed this way, so AntTT has its own check below.
    for (const auto& [table, columns] : cases)
        EXPECT_THAT(db.columns(table), IsSupersetOf(columns)) << qPrintable(table);
    EXPECT_FALSE(db.columns("KomentarTT1P").contains("AntTT"));
}

TEST_F(EditionTables, AColumnNeverPostedIsEmptyAndAMissingCommentIsADash)
{
    // Each insert gives NIS alone, so every other column shows its default. The defaults differ by
    // kind of table: a ledger mark is null, a subject's comment is a dash with its ST list null,
    // and an absence count is 0.
    db.execute("INSERT INTO LeggerL1K (NIS) VALUES ('1')");
    db.execute("INSERT INTO LeggerP1ASum (NIS) VALUES ('1')");
    db.execute("INSERT INTO KomentarK1L (NIS) VALUES ('1')");
    db.execute("INSERT INTO KomentarST1P (NIS) VALUES ('1')");
    db.execute("INSERT INTO dataabsensiswaL1 (NIS) VALUES ('1')");
    const auto row = [&](const QString& sql) { return db.first(sql).value(); };
    EXPECT_TRUE(row("SELECT Ind FROM LeggerL1K")["Ind"].isNull());
    EXPECT_TRUE(row("SELECT Agm FROM LeggerP1ASum")["Agm"].isNull());
    const Record comment = row("SELECT Agm, Satu, AgmST FROM KomentarK1L");
    EXPECT_EQ(comment["Agm"], "-");
    EXPECT_EQ(comment["Satu"], "-");
    EXPECT_TRUE(comment["AgmST"].isNull());
    EXPECT_TRUE(row("SELECT AgmST FROM KomentarST1P")["AgmST"].isNull());
    EXPECT_EQ(row("SELECT sakit FROM dataabsensiswaL1")["sakit"], 0);
}

TEST_F(EditionTables, EveryColumnOfEveryTableIsDeclaredWholeRealOrText)
{
    for (const QString& table : db.tables())
        for (const QString& type : declaredTypes(db, table))
            EXPECT_TRUE(type == "TEXT" || type == "REAL" || type == "INTEGER") << qPrintable(table + ": " + type);
}

TEST_F(EditionTables, CompletingAFileAddsOnlyWhatIsMissingAndChangesNoStoredValue)
{
    EXPECT_EQ(completeSchoolDatabase(db), 0) << "a new file lacks nothing";

    // A file of ours from before the editions: some tables missing, others with their key columns only.
    db.execute("DROP TABLE LeggerL5P");
    db.execute("DROP TABLE KomentarK1L");
    db.execute("CREATE TABLE KomentarK1L (NIS TEXT, NoPeserta TEXT DEFAULT '-', Kelas TEXT, Pararel TEXT, TA TEXT)");
    // This row is stored before the missing columns exist, so it shows that old rows also receive
    // the dash or null, while NoPeserta and TA keep their values.
    db.execute("INSERT INTO KomentarK1L VALUES ('9', '1A01009', '10', 'A', '1')");
    db.execute("INSERT INTO LeggerL1K (NIS, Agm) VALUES ('9', 81.25)");

    // One table, and what the comments lack: Nama and Semester, 19 subjects, 10 groups, 17 mastered and 16 unmastered
    // sub-area lists.
    EXPECT_EQ(completeSchoolDatabase(db), 1 + 2 + 19 + 10 + 17 + 16);
    EXPECT_TRUE(db.hasTable("LeggerL5P"));
    const Record comment = db.first("SELECT * FROM KomentarK1L").value();
    EXPECT_EQ(comment["NoPeserta"], "1A01009");
    EXPECT_EQ(comment["TA"], "1");
    EXPECT_EQ(comment["Agm"], "-");
    EXPECT_EQ(comment["Sepuluh"], "-");
    EXPECT_TRUE(comment["AgmST"].isNull());
    // The value 81.25 has an exact binary form, so it can be compared without a tolerance.
    EXPECT_EQ(db.scalar("SELECT Agm FROM LeggerL1K WHERE NIS = '9'"), 81.25);
    EXPECT_EQ(completeSchoolDatabase(db), 0);
}

} // namespace
} // namespace sorandi
