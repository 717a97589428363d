/*
 * Gives a window test its surroundings and clears them away. The constructor makes the school
 * database in the temporary folder, sets the date and starts the driver on it; TearDown checks for
 * left-over messages, takes the screenshot, stops the driver and unsets the date. In between, the
 * helpers read the database as text, make its writes fail or put a picture beside it.
 */
#include "support/window_test.h"

#include "platform/clock.h"
#include "platform/settings.h"
#include "schema/schema.h"

#include <QDir>

namespace sorandi::test {
namespace {

QString outputFolder()
{
    return qEnvironmentVariable("SORANDI_TEST_OUTPUT");
}

QString testName()
{
    const testing::TestInfo* test = testing::UnitTest::GetInstance()->current_test_info();
    // Names of parameterized tests contain slashes, which would be taken for folders in the
    // screenshot's path.
    return QString("%1.%2").arg(test->test_suite_name(), test->name()).replace('/', '-');
}

} // namespace

WindowTest::WindowTest()
    : Driver([](const QString& what) { ADD_FAILURE() << what.toStdString(); }),
      db(createSchoolDatabase(folder.filePath("penilaian.mdb"), PasswordDatabase()))
{
    db.execute("PRAGMA synchronous = OFF"); // No test here outlives a power cut.
    setToday({2007, 3, 5});
    startOn(db);
}

void WindowTest::TearDown()
{
    expectNothingPending();
    if (!outputFolder().isEmpty() && QDir().mkpath(outputFolder()))
        screenshot(outputFolder() + "/" + testName() + ".png");
    // The screenshot still needs the window, so stopping comes after it.
    stop();
    setToday({});
}

QStringList WindowTest::table(const QString& sql, const Parameters& parameters)
{
    QStringList rows;
    for (const Record& row : db.select(sql, parameters)) {
        QStringList cells;
        for (int column = 0; column < row.columns().size(); ++column)
            cells << row.at(column).optionalText().value_or("NULL");
        rows << cells.join('|');
    }
    return rows;
}

void WindowTest::breakWritesTo(const QString& table)
{
    // Temporary triggers belong to this connection, so the database file keeps none of them.
    // RAISE(ABORT) undoes the statement that set it off and reports "disk failure" as its error.
    for (const char* write : {"INSERT", "UPDATE", "DELETE"})
        db.execute(
            QString("CREATE TEMP TRIGGER broken_%1_%2 BEFORE %1 ON %2 BEGIN SELECT RAISE(ABORT, 'disk failure'); END")
                .arg(write, table));
}

void WindowTest::addPicture(const QString& name) const
{
    QImage picture(90, 120, QImage::Format_RGB32);
    picture.fill(Qt::gray);
    QDir(folder.path()).mkpath("Gambar");
    ASSERT_TRUE(picture.save(folder.filePath("Gambar/" + name + ".jpg")));
}

void WindowTest::printed(const Document& document)
{
    if (outputFolder().isEmpty())
        return;
    Document named = document;
    named.title = testName();
    writePdf(named, outputFolder());
}

} // namespace sorandi::test

void sorandi::PrintTo(const Message& message, std::ostream* out)
{
    *out << "[" << message.title.toStdString() << ", icon " << static_cast<int>(message.icon) << "] "
         << message.text.toStdString();
}
