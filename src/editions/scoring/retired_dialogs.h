#pragma once

#include "widgets/context.h"
#include "widgets/dialog.h"

// Small windows of the earlier editions that show fixed texts or offer one button. Only the manual score windows show
// one of them, the rules of scoring non-multiple-choice items.

namespace sorandi::editions {

/// The rules of designing and scoring a test that is not multiple choice, with the formula of an item's value.
class DlgKetentuan : public Dialog {
public:
    DlgKetentuan();
};

/// The same rules in an earlier wording.
class frmKetentuanSoal : public Dialog {
public:
    frmKetentuanSoal();
};

/// What a raw score of an item may be.
class dlgSekorNilai : public Dialog {
public:
    dlgSekorNilai();
};

/// A question before printing a subject's test list, whose "&Ya" does nothing.
class frmCetakDaftarTes : public Dialog {
public:
    frmCetakDaftarTes();
};

/// Two bare buttons, the first of which opens the student register.
class Form3 : public Dialog {
public:
    explicit Form3(Context& context);
};

} // namespace sorandi::editions
