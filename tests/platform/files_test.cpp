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

    EXPECT_EQ(AmbilNamaFile("/data.lama/nilai.2007.mdb"), "nilai");
    EXPECT_EQ(AmbilNamaFile("C:\\Data\\penilaian.mdb"), "penilaian");
    EXPECT_EQ(AmbilNamaFile("/data/sekolah"), "/data/sekolah");
    EXPECT_EQ(AmbilNamaFile("/data/.mdb"), "/data/.mdb");
}

TEST(Pictures, AreFoundInAnyLetterCaseButNeverOutsideTheirFolder)
{
    const QTemporaryDir folder;
    QDir(folder.path()).mkdir("GAMBAR");
    for (const char* name : {"GAMBAR/a17.JPG", "secret.jpg"})
        ASSERT_TRUE(QFile(folder.filePath(name)).open(QIODevice::WriteOnly));

    EXPECT_EQ(findPicture(folder.path(), " A17 "), folder.filePath("GAMBAR/a17.JPG"));
    EXPECT_EQ(findPicture(folder.path(), "A18"), std::nullopt);
    EXPECT_EQ(findPicture(folder.path(), "../secret"), std::nullopt);
}

} // namespace
} // namespace sorandi
