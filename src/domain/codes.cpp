#include "domain/codes.h"

#include "domain/numbers.h"
#include "platform/database.h"

namespace sorandi {

std::optional<QString> nextCode(Database& db, const CodeSeries& series)
{
    const QString prefix = series.prefix;
    const QString highest =
        db.scalar("SELECT MAX(" + quotedName(series.column) + ") FROM " + quotedName(series.table)).text();
    const int number = static_cast<int>(leadingNumber(highest.mid(prefix.size(), series.digits))) + 1;
    if (number > series.lastNumber)
        return std::nullopt;
    return prefix + zeroPadded(number, series.digits);
}

} // namespace sorandi
