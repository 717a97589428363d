#pragma once

#include "widgets/dialog.h"

namespace sorandi::frame {

/// The program's name, version and purpose.
class frmAbout : public Dialog {
public:
    frmAbout();
};

} // namespace sorandi::frame
