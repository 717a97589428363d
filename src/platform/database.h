#pragma once

#include "platform/failure.h"
#include "platform/record.h"

#include <QHash>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <type_traits>

namespace sorandi {

/// The values of a statement's "?" marks, in order.
using Parameters = std::vector<Value>;

/// The one connection to the school's encrypted file. Whatever goes wrong is thrown as a DatabaseFailure.
class Database {
public:
    /// Opens an existing file and proves that the password fits it. Never creates a file or writes to a foreign one.
    static Database open(const QString& path, const QString& password);
    /// Starts to work out the key of the file on another thread, so that its next opening with the same password
    /// need not wait for it: the start-up does so before it offers a backup.
    static void prepareKey(const QString& path, const QString& password);
    /// Makes a file that does not exist yet and lets `fill` furnish it. On failure no file is left.
    static Database create(const QString& path, const QString& password, const std::function<void(Database&)>& fill);

    Database(Database&&) noexcept;
    Database& operator=(Database&&) noexcept;
    ~Database();

    const QString& path() const;

    /// Who stretched the password into the key that unlocked the file. Every way opens the same file, and a key of the
    /// program's that the engine refuses falls back unseen to the engine's own stretching, four times slower: only
    /// the tests ask, to tell the ways apart.
    enum class KeySource {
        PreparedAhead, ///< the program, on another thread before the opening
        Program,       ///< the program, at the opening
        Engine,        ///< the engine: for a new file, or after it refused the program's key
    };
    KeySource keySource() const;

    Records select(const QString& sql, const Parameters& parameters = {});
    std::optional<Record> first(const QString& sql, const Parameters& parameters = {});
    /// The first column of the first row; no value without a row.
    Value scalar(const QString& sql, const Parameters& parameters = {});
    /// The first column of every row.
    QStringList texts(const QString& sql, const Parameters& parameters = {});
    bool exists(const QString& sql, const Parameters& parameters = {});

    /// Runs one statement and returns the number of rows it changed.
    int execute(const QString& sql, const Parameters& parameters = {});
    /// Returns the new row's rowid.
    qint64 insert(const QString& table, const Assignments& values);
    /// Returns the number of rows changed: `update("kop", {{"PIN", 7}}, "NDS = ?", {nds})`.
    int update(const QString& table, const Assignments& values, const QString& condition,
               const Parameters& parameters = {});

    /// Stores all that `work` writes, or nothing of it when it throws, and returns what `work` returns.
    /// Transactions nest. None may stay open across a dialog: the file is locked for every other computer meanwhile.
    template <typename Work>
    auto transaction(Work&& work)
    {
        return within(Lock::Write, std::forward<Work>(work));
    }

    /// Lets `work` read one consistent state of the file, under a single lock; many small queries are faster so.
    template <typename Work>
    auto snapshot(Work&& work)
    {
        return within(Lock::Read, std::forward<Work>(work));
    }

    bool inTransaction() const;

    QStringList tables();
    /// Letter case is ignored.
    bool hasTable(const QString& table);
    /// Empty for a table that does not exist.
    QStringList columns(const QString& table);
    /// The columns of every table, by the table's name in lower case. They are read from the stored definitions in
    /// one query, which is many times faster than asking the engine table by table.
    QHash<QString, QStringList> columnsOfTables();

    /// Writes the whole database, compacted, into a new file under this key and the program's cipher settings. The
    /// file is complete when this returns; on failure it may be left half written, and the caller removes it.
    void exportTo(const QString& path, const QString& password);

    /// How long a statement waits for another program's lock before it fails.
    void setBusyTimeout(std::chrono::milliseconds timeout);

    /// Runs `work` in one transaction if the file can be written at once. It waits for no other program's lock: when
    /// the file is locked, read-only, damaged or its disk full, nothing is written and it returns false.
    bool tryTransaction(const std::function<void()>& work);

private:
    enum class Lock { Read, Write };
    struct Connection;

    explicit Database(std::unique_ptr<Connection> connection);

    void runLocked(Lock lock, const std::function<void()>& work);

    template <typename Work>
    auto within(Lock lock, Work&& work)
    {
        using Result = std::invoke_result_t<Work>;
        if constexpr (std::is_void_v<Result>) {
            runLocked(lock, std::forward<Work>(work));
        } else {
            std::optional<Result> result;
            runLocked(lock, [&] { result.emplace(work()); });
            return std::move(*result);
        }
    }

    std::unique_ptr<Connection> m_connection;
};

/// Doubles every apostrophe, for a text that cannot be bound, such as a column's default.
QString GandakanKutip(QString text);

/// A text as the database's `COLLATE NOCASE` compares it: only the letters A to Z fold, so "T1" and "t1" give one
/// key, "Ä1" and "ä1" two. Whatever C++ tells apart the way the database does uses this.
QString nocaseKey(QString text);

/// A table or column name as it may stand in a statement, whatever characters it holds.
QString quotedName(QString name);

} // namespace sorandi
