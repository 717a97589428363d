// gallery DATABASE FOLDER: saves a picture of every window of the program.

#include "access/passwords.h"
#include "app/windows.h"
#include "common/driver.h"
#include "platform/database.h"
#include "platform/files.h"
#include "platform/settings.h"
#include "platform/shell.h"
#include "schema/schema.h"
#include "widgets/theme.h"

#include <QApplication>
#include <QDir>
#include <QTabWidget>
#include <QTemporaryDir>

#include <iostream>

namespace sorandi::tools {
namespace {

/// Windows may write as they open, so they get a copy, with the school's pictures and tips beside it.
/// A path without a file stands for a new database, with an administrator, since some windows close without one.
Database workingCopy(const QString& path, const QTemporaryDir& scratch)
{
    const QString copy = scratch.filePath(namePart(path));
    if (!QFile::exists(path)) {
        Database db = createSchoolDatabase(copy, PasswordDatabase());
        db.insert("dataguru", {{"NIP", "150000001"}, {"NamaGuru", "ADMINISTRATOR"}});
        access::storeAdministrator(db, "150000001", "admin");
        return db;
    }
    if (!QFile::copy(path, copy))
        throw Failure("cannot copy " + path);
    for (const QFileInfo& entry : QFileInfo(path).dir().entryInfoList({"Gambar", "TIPOFDAY.TXT"}))
        QFile::link(entry.absoluteFilePath(), scratch.filePath(entry.fileName()));
    return Database::open(copy, PasswordDatabase());
}

int photograph(const QString& path, const QString& folder)
{
    int complaints = 0;
    const auto complain = [&](const QString& what) {
        std::cerr << qPrintable(what) << '\n';
        ++complaints;
    };
    const QTemporaryDir scratch;
    const LaunchRecorder noOutsidePrograms;
    Database db = workingCopy(path, scratch);
    Driver driver(complain);
    driver.startOn(db);
    driver.mainWindow().resize(1366, 700); // What a desktop's title bar and panel leave of 1366 x 768.
    QDir().mkpath(folder);
    const auto save = [&](const QString& name) { driver.screenshot(folder + "/" + name + ".png"); };

    save("MDIForm1");
    for (const frame::WindowKind& kind : app::allWindows()) {
        driver.open(kind.name);
        const QStringList messages = driver.takeTexts();
        if (!driver.isOpen(kind.name)) {
            complain(kind.name + " did not open: " + messages.join(" / "));
            continue;
        }
        driver.open(kind.name); // It may have opened another window over itself.
        save(kind.name);
        if (auto* tabs = driver.mainWindow().frontWindow()->findChild<QTabWidget*>())
            for (int index = 0; index < tabs->count(); ++index) {
                driver.showTab(tabs->objectName(), index);
                save(QString("%1-tab%2").arg(kind.name).arg(index + 1));
            }
        if (driver.mainWindow().frontWindow()->scrolls())
            complain(kind.name + " does not fit a screen of 1366 x 768");
        driver.closeWindows();
    }
    for (const std::span<const app::DialogKind> list : {app::dialogs(), app::editionDialogs()})
        for (const app::DialogKind& kind : list) {
            const std::unique_ptr<Dialog> dialog = kind.make(driver.mainWindow().context());
            dialog->start();
            activate(dialog.get());
            save(dialog->objectName());
        }
    return complaints == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
}

} // namespace
} // namespace sorandi::tools

int main(int argc, char** argv)
{
    sorandi::tools::runWithoutDisplay();
    const QApplication application(argc, argv);
    const QStringList arguments = QApplication::arguments();
    if (arguments.size() != 3) {
        std::cerr << "usage: gallery DATABASE FOLDER\n";
        return EXIT_FAILURE;
    }
    sorandi::theme::apply();
    try {
        return sorandi::tools::photograph(arguments[1], arguments[2]);
    } catch (const std::exception& error) {
        std::cerr << error.what() << '\n';
        return EXIT_FAILURE;
    }
}
