#include "platform/workbook/cell_values.h"

#include "platform/workbook/refusal.h"

#include <bit>
#include <cmath>

namespace sorandi::xls {
namespace {

using Kind = WorksheetCell::Kind;

constexpr std::pair<quint8, const char*> errorNames[] = {
    {0x00, "#NULL!"}, {0x07, "#DIV/0!"}, {0x0F, "#VALUE!"}, {0x17, "#REF!"}, {0x1D, "#NAME?"}, {0x24, "#NUM!"},
};

QString errorName(quint8 code)
{
    for (const auto& [known, name] : errorNames)
        if (known == code)
            return name;
    return "#N/A";
}

WorksheetCell cellOf(double number)
{
    if (!std::isfinite(number))
        return {Kind::Error, "#NUM!"};
    return {Kind::Number, QString::number(number, 'g', 15), number};
}

} // namespace

WorksheetCell textCell(const QString& text)
{
    return {text.isEmpty() ? Kind::Empty : Kind::Text, text};
}

WorksheetCell numberCell(quint64 bits)
{
    return cellOf(std::bit_cast<double>(bits));
}

WorksheetCell rkCell(quint32 packed)
{
    const bool inHundredths = packed & 1;
    const bool isWhole = packed & 2;
    const double number =
        isWhole ? static_cast<qint32>(packed) >> 2 : std::bit_cast<double>(quint64{packed >> 2} << 34);
    return cellOf(inHundredths ? number / 100 : number);
}

WorksheetCell booleanOrErrorCell(quint8 value, bool isError)
{
    return isError ? WorksheetCell{Kind::Error, errorName(value)} : textCell(value ? "TRUE" : "FALSE");
}

std::optional<WorksheetCell> formulaCell(quint64 result)
{
    // No number begins with sixteen ones; they mark a result whose type is in byte 0 and whose value is in byte 2.
    if (result >> 48 != 0xFFFF)
        return numberCell(result);
    enum Type { Text, Boolean, Error, EmptyText };
    const quint8 type = result & 0xFF;
    require(type <= EmptyText);
    if (type == Text)
        return std::nullopt;
    return type == EmptyText ? WorksheetCell{} : booleanOrErrorCell(result >> 16 & 0xFF, type == Error);
}

} // namespace sorandi::xls
