/*
 * Fills a grid with a subject's aspects, looked up or handed in; each text serves as both the
 * row's key and its one cell, so a pick returns it.
 */
#include "editions/scoring/aspect_grid.h"

#include "editions/scoring/one_step_tests.h"

namespace sorandi::editions {

void DG1(Grid* grid, Database& db, const QString& namaMP)
{
    DG1(grid, namaMP, olderAspectsOf(db, namaMP));
}

void DG1(Grid* grid, const QString& namaMP, const QStringList& rows)
{
    std::vector<Grid::Entry> entries;
    for (const QString& row : rows)
        entries.push_back({row, {row}});
    grid->setEntries(std::move(entries));
    grid->setCaption(namaMP.toUpper());
    grid->show();
    focusOn(grid);
}

} // namespace sorandi::editions
