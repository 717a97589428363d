#include "printing/output.h"

#include "platform/failure.h"
#include "printing/fitting.h"

#include <QBuffer>
#include <QDir>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QPrinterInfo>
#include <QProcess>
#include <QRegularExpression>

namespace sorandi {
namespace {

/// How far below the top of its line a text's baseline lies, as a share of the font size.
constexpr double ascent = 0.905;

void paintText(QPainter& painter, const Text& text, double dotsPerCentimetre)
{
    QFont font = installedFont(text.font);
    font.setPointSizeF(text.font.size);
    if (font != painter.font())
        painter.setFont(font);

    const QPointF baseline(text.x, text.y + ascent * text.font.size * centimetresPerPoint);
    painter.setTransform(QTransform::fromTranslate(baseline.x() * dotsPerCentimetre, baseline.y() * dotsPerCentimetre)
                             .scale(text.squeeze, 1));
    painter.drawText(QPointF(), text.text);
}

/// A bold face's own underline can touch the letters, so that "L" reads as "I" and "E" as "F". This one stays clear.
QRectF underlineOf(const Text& text)
{
    const double size = text.font.size * centimetresPerPoint;
    const QRectF letters = text.ink();
    return {letters.left(), letters.bottom() + 0.12 * size, letters.width(), 0.06 * size};
}

void paintPage(QPainter& painter, const Page& page)
{
    const double dotsPerCentimetre = painter.device()->logicalDpiX() / 2.54;
    painter.setTransform(QTransform::fromScale(dotsPerCentimetre, dotsPerCentimetre));
    for (const Picture& picture : page.pictures)
        painter.drawImage(picture.frame, picture.image);
    for (const Rule& rule : page.rules) {
        painter.setPen(QPen(Qt::black, rule.thickness));
        painter.drawLine(QLineF(rule.x1, rule.y1, rule.x2, rule.y2));
    }
    for (const Text& text : page.texts)
        if (text.font.underline)
            painter.fillRect(underlineOf(text), Qt::black);
    painter.setPen(Qt::black);
    for (const Text& text : page.texts)
        paintText(painter, text, dotsPerCentimetre);
}

bool paint(const Document& document, QPagedPaintDevice& device)
{
    device.setPageSize(QPageSize(QPageSize::A4));
    device.setPageOrientation(document.orientation == Orientation::Portrait ? QPageLayout::Portrait
                                                                            : QPageLayout::Landscape);
    QPainter painter;
    if (!painter.begin(&device))
        return false;
    painter.setLayoutDirection(Qt::LeftToRight);
    for (const Page& page : document.pages) {
        if (&page != &document.pages.front() && !device.newPage())
            return false;
        paintPage(painter, page);
    }
    return painter.end();
}

/// Made in memory, because the PDF writer does not tell of a full disk.
QByteArray pdfOf(const Document& document)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter writer(&buffer);
    writer.setTitle(document.title);
    writer.setCreator("Sorandi");
    writer.setPageMargins({});
    if (!paint(document, writer))
        throw Failure("Dokumen tidak dapat dibuat menjadi PDF.");
    return buffer.data();
}

/// A title may hold a class code or whatever a user typed; a file name may not.
QString fileNameFor(const QString& title)
{
    static const QRegularExpression unsafe(R"([^\w ().,-]+)");
    constexpr int longestName = 120;
    return QString(title).replace(unsafe, "-").left(longestName).trimmed();
}

/// The edges of an upright A4 sheet that the printer cannot reach, in centimetres.
QMarginsF unprintableEdges(const QPrinterInfo& device)
{
    QPrinter printer(device);
    printer.setPageSize(QPageSize(QPageSize::A4));
    QPageLayout layout = printer.pageLayout();
    layout.setUnits(QPageLayout::Millimeter);
    return layout.minimumMargins() / 10;
}

} // namespace

QString writePdf(const Document& document, const QString& folder)
{
    const QByteArray pdf = pdfOf(document);
    QDir().mkpath(folder);
    const QString stem = folder + "/" + fileNameFor(document.title);
    QFile file(stem + ".pdf");
    for (int number = 2; file.exists(); ++number)
        file.setFileName(stem + QString(" (%1).pdf").arg(number));

    const bool opened = file.open(QIODevice::WriteOnly | QIODevice::NewOnly);
    if (opened && file.write(pdf) == pdf.size() && file.flush())
        return file.fileName();
    const QString reason = file.errorString();
    if (opened)
        QFile::remove(file.fileName()); // The file's own remove() gives up when what it still holds cannot be written.
    throw Failure("File " + file.fileName() + " tidak dapat ditulis: " + reason);
}

void spool(const Document& document, const QString& printerName)
{
    // QPrinter hands its PDF to the same spooler, but does not tell when that refuses the job.
    const QByteArray pdf = pdfOf(document);
    QProcess lp;
    lp.start("lp", {"-d", printerName, "-t", document.title, "-o", "media=A4", "-o", "print-scaling=none"});
    lp.write(pdf);
    lp.closeWriteChannel();
    if (lp.waitForFinished() && lp.exitStatus() == QProcess::NormalExit && lp.exitCode() == 0)
        return;
    const QString complaint = QString::fromLocal8Bit(lp.readAllStandardError()).trimmed();
    throw Failure("Dokumen tidak dapat dicetak pada printer " + printerName + ": " +
                  (complaint.isEmpty() ? "lp: " + lp.errorString() : complaint));
}

QString DesktopPrinter::print(const Document& document)
{
    const QString chosenFolder = qEnvironmentVariable("SORANDI_PDF_DIR");
    const QPrinterInfo device = chosenFolder.isEmpty() ? QPrinterInfo::defaultPrinter() : QPrinterInfo();
    if (device.isNull())
        return "Dokumen disimpan sebagai " +
               writePdf(document, chosenFolder.isEmpty() ? m_FolderDatabase + "/Cetak" : chosenFolder);

    spool(shrunkInside(unprintableEdges(device), document), device.printerName());
    return "Dokumen dikirim ke printer " + device.printerName();
}

} // namespace sorandi
