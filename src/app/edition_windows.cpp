/*
 * Holds the tables from which the earlier editions' windows and dialogs are created, and joins the
 * windows with the current ones. A window's entry pairs a name with a function that makes it,
 * while a dialog's entry here gives just the function. allWindows() puts childWindows() and
 * editionWindows() into one list, which the program passes to the main window at start-up. Each
 * list is built on the first call and kept until the program ends, so the functions can be called
 * in whatever order.
 */
#include "app/windows.h"

#include "editions/juniorreport/junior_report_window.h"
#include "editions/portfolio/earlier_portfolio_window.h"
#include "editions/portfolio/portfolio_processing_window.h"
#include "editions/portfolio/student_portfolio_window.h"
#include "editions/portfolio/sub_area_window.h"
#include "editions/registers/attendance_counter_window.h"
#include "editions/registers/guardian_window.h"
#include "editions/registers/older_list_window.h"
#include "editions/registers/password_list_window.h"
#include "editions/registers/special_access_window.h"
#include "editions/reportcard/alumni_card_window.h"
#include "editions/reportcard/older_card_window.h"
#include "editions/reportcard/older_cover_window.h"
#include "editions/scoring/answer_sheet_window.h"
#include "editions/scoring/manual_score_window.h"
#include "editions/scoring/one_step_window.h"
#include "editions/scoring/retired_dialogs.h"
#include "editions/scoring/subject_teacher_window.h"
#include "editions/scoring/transfer_window.h"
#include "editions/utilities/database_care_windows.h"
#include "editions/utilities/semester_update_window.h"

// The earlier editions, each family in a folder of its own under editions/. Their windows stay out of the menus.

namespace sorandi::app {

// The second template argument lets one class serve several names. "frmAmbilKog", "frmAmbilPsiko"
// and "frmAmbilAfe" all make a OneStepSetUpWindow and differ only in the set-up object they point
// to; GuardedRegister does the same for AdministratorAccess. These arguments are fixed at compile
// time, so an object pointed to must have static storage.
std::span<const frame::WindowKind> editionWindows()
{
    using editions::GuardedRegister;
    // Static because the returned span only points to the elements: a local vector would be gone
    // before the caller could read them. It must also stay unchanged once built, since growing it
    // could move the elements.
    static const std::vector<frame::WindowKind> kinds = {
        {"frmTransferGuru", frame::makeWindow<editions::frmTransferGuru>},
        {"frmAmbilKog", frame::makeWindow<editions::OneStepSetUpWindow, &editions::cognitiveSetUp>},
        {"frmAmbilPsiko", frame::makeWindow<editions::OneStepSetUpWindow, &editions::practiceSetUp>},
        {"frmAmbilAfe", frame::makeWindow<editions::OneStepSetUpWindow, &editions::attitudeSetUp>},
        {"frmAfektifScan", frame::makeWindow<editions::frmAfektifScan>},
        {"frmTransKog", frame::makeWindow<editions::TransferWindow, &editions::cognitiveTransfer>},
        {"frmTransPsiko", frame::makeWindow<editions::TransferWindow, &editions::practiceTransfer>},
        {"frmTransAfe", frame::makeWindow<editions::TransferWindow, &editions::attitudeTransfer>},
        {"frmNilUraian", frame::makeWindow<editions::ManualScoreWindow, &editions::essayScores>},
        {"frmPsiko", frame::makeWindow<editions::ManualScoreWindow, &editions::practicalScores>},
        // The older registers and utilities.
        {"frmWali", frame::makeWindow<editions::frmWali>},
        {"frmAbsensi", frame::makeWindow<editions::frmAbsensi>},
        {"frmCetPassword", frame::makeWindow<editions::frmCetPassword>},
        {"frmCetakDaftarGuruMP", frame::makeWindow<editions::frmCetakDaftarGuruMP>},
        {"frmPasswordSiswa", frame::makeWindow<editions::AdministratorAccess, GuardedRegister::Personal>},
        {"frmPasswordSiswa2", frame::makeWindow<editions::AdministratorAccess, GuardedRegister::Details>},
        {"frmPasswordSiswaID", frame::makeWindow<editions::AdministratorAccess, GuardedRegister::Coding>},
        {"frmPasswordSiswaOrtu", frame::makeWindow<editions::AdministratorAccess, GuardedRegister::StudentParents>},
        {"frmPasswordOrtu", frame::makeWindow<editions::AdministratorAccess, GuardedRegister::Parents>},
        {"frmCleaningDB", frame::makeWindow<editions::frmCleaningDB>},
        {"frmReparasi", frame::makeWindow<editions::frmReparasi>},
        {"frmLengkapi", frame::makeWindow<editions::frmLengkapi>},
        {"frmPanggil", frame::makeWindow<editions::frmPanggil>},
        {"frmMain", frame::makeWindow<editions::frmMain>},
        // The older report cards.
        {"frmRapor", frame::makeWindow<editions::frmRapor>},
        {"frmRaporAlumni", frame::makeWindow<editions::frmRaporAlumni>},
        {"frmPilihanCetakSampul", frame::makeWindow<editions::frmPilihanCetakSampul>},
        {"frmSampulKelas", frame::makeWindow<editions::frmSampulKelas>},
        // The earlier portfolio.
        {"FrmPorto", frame::makeWindow<editions::FrmPorto>},
        {"frmTampilanPorto", frame::makeWindow<editions::frmTampilanPorto>},
        {"frmTampilanPortoSatuan", frame::makeWindow<editions::frmTampilanPortoSatuan>},
        {"frmTampilanPortoSem2", frame::makeWindow<editions::frmTampilanPortoSem2>},
        // The junior-high class report.
        {"frmCetakTesMataMP", frame::makeWindow<editions::FrmCetakTesMataMP>},
    };
    return kinds;
}

// The lambdas give all dialogs one signature, although only frmWarnForto and Form3 need the
// context. No dialog exists until its function is called, and the caller then owns it.
std::span<const DialogKind> editionDialogs()
{
    static const std::vector<DialogKind> kinds = {
        {[](Context& context) { return std::make_unique<editions::frmWarnForto>(context); }},
        {[](Context&) { return std::make_unique<editions::DlgKetentuan>(); }},
        {[](Context&) { return std::make_unique<editions::frmKetentuanSoal>(); }},
        {[](Context&) { return std::make_unique<editions::dlgSekorNilai>(); }},
        {[](Context&) { return std::make_unique<editions::frmCetakDaftarTes>(); }},
        {[](Context& context) { return std::make_unique<editions::Form3>(context); }},
    };
    return kinds;
}

std::span<const frame::WindowKind> allWindows()
{
    // The lambda runs on the first call only, so the joining is not repeated and later callers get
    // the same elements.
    static const std::vector<frame::WindowKind> kinds = [] {
        // The current windows come first, in their own order. With 40 of them, the first edition
        // window would stand at index 40.
        std::vector<frame::WindowKind> all(childWindows().begin(), childWindows().end());
        // The two iterators come from separate calls and form one range only because each call
        // returns a span over the same static vector.
        all.insert(all.end(), editionWindows().begin(), editionWindows().end());
        return all;
    }();
    return kinds;
}

} // namespace sorandi::app
