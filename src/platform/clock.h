#pragma once

#include <QDate>
#include <QTime>

namespace sorandi {

/// The only source of the date, so that tests can choose it.
QDate today();
QTime timeOfDay();

/// Makes today() give this date; an invalid date returns to the computer's calendar.
void setToday(QDate date);

} // namespace sorandi
