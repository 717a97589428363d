/*
 * Lets a teacher fill in the key or maximum, and the indicator, for the items of one test.
 * showTest must come first: it loads the header and the stored items and sets up the columns for
 * the test's marking. From then on the grid's cells hold the edit, and typedItem merges a line
 * with its stored item. The summary, the check of a cell and save all use these merged items. Both
 * save and cancel end by loading the test again through showTest.
 */
#include "planning/items_tab.h"

#include "planning/test_plans.h"

#include <QLayout>

namespace sorandi::planning {
namespace {

// The values are positions in the column list that showTest sets, so the two must change together.
enum ItemColumn { NumberColumn, AnswerColumn, IndicatorColumn, IndicatorTextColumn };

QString hintFor(Marking marking)
{
    const QString indicators = "Di kolom Indikator, ketik nomor indikator yang diukur setiap soal.";
    if (marking == Marking::ByKey)
        return "Ketik huruf kunci berturut-turut tanpa Enter; * berarti semua jawaban dianggap benar. " + indicators;
    return marking == Marking::Graded ? "Ketik skor maksimum (1 sampai 9) berturut-turut tanpa Enter. " + indicators
                                      : indicators;
}

QString answerText(const TestItem& item, Marking marking)
{
    // A missing key or maximum shows as an empty cell, not as "-" or 0; typedItem turns it back.
    if (!isComplete(item, marking))
        return {};
    return marking == Marking::ByKey ? item.KunciTes : QString::number(item.SkorMax);
}

} // namespace

ItemsTab::ItemsTab(const Host& host) : PlanningTab(host)
{
    setLayout(Column{lblTes, lblPetunjuk, gridSoal, Row{lblRingkasan, Stretch{}, cmdSimpan, cmdBatal}}.toLayout());
    gridSoal->typed = [this](const QString& key, int) {
        gridSoal->setCell(key, IndicatorTextColumn, indicatorText(typedItem(key).NoInd));
        showSummary();
        setEditing(true);
    };
    // Checks the one item only. An indicator may lack an item while the teacher is still typing,
    // so that rule waits for save.
    gridSoal->accepts = [this](const QString& key, int) { return accepted(checkItem(m_test, typedItem(key))); };
}

void ItemsTab::showTest(const std::optional<QString>& KodeTes)
{
    m_test = KodeTes ? storedTest(db(), *KodeTes) : PlannedTest();
    m_stored = KodeTes ? itemsOfTest(db(), *KodeTes) : std::vector<TestItem>();
    lblTes->setText(KodeTes ? QString("Tes %1: %2, %3").arg(m_test.KodeTes, m_test.JenisTagihan, m_test.BentukTes)
                            : "Pilih atau buatlah dahulu sebuah tes di tab Rencana Tes.");
    lblPetunjuk->setText(KodeTes ? hintFor(marking()) : QString());

    // Without a test, the empty header still yields a marking, so the columns can be set in either
    // case.
    const bool byKey = marking() == Marking::ByKey;
    // The answer column is open for typing only where the teacher supplies a key or a maximum; for
    // the other markings the form fixes the maximum.
    gridSoal->setColumns({{"Soal", 5},
                          {byKey ? "Kunci" : "Skor Maksimum", 14, byKey || marking() == Marking::Graded},
                          {"Indikator", 9, true},
                          {"Uraian Indikator", 60}});
    std::vector<Grid::Entry> entries;
    for (const TestItem& item : m_stored) {
        const QString number = QString::number(item.NoSoal);
        entries.push_back(
            {number, {number, answerText(item, marking()), QString::number(item.NoInd), indicatorText(item.NoInd)}});
    }
    gridSoal->setEntries(std::move(entries));
    showSummary();
    setEditing(false);
}

void ItemsTab::takeFocus()
{
    // Starts in the first cell that can be typed in, which is the indicator when the answer column
    // is closed.
    gridSoal->goTo("1", gridSoal->columns()[AnswerColumn].editable ? AnswerColumn : IndicatorColumn);
}

QString ItemsTab::indicatorText(int NoInd) const
{
    // The number may be one just typed, so its range is tested before it is used. Indicators count
    // from 1 and the list from 0.
    return NoInd >= 1 && NoInd <= m_test.JumlahInd() ? m_test.indicators[NoInd - 1].Ind : QString();
}

TestItem ItemsTab::typedItem(const QString& key) const
{
    // Starting from the stored item keeps what the grid does not show, such as BobotSoal, through
    // a save. The search must succeed, which holds because showTest makes the grid's keys from
    // m_stored.
    TestItem item = *std::ranges::find(m_stored, key.toInt(), &TestItem::NoSoal);
    item.NoInd = gridSoal->cell(key, IndicatorColumn).toInt();
    const QString answer = gridSoal->cell(key, AnswerColumn).trimmed();
    // An empty cell becomes "-", which checkItem lets pass as a key still to come.
    if (marking() == Marking::ByKey)
        item.KunciTes = answer.isEmpty() ? "-" : answer;
    // Only an empty cell means "none yet": a typed 0 or a letter is out of range.
    if (marking() == Marking::Graded)
        item.SkorMax = answer.isEmpty() ? 0 : answer.toInt() > 0 ? answer.toInt() : -1;
    return item;
}

std::vector<TestItem> ItemsTab::typedItems() const
{
    std::vector<TestItem> items;
    for (const Grid::Entry& entry : gridSoal->entries())
        items.push_back(typedItem(entry.key));
    return items;
}

void ItemsTab::showSummary()
{
    const std::vector<TestItem> items = typedItems();
    // Only keyed and graded items can be incomplete, so two names for what is missing are enough.
    const auto lacking =
        std::ranges::count_if(items, [&](const TestItem& item) { return !isComplete(item, marking()); });
    const QString what = marking() == Marking::ByKey ? "kunci" : "skor maksimum";
    if (lacking > 0)
        lblRingkasan->setText(QString("%1 dari %2 soal belum mempunyai %3.").arg(lacking).arg(items.size()).arg(what));
    else
        lblRingkasan->setText(items.empty() ? QString() : QString("%1 soal, semuanya lengkap.").arg(items.size()));
}

void ItemsTab::save()
{
    // The list is checked here before the gate, and once more by saveItems against the header
    // stored at that moment.
    const std::vector<TestItem> items = typedItems();
    if (!storeBehindGate(m_test.KodeMP, checkItems(m_test, items),
                         [&] { return saveItems(db(), m_test.KodeTes, items); }))
        return;
    // Loading again shows the items as stored, for example with keys in capitals.
    showTest(m_test.KodeTes);
    takeFocus();
    // The notice appears only if the test already has scores, since those were worked out with the
    // earlier items.
    if (scoreCount(db(), m_test) > 0)
        showInformation("Nilai yang sudah tersimpan tidak ikut berubah. Ulangi transfer dan proses penilaian tes ini "
                        "agar perubahan berlaku.");
}

void ItemsTab::cancel()
{
    // The test may have been deleted in the meantime; the tab then returns to its empty state.
    showTest(findTest(db(), m_test.KodeTes) ? std::optional(m_test.KodeTes) : std::nullopt);
    takeFocus();
}

void ItemsTab::returnTo(const Refusal& refusal)
{
    // A refusal about any column but NoInd, or about none, leads to the answer column.
    gridSoal->goTo(QString::number(refusal.number), refusal.column == "NoInd" ? IndicatorColumn : AnswerColumn);
}

} // namespace sorandi::planning
