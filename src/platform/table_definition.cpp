#include "platform/table_definition.h"

namespace sorandi {
namespace {

/// Moves `at` from an opening quote past its closing one, where a doubled closing quote stands for itself; false
/// when the quote is not closed.
bool skipQuoted(QStringView text, qsizetype& at)
{
    const QChar close = text[at] == u'[' ? QChar(u']') : text[at];
    for (;;) {
        at = text.indexOf(close, at + 1);
        if (at < 0)
            return false;
        if (close == u']' || at + 1 >= text.size() || text[at + 1] != close)
            break;
        ++at;
    }
    ++at;
    return true;
}

/// A name or string in quotes, without them; `at` is on the opening quote and ends after the closing one.
std::optional<QString> quoted(QStringView text, qsizetype& at)
{
    const qsizetype start = at;
    if (!skipQuoted(text, at))
        return std::nullopt;
    const QChar close = text[at - 1];
    QString inner = text.mid(start + 1, at - start - 2).toString();
    if (close != u']')
        inner.replace(QString(2, close), QString(close));
    return inner;
}

bool opensQuote(QChar c)
{
    return c == '\'' || c == '"' || c == '`' || c == '[';
}

bool startsComment(QStringView text, qsizetype at, QStringView opening)
{
    return at + 1 < text.size() && text[at] == opening[0] && text[at + 1] == opening[1];
}

/// Moves `at` past white space and comments; false when a comment is not closed.
bool skipBlank(QStringView text, qsizetype& at)
{
    while (at < text.size()) {
        if (text[at].isSpace()) {
            ++at;
        } else if (startsComment(text, at, u"--")) {
            at = text.indexOf(u'\n', at);
            if (at < 0)
                at = text.size();
        } else if (startsComment(text, at, u"/*")) {
            at = text.indexOf(u"*/", at + 2);
            if (at < 0)
                return false;
            at += 2;
        } else {
            break;
        }
    }
    return true;
}

/// A name, bare or in quotes, after white space; `at` ends after it.
std::optional<QString> name(QStringView text, qsizetype& at)
{
    if (!skipBlank(text, at) || at >= text.size())
        return std::nullopt;
    if (opensQuote(text[at]))
        return quoted(text, at);
    const qsizetype start = at;
    while (at < text.size() && (text[at].isLetterOrNumber() || text[at] == '_' || text[at] == '$'))
        ++at;
    if (at == start)
        return std::nullopt;
    return text.mid(start, at - start).toString();
}

bool is(const std::optional<QString>& word, const char* keyword)
{
    return word && word->compare(QLatin1String(keyword), Qt::CaseInsensitive) == 0;
}

/// Moves `at` past `CREATE TABLE [IF NOT EXISTS] [schema.]name` onto the parenthesis that opens the columns; false
/// for anything else, such as a table made from a query.
bool skipHead(QStringView text, qsizetype& at)
{
    if (!is(name(text, at), "CREATE") || !is(name(text, at), "TABLE"))
        return false;
    qsizetype afterName = at;
    std::optional<QString> word = name(text, afterName);
    if (is(word, "IF")) {
        if (!is(name(text, afterName), "NOT") || !is(name(text, afterName), "EXISTS"))
            return false;
        word = name(text, afterName);
    }
    if (!word || !skipBlank(text, afterName))
        return false;
    if (afterName < text.size() && text[afterName] == '.') {
        ++afterName;
        if (!name(text, afterName) || !skipBlank(text, afterName))
            return false;
    }
    at = afterName;
    return at < text.size() && text[at] == '(';
}

bool isTableConstraint(const std::optional<QString>& word)
{
    for (const char* keyword : {"CONSTRAINT", "PRIMARY", "UNIQUE", "CHECK", "FOREIGN"})
        if (is(word, keyword))
            return true;
    return false;
}

} // namespace

std::optional<QStringList> columnsOfDefinition(const QString& definition)
{
    qsizetype at = 0;
    if (!skipHead(definition, at))
        return std::nullopt;
    QStringList columns;
    qsizetype itemStart = at + 1;
    const auto takeItem = [&](qsizetype end) {
        qsizetype wordAt = itemStart;
        const std::optional<QString> word = name(QStringView(definition).left(end), wordAt);
        if (!word)
            return false;
        if (!isTableConstraint(word))
            columns << *word;
        return true;
    };
    int depth = 0;
    while (at < definition.size()) {
        const QChar c = definition[at];
        if (opensQuote(c)) {
            if (!skipQuoted(definition, at))
                return std::nullopt;
            continue;
        }
        if (startsComment(definition, at, u"--") || startsComment(definition, at, u"/*")) {
            if (!skipBlank(definition, at))
                return std::nullopt;
            continue;
        }
        if (c == '(') {
            ++depth;
        } else if (c == ')') {
            if (--depth == 0)
                return takeItem(at) ? std::optional(columns) : std::nullopt;
        } else if (c == ',' && depth == 1) {
            if (!takeItem(at))
                return std::nullopt;
            itemStart = at + 1;
        }
        ++at;
    }
    return std::nullopt;
}

} // namespace sorandi
