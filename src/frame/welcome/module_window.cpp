#include "frame/welcome/module_window.h"

#include "frame/artwork.h"

namespace sorandi::frame {

ModuleNotice::ModuleNotice(Context& context, int number) : ChildWindow(context, QString("Modul %1").arg(number))
{
    auto* Image1 = new PictureBox(this, "Image1", {96, 96});
    auto* lblNotice =
        new Label(this, "lblNotice",
                  windowTitle() + " adalah modul tersendiri dari Velkira (VKQ), dan bukan bagian dari program ini.",
                  Label::Style::Paragraph);
    auto* cmdExit = new Button(this, "cmdExit", "&Exit");
    Image1->setImage(emblem(192));

    setBody(Column{Group{{}, Row{Image1, lblNotice}}, ButtonBar{cmdExit}});
    onClick(cmdExit, [this] { close(); });
    onMousePress(Image1, [this] { close(); });
}

} // namespace sorandi::frame
