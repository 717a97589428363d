/*
 * Adds and renames entries in two category lists, professions and income brackets, and reads the
 * result back from the grid. In both, a name that is already listed is refused whatever its case.
 */
#include "support/window_test.h"

namespace sorandi::test {
namespace {

using Categories = WindowTest;

TEST_F(Categories, AProfessionIsAddedOnceAndNeverEmpty)
{
    chooseMenu("mnuProfesi");
    focus("DataGrid1");
    press(Qt::Key_Return);
    EXPECT_THAT(takeTexts(), ElementsAre("Data profesi masih kosong...!"));

    for (const char* name : {"Dokter", ""}) {
        enter("txtProfesi", name);
        press(Qt::Key_Return);
    }
    fill("txtProfesi", "DOKTER");
    click("cmdSimpan");

    EXPECT_THAT(takeTexts(), ElementsAre(" Jenis Profesi yang dimaksud SUDAH TERCATAT!"));
    EXPECT_THAT(rows("DataGrid1"), ElementsAre("Dokter"));
}

TEST_F(Categories, APickedBracketIsRenamedInItsPlace)
{
    chooseMenu("mnuPenghasilan");
    pickRow("DataGrid1", "Menengah");
    // The first entry equals the listed "Tingkat Atas" but for its case and is refused while the
    // row stays picked, so "Sedang" still renames "Menengah".
    enterEach({"tingkat atas", "Sedang"});
    press(Qt::Key_Return);

    EXPECT_THAT(takeTexts(), ElementsAre(" Besar Penghasilan yang dimaksud SUDAH TERCATAT!"));
    EXPECT_THAT(rows("DataGrid1"),
                ElementsAre("Tingkat Atas", "Menengah ke Atas", "Sedang", "Menengah ke Bawah", "Tingkat Bawah"));
    EXPECT_TRUE(isVisible("cmdSimpan") && text("txtPenghasilan").isEmpty());
}

} // namespace
} // namespace sorandi::test
