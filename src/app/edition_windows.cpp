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
namespace {

template <typename Window, auto... arguments>
ChildWindow* make(Context& context)
{
    return new Window(context, arguments...);
}

} // namespace

std::span<const frame::WindowKind> editionWindows()
{
    using editions::GuardedRegister;
    static const std::vector<frame::WindowKind> kinds = {
        {"frmTransferGuru", make<editions::frmTransferGuru>},
        {"frmAmbilKog", make<editions::OneStepSetUpWindow, &editions::cognitiveSetUp>},
        {"frmAmbilPsiko", make<editions::OneStepSetUpWindow, &editions::practiceSetUp>},
        {"frmAmbilAfe", make<editions::OneStepSetUpWindow, &editions::attitudeSetUp>},
        {"frmAfektifScan", make<editions::frmAfektifScan>},
        {"frmTransKog", make<editions::TransferWindow, &editions::cognitiveTransfer>},
        {"frmTransPsiko", make<editions::TransferWindow, &editions::practiceTransfer>},
        {"frmTransAfe", make<editions::TransferWindow, &editions::attitudeTransfer>},
        {"frmNilUraian", make<editions::ManualScoreWindow, &editions::essayScores>},
        {"frmPsiko", make<editions::ManualScoreWindow, &editions::practicalScores>},
        // The older registers and utilities.
        {"frmWali", make<editions::frmWali>},
        {"frmAbsensi", make<editions::frmAbsensi>},
        {"frmCetPassword", make<editions::frmCetPassword>},
        {"frmCetakDaftarGuruMP", make<editions::frmCetakDaftarGuruMP>},
        {"frmPasswordSiswa", make<editions::AdministratorAccess, GuardedRegister::Personal>},
        {"frmPasswordSiswa2", make<editions::AdministratorAccess, GuardedRegister::Details>},
        {"frmPasswordSiswaID", make<editions::AdministratorAccess, GuardedRegister::Coding>},
        {"frmPasswordSiswaOrtu", make<editions::AdministratorAccess, GuardedRegister::StudentParents>},
        {"frmPasswordOrtu", make<editions::AdministratorAccess, GuardedRegister::Parents>},
        {"frmCleaningDB", make<editions::frmCleaningDB>},
        {"frmReparasi", make<editions::frmReparasi>},
        {"frmLengkapi", make<editions::frmLengkapi>},
        {"frmPanggil", make<editions::frmPanggil>},
        {"frmMain", make<editions::frmMain>},
        // The older report cards.
        {"frmRapor", make<editions::frmRapor>},
        {"frmRaporAlumni", make<editions::frmRaporAlumni>},
        {"frmPilihanCetakSampul", make<editions::frmPilihanCetakSampul>},
        {"frmSampulKelas", make<editions::frmSampulKelas>},
        // The earlier portfolio.
        {"FrmPorto", make<editions::FrmPorto>},
        {"frmTampilanPorto", make<editions::frmTampilanPorto>},
        {"frmTampilanPortoSatuan", make<editions::frmTampilanPortoSatuan>},
        {"frmTampilanPortoSem2", make<editions::frmTampilanPortoSem2>},
        // The junior-high class report.
        {"frmCetakTesMataMP", make<editions::FrmCetakTesMataMP>},
    };
    return kinds;
}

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
    static const std::vector<frame::WindowKind> kinds = [] {
        std::vector<frame::WindowKind> all(childWindows().begin(), childWindows().end());
        all.insert(all.end(), editionWindows().begin(), editionWindows().end());
        return all;
    }();
    return kinds;
}

} // namespace sorandi::app
