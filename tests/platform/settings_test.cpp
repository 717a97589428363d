/*
 * Stores settings and reads them back through the platform functions, against an ini file in a
 * temporary folder that each test gets for itself. The fixture redirects SORANDI_SETTINGS_DIR
 * before the test body runs and puts the earlier value back afterwards. A test either stores
 * values through the functions or first writes the file by hand, to see how typed text is
 * understood.
 */
#include "platform/failure.h"
#include "platform/settings.h"
#include "support/printers.h"

#include <QTemporaryDir>

namespace sorandi {
namespace {

class Settings : public testing::Test {
protected:
    Settings() { qputenv("SORANDI_SETTINGS_DIR", folder.path().toUtf8()); }
    ~Settings() override { qputenv("SORANDI_SETTINGS_DIR", previousFolder); }

    void typeByHand(const QString& content)
    {
        QFile handwritten(file);
        ASSERT_TRUE(handwritten.open(QIODevice::WriteOnly));
        handwritten.write(content.toUtf8());
        handwritten.setPermissions(handwritten.permissions() | QFile::ReadOther);
    }

    bool othersCanRead() const { return QFile::permissions(file).testAnyFlags(QFile::ReadGroup | QFile::ReadOther); }

    // Initialised before the constructor's body overwrites the variable, so it still holds the
    // value from outside the test.
    const QByteArray previousFolder = qgetenv("SORANDI_SETTINGS_DIR");
    const QTemporaryDir folder;
    const QString file = folder.filePath("PROGRAM SORANDI.ini");
};

TEST_F(Settings, StartWithTheirDefaultsAndKeepWhatIsStored)
{
    EXPECT_EQ(storedDatabasePath(), "");
    EXPECT_EQ(PasswordDatabase(), "7192");
    EXPECT_TRUE(showTipsAtStartup());

    for (const char* path : {"\\\\server\\nilai; 2007, ké-2=a.mdb", "/data/blank at the end "}) {
        storeDatabasePath(path);
        EXPECT_FALSE(othersCanRead());
        EXPECT_EQ(storedDatabasePath(), path);
    }
    storeShowTipsAtStartup(false);
    EXPECT_FALSE(showTipsAtStartup());
}

TEST_F(Settings, APasswordTypedByHandIsTakenLiterallyAndSurvivesAStore)
{
    // Unquoted blanks at the ends are dropped and quoted ones kept; a commented line or one in
    // another section leaves the default.
    const std::pair<QString, QString> cases[] = {
        {"Password=satu, dua,tiga", "satu, dua,tiga"},
        {"password = @a;b\\n=#c ", "@a;b\\n=#c"},
        {"Password=\" a b \"", " a b "},
        {";Password=lama\r\n[Lain]\r\nPassword=lain", "7192"},
    };
    for (const auto& [line, password] : cases) {
        typeByHand("[DATABASE]\r\n" + line + "\r\n");
        EXPECT_EQ(PasswordDatabase(), password);
        // typeByHand() let others read the file, so reading the password alone must already have
        // withdrawn that.
        EXPECT_FALSE(othersCanRead());
        storeDatabasePath("/data/penilaian.mdb");
        EXPECT_EQ(PasswordDatabase(), password);
        EXPECT_EQ(storedDatabasePath(), "/data/penilaian.mdb");
    }
}

TEST_F(Settings, AFailedWriteIsReported)
{
    typeByHand("");
    // A folder cannot exist below a regular file, so the store has nowhere to write.
    qputenv("SORANDI_SETTINGS_DIR", (file + "/below-a-file").toUtf8());
    EXPECT_THROW(storeDatabasePath("/data/penilaian.mdb"), Failure);
}

} // namespace
} // namespace sorandi
