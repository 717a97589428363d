#pragma once

#include "planning/items.h"
#include "planning/planning_tab.h"
#include "widgets/entry_grid.h"

namespace sorandi::planning {

/// The questions of one test. Each key that is typed fills a cell and moves down, so a whole answer key is one run.
class ItemsTab : public PlanningTab {
public:
    explicit ItemsTab(const Host& host);

    void showTest(const std::optional<QString>& KodeTes);
    void takeFocus() override;

private:
    void save() override;
    void cancel() override;
    void returnTo(const Refusal& refusal) override;

    Marking marking() const { return markingOf(m_test); }
    QString indicatorText(int NoInd) const;
    TestItem typedItem(const QString& key) const;
    std::vector<TestItem> typedItems() const;
    void showSummary();

    PlannedTest m_test;
    std::vector<TestItem> m_stored;

    Label* lblTes = new Label(this, "lblTes", {}, Label::Style::Heading);
    EntryGrid* gridSoal = new EntryGrid(this, "gridSoal", EntryGrid::Flow::Down, 1);
    Label* lblPetunjuk = new Label(this, "lblPetunjuk", {}, Label::Style::Hint);
    Label* lblRingkasan = new Label(this, "lblRingkasan");
};

} // namespace sorandi::planning
