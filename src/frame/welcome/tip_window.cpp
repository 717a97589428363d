#include "frame/welcome/tip_window.h"

#include "platform/files.h"
#include "platform/settings.h"

#include <QFile>
#include <QRandomGenerator>
#include <QStringDecoder>
#include <QTextStream>

namespace sorandi::frame {
namespace {

const QString tipFile = "TIPOFDAY.TXT";

/// Older editors save Latin-1.
QString decoded(const QByteArray& bytes)
{
    QStringDecoder utf8(QStringDecoder::Utf8);
    const QString text = utf8(bytes);
    return utf8.hasError() ? QString::fromLatin1(bytes) : text;
}

} // namespace

frmTip::frmTip(const QString& FolderDatabase) : Dialog("frmTip", "Kata-kata bijak hari ini...(Tip of the day)")
{
    lblTipText->setMinimumSize(420, 110);
    lblTipText->setAlignment(Qt::AlignTop);
    auto* heading = new Label(this, "lblJudul", "Tahukah Anda bahwa ....", Label::Style::Heading);
    setBody(Column{Row{Group{{}, Column{heading, lblTipText}}, Column{cmdOK, cmdNextTip}}, chkLoadTipsAtStartup});
    setKeyButtons(cmdOK, cmdOK);

    chkLoadTipsAtStartup->setChecked(true);
    if (!LoadTips(findFile(FolderDatabase, tipFile).value_or("")))
        lblTipText->setText("That the " + tipFile + " file was not found? \r\n\r\nCreate a text file named " + tipFile +
                            " using NotePad with 1 tip per line. Then place it in the same directory as the "
                            "application. ");

    onClick(chkLoadTipsAtStartup, [this] { storeShowTipsAtStartup(chkLoadTipsAtStartup->isChecked()); });
    onClick(cmdNextTip, [this] { PilihTipAcak(); });
    onClick(cmdOK, [this] { accept(); });
}

bool frmTip::LoadTips(const QString& path)
{
    QFile file(path);
    if (path.isEmpty() || !file.open(QIODevice::ReadOnly))
        return false;
    QString content = decoded(file.readAll());
    for (QTextStream lines(&content); !lines.atEnd();)
        m_tips << lines.readLine();
    PilihTipAcak();
    return true;
}

void frmTip::PilihTipAcak()
{
    if (m_tips.isEmpty())
        return;
    m_current = QRandomGenerator::global()->bounded(m_tips.size());
    DisplayCurrentTip();
}

void frmTip::DisplayCurrentTip()
{
    lblTipText->setText(m_tips[m_current]);
}

void showTipOfTheDay(const QString& FolderDatabase)
{
    if (showTipsAtStartup())
        frmTip(FolderDatabase).showModal();
}

} // namespace sorandi::frame
