#pragma once

#include <QStringList>

#include <functional>

namespace sorandi::frame {

enum class FileOperation { Copy, Move, Delete };

/// One copy, move or delete, as the user has set it up.
struct FileJob {
    FileOperation operation = FileOperation::Copy;
    /// Files and whole folders. A link is handled as a link, and never followed.
    QStringList sources;
    /// The folder that receives them.
    QString destination;
    /// The open database. It is never moved, replaced or deleted: marks saved after that would be lost.
    QString fileInUse;

    /// What is deleted or replaced goes to the trash.
    bool allowUndo = false;
    /// A name that is taken gets a number: "nilai (2).xls".
    bool renameOnCollision = false;
    bool confirmOperations = false;
    bool confirmCreateDirectory = false;

    /// Puts a question to the user. What is declined is left out, which is no failure.
    std::function<bool(const QString& question)> ask;
    /// Hears again and again which file is at hand; false cancels the rest.
    std::function<bool(const QString& name)> proceed = [](const QString&) { return true; };
};

/// Returns whether the job was completed. It stops at the first failure; no file is ever left half written,
/// and a moved file leaves its place only once it has arrived whole.
[[nodiscard]] bool runFileJob(const FileJob& job);

} // namespace sorandi::frame
