#include "results/student_columns_print.h"

namespace sorandi::results {

void putStudentHeads(Canvas& page)
{
    page.put(1, "No");
    page.put(2, "No.Peserta");
    page.put(4, "Nama");
}

void putStudent(Canvas& page, int position, const QString& NoPeserta, const QString& name)
{
    const QString number = QString::number(position);
    page.put(jarakhuruf * (10 - number.size()), number);
    // The running number ends where the exam number begins; without the blank they would read as one.
    page.put(2, " " + NoPeserta);
    page.put(4, name);
}

void ruleHeads(Canvas& page, double posyawal, double posxakhir)
{
    for (const double belowTop : {0.0, 0.05, 0.5})
        page.horizontalRule(posxawal, posxakhir, posyawal + belowTop);
}

} // namespace sorandi::results
