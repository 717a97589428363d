#pragma once

#include "widgets/child_window.h"

namespace sorandi::frame {

/// Repairs the parents' roles and counts and deletes those without students, once for each opening.
class frmClearOrtu : public ChildWindow {
public:
    explicit frmClearOrtu(Context& context);

private:
    void clean();

    Button* cmdOK = new Button(this, "cmdOK", "&OK");
    Button* cmdBatal = new Button(this, "cmdBatal", "&Batal");
    PictureBox* picture = new PictureBox(this, "picture", {96, 96});
};

} // namespace sorandi::frame
