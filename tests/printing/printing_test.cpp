#include "platform/failure.h"
#include "printing/blocks.h"
#include "printing/output.h"
#include "printing/paged_list.h"
#include "support/documents.h"
#include "support/printers.h"

#include <QDir>

namespace sorandi {
namespace {

using test::linesOf;
using testing::ElementsAre;
using testing::IsEmpty;

TEST(Canvas, ALineIsAFixedShareOfTheFontSizeAndArialHasItsOwnWidths)
{
    Canvas page("Uji");
    page.setFont({.size = 20});
    page.moveTo(1, 1);
    page.append("100");
    EXPECT_NEAR(page.x(), 1 + 3 * 0.556 * 20 * 2.54 / 72, 0.002); // An Arial digit is 0.556 em wide.
    page.newLine(2);
    EXPECT_DOUBLE_EQ(page.y(), 1 + 2 * 1.15 * 20 * 2.54 / 72);
}

TEST(Canvas, WrapsGreedilyAndDropsWhatDoesNotFit)
{
    Canvas page("Uji");
    EXPECT_THAT(page.PecahBaris("satu dua tiga empat lima", 10, 2), ElementsAre("satu dua", "tiga empat"));
    EXPECT_THAT(page.PecahBaris("a  b", 10, 2), ElementsAre("a  b", ""));
    EXPECT_THAT(page.PecahBaris("", 10, 1), ElementsAre(""));
    EXPECT_THAT(page.PecahBaris("ada kalimat panjangnya", 5, 2), ElementsAre("", ""));
    EXPECT_THAT(page.finish().overlongWords, ElementsAre("kalimat"));
}

TEST(Canvas, ALongTextIsNarrowedIntoItsColumnAndOnTheSheet)
{
    const QString name = "MUHAMMAD ABDURRAHMAN WAHID";
    Canvas page("Uji");
    page.setY(1);
    page.line({{1, name}, {5, "75"}, {7, name}, {18, name}});
    page.separators({11}, 0, 5);
    page.line(1, name);

    const Document document = page.finish();
    const std::vector<Text>& texts = document.pages.at(0).texts;
    EXPECT_LT(texts[0].ink().right(), 5);
    EXPECT_LT(texts[2].ink().right(), 11);
    EXPECT_EQ(texts[4].squeeze, 1);
    EXPECT_THAT(document.textsOffSheet() + document.overprintedTexts(), IsEmpty());
}

TEST(Document, ListsTheTextsThatAReaderWouldLose)
{
    Canvas page("Uji", Orientation::Landscape);
    page.line({{25, "di dalam"}, {25, "tertimpa"}});
    page.setY(20.8);
    page.line(1, "di bawah");

    const Document document = page.finish();
    EXPECT_THAT(document.textsOffSheet(), ElementsAre("page 1 (1, 20.8) \"di bawah\""));
    EXPECT_EQ(document.overprintedTexts().size(), 1);
}

TEST(PagedList, BreaksByCountAndByHeightAndKeepsABlockWhole)
{
    Canvas page("Uji");
    PagedList list(page, {.openPage = [&] { page.line(1, "kepala"); },
                          .closePage = [&] { page.line(1, "kaki"); },
                          .rowsPerPage = 2,
                          .bottom = 10});
    const auto tall = [&](const QString& text, double height) {
        return [=, &page] {
            page.line(1, text);
            page.down(height);
        };
    };
    for (const auto& [text, height] : {std::pair("a", 0), {"b", 0}, {"c", 5}, {"d", 5}})
        list.row(tall(text, height));
    list.block(tall("tanda tangan", 5));

    const Document document = page.finish();
    ASSERT_EQ(document.pages.size(), 4);
    EXPECT_THAT(linesOf(document), ElementsAre("kepala", "a", "b", "kaki", "kepala", "c", "kaki", "kepala", "d", "kaki",
                                               "kepala", "tanda tangan"));
}

TEST(PagedList, ColumnsEndAtTheLastRowThatFitted)
{
    Canvas page("Uji");
    RuledTable table(page, 1, 20, {5});
    PagedList list(page, {.openPage = [] {}, .closePage = [&] { table.ruleColumns(); }, .bottom = 10});
    for (int row = 0; row < 3; ++row)
        list.row([&] { table.endRow(4, 0); });

    const Rule separator = page.finish().pages.at(0).rules.back();
    EXPECT_EQ(separator.x2, 5);
    EXPECT_EQ(separator.y2, 8);
}

TEST(Pdf, NeverOverwritesStaysInItsFolderAndReportsFailure)
{
    const QTemporaryDir folder;
    Canvas page("Legger 11/IPA");
    page.line(1, "isi");
    const Document document = page.finish();

    EXPECT_EQ(writePdf(document, folder.filePath("Cetak")), folder.filePath("Cetak/Legger 11-IPA.pdf"));
    QFile second(writePdf(document, folder.filePath("Cetak")));
    EXPECT_EQ(second.fileName(), folder.filePath("Cetak/Legger 11-IPA (2).pdf"));
    ASSERT_TRUE(second.open(QIODevice::ReadOnly));
    EXPECT_TRUE(second.readAll().startsWith("%PDF"));

    EXPECT_THROW(writePdf(document, second.fileName()), Failure); // A file stands where the folder should be.
}

} // namespace
} // namespace sorandi
