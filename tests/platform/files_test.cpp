/*
 * Checks how paths are split into folder and base name, and how a picture is looked up by name,
 * singly and through a listing read once, with both ways held to the same answers.
 */
#include "platform/failure.h"
#include "platform/files.h"
#include "support/printers.h"

#include <QDir>
#include <QTemporaryDir>

namespace sorandi {
namespace {

TEST(Paths, BothSeparatorsCount)
{
    EXPECT_EQ(AmbilFolder("C:\\Data\\penilaian.mdb"), "C:\\Data");
    EXPECT_EQ(AmbilFolder("/data/2007/penilaian.mdb"), "/data/2007");
    EXPECT_THROW(AmbilFolder("penilaian.mdb"), Failure);

    // The base name ends at the first dot after the last separator; dots in folder names do not
    // count.
    EXPECT_EQ(AmbilNamaFile("/data.lama/nilai.2007.mdb"), "nilai");
    EXPECT_EQ(AmbilNamaFile("C:\\Data\\penilaian.mdb"), "penilaian");
    // With no dot in the last part, or nothing before it, the whole path comes back unchanged.
    EXPECT_EQ(AmbilNamaFile("/data/sekolah"), "/data/sekolah");
    EXPECT_EQ(AmbilNamaFile("/data/.mdb"), "/data/.mdb");
}

TEST(Pictures, AreFoundInAnyLetterCaseButNeverOutsideTheirFolder)
{
    const QTemporaryDir folder;
    QDir(folder.path()).mkdir("GAMBAR");
    // The two B20 files differ only in case, so this needs a file system that tells them apart.
    for (const char* name : {"GAMBAR/a17.JPG", "secret.jpg", "GAMBAR/B20.jpg", "GAMBAR/b20.jpg"})
        ASSERT_TRUE(QFile(folder.filePath(name)).open(QIODevice::WriteOnly));

    // A group's run reads the folder once and must find each picture as a single look-up does.
    const PictureListing listing(folder.path());
    const std::pair<const char*, std::optional<QString>> cases[] = {
        {" A17 ", folder.filePath("GAMBAR/a17.JPG")},
        {"A18", std::nullopt},
        {"../secret", std::nullopt},
        {"b20", folder.filePath("GAMBAR/b20.jpg")}, // The exact name before another case.
        {"B20", folder.filePath("GAMBAR/B20.jpg")},
    };
    for (const auto& [name, found] : cases) {
        EXPECT_EQ(findPicture(folder.path(), name), found) << name;
        EXPECT_EQ(listing.find(name), found) << name;
    }
    EXPECT_EQ(PictureListing(folder.filePath("GAMBAR")).find("a17"), std::nullopt); // No folder of pictures there.
}

} // namespace
} // namespace sorandi
