#pragma once

#include "widgets/dialog.h"

namespace sorandi::frame {

/// Starts the desktop's own programs for its settings.
class ControlPanel : public Dialog {
public:
    ControlPanel();

private:
    void opened() override;
    Item icons();
    Picker* panelList();
};

} // namespace sorandi::frame
