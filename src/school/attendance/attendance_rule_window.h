#pragma once

#include "widgets/child_window.h"

namespace sorandi::school {

/// Turns the share of the school days that a student may miss into the number of days that decides on promotion.
class frmIsiMaxAbsen : public ChildWindow {
public:
    explicit frmIsiMaxAbsen(Context& context);

private:
    void showRule();
    /// Each tells the user why the box's text will not do, and then gives no value.
    std::optional<int> checkedPercentage();
    std::optional<double> checkedDays();
    void save();

    TextBox* txtProsentase = new TextBox(this, "txtProsentase", {.upper = true, .width = 5});
    TextBox* txtHE = new TextBox(this, "txtHE", {.width = 17});
    TextBox* txtMaxAbsensi = new TextBox(this, "txtMaxAbsensi", {.width = 5});
    Button* cmdExit = new Button(this, "cmdExit", "&Keluar");
};

} // namespace sorandi::school
