#include "domain/numbers.h"

#include <QRegularExpression>

#include <algorithm>
#include <cmath>
#include <limits>
#include <numeric>
#include <vector>

namespace sorandi {
namespace {

constexpr int significantDigits = 15;

/// A magnitude as decimal digits. Rounding these, not the binary value, makes 1.005 the half that a reader sees.
struct Digits {
    QString whole; ///< Without leading zeros: empty below 1.
    QString fraction;

    explicit Digits(double value)
    {
        const QStringList scientific = QString::number(std::abs(value), 'e', significantDigits - 1).split('e');
        const int wholeCount = value == 0 ? 0 : scientific[1].toInt() + 1;
        const QString digits = QString(std::max(-wholeCount, 0), '0') + QString(scientific[0]).remove('.');
        whole = digits.leftJustified(wholeCount, '0').left(std::max(wholeCount, 0));
        fraction = digits.mid(whole.size());
    }

    void roundTo(qsizetype decimals)
    {
        if (fraction.size() <= decimals)
            return;
        QString kept = whole + fraction.left(decimals);
        if (fraction[decimals] >= '5') {
            qsizetype position = kept.size() - 1;
            for (; position >= 0 && kept[position] == '9'; --position)
                kept[position] = '0';
            if (position < 0)
                kept.prepend('1');
            else
                kept[position] = QChar(kept[position].unicode() + 1);
        }
        whole = kept.chopped(decimals);
        fraction = kept.right(decimals);
    }

    void dropTrailingZeros()
    {
        while (fraction.endsWith('0'))
            fraction.chop(1);
    }

    QString sign(double value) const { return value < 0 && !(whole.isEmpty() && fraction.isEmpty()) ? "-" : ""; }
};

QString withoutPadding(Number value, qsizetype decimals)
{
    if (!value || !std::isfinite(*value))
        return {};
    Digits digits(*value);
    digits.roundTo(decimals);
    digits.dropTrailingZeros();
    return digits.sign(*value) + digits.whole.rightJustified(1, '0') +
           (digits.fraction.isEmpty() ? QString() : "." + digits.fraction);
}

} // namespace

Number mean(std::span<const double> values)
{
    if (values.empty())
        return std::nullopt;
    return std::accumulate(values.begin(), values.end(), 0.0) / static_cast<double>(values.size());
}

double RerataPositif(std::span<const double> values)
{
    std::vector<double> positive;
    std::ranges::copy_if(values, std::back_inserter(positive), [](double value) { return value > 0; });
    return mean(positive).value_or(0);
}

int roundToEven(double value)
{
    using Limits = std::numeric_limits<int>;
    return static_cast<int>(std::clamp<double>(std::nearbyint(value), Limits::min(), Limits::max()));
}

QString formatNumber(Number value, const QString& format)
{
    if (!value || !std::isfinite(*value))
        return {};
    const QString wholeFormat = format.section('.', 0, 0);
    const QString fractionFormat = format.section('.', 1, 1);
    const qsizetype wholeWidth = wholeFormat.contains('0') ? wholeFormat.size() - wholeFormat.indexOf('0') : 0;

    Digits digits(*value);
    digits.roundTo(fractionFormat.size());
    digits.dropTrailingZeros();
    return digits.sign(*value) + digits.whole.rightJustified(wholeWidth, '0') + (format.contains('.') ? "." : "") +
           digits.fraction.leftJustified(fractionFormat.lastIndexOf('0') + 1, '0');
}

QString plainNumber(Number value)
{
    return withoutPadding(value, std::numeric_limits<qsizetype>::max());
}

QString shortNumber(Number value)
{
    return withoutPadding(value, 2);
}

QString withSignBlank(const QString& number)
{
    return number.isEmpty() || number.startsWith('-') ? number : " " + number;
}

QString printedNumber(Number value)
{
    return withSignBlank(plainNumber(value));
}

double leadingNumber(const QString& text)
{
    static const QRegularExpression leading("^[0-9]*\\.?[0-9]*");
    const double number = leading.match(QString(text).remove(' ')).captured().toDouble();
    return std::isfinite(number) ? number : 0;
}

Number parseNumber(const QString& text)
{
    static const QRegularExpression whole("^-?([0-9]+\\.?[0-9]*|\\.[0-9]+)$");
    const QString trimmed = text.trimmed();
    const double number = trimmed.toDouble();
    return whole.match(trimmed).hasMatch() && std::isfinite(number) ? Number(number) : std::nullopt;
}

QString printedWhole(Number mark)
{
    return mark ? printedNumber(roundToEven(*mark)) : QString();
}

QString zeroPadded(int number, int digits)
{
    return QString::number(number).rightJustified(digits, '0');
}

} // namespace sorandi
