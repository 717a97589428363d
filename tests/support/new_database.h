#pragma once

#include "schema/schema.h"
#include "support/printers.h"

#include <QTemporaryDir>

namespace sorandi {

/// For tests of rules that need the database of a new school and no window.
class NewDatabaseTest : public testing::Test {
protected:
    const QTemporaryDir folder;
    Database db = createSchoolDatabase(folder.filePath("penilaian.mdb"), "test");
};

} // namespace sorandi
