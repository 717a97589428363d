#pragma once

#include "domain/school_record.h"
#include "platform/clock.h"
#include "widgets/child_window.h"

namespace sorandi::registers {

/// A window whose documents bear the school's record and the date as they were when it was opened.
class PrintWindow : public ChildWindow {
protected:
    PrintWindow(Context& context, const QString& caption, const QString& dateFormat = "dd-mmm-yyyy")
        : ChildWindow(context, caption)
    {
        showClock(dateFormat);
    }

    const SchoolRecord& schoolRecord() const { return m_school; }
    QDate openingDate() const { return m_date; }

private:
    SchoolRecord m_school = readSchoolRecord(db());
    QDate m_date = today();
};

} // namespace sorandi::registers
