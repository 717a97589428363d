#pragma once

#include "common/driver.h"
#include "platform/database.h"
#include "support/documents.h"
#include "support/printers.h"
#include "support/school_builder.h"

#include <QTemporaryDir>

namespace sorandi::test {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;

/// The real main window on a new database, on 5 March 2007. A message that the test does not take fails it.
/// With SORANDI_TEST_OUTPUT naming a folder, a test leaves its documents and a last screenshot there to be looked at.
class WindowTest : public testing::Test, public tools::Driver {
protected:
    WindowTest();
    void TearDown() override;

    /// One text for each row of a query, its cells joined by "|" and no value written as "NULL".
    QStringList table(const QString& sql, const Parameters& parameters = {});
    /// Makes every insert, update and delete on the table fail from now on, as a failing disk would.
    void breakWritesTo(const QString& table);
    /// Puts a plain picture `Gambar/<name>.jpg` beside the database.
    void addPicture(const QString& name) const;
    /// The open child window of that name, for the operations that none of its controls starts. A Failure when it is
    /// not open or not of that kind.
    template <typename Window = ChildWindow>
    Window& openWindow(const QString& name) const
    {
        auto* window = dynamic_cast<Window*>(mainWindow().findWindow(name));
        if (!window)
            throw Failure("no window " + name + " of that kind is open");
        return *window;
    }

    QTemporaryDir folder;
    Database db;
    SchoolBuilder school{db};

private:
    void printed(const Document& document) override;
};

} // namespace sorandi::test

namespace sorandi {

void PrintTo(const Message& message, std::ostream* out);

} // namespace sorandi
