#pragma once

#include <QString>

#include <stdexcept>

namespace sorandi {

/// Something went wrong that the user cannot mend by typing. It stops the action and is shown as a message.
class Failure : public std::runtime_error {
public:
    explicit Failure(const QString& description, int number = 1)
        : std::runtime_error(description.toStdString()), m_number(number)
    {
    }

    QString description() const { return QString::fromUtf8(what()); }
    int number() const { return m_number; }

private:
    int m_number;
};

/// A failure of the database engine; its number is the engine's result code.
class DatabaseFailure : public Failure {
public:
    using Failure::Failure;

    /// Another program held the file for longer than we wait.
    bool isBusy() const;
    /// A key or unique column already holds the value.
    bool isDuplicateKey() const;
};

/// The failure for one of the engine's result codes, explained in plain words where the user can do something about it.
DatabaseFailure engineFailure(int code, const QString& engineText);

/// A file with damaged pages, in the words that the start-up, the repair and the compaction all give it.
DatabaseFailure damagedFile(const QString& engineText);

/// Whether the database file is at fault and not what it holds: it is locked, read-only, damaged, or its disk is full.
bool concernsTheFile(const Failure& failure);

/// The row that an action was meant for is no longer there.
class RowGone : public Failure {
public:
    RowGone() : Failure("Data yang diakses sudah dihapus", 3021) {}
};

/// Shows a failure the way the registers do. `situation`, when given, stands in for the engine's own words.
void TampilkanErrorData(const Failure& failure, const QString& situation = {});

} // namespace sorandi
