/*
 * Checks the digit sum of a school number and the security number that adds it to a key, a PIN and
 * fixed amounts.
 */
#include "domain/security_number.h"
#include "support/printers.h"

namespace sorandi {
namespace {

TEST(SecurityNumber, OnlyTheDigitsAmongTheFirstTwelveCharactersCount)
{
    // The thirteenth character, 9, is left out; in the next text 3 + 4 + 5 count and the other
    // characters add nothing.
    EXPECT_EQ(HitungJumlahDigitNDS("1111111111119"), 12);
    EXPECT_EQ(HitungJumlahDigitNDS("3A-4.5"), 12);
}

TEST(SecurityNumber, AddsKeyPinDigitSumAndTheFixedAddendsInPlainDigits)
{
    const SchoolRecord school = {.NDS = "12345", .PIN = 2000};
    // 2,000 + 15 + 250,000 + 4,817 = 256,832, and the key's leading number.
    EXPECT_EQ(securityNumber("X7", school), "256832");
    // The key is read as 123, skipping the space and stopping at E: 256,832 + 123 = 256,955.
    EXPECT_EQ(securityNumber("01 23E4", school), "256955");
    EXPECT_EQ(securityNumber("9000000000000", school), "9000000256832");
}

} // namespace
} // namespace sorandi
