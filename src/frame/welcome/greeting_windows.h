#pragma once

#include "widgets/context.h"
#include "widgets/dialog.h"

namespace sorandi::frame {

/// A window that is only looked at: any key or click closes it.
class Greeting : public Dialog {
protected:
    using Dialog::Dialog;

    void keyPressEvent(QKeyEvent*) override { accept(); }
    void mousePressEvent(QMouseEvent*) override { accept(); }
};

/// The school's name between its logos.
class frmSplash : public Greeting {
public:
    explicit frmSplash(Context& context);

private:
    Label* centred(const QString& name, const QString& text, double boldScale = 0);
};

/// The welcome to the competency-based curriculum.
class frmKurikulum : public Greeting {
public:
    frmKurikulum();
};

} // namespace sorandi::frame
