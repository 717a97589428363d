#pragma once

#include <QString>

#include <functional>

namespace sorandi {

class Database;
class Printer;

/// What the running program gives every window. It is fixed at start-up.
struct Context {
    Database& db;
    /// The database file's folder, where pictures, workbooks and tips lie.
    QString FolderDatabase;
    Printer& printer;
    /// Opens a window by its name, or brings it to the front. This is how an area reaches a later area's window.
    std::function<void(const QString& name)> openWindow;
    /// Hides a window by its name, opening it first when it is not open; opening it again shows it as it was left.
    std::function<void(const QString& name)> hideWindow;
    std::function<void(const QString& text)> showStatus;
};

} // namespace sorandi
