#pragma once

#include "widgets/child_window.h"
#include "widgets/progress_bar.h"

namespace sorandi::editions {

/// Brings a database file of the earlier edition up to date for the second semester; a second click closes it.
class frmMain : public ChildWindow {
public:
    explicit frmMain(Context& context);

private:
    void browse();
    void run();

    TextBox* txtDB = new TextBox(this, "txtDB", {.width = 60});
    Button* Command1 = new Button(this, "Command1", "...");
    Button* Command2 = new Button(this, "Command2", "Go");
    Label* lblStatus = new Label(this, "lblStatus");
    ProgressBar* ProgressBar1 = new ProgressBar(this, "ProgressBar1");
    ProgressBar* ProgressBar2 = new ProgressBar(this, "ProgressBar2");
};

} // namespace sorandi::editions
