/*
 * Adds up the number that marks a report card from the student's number, the school's PIN and its
 * school number.
 */
#include "domain/security_number.h"

#include "domain/numbers.h"

namespace sorandi {
namespace {

constexpr int schoolNumberLength = 12;

} // namespace

int HitungJumlahDigitNDS(const QString& NDS)
{
    int sum = 0;
    for (const QChar character : NDS.left(schoolNumberLength)) {
        // Counts plain digits only; digitValue() would also accept those of other scripts.
        if (character >= '0' && character <= '9')
            sum += character.digitValue();
    }
    return sum;
}

QString securityNumber(const QString& NIS, const SchoolRecord& school)
{
    // NIS "1234", PIN 5000 and a digit sum of 10 give 1234 + 5000 + 10 + 254817 = "261061".
    return plainNumber(leadingNumber(NIS) + school.PIN + HitungJumlahDigitNDS(school.NDS) +
                       double(registrationAddends[0] + registrationAddends[1]));
}

} // namespace sorandi
