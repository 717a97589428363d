#pragma once

#include "widgets/dialog.h"

namespace sorandi::frame {

/// A saying for the day, from the school's own file of tips.
class frmTip : public Dialog {
public:
    explicit frmTip(const QString& FolderDatabase);

private:
    /// Every line is a tip, an empty one too. False when the file cannot be read.
    bool LoadTips(const QString& path);
    void PilihTipAcak();
    void DisplayCurrentTip();

    QStringList m_tips;
    qsizetype m_current = 0;
    Label* lblTipText = new Label(this, "lblTipText", {}, Label::Style::Paragraph);
    CheckBox* chkLoadTipsAtStartup = new CheckBox(this, "chkLoadTipsAtStartup", "&Show Tips at Startup");
    Button* cmdOK = new Button(this, "cmdOK", "&OK");
    Button* cmdNextTip = new Button(this, "cmdNextTip", "&Next Tip");
};

/// Shows the tip window and waits for it, unless the user has switched the tips off.
void showTipOfTheDay(const QString& FolderDatabase);

} // namespace sorandi::frame
