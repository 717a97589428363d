#include "domain/dates.h"

#include "domain/numbers.h"

#include <QRegularExpression>

namespace sorandi {

QString formatDate(QDate date, const QString& format)
{
    static const QStringList months = {"Januari", "Februari", "Maret",     "April",   "Mei",      "Juni",
                                       "Juli",    "Agustus",  "September", "Oktober", "November", "Desember"};
    if (!date.isValid())
        return {};
    const QString& month = months[date.month() - 1];
    return QString(format)
        .replace("dd", zeroPadded(date.day(), 2))
        .replace("yyyy", zeroPadded(date.year(), 4))
        .replace("yy", zeroPadded(date.year() % 100, 2))
        .replace("mmmm", month)
        .replace("mmm", month.left(3))
        .replace("mm", zeroPadded(date.month(), 2));
}

QString longDate(QDate date)
{
    return formatDate(date, "dd-mmmm-yyyy");
}

QString shortDate(QDate date)
{
    return formatDate(date, "dd-mmm-yyyy");
}

QString numericDate(QDate date)
{
    return formatDate(date, "dd/mm/yyyy");
}

QDate parseDate(const QString& text)
{
    static const QRegularExpression dayFirst("^([0-9]{1,2})/([0-9]{1,2})/([0-9]{4})$");
    const auto match = dayFirst.match(text.trimmed());
    return {match.captured(3).toInt(), match.captured(2).toInt(), match.captured(1).toInt()};
}

} // namespace sorandi
