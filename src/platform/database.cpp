#include "platform/database.h"

#include "platform/files.h"
#include "platform/key_stretching.h"
#include "platform/secret.h"
#include "platform/table_definition.h"

#include <QFile>
#include <QFileInfo>
#include <QScopeGuard>
#include <QUuid>

// The engine's own call that takes a key.
#define SQLITE_HAS_CODEC
#include <sqlite3.h>

#include <future>
#include <unordered_map>

namespace sorandi {
namespace {

using namespace std::chrono_literals;

constexpr auto defaultBusyTimeout = 5s;
constexpr qint64 smallestPage = 512;
constexpr std::size_t statementCacheLimit = 1024;

// How the engine stretches a password into a file's key, which the program stretches as it does, and the salt that
// begins every file.
constexpr int kdfIterations = 64000;
constexpr int keyLength = 32; // AES-256
constexpr qint64 saltLength = 16;

/// Stated in full, so that a later SQLCipher, whose defaults differ, opens the same files.
/// A version that does not know one of them ignores it.
QStringList cipherSettings()
{
    return {
        "PRAGMA cipher_page_size = 4096",
        "PRAGMA kdf_iter = " + QString::number(kdfIterations),
        "PRAGMA cipher_hmac_algorithm = HMAC_SHA1",
        "PRAGMA cipher_kdf_algorithm = PBKDF2_HMAC_SHA1",
    };
}

/// The salt that begins an existing file. No value for a file that has no salt yet, whose salt the engine chooses,
/// and for what is no plain file, which is left unread.
std::optional<QByteArray> saltOf(const QString& file)
{
    QFile opened;
    if (!openPlainFile(file, opened))
        return std::nullopt;
    QByteArray salt = opened.read(saltLength);
    if (salt.size() < saltLength)
        return std::nullopt;
    return salt;
}

/// A key that is being stretched ahead of the opening of its file. The password is kept for the opening to compare
/// with its own, and wiped with the key when the opening takes them or another preparation replaces them.
struct PreparedKey {
    QString file;
    Secret password;
    QByteArray salt;
    std::future<Secret> key;
};

std::optional<PreparedKey>& preparedKey()
{
    static std::optional<PreparedKey> prepared;
    return prepared;
}

/// A key that the program stretched, stated as the engine reads it, and when it was stretched.
struct ProgramKey {
    Secret stated;
    Database::KeySource source;
};

/// The key as the engine reads one that it is not to stretch: "x'...'", its bytes in hex.
Secret statedAsKey(const Secret& key)
{
    const QByteArray& bytes = key.bytes();
    QByteArray stated(2 * bytes.size() + 3, Qt::Uninitialized);
    stated[0] = 'x';
    stated[1] = '\'';
    for (int index = 0; index < bytes.size(); ++index) {
        const auto byte = static_cast<unsigned char>(bytes[index]);
        stated[2 + 2 * index] = "0123456789abcdef"[byte >> 4];
        stated[3 + 2 * index] = "0123456789abcdef"[byte & 15];
    }
    stated[stated.size() - 1] = '\'';
    return Secret(std::move(stated));
}

/// The key of an existing file, stretched from its password and the salt that begins the file, as the engine would
/// stretch it, but four times faster. A key prepared for the same file, password and salt is taken as it is.
std::optional<ProgramKey> stretchedKeyOf(const QString& file, const Secret& password)
{
    const std::optional<QByteArray> salt = saltOf(file);
    std::optional<PreparedKey> prepared = std::exchange(preparedKey(), std::nullopt);
    if (!salt)
        return std::nullopt;
    const bool ready = prepared && prepared->file == QFileInfo(file).absoluteFilePath() &&
                       prepared->password.bytes() == password.bytes() && prepared->salt == *salt;
    const Secret key =
        ready ? prepared->key.get() : Secret(stretchedKey(password.bytes(), *salt, kdfIterations, keyLength));
    return ProgramKey{statedAsKey(key), ready ? Database::KeySource::PreparedAhead : Database::KeySource::Program};
}

/// The file may lie on a network share, where only the rollback journal is safe.
constexpr const char* connectionSettings[] = {
    "PRAGMA journal_mode = DELETE",
    "PRAGMA synchronous = EXTRA",
    "PRAGMA cache_size = -65536",
    "PRAGMA temp_store = MEMORY",
};

struct Finalize {
    void operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }
};

struct Close {
    void operator()(sqlite3* handle) const { sqlite3_close(handle); }
};

struct Statement {
    std::unique_ptr<sqlite3_stmt, Finalize> handle;
    std::shared_ptr<const ColumnNames> columns;
};

int bind(sqlite3_stmt* statement, int position, const Value& value)
{
    if (const auto* whole = std::get_if<qint64>(&value.content()))
        return sqlite3_bind_int64(statement, position, *whole);
    if (const auto* fraction = std::get_if<double>(&value.content()))
        return sqlite3_bind_double(statement, position, *fraction);
    if (value.isNull())
        return sqlite3_bind_null(statement, position);
    const QByteArray text = value.text().toUtf8();
    return sqlite3_bind_text(statement, position, text.constData(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
}

Value cell(sqlite3_stmt* statement, int column)
{
    switch (sqlite3_column_type(statement, column)) {
    case SQLITE_NULL:
        return {};
    case SQLITE_INTEGER:
        return sqlite3_column_int64(statement, column);
    case SQLITE_FLOAT:
        return sqlite3_column_double(statement, column);
    default:
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
        return QString::fromUtf8(text, sqlite3_column_bytes(statement, column));
    }
}

Record currentRow(Statement& statement)
{
    sqlite3_stmt* handle = statement.handle.get();
    const int count = sqlite3_column_count(handle);
    // "SELECT *" grows when a column is added, so the names are checked against the row at hand.
    if (!statement.columns || statement.columns->names().size() != count) {
        QStringList names;
        for (int column = 0; column < count; ++column)
            names << QString::fromUtf8(sqlite3_column_name(handle, column));
        statement.columns = std::make_shared<const ColumnNames>(std::move(names));
    }
    std::vector<Value> values;
    values.reserve(count);
    for (int column = 0; column < count; ++column)
        values.push_back(cell(handle, column));
    return {statement.columns, std::move(values)};
}

} // namespace

struct Database::Connection {
    QString path;
    std::chrono::milliseconds busyTimeout = defaultBusyTimeout;
    // Declared before the statements, which must be finalised before it closes.
    std::unique_ptr<sqlite3, Close> handle;
    std::unordered_map<QString, Statement> statements;
    KeySource keySource = KeySource::Engine;

    Connection(const QString& file, const QString& password, int openFlags) : path(file)
    {
        // An absolute name can be mistaken neither for a URI nor for ":memory:".
        const QByteArray name = QFile::encodeName(QFileInfo(file).absoluteFilePath());
        const Secret passphrase = Secret::utf8(password);
        if (const std::optional<ProgramKey> key = stretchedKeyOf(file, passphrase)) {
            try {
                unlock(name, openFlags, key->stated);
                keySource = key->source;
            } catch (const DatabaseFailure& failure) {
                // Another file may have taken the name since its salt was read; the engine's own stretching decides.
                if (failure.number() != SQLITE_NOTADB)
                    throw;
                unlock(name, openFlags, passphrase);
            }
        } else {
            unlock(name, openFlags, passphrase);
        }
        for (const char* setting : connectionSettings)
            runOnce(setting);
    }

    /// Opens the file under the key, which the engine stretches unless it is stated as "x'...'", and tries the key
    /// with a first read. The key goes to the engine's own call for it, which wipes its copy: in the text of a
    /// statement it would be copied by the engine, and given back to the heap unwiped.
    void unlock(const QByteArray& name, int openFlags, const Secret& key)
    {
        statements.clear();
        sqlite3* opened = nullptr;
        const int result = sqlite3_open_v2(name.constData(), &opened, openFlags, nullptr);
        handle.reset(opened);
        check(result);
        sqlite3_extended_result_codes(opened, 1);
        sqlite3_busy_timeout(opened, static_cast<int>(busyTimeout.count()));

        // As ever, an empty password leaves the file unciphered.
        if (const QByteArray& bytes = key.bytes(); !bytes.isEmpty())
            if (const int keyed = sqlite3_key_v2(opened, "main", bytes.constData(), static_cast<int>(bytes.size()));
                keyed != SQLITE_OK)
                throw engineFailure(keyed, QString::fromUtf8(sqlite3_errstr(keyed)));
        for (const QString& setting : cipherSettings())
            runOnce(setting);
        runOnce("SELECT count(*) FROM sqlite_master");
    }

    [[noreturn]] void fail() const
    {
        throw engineFailure(sqlite3_extended_errcode(handle.get()), QString::fromUtf8(sqlite3_errmsg(handle.get())));
    }

    void check(int result) const
    {
        if (result != SQLITE_OK)
            fail();
    }

    void runOnce(const QString& sql) const
    {
        check(sqlite3_exec(handle.get(), sql.toUtf8().constData(), nullptr, nullptr, nullptr));
    }

    Statement& prepared(const QString& sql)
    {
        if (const auto found = statements.find(sql); found != statements.end())
            return found->second;
        if (statements.size() >= statementCacheLimit)
            statements.clear();
        sqlite3_stmt* statement = nullptr;
        check(sqlite3_prepare_v2(handle.get(), sql.toUtf8().constData(), -1, &statement, nullptr));
        return statements[sql] = {{statement, {}}, nullptr};
    }

    /// Every result is read at once, so that no statement holds a lock after its call has returned.
    Records run(const QString& sql, const Parameters& parameters, std::size_t rowLimit = SIZE_MAX)
    {
        Statement& statement = prepared(sql);
        sqlite3_stmt* stepper = statement.handle.get();
        const auto release = qScopeGuard([stepper] { sqlite3_reset(stepper); });

        if (std::ssize(parameters) != sqlite3_bind_parameter_count(stepper))
            throw DatabaseFailure("wrong number of values for: " + sql, SQLITE_RANGE);
        for (int index = 0; index < std::ssize(parameters); ++index)
            check(bind(stepper, index + 1, parameters[index]));

        Records rows;
        while (rows.size() < rowLimit) {
            const int result = sqlite3_step(stepper);
            if (result == SQLITE_DONE)
                break;
            if (result != SQLITE_ROW)
                fail();
            rows.push_back(currentRow(statement));
        }
        return rows;
    }
};

Database::Database(std::unique_ptr<Connection> connection) : m_connection(std::move(connection)) {}
Database::Database(Database&&) noexcept = default;
Database& Database::operator=(Database&&) noexcept = default;
Database::~Database() = default;

void Database::prepareKey(const QString& path, const QString& password)
{
    preparedKey().reset();
    if (const std::optional<QByteArray> salt = saltOf(path)) {
        auto stretch = [password = Secret::utf8(password), salt = *salt]() mutable {
            // The thread's own copy of the password is wiped as soon as it has served.
            const Secret used = std::move(password);
            return Secret(stretchedKey(used.bytes(), salt, kdfIterations, keyLength));
        };
        preparedKey() = PreparedKey{QFileInfo(path).absoluteFilePath(), Secret::utf8(password), *salt,
                                    std::async(std::launch::async, std::move(stretch))};
    }
}

Database Database::open(const QString& path, const QString& password)
{
    // Refused before the engine opens it: a device that reads without end looks to the engine like an empty database.
    if (const QString refusal = notAPlainFile(path); !refusal.isEmpty())
        throw engineFailure(SQLITE_CANTOPEN, refusal);
    // The engine would take a file this short for a new database and start writing to it.
    if (const QFileInfo file(path); file.isFile() && file.size() < smallestPage)
        throw engineFailure(SQLITE_NOTADB, "the file is too short");
    return Database(std::make_unique<Connection>(path, password, SQLITE_OPEN_READWRITE));
}

Database Database::create(const QString& path, const QString& password, const std::function<void(Database&)>& fill)
{
    // The file gets its name only when it is complete, so that no crash leaves half a database under it.
    const QString draftPath = path + "." + QUuid::createUuid().toString(QUuid::Id128);
    const auto removeDraft = qScopeGuard([&] { QFile::remove(draftPath); });
    {
        Database draft(std::make_unique<Connection>(draftPath, password, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE));
        draft.transaction([&] { fill(draft); });
    }
    if (QFile draft(draftPath); !draft.rename(path))
        throw engineFailure(SQLITE_CANTOPEN, draft.errorString());
    return open(path, password);
}

const QString& Database::path() const
{
    return m_connection->path;
}

Database::KeySource Database::keySource() const
{
    return m_connection->keySource;
}

Records Database::select(const QString& sql, const Parameters& parameters)
{
    return m_connection->run(sql, parameters);
}

std::optional<Record> Database::first(const QString& sql, const Parameters& parameters)
{
    Records rows = m_connection->run(sql, parameters, 1);
    return rows.empty() ? std::nullopt : std::optional(std::move(rows.front()));
}

Value Database::scalar(const QString& sql, const Parameters& parameters)
{
    const auto row = first(sql, parameters);
    return row ? row->at(0) : Value();
}

QStringList Database::texts(const QString& sql, const Parameters& parameters)
{
    QStringList texts;
    for (const Record& row : select(sql, parameters))
        texts << row.at(0).text();
    return texts;
}

bool Database::exists(const QString& sql, const Parameters& parameters)
{
    return first(sql, parameters).has_value();
}

int Database::execute(const QString& sql, const Parameters& parameters)
{
    m_connection->run(sql, parameters);
    return sqlite3_changes(m_connection->handle.get());
}

qint64 Database::insert(const QString& table, const Assignments& values)
{
    QStringList columns;
    Parameters parameters;
    for (const auto& [column, value] : values) {
        columns << quotedName(column);
        parameters.push_back(value);
    }
    const QStringList marks(columns.size(), "?");
    execute("INSERT INTO " + quotedName(table) + " (" + columns.join(", ") + ") VALUES (" + marks.join(", ") + ")",
            parameters);
    return sqlite3_last_insert_rowid(m_connection->handle.get());
}

int Database::update(const QString& table, const Assignments& values, const QString& condition,
                     const Parameters& parameters)
{
    QStringList settings;
    Parameters all;
    for (const auto& [column, value] : values) {
        settings << quotedName(column) + " = ?";
        all.push_back(value);
    }
    all.insert(all.end(), parameters.begin(), parameters.end());
    return execute("UPDATE " + quotedName(table) + " SET " + settings.join(", ") + " WHERE " + condition, all);
}

void Database::runLocked(Lock lock, const std::function<void()>& work)
{
    const bool nested = inTransaction();
    // A writer takes its lock at once: two that both began by reading could only fail each other.
    execute(nested ? "SAVEPOINT inner_work" : lock == Lock::Write ? "BEGIN IMMEDIATE" : "BEGIN");
    try {
        work();
        execute(nested ? "RELEASE inner_work" : "COMMIT");
    } catch (...) {
        // After some failures (a full disk) the engine has already rolled back.
        if (inTransaction())
            sqlite3_exec(m_connection->handle.get(), nested ? "ROLLBACK TO inner_work; RELEASE inner_work" : "ROLLBACK",
                         nullptr, nullptr, nullptr);
        throw;
    }
}

bool Database::inTransaction() const
{
    return sqlite3_get_autocommit(m_connection->handle.get()) == 0;
}

QStringList Database::tables()
{
    return texts("SELECT name FROM sqlite_master WHERE type = 'table' ORDER BY rowid");
}

bool Database::hasTable(const QString& table)
{
    return exists("SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = ? COLLATE NOCASE", {table});
}

QStringList Database::columns(const QString& table)
{
    // This pragma is answered while it is prepared, so a cached statement would keep giving the old answer.
    const QString sql = "PRAGMA table_info(" + quotedName(table) + ")";
    m_connection->statements.erase(sql);
    QStringList names;
    for (const Record& column : select(sql))
        names << column["name"].text();
    return names;
}

QHash<QString, QStringList> Database::columnsOfTables()
{
    QHash<QString, QStringList> columns;
    for (const Record& table : select("SELECT name, sql FROM sqlite_master WHERE type = 'table'")) {
        const QString name = table["name"].text();
        const std::optional<QStringList> declared = columnsOfDefinition(table["sql"].text());
        columns[name.toLower()] = declared ? *declared : this->columns(name);
    }
    return columns;
}

void Database::exportTo(const QString& path, const QString& password)
{
    // The connection cannot create files, so the new one is made empty first, which the engine takes for a new
    // database.
    if (QFile file(path); !file.open(QIODevice::WriteOnly | QIODevice::NewOnly))
        throw engineFailure(SQLITE_CANTOPEN, path + ": " + file.errorString());
    execute("ATTACH DATABASE ? AS export KEY ?", {QFileInfo(path).absoluteFilePath(), password});
    const auto detach = qScopeGuard(
        [this] { sqlite3_exec(m_connection->handle.get(), "DETACH DATABASE export", nullptr, nullptr, nullptr); });
    // An attached file would otherwise take the library's defaults, and the program could not open it.
    for (QString setting : cipherSettings())
        m_connection->runOnce(setting.replace("PRAGMA ", "PRAGMA export."));
    m_connection->runOnce("PRAGMA export.journal_mode = DELETE");
    m_connection->runOnce("PRAGMA export.synchronous = EXTRA");
    try {
        execute("SELECT sqlcipher_export('export')");
    } catch (const DatabaseFailure& failure) {
        // The export passes on a damaged page as a plain error with the engine's text alone: that text gives the
        // damage back, which is told as a damaged file. Anything else it meets keeps the engine's own words.
        if (failure.number() == SQLITE_ERROR &&
            failure.description() == QString::fromUtf8(sqlite3_errstr(SQLITE_CORRUPT)))
            throw damagedFile(failure.description());
        throw;
    }
    m_connection->runOnce("PRAGMA export.user_version = " + scalar("PRAGMA main.user_version").text());
}

void Database::setBusyTimeout(std::chrono::milliseconds timeout)
{
    m_connection->busyTimeout = timeout;
    sqlite3_busy_timeout(m_connection->handle.get(), static_cast<int>(timeout.count()));
}

bool Database::tryTransaction(const std::function<void()>& work)
{
    const std::chrono::milliseconds waited = m_connection->busyTimeout;
    setBusyTimeout({});
    const auto restore = qScopeGuard([&] { setBusyTimeout(waited); });
    try {
        transaction(work);
        return true;
    } catch (const DatabaseFailure& failure) {
        if (!concernsTheFile(failure))
            throw;
        return false;
    }
}

QString GandakanKutip(QString text)
{
    return text.replace('\'', "''");
}

QString nocaseKey(QString text)
{
    for (QChar& c : text)
        if (c >= u'a' && c <= u'z')
            c = QChar(c.unicode() - u'a' + u'A');
    return text;
}

QString quotedName(QString name)
{
    // Not double quotes: the engine reads those as a text when no such column exists, which hides the mistake.
    return '`' + name.replace('`', "``") + '`';
}

} // namespace sorandi
