/*
 * Puts marks and attitude letters into Indonesian words, composing the regular numbers and looking
 * up the rest.
 */
#include "reportcard/learning/words.h"

#include <QHash>

namespace sorandi::reportcard {

QString Terbilang(int mark)
{
    static const QHash<int, QString> irregular = {{0, "-"}, {10, "sepuluh"}, {11, "sebelas"}, {100, "seratus"}};
    static const QString units[] = {"", "satu", "dua", "tiga", "empat", "lima", "enam", "tujuh", "delapan", "sembilan"};
    // 1 to 9 and numbers above 100 are not in the table and give an empty string.
    if (mark < 12 || mark > 99)
        return irregular.value(mark);
    if (mark < 20)
        return units[mark % 10] + " belas";
    // 20 leaves a trailing blank, since units[0] is empty; trimmed() removes it.
    return (units[mark / 10] + " puluh " + units[mark % 10]).trimmed();
}

Predicate Predikat(const QString& letter)
{
    static const QHash<QString, Predicate> predicates = {
        {"AB", {"Amat", "Baik"}}, {"Bk", {"Baik"}},   {"Ck", {"Cukup"}},
        {"Kr", {"Kurang"}},       {"Rd", {"Kurang"}}, {"Br", {"Buruk"}},
    };
    return predicates.value(letter);
}

} // namespace sorandi::reportcard
