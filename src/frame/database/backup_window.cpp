#include "frame/database/backup_window.h"

#include "frame/database/backup.h"
#include "platform/failure.h"
#include "platform/files.h"
#include "platform/settings.h"

#include <cerrno>

namespace sorandi::frame {

frmDBBackup::frmDBBackup(const QString& FileDatabase)
    : Dialog("frmDBBackup", "Backup Database"), m_FileDatabase(FileDatabase)
{
    auto* Label1 = new Label(this, "Label1",
                             "Sebelum menggunakannya, File: " + FileDatabase +
                                 " sebaik nya di back up. Klik OK untuk mem-back up, Cancel untuk batal.",
                             Label::Style::Paragraph);
    Label1->setAlignment(Qt::AlignCenter);
    Label2->setText("Ketik nama file backup sesuai keinginan Anda secara lengkap beserta folder tempat penyimpanannya "
                    "untuk memudahkan Anda mencari kelak. Lalu Klik <OK>. Jika Anda tidak ingin mem-backup file "
                    "database Anda, tekan <Cancel>.");
    lblPeringatan->setText("Jika kolom tampil kosong (blank), itu menandakan bahwa file-file back-up di dalam folder "
                           "kerja Anda sudah maksimum jumlahnya. Klik tombol <Cancel>, kemudian hapuslah file-file "
                           "back-up yang sudah tidak diperlukan lagi melalui menu Utility-Program Manager. Tinggalkan "
                           "hanya satu file back-up yang terbaru saja!.");
    lblPeringatan->setFrameShape(QFrame::StyledPanel);
    lblPeringatan->setMargin(6);
    lblPeringatan->hide();
    CancelButton->setEnabled(false);
    txtFileDB->setText(proposedBackup(FileDatabase));

    setBody(Column{Label1, Form{{"Nama File Backup", txtFileDB}}, Label2, lblPeringatan, lblPetunjuk,
                   Buttons{OKButton, CancelButton}});
    setKeyButtons(OKButton, nullptr);
    closeOnEscape();
    onClick(OKButton, [this] { makeCopy(); });
    onClick(CancelButton, [this] { reject(); });
}

void frmDBBackup::makeCopy()
{
    const QString target = txtFileDB->text();
    if (target == m_FileDatabase)
        return showError("File Backup tidak boleh sama dengan file asal", "Error");
    if (target.isEmpty() || !FileBelumAda(target))
        return refuseTakenName();

    try {
        copyDatabase(m_FileDatabase, PasswordDatabase(), target);
        accept();
    } catch (const Failure& failure) {
        const int systemError = errno;
        showMessage(failure.description() + QString(" %1 Sorandi %2").arg(systemError).arg(failure.number()));
        reject();
    }
}

void frmDBBackup::refuseTakenName()
{
    CancelButton->setEnabled(true);
    showMessage(" File Backup sudah sudah terlalu banyak. Klik <Cancel>. Jangan lupa hapuslah file back-up yang sudah "
                "tidak diperlukan lagi.");
    Label2->hide();
    lblPeringatan->show();
    OKButton->setEnabled(false);
    focusOn(CancelButton);
}

void backupDB(const QString& FileDatabase)
{
    if (!isNetworkPath(FileDatabase) && notAPlainFile(FileDatabase).isEmpty())
        frmDBBackup(FileDatabase).showModal();
}

} // namespace sorandi::frame
