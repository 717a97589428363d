#pragma once

#include "planningdocs/contents.h"
#include "printing/document.h"

namespace sorandi::planningdocs {

/// Where the earlier edition of the list differs.
struct TestListForm {
    int rowsPerPage = 8;
    QString competencyHead = "Kompetensi Dasar";
    /// Of the aspect and the competency.
    int wrappedLines = 4;
    /// A row has at least these lines, and a further one only when it has text.
    int leastLines = 3;
    /// The earlier edition leaves the type cell of a practice test empty.
    bool namesPractice = true;
};

/// The tests of one teacher's duty, with their standards and whether they have been held.
Document CetakTagihanGuru(const Selection& chosen, const ListedTests& tests, const TestListForm& form = {});

} // namespace sorandi::planningdocs
