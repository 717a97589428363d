#pragma once

#include "printing/canvas.h"

#include <limits>

namespace sorandi {

/// Runs a list over as many pages as it needs. The document says how a page is opened and closed; this says when.
class PagedList {
public:
    using Drawing = std::function<void()>;

    struct Layout {
        /// Draws the head of a page, and leaves the cursor and the font as the first row needs them.
        Drawing openPage;
        /// Draws what ends a full page (separators, footer). The last page is ended by the document itself.
        Drawing closePage = [] {};
        int rowsPerPage = std::numeric_limits<int>::max();
        /// No row or block may leave the cursor below this y.
        double bottom = 28;
    };

    /// Opens the first page.
    PagedList(Canvas& canvas, Layout layout);

    /// Draws a row, on a new page when this one is full. A page's first row is drawn however tall it is.
    /// `draw` is also run once on trial, so it must change nothing but the canvas.
    void row(const Drawing& draw);
    /// Draws something that must stay whole, such as the signatures, on a new page when it does not fit here.
    void block(const Drawing& draw);
    bool fits(const Drawing& draw) { return m_canvas.endOf(draw) <= m_layout.bottom; }
    void breakPage();

    int rowsOnPage() const { return m_rowsOnPage; }

private:
    Canvas& m_canvas;
    Layout m_layout;
    int m_rowsOnPage = 0;
};

} // namespace sorandi
