/*
 * Draws small pages and checks where their texts and rules end up, then follows finished documents
 * to the printer and into PDF files. A Canvas gathers texts, rules and pictures in centimetres,
 * and finish() hands them over as a Document, whose pages the tests inspect directly. The paged
 * list and ruled table draw on such a canvas, while the shrinking functions take a finished
 * document and return a scaled one. Expected values are worked out from the font's size in points,
 * at 72 points to 2.54 cm.
 */
#include "platform/failure.h"
#include "printing/blocks.h"
#include "printing/fitting.h"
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
    // The width counts characters: "satu dua" has 8 and "tiga" would make it 13, while "tiga
    // empat" fills the 10 exactly. "lima" would need a third line and is dropped.
    EXPECT_THAT(page.PecahBaris("satu dua tiga empat lima", 10, 2), ElementsAre("satu dua", "tiga empat"));
    EXPECT_THAT(page.PecahBaris("a  b", 10, 2), ElementsAre("a  b", ""));
    EXPECT_THAT(page.PecahBaris("", 10, 1), ElementsAre(""));
    // A word longer than the line leaves both lines empty, even of the "ada" before it, and only
    // the first such word is reported.
    EXPECT_THAT(page.PecahBaris("ada kalimat panjangnya", 5, 2), ElementsAre("", ""));
    EXPECT_THAT(page.finish().overlongWords, ElementsAre("kalimat"));
}

TEST(Canvas, ALongTextIsNarrowedIntoItsColumnAndOnTheSheet)
{
    const QString name = "MUHAMMAD ABDURRAHMAN WAHID";
    Canvas page("Uji");
    page.setY(1);
    page.line({{1, name}, {5, "75"}, {7, name}, {18, name}});
    // The rule at 11 is drawn after the row it limits, so a text's room depends on what is added
    // to the page later.
    page.separators({11}, 0, 5);
    page.line(1, name);

    const Document document = page.finish();
    const std::vector<Text>& texts = document.pages.at(0).texts;
    EXPECT_LT(texts[0].ink().right(), 5);
    EXPECT_LT(texts[2].ink().right(), 11);
    // The same name alone on its line has nothing to run into and keeps its full width.
    EXPECT_EQ(texts[4].squeeze, 1);
    EXPECT_THAT(document.textsOffSheet() + document.overprintedTexts() + document.crowdedTexts(), IsEmpty());
}

TEST(Canvas, NeighboursStayABlankApartUnlessOneGoesOnFromTheOther)
{
    // In Arial 11 a blank takes 0.108 and " 71.67" takes 1.079, which leaves 0.029 before the next number.
    Canvas page("Uji");
    page.setFont({.size = 11});
    page.line({{1, " 71.67"}, {2, " 66.67"}});
    page.line({{1, "Ulangan Harian"}, {3, "Lisan"}});
    // Appended pieces begin exactly where the one before ends. They belong together, so no blank
    // is forced between them and neither "Kelas " nor "10" is narrowed.
    page.put(1, "Kelas ");
    page.append("10");
    page.append("/A");

    const std::vector<Text> texts = page.finish().pages.at(0).texts;
    for (const int left : {0, 2})
        EXPECT_NEAR(texts[left + 1].ink().left() - texts[left].ink().right(), 0.108, 0.001);
    for (const int piece : {4, 5})
        EXPECT_EQ(texts[piece].squeeze, 1);
}

TEST(Canvas, NarrowingLeavesAMillimetreBeforeARuleTheEndOfTheRowAndTheNextText)
{
    const QString name = "MUHAMMAD ABDURRAHMAN WAHID";
    Canvas page("Uji");
    page.setFont({.size = 8}); // Its blank, 0.278 em or 0.078 cm, is less than a millimetre.
    page.horizontalRule(1, 10, 1);
    page.horizontalRule(1, 10, 2);
    page.separators({5}, 1, 2);
    page.setY(1.2);
    page.line({{1.2, name}, {5.2, name}});
    page.setY(3);
    page.line({{1, name}, {4.5, "75"}});

    const std::vector<Text> texts = page.finish().pages.at(0).texts;
    // Each text ends 0.1 cm before its limit: the column's rule at 5, the end of the row at 10 and
    // the next text at 4.5. At 11 points, as in the test above, the blank of 0.108 cm is the
    // larger distance and decides instead.
    EXPECT_NEAR(texts[0].ink().right(), 4.9, 1e-6);
    EXPECT_NEAR(texts[1].ink().right(), 9.9, 1e-6);
    EXPECT_NEAR(texts[2].ink().right(), 4.4, 1e-6);
}

TEST(Document, ListsTheTextsThatComeWithinAMillimetreOfWhatFollowsThem)
{
    const Font font;
    const QString word = "Nilai";
    const double width = textWidth(word, font);
    // Two rows between rules from 1 to 10 cm: in the first a column's rule at 5 and "75" at 7; a line below them.
    const Page table{.texts = {{7, 1.1, "75", font}},
                     .rules = {{1, 1, 10, 1}, {1, 1.6, 10, 1.6}, {1, 2.2, 10, 2.2}, {5, 1, 5, 1.6}}};
    const struct {
        const char* where;
        double end;
        double y;
        bool crowded;
    } cases[] = {
        {"1.5 mm before the column's rule", 4.85, 1.1, false},
        {"half a millimetre before the column's rule", 4.95, 1.1, true},
        {"1.5 mm before the next text", 6.85, 1.1, false},
        {"half a millimetre before the next text", 6.95, 1.1, true},
        {"where the next text goes on", 7, 1.1, false},
        {"1.5 mm before the end of its row", 9.85, 1.7, false},
        {"half a millimetre before the end of its row", 9.95, 1.7, true},
        {"past the end of its row", 10.2, 1.7, true},
        {"past the end of the rules, below them", 10.2, 2.5, false},
    };
    for (const auto& [where, end, y, crowded] : cases) {
        SCOPED_TRACE(where);
        // Built without a Canvas, so that nothing narrows the text before it is judged; every case
        // starts from a fresh copy of the table.
        Document document{.title = "Uji", .pages = {table}};
        // Placed by its right end: the start is the wanted end less the measured width.
        document.pages[0].texts.push_back({end - width, y, word, font});
        EXPECT_EQ(document.crowdedTexts().size(), crowded ? 1 : 0) << document.crowdedTexts().join('\n').toStdString();
    }
}

TEST(Document, ListsTheTextsThatAReaderWouldLose)
{
    Canvas page("Uji", Orientation::Landscape);
    page.line({{25, "di dalam"}, {25, "tertimpa"}});
    // The same text drawn again in its place reads as one; moved a little, it is blurred.
    page.line({{5, "kaki"}, {5, "kaki"}});
    page.line({{5, "geser"}, {5.05, "geser"}});
    // A landscape sheet is 21 cm high, and a line of 10 points takes 0.41 cm, so this one would
    // end at 21.2.
    page.setY(20.8);
    page.line(1, "di bawah");

    const Document document = page.finish();
    EXPECT_THAT(document.textsOffSheet(), ElementsAre("page 1 (1, 20.8) \"di bawah\""));
    // One for the two texts at 25 and one for the shifted "geser"; the exact repeat of "kaki" does
    // not count.
    EXPECT_EQ(document.overprintedTexts().size(), 2);
}

TEST(PagedList, BreaksByCountAndByHeightAndKeepsABlockWhole)
{
    Canvas page("Uji");
    PagedList list(page, {.openPage = [&] { page.line(1, "kepala"); },
                          .closePage = [&] { page.line(1, "kaki"); },
                          .rowsPerPage = 2,
                          .bottom = 10});
    const auto tall = [&](const QString& text, double height) {
        // Text and height are copied because the row is drawn after tall() has returned.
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
    // "a" and "b" fill the first page by count. With the heading, "c" ends near 5.8, and another
    // 5.4 for "d" would pass the foot at 10, so "d" gets its own page, and the block after it
    // likewise. The last page has no "kaki", since no further break closes it.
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
    // The rows end at 4, 8 and 12. The third passes the foot at 10 and moves on, so the first
    // page's rule has to stop at 8.
    EXPECT_EQ(separator.y2, 8);
}

TEST(Printer, OnlyADocumentWithTextInTheUnprintableEdgesIsShrunk)
{
    // Left, top, right and bottom. Upright, the area ends at 21 - 0.4 = 20.6 and 29.7 - 1.2 =
    // 28.5. A landscape page may be turned either way, so the larger margin of each opposite pair
    // applies to both sides: 1.2 at left and right, 0.5 at top and bottom. The scale is the
    // smaller ratio of area to sheet: 28.2 / 29.7 upright, as 20.1 / 21 is larger.
    const QMarginsF unprintable(0.5, 0.3, 0.4, 1.2);
    const QRectF upright(QPointF(0.5, 0.3), QPointF(20.6, 28.5));
    const QRectF turnedEitherWay(QPointF(1.2, 0.5), QPointF(28.5, 20.5));
    const struct {
        Orientation orientation;
        QPointF textOnPageTwo;
        double scale;
    } cases[] = {
        {Orientation::Portrait, {0.6, 28}, 1},
        {Orientation::Portrait, {0, 5}, 28.2 / 29.7},
        {Orientation::Portrait, {5, 28.15}, 28.2 / 29.7}, // Only the tails of the letters would be cut.
        {Orientation::Landscape, {1.3, 20}, 1},
        {Orientation::Landscape, {0.6, 5}, 27.3 / 29.7},
    };
    for (const auto& [orientation, place, scale] : cases) {
        SCOPED_TRACE(testing::Message() << place.x() << ", " << place.y());
        Canvas page("Uji", orientation);
        page.picture(QImage(1, 1, QImage::Format_RGB32), 5, 5, 3, 4);
        page.horizontalRule(5, 15, 5);
        page.put(5, "kepala");
        page.newPage();
        // The text that decides is on the second page, yet the first is measured below: all pages
        // must shrink alike.
        page.moveTo(place.x(), place.y());
        page.append("yang");

        const Document sent = shrunkInside(unprintable, page.finish());
        const Page& first = sent.pages.at(0);
        const QRectF& area = orientation == Orientation::Portrait ? upright : turnedEitherWay;
        EXPECT_TRUE(area.contains(sent.pages.at(1).texts.at(0).ink()));
        EXPECT_NEAR(first.texts.at(0).font.size, 10 * scale, 1e-9);
        EXPECT_NEAR(first.rules.at(0).x2 - first.texts.at(0).x, 10 * scale, 1e-9);
        // The picture was drawn at the text's left edge and the rule's height, so it has to keep
        // sharing both after scaling.
        EXPECT_EQ(first.pictures.at(0).frame, QRectF(first.texts[0].x, first.rules[0].y1, 3 * scale, 4 * scale));
    }
}

TEST(Fitting, APageWithoutBreakThatRunsPastTheFootIsShrunkAboutTheMiddleOfItsTopEdge)
{
    Canvas page("Uji");
    page.setFont({.size = 10});
    page.moveTo(2, 1);
    page.append("atas");
    page.horizontalRule(2, 19, 2);
    page.moveTo(2, 30);
    page.append("bawah");
    Canvas fitting("Muat");
    fitting.setFont({.size = 10});
    fitting.moveTo(2, 28);
    fitting.append("bawah");

    // The lowest line ends 30 + 1.15 x 10 pt = 30.406 cm down; it is to end 0.3 cm above the foot, at 29.4.
    const double scale = 29.4 / (30 + 1.15 * 10 * 2.54 / 72);
    const Page shrunk = keptOnSheet(page.finish()).pages.at(0);
    // The middle of the sheet, 10.5, stays in place: a text 8.5 to its left comes to 8.5 x 0.967 =
    // 8.22 from it. Heights are measured from the top edge and are simply multiplied.
    EXPECT_NEAR(shrunk.texts.at(0).x, 10.5 - 8.5 * scale, 1e-9);
    EXPECT_NEAR(shrunk.texts.at(0).y, scale, 1e-9);
    EXPECT_NEAR(shrunk.texts.at(0).font.size, 10 * scale, 1e-9);
    EXPECT_NEAR(shrunk.rules.at(0).x2, 10.5 + 8.5 * scale, 1e-9);
    EXPECT_NEAR(shrunk.texts.at(1).y + lineHeight(shrunk.texts.at(1).font), 29.4, 1e-9);
    // A page that ends above the foot keeps its size.
    EXPECT_EQ(keptOnSheet(fitting.finish()).pages.at(0).texts.at(0).y, 28);
}

TEST(Printer, AJobThatTheQueueRefusesIsReportedInItsWords)
{
    const QTemporaryDir folder;
    QFile lp(folder.filePath("lp"));
    ASSERT_TRUE(lp.open(QIODevice::WriteOnly) && lp.setPermissions(QFile::ReadOwner | QFile::ExeOwner));
    // This lp accepts a job only if its second argument is "siap" and its input begins with
    // "%PDF"; otherwise it writes "ditolak" to its error output and fails.
    lp.write("#!/bin/sh\nread -r pdf\ncase $2$pdf in siap%PDF*) ;; *) echo ditolak >&2; exit 1;; esac\n");
    // Closing writes the script out, and Linux refuses to run a file that is still open for
    // writing.
    lp.close();
    const auto restorePath = qScopeGuard([path = qgetenv("PATH")] { qputenv("PATH", path); });
    // With only this folder on the path no installed lp can be reached; the script gets by on
    // commands built into the shell.
    qputenv("PATH", QFile::encodeName(folder.path()));
    const Document document{.title = "Uji", .pages = {Page()}};

    EXPECT_NO_THROW(spool(document, "siap"));
    EXPECT_THAT([&] { spool(document, "rusak"); },
                testing::ThrowsMessage<Failure>(testing::EndsWith("rusak: ditolak")));
    // Without the program the job cannot even be started, which must be reported as well.
    lp.remove();
    EXPECT_THROW(spool(document, "siap"), Failure);
}

TEST(Pdf, NeverOverwritesStaysInItsFolderAndReportsFailure)
{
    const QTemporaryDir folder;
    Canvas page("Legger 11/IPA");
    page.line(1, "isi");
    const Document document = page.finish();

    // The folder "Cetak" does not exist yet and is created. The slash in the title becomes a
    // hyphen, as it would otherwise name a subfolder.
    EXPECT_EQ(writePdf(document, folder.filePath("Cetak")), folder.filePath("Cetak/Legger 11-IPA.pdf"));
    QFile second(writePdf(document, folder.filePath("Cetak")));
    EXPECT_EQ(second.fileName(), folder.filePath("Cetak/Legger 11-IPA (2).pdf"));
    ASSERT_TRUE(second.open(QIODevice::ReadOnly));
    EXPECT_TRUE(second.readAll().startsWith("%PDF"));

    EXPECT_THROW(writePdf(document, second.fileName()), Failure); // A file stands where the folder should be.
}

} // namespace
} // namespace sorandi
