#include "editions/scoring/aspect_grid.h"

#include "editions/scoring/one_step_tests.h"

namespace sorandi::editions {

void DG1(Grid* grid, Database& db, const QString& namaMP)
{
    std::vector<Grid::Entry> entries;
    for (const QString& Aspek : olderAspectsOf(db, namaMP))
        entries.push_back({Aspek, {Aspek}});
    grid->setEntries(std::move(entries));
    grid->setCaption(namaMP.toUpper());
    grid->show();
    focusOn(grid);
}

} // namespace sorandi::editions
