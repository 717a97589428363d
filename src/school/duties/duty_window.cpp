#include "school/duties/duty_window.h"

#include "access/duty_password_windows.h"
#include "access/gates.h"
#include "domain/school_record.h"
#include "platform/failure.h"
#include "school/duties/duty_list_print.h"
#include "school/duties/duty_messages.h"
#include "widgets/record_form.h"

#include <QScopeGuard>

namespace sorandi::school {
namespace {

/// Asks for the new duty's password and stores both. A duty that gets none is given up: the subject's window may be
/// closed, the staff's only after storing has failed. No value when nothing was stored because of a failure, of which
/// the user has been told.
std::optional<DutyOutcome> addWithPassword(Database& db, const Duty& duty, const QString& expectedCode)
{
    std::optional<DutyOutcome> outcome;
    bool tried = false;
    const auto store = [&](const QString& password) {
        tried = true;
        outcome = addDuty(db, duty, password);
    };
    if (duty.kind == DutyKind::Staff)
        access::frmPwdBKSet(db, expectedCode, store).showModal();
    else if (!access::frmPwdSet(db, expectedCode, store).showModal() && !tried)
        outcome = DutyRefusal::NoPassword;
    return outcome;
}

} // namespace

frmSetRule::frmSetRule(Context& context) : ChildWindow(context, "Set Up Penugasan Guru dan TU")
{
    setBody(Column{
        Group{"Set-up Penugasan Guru dan TU",
              Column{
                  fields->layout(),
                  // The window binds no keys, and "Exit" has no letter of its own, so the ways to "Simpan", to
                  // another kind of duty and out of the window are told.
                  new Label(this, "lblPetunjuk",
                            "Akhiri setiap isian dengan Enter. Panah kiri dan kanan memilih jenis tugas. Enter di kotak "
                            "ringkasan (untuk Petugas TU: Enter pada pilihan Petugas TU) membawa ke tombol Simpan. "
                            "Untuk keluar, dari Baru tekan Shift+Tab ke Exit (atau Batal), lalu Enter.",
                            Label::Style::Hint),
                  Row{cmdMP, cmdBK, Stretch{}, fraGuruKelas->containing(Row{"Kelas", cmbGuruKelas}), cmdPrint,
                      cmdPrintBK},
              }},
        ButtonBar{dataControlTitle(), cmdPertama, cmdSebelum, cmdSesudah, cmdTerakhir, Stretch{}, cmdExit, cmdBaru,
                  cmdSimpan, cmdHapus, cmdUbah, cmdCari, cmdCariBK},
    });
    fraGuruKelas->hide();
    wireButtons();
    showAll(DutyKind::Subject);
}

void frmSetRule::opened()
{
    if (!m_codes.isEmpty())
        focusOn(cmdBaru);
}

void frmSetRule::wireButtons()
{
    onClick(cmdPertama, [this] { goTo(0); });
    onClick(cmdSebelum, [this] { goTo(m_position - 1); });
    onClick(cmdSesudah, [this] { goTo(m_position + 1); });
    onClick(cmdTerakhir, [this] { goTo(m_codes.size() - 1); });
    onClick(cmdExit, [this] { close(); });
    onClick(cmdBaru, [this] { KondisiMauIsiData(); });
    onClick(cmdSimpan, [this] { save(); });
    onClick(cmdHapus, [this] { remove(); });
    onClick(cmdUbah, [this] { KondisiMauUbahData(); });
    onClick(cmdCari, [this] {
        const QString code = askText("Masukan Kode Mata Pelajaran :", "Mencari Data Guru Mata Pelajaran").value_or("");
        if (!code.isEmpty())
            find(DutyKind::Subject, code, "Mata pelajaran berkode tsb. tidak tercatat");
    });
    onClick(cmdCariBK, [this] {
        const QString code = askText("Masukan Kode Guru Wali/Petugas TU :", "Mencari Data Petugas").value_or("");
        if (code != " ")
            find(DutyKind::Staff, code, "Guru BK berkode tsb. tidak tercatat");
    });
    onClick(cmdMP, [this] { chooseView(DutyKind::Subject); });
    onClick(cmdBK, [this] { chooseView(DutyKind::Staff); });
    onClick(cmdPrint, [this] {
        fraGuruKelas->show();
        focusOn(cmbGuruKelas);
    });
    onEnter(cmbGuruKelas, [this] { printSubjectTeachers(); });
    onClick(cmdPrintBK, [this] { printStaff(); });
}

void frmSetRule::chooseView(DutyKind view)
{
    fields->disableChoices();
    showAll(view);
    cmdPrint->setEnabled(view == DutyKind::Subject);
    cmdPrintBK->setEnabled(view == DutyKind::Staff);
}

void frmSetRule::showList(DutyKind view, QStringList codes, qsizetype position)
{
    m_view = view;
    m_codes = std::move(codes);
    statusubah = false;
    fields->showKind(view);
    cmdCari->setVisible(view == DutyKind::Subject);
    cmdCariBK->setVisible(view == DutyKind::Staff);
    if (m_codes.isEmpty())
        return KondisiRecordKosong();
    goTo(position);
    KondisiHanyaTampilkan();
}

void frmSetRule::showAll(DutyKind view)
{
    const QStringList codes = dutyCodes(db(), view);
    showList(view, codes, codes.size() - 1);
}

void frmSetRule::goTo(qsizetype position)
{
    if (m_codes.isEmpty())
        return;
    position = std::clamp<qsizetype>(position, 0, m_codes.size() - 1);
    const auto duty = readDuty(db(), m_view, m_codes[position]);
    if (!duty) {
        // Another computer removed it: later moves must not stumble over it again.
        m_codes.removeAt(position);
        m_position = std::max<qsizetype>(m_codes.indexOf(m_shown.code), 0);
        throw RowGone();
    }
    m_position = position;
    m_shown = *duty;
    if (m_view == DutyKind::Subject)
        fields->TampilkanData(m_shown);
    else
        fields->TampilkanDataBK(m_shown);
}

void frmSetRule::find(DutyKind kind, const QString& code, const QString& notFound)
{
    if (const auto duty = readDuty(db(), kind, code))
        showList(kind, {duty->code}, 0);
    else
        showWarning(notFound);
}

void frmSetRule::KondisiHanyaTampilkan()
{
    fields->lockForBrowsing(m_view);
    setBrowsing(true);
}

void frmSetRule::KondisiRecordKosong()
{
    fields->BukaTextEditor();
    setBrowsing(false);
    cmdCari->setEnabled(true);
}

void frmSetRule::KondisiMauIsiData()
{
    statusubah = false;
    fields->showKind(m_view);
    fields->BukaTextEditor();
    setBrowsing(false);
    cmdExit->setText("Batal");
}

void frmSetRule::KondisiMauUbahData()
{
    statusubah = true;
    fields->openForEditing(m_shown);
    setBrowsing(false);
    cmdExit->setText("Batal");
}

void frmSetRule::setBrowsing(bool browsing)
{
    setAllEnabled({cmdPertama, cmdSebelum, cmdSesudah, cmdTerakhir, cmdHapus, cmdUbah, cmdCari, cmdCariBK}, browsing);
    cmdSimpan->setEnabled(!browsing);
}

void frmSetRule::save()
{
    if (!statusubah)
        saveNew(fields->entry());
    else if (m_shown.kind == DutyKind::Subject)
        saveEdit(fields->entry());
    else
        changeStaffPassword();
}

void frmSetRule::saveNew(const Duty& duty)
{
    if (const auto refusal = checkNewDuty(db(), duty)) {
        showRefusal(*refusal, duty);
        cmdSimpan->setEnabled(refusal != DutyRefusal::OwnGroupFull);
        return;
    }
    const auto expectedCode = nextDutyCode(db(), duty.kind);
    if (!expectedCode)
        return showRefusal(DutyRefusal::NoCodeLeft, duty);

    auto withdrawCode = qScopeGuard([&] { fields->showCode(duty.code); });
    fields->showCode(*expectedCode);
    const auto outcome = addWithPassword(db(), duty, *expectedCode);
    if (!outcome)
        return;
    if (const auto* refusal = std::get_if<DutyRefusal>(&*outcome))
        return showRefusal(*refusal, duty);
    withdrawCode.dismiss();
    const QString code = std::get<QString>(*outcome);
    showSaved(duty.kind, duty.kind == DutyKind::Subject ? dutyCodes(db(), duty.kind) : QStringList{code}, code);
}

void frmSetRule::saveEdit(const Duty& duty)
{
    if (const auto refusal = checkEditedDuty(db(), duty))
        return showRefusal(*refusal, duty);
    if (!access::passSubjectGate(db(), duty.code))
        return;
    access::frmPwdChange(db(), duty.code).showModal();
    if (const auto refusal = rewriteDuty(db(), duty))
        return showRefusal(*refusal, duty);
    showSaved(DutyKind::Subject, {duty.code}, duty.code);
}

void frmSetRule::changeStaffPassword()
{
    if (!access::passStaffGate(db()))
        return;
    access::frmPwdBKChange(db(), m_shown.code).showModal();
    showSaved(DutyKind::Staff, m_codes, m_shown.code);
}

void frmSetRule::showSaved(DutyKind view, const QStringList& codes, const QString& code)
{
    showList(view, codes, codes.indexOf(code));
    focusOn(cmdBaru);
}

void frmSetRule::remove()
{
    showWarning("Yakin mau menghapus data mata pelajaran yang diajar oleh Guru ini? ");
    showError("Jika dihapus, maka seluruh data hasil tes yang dikelola oleh Guru ybs. akan ikut terhapus... Jika TIDAK "
              "JADI MENGHAPUS, klik < Cancel > pada panel isian Password. Jika JADI MENGHAPUS, isikan Password Anda, "
              "lalu klik < OK > ");
    if (!access::passSubjectGate(db(), m_shown.code, "Password Tidak Sah, Data tidak dapat di Hapus"))
        return;

    const qsizetype position = dutyCodes(db(), DutyKind::Subject).indexOf(m_shown.code);
    removeDuty(db(), m_shown.code);
    const QStringList remaining = dutyCodes(db(), DutyKind::Subject);
    if (m_view == DutyKind::Staff && !remaining.isEmpty())
        goTo(m_position - 1);
    else
        showList(DutyKind::Subject, remaining, position - 1);
}

void frmSetRule::printSubjectTeachers()
{
    focusOn(cmdPrint);
    fraGuruKelas->hide();
    const QString Kelas = cmbGuruKelas->text();
    const std::vector<Duty> duties = subjectDutiesOf(db(), Kelas);
    if (duties.empty())
        showMessage("Data Guru dan Mata Pelajaran di kelas " + Kelas + " belum tercatat! Chek kembali data Anda!");
    else
        print(CetakDaftarGuruMP(readSchoolRecord(db()).Namsek, Kelas, duties), "kelas " + Kelas);
}

void frmSetRule::printStaff()
{
    const std::vector<Duty> duties = staffDuties(db());
    if (duties.empty())
        showMessage("Data Guru BK  belum tercatat! Chek kembali data Anda!");
    else
        print(CetakDaftarWaliKelas(readSchoolRecord(db()).Namsek, duties));
}

} // namespace sorandi::school
