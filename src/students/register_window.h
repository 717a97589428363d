#pragma once

#include "widgets/child_window.h"

class QTabWidget;

namespace sorandi {
class RecordForm;
}

namespace sorandi::students {

/// What the two windows of the master register share: tabs under a count of the students, and their error boxes.
class RegisterWindow : public ChildWindow, public FailureReporter {
public:
    void reportFailure(const Failure& failure) override;

protected:
    explicit RegisterWindow(Context& context);

    void countStudents();

    QTabWidget* const SSTab1;
    Label* const Text2 = new Label(this, "Text2", {}, Label::Style::Heading);
};

/// "Nama Lengkap", with the tip on how to spell it.
Label* fullNameLabel(QWidget* tab);

/// "Cari" among students or alumni: asks for a NIS and shows its row, or says that there is none.
void findByNIS(RecordForm& form);

} // namespace sorandi::students
