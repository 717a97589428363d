#pragma once

#include "widgets/child_window.h"

namespace sorandi::frame {

/// The notice about one of the four separate modules of the product family.
class ModuleNotice : public ChildWindow {
public:
    ModuleNotice(Context& context, int number);
};

} // namespace sorandi::frame
