/*
 * Answers with the computer's date until setToday() stores a valid one; the time stays real.
 */
#include "platform/clock.h"

namespace sorandi {
namespace {

QDate chosenDate;

} // namespace

QDate today()
{
    return chosenDate.isValid() ? chosenDate : QDate::currentDate();
}

QTime timeOfDay()
{
    return QTime::currentTime();
}

void setToday(QDate date)
{
    chosenDate = date;
}

} // namespace sorandi
