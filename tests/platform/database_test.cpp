/*
 * Drives a password-protected database through real files in a temporary folder and checks what is
 * stored, what is refused and what is left on disk. The fixture gives each test a fresh file with
 * one table, `siswa`, and a connection to it; tests that need a second view open the same path
 * with the same password. Refusals arrive as exceptions, after which several tests compare the
 * file's bytes or the folder's entries, because a refused opening must leave no trace.
 */
#include "platform/database.h"
#include "support/printers.h"
#include "support/special_files.h"

#include <QDir>
#include <QTemporaryDir>

namespace sorandi {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;

// A file that cannot be opened gives the same empty result as an empty file.
QByteArray contentOf(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

class DatabaseFile : public testing::Test {
protected:
    QStringList names() { return db.texts("SELECT Nama FROM siswa ORDER BY rowid"); }

    // The order of these members matters: the path needs the folder, and the database needs path
    // and password. Destruction runs backwards, so the connection closes before the folder is
    // deleted.
    QTemporaryDir folder;
    QString path = folder.filePath("penilaian.mdb");
    // The apostrophe would end an SQL string literal early if the password were put into a
    // statement unescaped.
    QString password = "it's secret";
    Database db = Database::create(path, password, [](Database& fresh) {
        fresh.execute("CREATE TABLE siswa (Nama TEXT PRIMARY KEY, Nilai REAL, Lahir TEXT)");
    });
};

TEST_F(DatabaseFile, ValuesComeBackAsTheyWentInAndAreUnreadableOnDisk)
{
    // The quotes would break out of a literal if the text were pasted into the statement, and the
    // Arabic letters would be lost in Latin-1.
    const QString name = "Ma'ruf\"; DROP TABLE siswa; -- عبد";
    db.insert("siswa", {{"Nama", name}, {"Nilai", 200.0 / 3}, {"Lahir", QDate(1991, 3, 5)}});
    db.insert("siswa", {{"Nama", QString()}, {"Nilai", std::nullopt}, {"Lahir", QDate()}});

    // Read through a second connection, so the values come from the file. The rows are used after
    // that temporary connection is gone.
    const Records rows = Database::open(path, password).select("SELECT * FROM siswa ORDER BY rowid");
    EXPECT_EQ(rows.at(0)["NAMA"], name);
    // Compared exactly: 200 / 3 has no finite decimal form, so a detour through rounded text would
    // show.
    EXPECT_EQ(rows.at(0)["Nilai"].number(), 200.0 / 3);
    EXPECT_EQ(rows.at(0)["Lahir"].date(), QDate(1991, 3, 5));
    EXPECT_EQ(rows.at(1)["Nama"], ""); // An empty text is not "no value".
    EXPECT_TRUE(rows.at(1)["Nilai"].isNull() && rows.at(1)["Lahir"].isNull());
    EXPECT_FALSE(contentOf(path).contains("Ma'ruf"));
}

TEST_F(DatabaseFile, AFileThatIsNotOursIsRefusedAndLeftAsItIs)
{
    const QByteArray ours = contentOf(path);
    // The first case is a genuine file with a wrong password; the others have the right password
    // but junk, nothing, a single byte, or a genuine file cut off after 100 bytes.
    const std::pair<QByteArray, QString> cases[] = {
        {ours, "wrong"}, {QByteArray(8192, 'x'), password}, {"", password}, {"x", password}, {ours.left(100), password},
    };
    for (const auto& [content, key] : cases) {
        QFile other(folder.filePath("other.mdb"));
        ASSERT_TRUE(other.open(QIODevice::WriteOnly));
        other.write(content);
        other.close();
        EXPECT_THROW(Database::open(other.fileName(), key), DatabaseFailure) << content.size();
        EXPECT_EQ(contentOf(other.fileName()), content);
    }
}

TEST_F(DatabaseFile, APipeInPlaceOfTheFileIsRefusedWithoutWaitingForAWriter)
{
    // Opening a pipe for reading normally blocks until something opens it for writing, so its kind
    // has to be found out without such an open.
    const QString pipe = folder.filePath("pipa.mdb");
    ASSERT_TRUE(test::makePipe(pipe));
    const test::PipeWatch watch(pipe);
    try {
        Database::open(pipe, password);
        ADD_FAILURE() << "the pipe was opened";
    } catch (const DatabaseFailure& failure) {
        EXPECT_THAT(failure.description().toStdString(), testing::StartsWith("File database tidak dapat dibuka."));
    }
}

TEST_F(DatabaseFile, ADeviceOrAFolderInPlaceOfTheFileIsRefusedAndNothingIsWrittenBesideIt)
{
    // A device that reads without end looks like an empty file to the engine, which would open it as a database.
    const QTemporaryDir odd;
    ASSERT_TRUE(QDir(odd.path()).mkdir("map.mdb"));
    std::vector<std::pair<QString, QString>> cases = {{"map.mdb", "a folder"}};
    // Devices only where the test may make them.
    for (const QString& name : test::makeEndlessDevices(odd.path()))
        cases.emplace_back(name, "a character device");
    // Listed after the folder and devices are made, so a difference at the end can come only from
    // the attempts to open them.
    const QStringList before = test::entriesOf(odd.path());
    for (const auto& [name, kind] : cases) {
        try {
            Database::open(odd.filePath(name), password);
            ADD_FAILURE() << name.toStdString() << " was opened";
        } catch (const DatabaseFailure& failure) {
            EXPECT_EQ(failure.description(), "File database tidak dapat dibuka. (not a file but " + kind + ")");
        }
    }
    EXPECT_EQ(test::entriesOf(odd.path()), before);
}

TEST_F(DatabaseFile, NeitherOpeningNorAFailedCreationLeavesAFile)
{
    const QString other = folder.filePath("other.mdb");
    EXPECT_THROW(Database::open(other, password), DatabaseFailure);
    // The setup fails after creation has begun, so whatever was made by then must be gone again.
    EXPECT_THROW(Database::create(other, password, [](Database& fresh) { fresh.execute("nonsense"); }), Failure);
    // Creating over an existing file must fail too, and the clean-up after that failure must not
    // take the existing file with it.
    EXPECT_THROW(Database::create(path, password, [](Database& fresh) { fresh.execute("CREATE TABLE t (c)"); }),
                 Failure);
    EXPECT_THAT(QDir(folder.path()).entryList(QDir::Files), ElementsAre("penilaian.mdb"));
    EXPECT_TRUE(Database::open(path, password).hasTable("SISWA"));
}

TEST_F(DatabaseFile, AFailedTransactionStoresNothingAndAFailedInnerOneOnlyItsOwnRows)
{
    // The first insert succeeds and the second breaks the primary key, so there is a row to undo.
    const auto addTwice = [&] {
        db.insert("siswa", {{"Nama", "BUDI"}});
        db.insert("siswa", {{"Nama", "BUDI"}});
    };
    EXPECT_THROW(db.transaction(addTwice), DatabaseFailure);
    EXPECT_TRUE(names().isEmpty());

    // The inner failure is caught inside the outer body, so the outer transaction still commits:
    // ANI stays and BUDI goes.
    db.transaction([&] {
        db.insert("siswa", {{"Nama", "ANI"}});
        try {
            db.transaction(addTwice);
        } catch (const DatabaseFailure& failure) {
            EXPECT_TRUE(failure.isDuplicateKey());
        }
    });
    EXPECT_THAT(names(), ElementsAre("ANI"));
    EXPECT_FALSE(db.inTransaction());
}

TEST_F(DatabaseFile, AWriterGivesUpOnALockedFileAndSucceedsAfterwards)
{
    Database other = Database::open(path, password);
    // A short wait, so that the expected refusal comes quickly.
    other.setBusyTimeout(20ms);
    // The body writes nothing through `db`, so the refusal shows that a transaction holds the
    // write lock from its start.
    db.transaction([&] {
        try {
            other.insert("siswa", {{"Nama", "ANI"}});
            ADD_FAILURE() << "wrote through another connection's lock";
        } catch (const DatabaseFailure& failure) {
            EXPECT_TRUE(failure.isBusy());
        }
    });
    // Would fail as a duplicate key had the refused insert left its row.
    other.insert("siswa", {{"Nama", "ANI"}});
    EXPECT_THAT(names(), ElementsAre("ANI"));
}

TEST_F(DatabaseFile, AnAddedColumnIsSeenByQueriesThatRanBefore)
{
    db.insert("siswa", {{"Nama", "ANI"}});
    // Both the query and the column list are asked for before the change, so an answer remembered
    // from here would be caught below.
    EXPECT_FALSE(db.first("SELECT * FROM siswa")->has("Norut"));
    EXPECT_EQ(db.columns("siswa").size(), 3);

    db.execute("ALTER TABLE siswa ADD COLUMN Norut INTEGER DEFAULT 7");
    EXPECT_EQ((*db.first("SELECT * FROM siswa"))["Norut"], 7);
    EXPECT_THAT(db.columns("siswa"), ElementsAre("Nama", "Nilai", "Lahir", "Norut"));
}

// The engine's own answer, table by table, is the measure of the one read from the stored definitions.
TEST_F(DatabaseFile, TheColumnsOfAllTablesAreTheEnginesWhateverTheDefinitionsLookLike)
{
    // Commas, parentheses and quotes stand where they separate nothing: in names, defaults, checks
    // and comments. A doubled backtick is one character of the name, and table constraints such as
    // UNIQUE (Tnd) are not columns.
    for (const char* definition : {
             "CREATE TABLE \"Nilai (Tes), 1\" (\"NIS, NIP\" TEXT, [Kelas X] TEXT, `Pa``ra` TEXT, 'Ket' TEXT)",
             "CREATE TABLE IF NOT EXISTS main.Sikap (NIS TEXT DEFAULT '(a, b)', Nilai REAL CHECK (Nilai IN (1, 2)), "
             "Tnd TEXT DEFAULT \"-\", PRIMARY KEY (NIS, Nilai), UNIQUE (Tnd), CONSTRAINT c CHECK (NIS <> ','))",
             "CREATE TABLE Komentar -- the sentences\n( NIS TEXT /* who, and ) */ , Kalimat TEXT -- what, (\n)",
             "CREATE TABLE Rekap AS SELECT max(Nilai) AS Tertinggi, count(*) AS Banyak FROM siswa",
         })
        db.execute(definition);
    // This column comes after the table's constraints, so a reader that stops at the first
    // constraint would miss it.
    db.execute("ALTER TABLE Sikap ADD COLUMN \"Asg, 2\" TEXT DEFAULT ')'");
    db.execute("ALTER TABLE siswa ADD COLUMN Norut INTEGER");

    const QHash<QString, QStringList> columns = db.columnsOfTables();
    // The four tables above and the fixture's `siswa`.
    EXPECT_EQ(columns.size(), 5);
    for (const QString& table : db.tables())
        EXPECT_EQ(columns.value(table.toLower()), db.columns(table)) << qPrintable(table);
    EXPECT_THAT(columns["sikap"], ElementsAre("NIS", "Nilai", "Tnd", "Asg, 2")) << "the engine's answer is the measure";
}

} // namespace
} // namespace sorandi
