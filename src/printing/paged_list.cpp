/*
 * Breaks a list into pages, by row count or by the trial in fits(), closing one page before
 * opening the next.
 */
#include "printing/paged_list.h"

namespace sorandi {

PagedList::PagedList(Canvas& canvas, Layout layout) : m_canvas(canvas), m_layout(std::move(layout))
{
    m_layout.openPage();
}

void PagedList::row(const Drawing& draw)
{
    // Without the first check, an overtall first row would leave a page without rows.
    if (m_rowsOnPage > 0 && (m_rowsOnPage >= m_layout.rowsPerPage || !fits(draw)))
        breakPage();
    draw();
    ++m_rowsOnPage;
}

void PagedList::block(const Drawing& draw)
{
    if (!fits(draw))
        breakPage();
    draw();
}

void PagedList::breakPage()
{
    m_layout.closePage();
    m_canvas.newPage();
    m_rowsOnPage = 0;
    m_layout.openPage();
}

} // namespace sorandi
