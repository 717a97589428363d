/*
 * Gives one student of a chosen class and group a number in two steps. Enter in the NIS box asks
 * for a proposal, which is shown and kept in m_proposal; the Save button then stores that same
 * proposal. An edit of the class, the group or the NIS withdraws it and disables Save until a new
 * one is made.
 */
#include "students/coding/transfer_window.h"

#include "students/coding/coding_messages.h"

namespace sorandi::students {

frmSiswaBaru::frmSiswaBaru(Context& context) : ChildWindow(context, "Penambahan Siswa Baru")
{
    const Form fields{
        {"Kelas", cmbKelas},  {"Rb.Belajar", cmbPararel}, {"Jumlah Siswa", txtJumlahSiswa},
        {"No.Induk", txtNIS}, {"Nama", txtNama},          {"No.Ujian", txtNomorTes},
    };
    setBody(Column{Group{"Penomoran Siswa Baru", fields}, ButtonBar{cmdRekam, cmdExit}});
    showClock("dd-mmm-yyyy");
    setAllLocked({txtJumlahSiswa, txtNama, txtNomorTes}, true);
    setAllEnabled({txtNIS, cmdRekam}, false);

    for (Field* field : std::initializer_list<Field*>{cmbKelas, cmbPararel, txtNIS})
        onEdit(field, [this] { withdrawNumber(); });
    onEnter(cmbKelas, [this] {
        if (offerGroups(db(), cmbKelas, cmbPararel))
            withdrawNumber();
    });
    onEnter(cmbPararel, [this] { countGroup(); });
    onEnter(txtNIS, [this] { proposeNumber(); });
    onClick(cmdRekam, [this] { save(); });
    onClick(cmdExit, [this] { close(); });
}

void frmSiswaBaru::countGroup()
{
    // The constructor disables the NIS box and only this step opens it, so a group must be
    // confirmed with Enter before the first student can be sought.
    openAndFocus(txtNIS);
    txtJumlahSiswa->setValue(studentsOfGroup(db(), cmbKelas->text(), cmbPararel->text()).size());
}

void frmSiswaBaru::proposeNumber()
{
    // Withdrawing first means that a refusal leaves the name and number boxes empty and Save
    // disabled.
    withdrawNumber();
    const NumberingOrRefusal answer = proposeTransferNumber(db(), cmbKelas->text(), cmbPararel->text(), txtNIS->text());
    if (const auto* refusal = std::get_if<CodingRefusal>(&answer)) {
        // A student outside the group gets no message; the boxes just stay empty.
        if (*refusal != CodingRefusal::NotInGroup)
            showRefusal(*refusal);
        return;
    }
    m_proposal = std::get<Numbering>(answer);
    txtNama->setText(m_proposal->student.Namalengkap);
    txtNomorTes->setText(m_proposal->student.NoPeserta);
    openAndFocus(cmdRekam);
}

void frmSiswaBaru::withdrawNumber()
{
    m_proposal.reset();
    clearAll({txtNama, txtNomorTes});
    cmdRekam->setEnabled(false);
}

void frmSiswaBaru::save()
{
    // value() throws when no proposal is held, so Save may be enabled only after m_proposal is
    // set. On a refusal the proposal and the boxes stay as they are.
    if (const auto refusal = storeTransferNumber(db(), m_proposal.value()))
        return showRefusal(*refusal);
    showInformation("Penambahan data Siswa Baru dan penomorannya sudah selesai.");
    clearAll({cmbKelas, cmbPararel, txtJumlahSiswa, txtNIS});
    withdrawNumber();
    focusOn(cmdExit);
}

} // namespace sorandi::students
