#include "school/attendance/attendance_rule_window.h"

#include "school/attendance/attendance_rule.h"
#include "widgets/theme.h"

#include <cmath>
#include <limits>

namespace sorandi::school {
namespace {

std::nullopt_t refuse(TextBox* box, const QString& message)
{
    showMessage(message);
    focusOn(box);
    return std::nullopt;
}

QString consequenceOf(const AttendanceRule& rule)
{
    if (rule.HAREF == 0)
        return "Tidak ada persyaratan Jumlah Maksimum Ketidak Hadiran untuk perhitungan kenaikan kelas pada sekolah "
               "ini. Ini berarti persyaratan kenaikan kelas tidak memperhitungkan jumlah kehadiran!";
    return QString("Maksimum Ketidak Hadiran dengan alasan Ijin atau Alpa adalah : %1. Ini berarti semua persyaratan "
                   "Kenaikan Kelas akan dirujuk dengan jumlah absensi Siswa !")
        .arg(rule.HAREF);
}

} // namespace

frmIsiMaxAbsen::frmIsiMaxAbsen(Context& context) : ChildWindow(context, "Pengisian Jumlah Maksimum Absensi")
{
    setBody(Column{
        Group{"Jumlah Kehadiran mempengaruhi kenaikan kelas",
              Column{
                  new Label(this, "lblPetunjuk",
                            "Ketikkan maksimum jumlah Absensi yang dipersyaratkan untuk kenaikan kelas "
                            "berdasarkan Hari Efektif Belajar",
                            Label::Style::Paragraph),
                  Row{txtProsentase, "%", "X", txtHE, "HE", "=", txtMaxAbsensi, "hari"},
              }},
        ButtonBar{cmdExit},
    });
    txtMaxAbsensi->setLocked(true);
    QPalette red = txtMaxAbsensi->palette();
    red.setColor(QPalette::Text, theme::warning);
    txtMaxAbsensi->setPalette(red);

    onEnter(txtProsentase, [this] {
        if (checkedPercentage())
            focusOn(txtHE);
    });
    onEnter(txtHE, [this] { save(); });
    onClick(cmdExit, [this] { close(); });
    showRule();
}

void frmIsiMaxAbsen::showRule()
{
    const auto stored = readAttendanceRule(db());
    const AttendanceRule rule = stored.value_or(AttendanceRule{});
    txtProsentase->setValue(rule.MAX);
    txtHE->setText(stored ? plainNumber(rule.schoolDays()) : "0");
    txtMaxAbsensi->setValue(rule.HAREF);
}

std::optional<int> frmIsiMaxAbsen::checkedPercentage()
{
    const Number percentage = parseNumber(txtProsentase->text());
    if (isAbove(percentage, maxAbsencePercentage))
        return refuse(txtProsentase, "Prosentase Ketidak Hadiran tidak boleh melewati 20 % dari hari Efektif belajar!");
    if (!isAtLeast(percentage, 0) || std::trunc(*percentage) != *percentage)
        return refuse(txtProsentase, "Prosentase harus diisi dengan bilangan bulat dari 0 sampai 20!");
    return static_cast<int>(*percentage);
}

std::optional<double> frmIsiMaxAbsen::checkedDays()
{
    const Number days = parseNumber(txtHE->text());
    if (!isAtLeast(days, 0) || isAbove(days, std::numeric_limits<int>::max()))
        return refuse(txtHE, "Hari Efektif harus diisi dengan jumlah hari, berupa angka yang tidak negatif!");
    return days;
}

void frmIsiMaxAbsen::save()
{
    const auto percentage = checkedPercentage();
    const auto days = percentage ? checkedDays() : std::nullopt;
    if (!days)
        return;
    const AttendanceRule rule = storeAttendanceRule(db(), *percentage, *days);
    txtMaxAbsensi->setValue(rule.HAREF);
    showInformation(consequenceOf(rule));
    focusOn(cmdExit);
}

} // namespace sorandi::school
