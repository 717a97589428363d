#include "domain/security_number.h"

#include "domain/numbers.h"

namespace sorandi {
namespace {

constexpr int schoolNumberLength = 12;

// Printed report cards carry numbers made with these two, so they must never change.
constexpr double firstAddend = 250'000;
constexpr double secondAddend = 4'817;

} // namespace

int HitungJumlahDigitNDS(const QString& NDS)
{
    int sum = 0;
    for (const QChar character : NDS.left(schoolNumberLength)) {
        if (character >= '0' && character <= '9')
            sum += character.digitValue();
    }
    return sum;
}

QString securityNumber(const QString& NIS, const SchoolRecord& school)
{
    return plainNumber(leadingNumber(NIS) + school.PIN + HitungJumlahDigitNDS(school.NDS) + firstAddend + secondAddend);
}

} // namespace sorandi
