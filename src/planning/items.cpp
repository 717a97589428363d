/*
 * Keeps the questions of a test in step with its header and checks them before a teacher's changes
 * are stored. The test's form decides the marking, and the marking decides whether an item needs a
 * key, a maximum or neither. fitItems adapts the stored items to a header, while saveItems takes a
 * teacher's full list. Both end in storeItems, which rewrites the whole set.
 */
#include "planning/items.h"

namespace sorandi::planning {
namespace {

/// A graded item has no maximum until the teacher gives it one.
int initialMaximum(Marking marking)
{
    return marking == Marking::Graded ? 0 : marking == Marking::Scale ? 4 : 1;
}

// Items are numbered from 1 by their place in the list, whatever NoSoal they carry, so blanks
// added by fitItems get a number too. It opens no transaction itself: saveItems calls it inside
// one, and fitItems leaves that to its caller.
void storeItems(Database& db, const PlannedTest& test, const std::vector<TestItem>& items)
{
    db.execute("DELETE FROM datates WHERE KodeTes = ?", {test.KodeTes});
    for (int NoSoal = 0; const TestItem& item : items) {
        db.insert("datates", {{"KodeTes", test.KodeTes},
                              {"KodeMP", test.KodeMP},
                              {"NamaMP", test.NamaMP},
                              {"TanggalTest", test.TanggalTest},
                              {"Kelas", test.Kelas},
                              {"Semester", test.Semester},
                              {"NoSoal", ++NoSoal},
                              {"NoInd", QString::number(item.NoInd)},
                              {"KunciTes", item.KunciTes.toUpper()},
                              {"SkorMax", item.SkorMax},
                              {"BobotSoal", item.BobotSoal}});
    }
}

bool measuresEveryIndicator(const PlannedTest& test, const std::vector<TestItem>& items)
{
    const Verdict refusal = checkItems(test, items);
    return !refusal || refusal->column != "NoInd";
}

} // namespace

Marking markingOf(const PlannedTest& test)
{
    using namespace TestForm;
    if (test.BentukTes == MultipleChoice)
        return Marking::ByKey;
    if (test.BentukTes == TrueFalseEssay || test.BentukTes == ChecklistPractice)
        return Marking::RightOrWrong;
    // A form not named above counts as graded.
    return test.BentukTes == AttitudeScale ? Marking::Scale : Marking::Graded;
}

bool isKey(const QString& text)
{
    const QString key = text.toUpper();
    // The length is tested as well because strings compare letter by letter: "AB" also lies
    // between "A" and "Z".
    return key == "*" || (key.size() == 1 && key >= "A" && key <= "Z");
}

bool isComplete(const TestItem& item, Marking marking)
{
    // Right-or-wrong and scale items need nothing from the teacher, so they are complete from the
    // start.
    return marking == Marking::ByKey ? isKey(item.KunciTes) : marking != Marking::Graded || item.SkorMax > 0;
}

void fitItems(Database& db, const PlannedTest& test, bool formChanged)
{
    // A new item measures the last indicator. If four items cover indicators 1 and 2 and the
    // header grows to six items and three indicators, the two new ones cover the third and the old
    // assignments stay.
    const TestItem blank{.NoInd = test.JumlahInd(), .SkorMax = initialMaximum(markingOf(test))};
    std::vector<TestItem> items = itemsOfTest(db, test.KodeTes);
    // A new form keeps only the indicator numbers; keys, maxima and weights start afresh.
    if (formChanged)
        for (TestItem& item : items)
            item = {.NoInd = item.NoInd, .SkorMax = blank.SkorMax};
    // Surplus items are dropped from the end.
    items.resize(test.JumlahSoal, blank);
    // If an indicator is left without an item, or a number is out of range, all items are spread
    // anew in even blocks. Five items over two indicators give 1, 1, 1, 2, 2.
    if (!measuresEveryIndicator(test, items))
        for (int index = 0; TestItem & item : items)
            item.NoInd = index++ * test.JumlahInd() / test.JumlahSoal + 1;
    storeItems(db, test, items);
}

Verdict checkItem(const PlannedTest& test, const TestItem& item)
{
    const auto refuse = [&](const QString& reason, const QString& column) {
        return Refusal{QString("Soal %1: ").arg(item.NoSoal) + reason, column, item.NoSoal};
    };
    if (item.NoInd < 1 || item.NoInd > test.JumlahInd())
        return refuse(QString("nomor indikator harus 1 sampai %1.").arg(test.JumlahInd()), "NoInd");
    // "-" means no key yet and passes.
    if (markingOf(test) == Marking::ByKey && item.KunciTes != "-" && !isKey(item.KunciTes))
        return refuse("kunci harus satu huruf, atau * jika semua jawaban dianggap benar.", "KunciTes");
    // 0 means no maximum yet and passes; the tab sends -1 for an entry it cannot use.
    if (markingOf(test) == Marking::Graded && (item.SkorMax < 0 || item.SkorMax > highestMaximum))
        return refuse(QString("skor maksimum harus 1 sampai %1.").arg(highestMaximum), "SkorMax");
    return {};
}

Verdict checkItems(const PlannedTest& test, const std::vector<TestItem>& items)
{
    for (const TestItem& item : items)
        if (Verdict refusal = checkItem(test, item))
            return refusal;
    // No single item is at fault for an uncovered indicator, so the refusal names item 1 to give
    // the tab a line to go to.
    for (int NoInd = 1; NoInd <= test.JumlahInd(); ++NoInd)
        if (std::ranges::count(items, NoInd, &TestItem::NoInd) == 0)
            return Refusal{QString("Indikator %1 belum mempunyai soal.").arg(NoInd), "NoInd", 1};
    return {};
}

Verdict saveItems(Database& db, const QString& KodeTes, const std::vector<TestItem>& items)
{
    return db.transaction([&]() -> Verdict {
        // The header is read inside the transaction, so the items are checked against the number
        // of items and indicators stored now, not those the caller last saw.
        const PlannedTest test = storedTest(db, KodeTes);
        if (std::ssize(items) != test.JumlahSoal)
            return Refusal{QString("Tes ini mempunyai %1 soal.").arg(test.JumlahSoal)};
        Verdict refusal = checkItems(test, items);
        if (!refusal)
            storeItems(db, test, items);
        return refusal;
    });
}

} // namespace sorandi::planning
