#pragma once

#include "domain/streaming.h"
#include "widgets/fields.h"
#include "widgets/layout.h"

namespace sorandi::ledger {

/// The three boxes in which the school sets its own thresholds for one programme. Enter checks a box and moves on;
/// in the last box it checks and stores all three.
class ThresholdFrame : public Panel {
public:
    /// `stored` runs once the thresholds have been stored. The frame is hidden at first.
    ThresholdFrame(QWidget* window, Database& db, Programme programme, Action stored);

    /// Shows the frame with the focus in its first box.
    void open();

private:
    void confirm(std::size_t position);
    void refuse(std::size_t position);
    std::vector<double> typedThresholds() const;

    Database& m_db;
    Programme m_programme;
    Action m_stored;
    std::vector<TextBox*> m_boxes;
};

} // namespace sorandi::ledger
