#pragma once

#include <QDate>
#include <QString>

namespace sorandi {

/// A date in a format made of "dd", "mm", "mmm" ("Agu"), "mmmm" ("Agustus"), "yy" and "yyyy", with Indonesian
/// month names whatever the desktop's language. An invalid date gives the empty text.
QString formatDate(QDate date, const QString& format);

/// "05-Maret-2007", as above a signature.
QString longDate(QDate date);

/// "05-Mar-2007", as in the rows of a list.
QString shortDate(QDate date);

/// "05/03/2007", as a date is typed; parseDate reads it back.
QString numericDate(QDate date);

/// Reads "dd/mm/yyyy" (day and month may have one digit); an invalid date for anything else.
QDate parseDate(const QString& text);

/// The school year runs from 1 August to 31 July.
struct SchoolYear {
    int startYear = 0;

    static SchoolYear of(QDate date) { return {date.month() >= 8 ? date.year() : date.year() - 1}; }

    QDate firstDay() const { return {startYear, 8, 1}; }
    QDate lastDay() const { return {startYear + 1, 7, 31}; }
    /// "2006/2007"
    QString text() const { return QString("%1/%2").arg(startYear).arg(startYear + 1); }
};

} // namespace sorandi
