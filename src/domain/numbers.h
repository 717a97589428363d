#pragma once

#include <QString>

#include <functional>
#include <optional>
#include <span>
#include <vector>

namespace sorandi {

/// A mark, a target or a mean that may have no value. Compare it only through the functions below:
/// std::optional's own `<` would count "no value" as lower than every mark.
using Number = std::optional<double>;

/// No value fails every comparison.
inline bool isBelow(Number value, Number limit)
{
    return value && limit && *value < *limit;
}

inline bool isAbove(Number value, Number limit)
{
    return value && limit && *value > *limit;
}

inline bool isAtLeast(Number value, Number limit)
{
    return value && limit && *value >= *limit;
}

inline bool isAtMost(Number value, Number limit)
{
    return value && limit && *value <= *limit;
}

/// No value for no numbers.
Number mean(std::span<const double> values);

/// The mean of what `valueOf` gives for each item, leaving out those for which it gives no value.
template <typename Items, typename ValueOf = std::identity>
Number meanOf(const Items& items, ValueOf valueOf = {})
{
    std::vector<double> values;
    for (const auto& item : items)
        if (const Number value = std::invoke(valueOf, item))
            values.push_back(*value);
    return mean(values);
}

/// Mean of the values above 0, and 0 when there is none. A mark not yet given is stored as 0, a real zero as 0.01.
double RerataPositif(std::span<const double> values);

/// To a whole number, halves to the even neighbour: 72.5 is 72, 73.5 is 74.
int roundToEven(double value);

/// A number in a format of "#" (a digit if needed) and "0" (always a digit), halves away from zero.
/// "###.##" gives "80.", ".5" and "."; "##0.#0" gives "80.00". No value gives the empty text.
QString formatNumber(Number value, const QString& format);

/// Up to 15 digits and no exponent: "75", "71.6666666666667". No value gives the empty text.
QString plainNumber(Number value);

/// At most two decimals, without trailing zeros or a bare point: "75", "77.5", "51.67".
QString shortNumber(Number value);

/// Puts the blank that stands for the sign before a number that is not negative. The empty text stays empty.
QString withSignBlank(const QString& number);

/// A number as it is printed without a format: " 75".
QString printedNumber(Number value);

/// A mark as it is printed without decimals: 72.5 gives " 72". No value gives the empty text.
QString printedWhole(Number mark);

/// 7 in three digits is "007".
QString zeroPadded(int number, int digits);

/// A text read as a number: blanks skipped, then the leading digits with at most one point; 0 when there are none.
double leadingNumber(const QString& text);

/// A text that is a number and nothing else, as the user must type a mark: digits, perhaps a sign and a point.
Number parseNumber(const QString& text);

} // namespace sorandi
