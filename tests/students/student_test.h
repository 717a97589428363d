#pragma once

#include "domain/tables.h"
#include "support/window_test.h"

#include <map>

namespace sorandi::test {

inline const Message rowGone{"Data yang diakses sudah dihapus", "Data Tidak ditemukan", Icon::Information};

/// For the tests that follow a student through the 66 result tables.
class StudentTest : public WindowTest {
protected:
    /// How many of a student's rows hold each combination of the columns, joined by "|".
    using Tally = std::map<QString, int>;

    Tally resultRows(const QString& NIS, const QString& columns)
    {
        Tally tally;
        for (const StudentTable& result : studentTables())
            for (const QString& row : table("SELECT " + columns + " FROM " + result.name + " WHERE NIS = ?", {NIS}))
                ++tally[row];
        return tally;
    }

    /// A student with everything that the personal tab requires.
    Student addStudent(StudentOptions options = {})
    {
        options.more.insert(options.more.begin(), {{"Namapanggilan", "ANI"},
                                                   {"WN", "WNI"},
                                                   {"Anakke", "1"},
                                                   {"jumkandung", "2"},
                                                   {"jumtiri", "0"},
                                                   {"jumangkat", "0"}});
        return school.addStudent(options);
    }
};

} // namespace sorandi::test
