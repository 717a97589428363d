/*
 * Writes the page number at the right, then the school's name, title and subtitle downwards from
 * x.
 */
#include "registers/categories/category_head_print.h"

#include "domain/numbers.h"
#include "printing/blocks.h"

namespace sorandi::registers {

void categoryHead(Canvas& page, double x, const QString& Namsek, const QString& title, const QString& subtitle)
{
    page.setFont({.size = 10});
    page.setY(0.5);
    page.line(25.5, "hal. " + printedNumber(page.pageNumber()));

    page.setFont(schoolNameFont);
    page.newLine();
    page.line(x, Namsek);

    page.setFont({.size = 12, .bold = true});
    page.put(x, title);
    page.down(0.7);
    page.setSize(11);
    page.line(x, subtitle);
    // Size 11 stays in force, so the table heads that follow are written in it, without the bold.
    page.setBold(false);
    page.newLine();
}

} // namespace sorandi::registers
