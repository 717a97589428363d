/*
 * Keeps the program's child windows and dialogs as two fixed tables of factories. childWindows
 * pairs each name with a function that builds the window, so a menu or another window can ask for
 * it by text without including its header. dialogs holds factories without names; each receives
 * the Context and takes from it what the dialog's constructor needs. Reading a table builds no
 * window: a window or dialog comes into being when its factory is called. Both tables are static
 * arrays handed out as spans, so callers share one copy and cannot change it.
 */
#include "app/windows.h"

#include "access/administrator_dialogs.h"
#include "access/administrator_window.h"
#include "access/duty_password_windows.h"
#include "access/gates.h"
#include "access/password_list_window.h"
#include "access/security_number_window.h"
#include "conduct/attendance/attendance_window.h"
#include "conduct/behaviour/behaviour_window.h"
#include "conduct/lists/conduct_list_windows.h"
#include "conduct/personality/personality_window.h"
#include "frame/cleanup/nameless_scores_window.h"
#include "frame/cleanup/unlinked_parents_window.h"
#include "frame/database/backup_window.h"
#include "frame/database/setup_window.h"
#include "frame/manager/control_panel_window.h"
#include "frame/manager/manager_window.h"
#include "frame/manager/progress_window.h"
#include "frame/welcome/about_window.h"
#include "frame/welcome/greeting_windows.h"
#include "frame/welcome/module_window.h"
#include "frame/welcome/tip_window.h"
#include "ledger/class_ledger/class_ledger_window.h"
#include "ledger/portfolio/portfolio_window.h"
#include "ledger/streaming/streaming_window.h"
#include "planning/planning_window.h"
#include "planningdocs/documents_window.h"
#include "platform/database.h"
#include "registers/categories/alumni_list_window.h"
#include "registers/categories/parent_list_window.h"
#include "registers/classes/class_list_window.h"
#include "registers/classes/form_8355_window.h"
#include "registers/sheets/alumni_sheet_window.h"
#include "registers/sheets/student_sheet_window.h"
#include "reportcard/cover/cover_window.h"
#include "reportcard/report_card_window.h"
#include "results/subject_report/subject_report_window.h"
#include "results/test_report/test_report_window.h"
#include "school/attendance/attendance_rule_window.h"
#include "school/categories/category_window.h"
#include "school/duties/duty_window.h"
#include "school/identity/school_window.h"
#include "school/subjects/subject_window.h"
#include "school/teachers/teacher_list_window.h"
#include "school/teachers/teacher_window.h"
#include "scoring/import_window.h"
#include "scoring/score_edit_window.h"
#include "students/coding/coding_window.h"
#include "students/coding/transfer_window.h"
#include "students/details/details_window.h"
#include "students/parents/parents_window.h"
#include "students/personal/personal_dialogs.h"
#include "students/personal/personal_window.h"

namespace sorandi::app {

// Gives the name table as a span over a static array, in the order written here. To add a window,
// include its header above and add one line to the table; the array takes its size from the lines,
// so there is no count to keep in step. The name is the key by which other code asks for the
// window, so renaming an entry also means changing the text wherever the window is opened.
std::span<const frame::WindowKind> childWindows()
{
    // Apart from the four module entries, each name repeats its class name letter for letter,
    // including uneven capitals such as "frminduk2" and "frmCetakBukuINduk". The module entries
    // share the class ModuleNotice and differ in the number given to the template: "frmModul3"
    // leads to makeWindow<frame::ModuleNotice, 3>. The seven score import windows go through
    // scoring::makeImportWindow instead of frame::makeWindow, while frmEditNilai, though in the
    // same namespace, uses the general one. A new entry has to choose the matching factory.
    static const frame::WindowKind kinds[] = {
        {"frmKosongkan", frame::makeWindow<frame::frmKosongkan>},
        {"frmClearOrtu", frame::makeWindow<frame::frmClearOrtu>},
        {"MyManager", frame::makeWindow<frame::MyManager>},
        {"frmModul1", frame::makeWindow<frame::ModuleNotice, 1>},
        {"frmModul2", frame::makeWindow<frame::ModuleNotice, 2>},
        {"frmModul3", frame::makeWindow<frame::ModuleNotice, 3>},
        {"frmModul4", frame::makeWindow<frame::ModuleNotice, 4>},

        {"frmAdmin", frame::makeWindow<access::frmAdmin>},
        {"frmCetPass", frame::makeWindow<access::frmCetPass>},
        {"frmSecurity", frame::makeWindow<access::frmSecurity>},

        {"FrmSekolah", frame::makeWindow<school::FrmSekolah>},
        {"frmIsiMaxAbsen", frame::makeWindow<school::frmIsiMaxAbsen>},
        {"frmProfesi", frame::makeWindow<school::frmProfesi>},
        {"frmPenghasilan", frame::makeWindow<school::frmPenghasilan>},
        {"FrmKompetensi", frame::makeWindow<school::FrmKompetensi>},
        {"frmSetRule", frame::makeWindow<school::frmSetRule>},
        {"frmGuru", frame::makeWindow<school::frmGuru>},
        {"frmCetakGuru", frame::makeWindow<school::frmCetakGuru>},

        {"frmInduk1", frame::makeWindow<students::frmInduk1>},
        {"frminduk2", frame::makeWindow<students::frminduk2>},
        {"frmSetKelas", frame::makeWindow<students::frmSetKelas>},
        {"frmSiswaBaru", frame::makeWindow<students::frmSiswaBaru>},
        {"frmAyah", frame::makeWindow<students::frmAyah>},

        {"frmTesPengujian", frame::makeWindow<planning::frmTesPengujian>},

        {"frmPilGanda", scoring::makeImportWindow<scoring::frmPilGanda>},
        {"frmUraianScan", scoring::makeImportWindow<scoring::frmUraianScan>},
        {"frmPengamatan", scoring::makeImportWindow<scoring::frmPengamatan>},
        {"frmPsikoScan", scoring::makeImportWindow<scoring::frmPsikoScan>},
        {"frmPsikoCheckList", scoring::makeImportWindow<scoring::frmPsikoCheckList>},
        {"frmAfektif", scoring::makeImportWindow<scoring::frmAfektif>},
        {"FrmTransferNilaiGlon", scoring::makeImportWindow<scoring::FrmTransferNilaiGlon>},
        {"frmEditNilai", frame::makeWindow<scoring::frmEditNilai>},

        {"frmCetakTes", frame::makeWindow<results::frmCetakTes>},
        {"FrmCetakTesMP1", frame::makeWindow<results::FrmCetakTesMP1>},

        {"frmAbsen", frame::makeWindow<conduct::frmAbsen>},
        {"frmPerilaku", frame::makeWindow<conduct::frmPerilaku>},
        {"frmPribadi", frame::makeWindow<conduct::frmPribadi>},
        {"frmCetakAbsensi", frame::makeWindow<conduct::frmCetakAbsensi>},
        {"frmCetakPerilaku", frame::makeWindow<conduct::frmCetakPerilaku>},

        {"frmSampul", frame::makeWindow<reportcard::frmSampul>},
        {"frmRaporBaru", frame::makeWindow<reportcard::frmRaporBaru>},

        {"frmLegger", frame::makeWindow<ledger::frmLegger>},
        {"frmFortoFolio", frame::makeWindow<ledger::frmFortoFolio>},
        {"frmPenjurusan", frame::makeWindow<ledger::frmPenjurusan>},

        {"frmCetakBukuINduk", frame::makeWindow<registers::frmCetakBukuINduk>},
        {"frmBukuIndukAlumni", frame::makeWindow<registers::frmBukuIndukAlumni>},
        {"frmCetakKelas", frame::makeWindow<registers::frmCetakKelas>},
        {"frmKatagoriAlumni", frame::makeWindow<registers::frmKatagoriAlumni>},
        {"frmBukuIndukOrtu", frame::makeWindow<registers::frmBukuIndukOrtu>},
        {"frm8355", frame::makeWindow<registers::frm8355>},

        {"frmDafGuru", frame::makeWindow<planningdocs::frmDafGuru>},
    };
    // The span only points at the array and owns nothing. It stays valid after the return because
    // the array is static; with an ordinary local array the caller would be left with a dangling
    // view.
    return kinds;
}

// Gives one factory for each dialog listed, so that a dialog can be opened on its own, away from
// the code that normally makes it. An entry has no name, so a caller can tell entries apart only
// by position or by the dialog that is made. Each call of make builds a new dialog, and the
// returned unique_ptr hands its ownership to the caller.
std::span<const DialogKind> dialogs()
{
    // The constructors differ, so each lambda adapts one of them to the common signature:
    // frmDBBackup gets the path of the open database, frmTip gets the folder from the Context, and
    // frmAbout needs nothing. Where a dialog works on a particular entry, a fixed code such as
    // "MP00001", "BK00001" or "ADMIN" is filled in. frmPwdSet and frmPwdBKSet also want a
    // callback; the empty one given here ignores whatever it is passed. The pointer to the
    // concrete class converts to unique_ptr<Dialog>, so every class listed must derive from
    // Dialog.
    static const DialogKind kinds[] = {
        {[](Context&) { return std::make_unique<frame::frmDBSetup>(); }},
        {[](Context& context) { return std::make_unique<frame::frmDBBackup>(context.db.path()); }},
        {[](Context& context) { return std::make_unique<frame::frmTip>(context.FolderDatabase); }},
        {[](Context& context) { return std::make_unique<frame::frmSplash>(context); }},
        {[](Context&) { return std::make_unique<frame::frmKurikulum>(); }},
        {[](Context&) { return std::make_unique<frame::frmAbout>(); }},
        {[](Context&) { return std::make_unique<frame::ControlPanel>(); }},
        {[](Context&) { return std::make_unique<frame::FileProgress>(frame::FileOperation::Copy, true); }},

        {[](Context& context) { return std::make_unique<access::frmPwdGet>(context.db, "MP00001"); }},
        {[](Context& context) { return std::make_unique<access::frmPwdBKGet>(context.db); }},
        {[](Context& context) { return std::make_unique<access::frmPwdAdmin>(context.db); }},
        {[](Context& context) { return std::make_unique<access::frmPwdSet>(context.db, "MP00001", [](auto&) {}); }},
        {[](Context& context) { return std::make_unique<access::frmPwdBKSet>(context.db, "BK00001", [](auto&) {}); }},
        {[](Context& context) { return std::make_unique<access::frmPwdChange>(context.db, "MP00001"); }},
        {[](Context& context) { return std::make_unique<access::frmPwdBKChange>(context.db, "BK00001"); }},
        {[](Context& context) { return std::make_unique<access::frmGetPassAdmin>(context.db, "ADMIN"); }},
        {[](Context& context) { return std::make_unique<access::frmChgPassAdmin>(context.db, "ADMIN"); }},

        {[](Context& context) { return std::make_unique<students::FrmJumlahSiswa>(context.db); }},
        {[](Context&) { return std::make_unique<students::frmHapusSiswa>(); }},
    };
    // As in childWindows, the array must stay static, because the span refers to its elements, and
    // the std::function objects in them, without copying them.
    return kinds;
}

} // namespace sorandi::app
