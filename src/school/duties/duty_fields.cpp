#include "school/duties/duty_fields.h"

#include "platform/messages.h"
#include "school/duties/duty_messages.h"

namespace sorandi::school {
namespace {

void openAll(const std::vector<Field*>& fields)
{
    for (Field* field : fields) {
        field->setLocked(false);
        field->widget()->setEnabled(true);
    }
}

} // namespace

DutyFields::DutyFields(QWidget* window, Database& db, Button* cmdSimpan)
    : QObject(window), m_window(window), m_db(db), cmdSimpan(cmdSimpan)
{
    FraGuru->containing(Row{OptMP, OptBK, OptTU, Stretch{}});
    setAllLocked({txtKodeMapelDatGur, txtSeniTerampil}, true);
    for (Option* option : {OptMP, OptBK, OptTU})
        onClick(option, [=, this] { chooseKind(option); });
    onEdit(cmbMapelDatGur, [this] { offerDetail(); });
    wireEnterKeys();
}

Item DutyFields::layout() const
{
    return Column{
        Form{
            {"Kode Tugas", txtKodeMapelDatGur},
            {"NIP", txtNIPDatGur},
            {"Nama Guru/Pegawai", txtNmGuruDatGur, FraGuru},
            {"Mengajar / Bertugas ", cmbMapelDatGur, Row{cmbAgama, txtSeniTerampil, txtEksKul}},
            {"Kelas", cmbKlsDatGur},
        },
        lblKonsep,
        lblKonsepBK,
        txtKonsep,
    };
}

void DutyFields::wireEnterKeys()
{
    onEnter(txtNIPDatGur, [this] { confirmTeacher(); });
    const std::pair<Option*, QWidget*> afterOption[] = {
        {OptMP, cmbMapelDatGur}, {OptBK, cmbKlsDatGur}, {OptTU, cmdSimpan}};
    for (const auto& step : afterOption)
        onEnter(step.first, [step, this] {
            chooseKind(step.first);
            openAndFocus(step.second);
        });
    onEnter(cmbMapelDatGur, [this] { confirmSubject(); });
    for (const DetailTable& table : detailTables)
        focusChain({detailField(table.detail)->widget(), cmbKlsDatGur});
    onEnter(cmbKlsDatGur, [this] {
        txtKonsep->setEnabled(true);
        focusOn(txtKonsep);
    });
    enterChain({txtKonsep, cmdSimpan});
}

Duty DutyFields::entry() const
{
    Duty duty{
        .code = txtKodeMapelDatGur->text(),
        .NIP = txtNIPDatGur->text(),
        .NamaGuru = txtNmGuruDatGur->text(),
        .namaMP = cmbMapelDatGur->text(),
        .Kelas = cmbKlsDatGur->text(),
        .Konsep = txtKonsep->text(),
    };
    if (!OptMP->isChecked()) {
        duty.kind = DutyKind::Staff;
        duty.namaMP = OptBK->isChecked() ? homeroomDuty : officeDuty;
    } else if (const Field* field = detailField(m_detail)) {
        duty.detail = field->value().text();
    }
    return duty;
}

void DutyFields::TampilkanData(const Duty& duty)
{
    showCode(duty.code);
    txtNIPDatGur->setText(duty.NIP);
    txtNmGuruDatGur->setText(duty.NamaGuru);
    cmbMapelDatGur->setText(duty.namaMP);
    cmbKlsDatGur->setText(duty.Kelas);
    txtKonsep->setText(duty.Konsep);

    const Detail detail = duty.kind == DutyKind::Subject ? detailOf(m_db, duty.namaMP) : Detail::None;
    clearAll({cmbAgama, txtSeniTerampil, txtEksKul});
    showDetail(detail);
    if (Field* field = detailField(detail))
        field->setValue(duty.detail);
}

void DutyFields::TampilkanDataBK(const Duty& duty)
{
    TampilkanData(duty);
    if (duty.namaMP != homeroomDuty)
        cmbKlsDatGur->setText({});
}

void DutyFields::showKind(DutyKind kind)
{
    (kind == DutyKind::Subject ? OptMP : OptBK)->setChecked(true);
    showSummaryLabel(kind);
    FraGuru->hide();
}

void DutyFields::disableChoices()
{
    setAllEnabled({cmbMapelDatGur, txtEksKul, cmbAgama, txtSeniTerampil, txtNmGuruDatGur}, false);
}

void DutyFields::lockForBrowsing(DutyKind kind)
{
    const bool isStaff = kind == DutyKind::Staff;
    setAllLocked({txtNIPDatGur, txtNmGuruDatGur}, true);
    setAllLocked({cmbMapelDatGur, cmbKlsDatGur, txtKonsep}, isStaff);
    txtNIPDatGur->setEnabled(false);
    setAllEnabled({cmbKlsDatGur, txtKonsep}, !isStaff);
}

void DutyFields::BukaTextEditor()
{
    TampilkanData({});
    txtKodeMapelDatGur->setEnabled(false);
    openAll({txtNIPDatGur, txtNmGuruDatGur, cmbMapelDatGur, cmbKlsDatGur, txtKonsep});
    focusOn(txtNIPDatGur);
}

void DutyFields::openForEditing(const Duty& duty)
{
    // The subject can be changed while browsing, but not by an edit.
    if (cmbMapelDatGur->text() != duty.namaMP)
        TampilkanData(duty);
    cmbMapelDatGur->setLocked(true);
    setAllEnabled({cmbMapelDatGur, cmbKlsDatGur, txtKonsep}, true);

    if (m_detail == Detail::Activity)
        openAndFocus(txtEksKul);
    else
        focusOn(m_detail == Detail::None ? cmbKlsDatGur : cmbMapelDatGur);
}

void DutyFields::showSummaryLabel(DutyKind kind)
{
    lblKonsep->setVisible(kind == DutyKind::Subject);
    lblKonsepBK->setVisible(kind == DutyKind::Staff);
}

void DutyFields::showDetail(Detail detail)
{
    m_detail = detail;
    for (const DetailTable& table : detailTables)
        detailField(table.detail)->widget()->setVisible(table.detail == detail);
}

Field* DutyFields::detailField(Detail detail) const
{
    switch (detail) {
    case Detail::Religion:
        return cmbAgama;
    case Detail::Variant:
        return txtSeniTerampil;
    case Detail::Activity:
        return txtEksKul;
    case Detail::None:
        break;
    }
    return nullptr;
}

void DutyFields::confirmTeacher()
{
    const QString NIP = txtNIPDatGur->text().trimmed();
    if (NIP.isEmpty())
        return showWarning("No Identitas Guru (NIP) harus diisi dulu");
    const auto teacher = findTeacher(m_db, NIP);
    if (!teacher)
        return showRefusal(DutyRefusal::UnknownTeacher, entry());
    txtNIPDatGur->setText(teacher->NIP);
    txtNmGuruDatGur->setText(teacher->NamaGuru);
    if (!OptMP->isChecked())
        chooseKind(OptMP);
    FraGuru->show();
    focusOn(OptMP);
}

void DutyFields::chooseKind(Option* option)
{
    const bool teaches = option == OptMP;
    option->setChecked(true);
    cmbMapelDatGur->setItems(subjectNames(m_db));
    if (!teaches)
        cmbMapelDatGur->setText(entry().namaMP);
    cmbMapelDatGur->setLocked(!teaches);
    showDetail(Detail::None);
    showSummaryLabel(teaches ? DutyKind::Subject : DutyKind::Staff);
    txtKonsep->setEnabled(option != OptTU);
}

Detail DutyFields::offerDetail()
{
    const auto subject = OptMP->isChecked() ? findSubject(m_db, cmbMapelDatGur->text().trimmed()) : std::nullopt;
    const Detail detail = subject ? detailOf(*subject) : Detail::None;
    showDetail(detail);
    setAllEnabled({cmbAgama, txtEksKul}, true);
    txtEksKul->clear();
    if (detail == Detail::Variant)
        txtSeniTerampil->setText(subject->Keterangan);
    return detail;
}

void DutyFields::confirmSubject()
{
    const Detail detail = offerDetail();
    if (detail == Detail::Religion || detail == Detail::Activity)
        focusOn(detailField(detail)->widget());
    else if (detail == Detail::Variant && txtSeniTerampil->text() == "-")
        showRefusal(DutyRefusal::VariantNotChosen, entry());
    else
        focusOn(cmbKlsDatGur);
}

} // namespace sorandi::school
