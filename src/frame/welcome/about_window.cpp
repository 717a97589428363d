#include "frame/welcome/about_window.h"

#include "frame/artwork.h"
#include "frame/manager/desktop_buttons.h"
#include "frame/version.h"

namespace sorandi::frame {

frmAbout::frmAbout() : Dialog("frmAbout", "About " + programTitle)
{
    auto* picIcon = new PictureBox(this, "picIcon", {72, 72});
    auto* lblTitle = new Label(this, "lblTitle", programTitle, Label::Style::Heading);
    auto* lblVersion = new Label(this, "lblVersion", versionLine());
    auto* lblDescription = new Label(this, "lblDescription", programDescription());
    auto* cmdOK = new Button(this, "cmdOK", "&OK");
    auto* cmdSysInfo = new Button(this, "cmdSysInfo", "&System Info...");
    picIcon->setImage(emblem(144));

    setBody(Column{Row{Column{picIcon}, Column{lblTitle, lblVersion, lblDescription, "VELKIRA"}},
                   Buttons{cmdOK, cmdSysInfo}});
    setKeyButtons(cmdOK, cmdOK);
    onClick(cmdOK, [this] { accept(); });
    onClick(cmdSysInfo, StartSysInfo);
}

} // namespace sorandi::frame
