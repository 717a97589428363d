#include "editions/reportcard/older_cover_window.h"

#include "editions/reportcard/older_cover.h"
#include "editions/reportcard/older_cover_print.h"
#include "platform/clock.h"
#include "printing/pictures.h"

namespace sorandi::editions {

frmPilihanCetakSampul::frmPilihanCetakSampul(Context& context) : ChildWindow(context, "Mencetak Sampul Rapor")
{
    setBody(Column{
        Group{"Pilihan Cetak Sampul Rapor", Column{optPerorangan, optRombongan}},
        ButtonBar{cmdExit},
    });
    optPerorangan->setChecked(true);
    onEnter(optPerorangan, [this] {
        this->context().openWindow("frmSampul");
        close();
    });
    onEnter(optRombongan, [this] { this->context().openWindow("frmSampulKelas"); });
    onClick(cmdExit, [this] { close(); });
}

frmSampulKelas::frmSampulKelas(Context& context) : ChildWindow(context, "Cetak Sampul Rapor per kelas")
{
    showClock("dd-mmm-yyyy");
    setBody(Column{
        Group{"Cetak Sampul/Cover Rapor per Kelas", Form{{"Kelas", cmbKelas}, {"Pararel/RB.", cmbPararel}}},
        ButtonBar{cmdCetak, cmdExit},
    });
    onEnter(cmbKelas, [this] { offerGroups(db(), cmbKelas, cmbPararel); });
    // The school number's digits are summed afresh whenever a number is composed, so the group needs no step of
    // its own.
    onEnter(cmbPararel, [this] { focusOn(cmdCetak); });
    onClick(cmdCetak, [this] { printGroup(); });
    onClick(cmdExit, [this] { close(); });
}

void frmSampulKelas::opened()
{
    repairGuardians(db());
}

void frmSampulKelas::printGroup()
{
    const QImage logo = loadPicture(FolderDatabase(), "LogoZUL");
    for (const CoverSet& set : prepareCoverSets(db(), cmbKelas->text(), cmbPararel->text())) {
        if (!set.identity) {
            showWarning("Data Induk Siswa tidak dapat dicetak, karena Data Orangtua belum tercatat!");
            continue;
        }
        print(CetakSampul(*set.identity, {logo, loadPicture(FolderDatabase(), set.NIS.trimmed())}, today()));
    }
}

} // namespace sorandi::editions
