/*
 * Draws the shared parts of the report card's pages: the identity block at the top, the signatures
 * and the footer. A page is begun with cardCanvas() and identityHeader(), filled by its own code,
 * then ended with finishCard(), which places the footer by where the cursor was left.
 */
#include "reportcard/card/card_blocks_print.h"

#include "domain/dates.h"
#include "printing/blocks.h"
#include "printing/fitting.h"

namespace sorandi::reportcard {
namespace {

/// "XII/Ilmu-Ilmu Sosial/ Semester : 5": the semesters are counted through the three years.
QString classAndSemester(const ReportCard& card)
{
    // Grade 11 in its second semester gives 2 * 1 + 2 = 4. The formula presumes grades from 10
    // upwards.
    const int ordinal = 2 * (card.schoolClass.grade - 10) + (card.semester == Semester::First ? 1 : 2);
    return card.schoolClass.printedName + "/ Semester : " + QString::number(ordinal);
}

// Leaves the line open, so the caller can either add a second particular at the right or end the
// line.
void particular(Canvas& page, const QString& label, const QString& value)
{
    page.put(2, label);
    page.put(5, ":");
    page.put(5.25, value);
}

void particularAtRight(Canvas& page, const QString& label, const QString& value)
{
    page.line({{11, label}, {14.5, ":"}, {14.75, value}});
}

} // namespace

Canvas cardCanvas(const ReportCard& card, int pageNumber)
{
    return Canvas(QString("Rapor %1 halaman %2").arg(card.student.NIS, QString::number(pageNumber)));
}

void identityHeader(Canvas& page, const ReportCard& card, const QString& title, QPointF titleCorner)
{
    page.setFont({.size = 12, .bold = true});
    page.setY(titleCorner.y());
    page.line(titleCorner.x(), title);
    page.newLine();

    page.setSize(11);
    particular(page, "Nama Sekolah", card.school.Namsek);
    page.newLine();
    particular(page, "Nama Siswa", card.student.Namalengkap);
    page.newLine();
    particular(page, "Nomor Induk", card.student.NIS);
    particularAtRight(page, "Tahun Pelajaran", card.schoolYear);
    particular(page, "No.ID.Reg", card.school.NDS + "/" + card.NoReg);
    particularAtRight(page, "Kelas/Semester", classAndSemester(card));
}

void cardSignatures(Canvas& page, const ReportCard& card, const SignatureStyle& style)
{
    constexpr double guardian = 2;
    constexpr double head = 8;
    constexpr double homeroom = 13;

    page.setFont({.size = style.size, .bold = true});
    page.line(homeroom, card.school.Kota + ", " + longDate(card.date));
    // Comes after the date line, which stays bold whatever the style asks for.
    page.setBold(style.bold);
    // The normal form spends three lines from here to the gap for signing, the compact one a
    // single line: "Mengetahui," joins the other captions and "Kepala Sekolah," is put on the open
    // line below.
    if (!style.compact)
        page.line(head, "Mengetahui,");
    page.line({{guardian, "Orangtua/Wali Siswa,"},
               {head, style.compact ? "Mengetahui," : "Kepala Sekolah,"},
               {homeroom, "Wali Kelas,"}});
    if (style.compact)
        page.put(head, "Kepala Sekolah,");
    else
        page.newLine();
    page.down(1);
    page.line({{guardian, card.guardian}, {homeroom, card.homeroom.NamaGuru}});
    page.line({{head, card.school.NamaKasek}, {homeroom, "NIP. " + card.homeroom.NIP}});
    page.line(head, "NIP. " + card.school.NipKasek);
}

Document finishCard(Canvas& page, double footerY)
{
    constexpr double clearance = 0.25;
    // For a footerY of 28.5, content ending at 27 keeps the footer at 28.5, and content ending at
    // 28.7 pushes it to 28.95.
    footer(page, 8, page.y() > footerY ? page.y() + clearance : footerY);
    return narrowedTo(20, page.finish());
}

} // namespace sorandi::reportcard
