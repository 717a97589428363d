#include "app/windows.h"

// frame

// access
#include "access/gates.h"

// school
#include "school/teachers/teacher_list_window.h"
#include "school/teachers/teacher_window.h"

// students

// planning

// scoring

// results

// conduct

// reportcard

// ledger

// registers

// planningdocs

namespace sorandi::app {
namespace {

template <typename Window>
ChildWindow* make(Context& context)
{
    return new Window(context);
}

} // namespace

std::span<const frame::WindowKind> childWindows()
{
    static const frame::WindowKind kinds[] = {
        // frame

        // access

        // school
        {"frmGuru", make<school::frmGuru>},
        {"frmCetakGuru", make<school::frmCetakGuru>},

        // students

        // planning

        // scoring

        // results

        // conduct

        // reportcard

        // ledger

        // registers

        // planningdocs
    };
    return kinds;
}

std::span<const DialogKind> dialogs()
{
    static const DialogKind kinds[] = {
        // frame

        // access
        {[](Context& context) { return std::make_unique<access::frmPwdGet>(context.db, "MP00001"); }},
        {[](Context& context) { return std::make_unique<access::frmPwdBKGet>(context.db); }},
        {[](Context& context) { return std::make_unique<access::frmPwdAdmin>(context.db); }},
    };
    return kinds;
}

} // namespace sorandi::app
