#include "platform/database.h"
#include "platform/key_stretching.h"
#include "support/printers.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>
#include <sqlite3.h>

namespace sorandi {
namespace {

struct StandardCase {
    QByteArray password;
    QByteArray salt;
    int iterations;
    int length;
    const char* key;
};

TEST(KeyStretching, GivesTheStandardKeysOfPbkdf2WithHmacSha1)
{
    // The published test cases of PBKDF2 with HMAC-SHA1.
    const StandardCase cases[] = {
        {"password", "salt", 1, 20, "0c60c80f961f0e71f3a9b524af6012062fe037a6"},
        {"password", "salt", 2, 20, "ea6c014dc72d6f8ccd1ed92ace1d41f0d8de8957"},
        {"password", "salt", 4096, 20, "4b007901b765489abead49d926f721d065a429c1"},
        {"passwordPASSWORDpassword", "saltSALTsaltSALTsaltSALTsaltSALTsalt", 4096, 25,
         "3d2eec4fe41c849b80c8d83662c0e44a8b291a964cf2f07038"},
        {QByteArray("pass\0word", 9), QByteArray("sa\0lt", 5), 4096, 16, "56fa6aa75548099dcc37d7f03425e0c3"},
    };
    for (const StandardCase& standard : cases)
        EXPECT_EQ(stretchedKey(standard.password, standard.salt, standard.iterations, standard.length).toHex(),
                  standard.key)
            << standard.password.constData() << " " << standard.iterations;
}

/// Whether the engine reads the file under the key itself, stated as "x'...'", with none of its own stretching.
bool engineReadsWithKey(const QString& path, const QByteArray& key)
{
    sqlite3* handle = nullptr;
    sqlite3_open_v2(QFile::encodeName(path).constData(), &handle, SQLITE_OPEN_READWRITE, nullptr);
    const QByteArray statements = "PRAGMA key = \"x'" + key.toHex() + "'\"; PRAGMA cipher_page_size = 4096; "
                                  "PRAGMA cipher_hmac_algorithm = HMAC_SHA1; SELECT count(*) FROM sqlite_master;";
    const int result = sqlite3_exec(handle, statements.constData(), nullptr, nullptr, nullptr);
    sqlite3_close(handle);
    return result == SQLITE_OK;
}

TEST(KeyStretching, StretchesTheKeyOfAFileAsTheEngineDoes)
{
    // A short password, a password longer than a block of the digest, and one of letters beyond ASCII.
    for (const QString& password : {QString("60925"), QString(100, 'k'), QString("kunci rahasia ’é عبد")}) {
        const QTemporaryDir folder;
        const QString path = folder.filePath("penilaian.mdb");
        Database::create(path, password, [](Database& fresh) { fresh.execute("CREATE TABLE siswa (Nama TEXT)"); });
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QByteArray salt = file.read(16);

        EXPECT_TRUE(engineReadsWithKey(path, stretchedKey(password.toUtf8(), salt, 64000, 32))) << password.size();
        EXPECT_FALSE(engineReadsWithKey(path, stretchedKey(password.toUtf8(), salt, 63999, 32)));
        // And the program opens it on a key of its own, which a wrong count of rounds would send back to the engine's
        // stretching, but not under another password.
        Database opened = Database::open(path, password);
        EXPECT_EQ(opened.keySource(), Database::KeySource::Program) << password.size();
        EXPECT_NO_THROW(opened.execute("INSERT INTO siswa VALUES ('Ani')"));
        EXPECT_THROW(Database::open(path, password + "x"), DatabaseFailure);
    }
}

TEST(KeyStretching, AKeyPreparedAheadServesOnlyItsOwnFileAndPassword)
{
    const QTemporaryDir folder;
    const auto make = [&](const QString& name) {
        const QString path = folder.filePath(name);
        Database::create(path, "7192", [](Database& fresh) { fresh.execute("CREATE TABLE siswa (Nama TEXT)"); });
        return path;
    };
    const QString first = make("penilaian.mdb");
    const QString second = make("salinan.mdb");

    // A key that served another file would be refused by the engine, which would then stretch the password itself.
    using enum Database::KeySource;
    Database::prepareKey(first, "7192");
    EXPECT_THROW(Database::open(first, "7193"), DatabaseFailure) << "the key of another password";
    Database::prepareKey(second, "7192");
    EXPECT_EQ(Database::open(first, "7192").keySource(), Program) << "the key of another file";
    Database::prepareKey(first, "7192");
    {
        Database opened = Database::open(first, "7192");
        EXPECT_EQ(opened.keySource(), PreparedAhead);
        opened.execute("INSERT INTO siswa VALUES ('Ani')");
    }

    // A file put in the place of the prepared one has its own salt.
    Database::prepareKey(first, "7192");
    QFile::remove(first);
    QFile::copy(second, first);
    Database replaced = Database::open(first, "7192");
    EXPECT_EQ(replaced.keySource(), Program);
    EXPECT_EQ(replaced.scalar("SELECT count(*) FROM siswa").integer(), 0);
}

} // namespace
} // namespace sorandi
