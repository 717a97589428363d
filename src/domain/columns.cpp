#include "domain/columns.h"

namespace sorandi {

QString numberedColumn(const QString& stem, int number)
{
    return stem + QString::number(number);
}

QStringList numberedColumns(const QString& stem, int count)
{
    QStringList columns;
    for (int number = 1; number <= count; ++number)
        columns << numberedColumn(stem, number);
    return columns;
}

QString competencyMeanColumn(int NoKD)
{
    return numberedColumn("Nilai", NoKD);
}

QString masteredColumn(int NoKD)
{
    return numberedColumn("ST", NoKD);
}

QString notMasteredColumn(int NoKD)
{
    return numberedColumn("TT", NoKD);
}

QString aspectColumn(const SubjectSlot& slot, int NoAspek)
{
    return numberedColumn(slot.code, NoAspek);
}

QString attitudeLevelColumn(const SubjectSlot& slot, int level)
{
    return numberedColumn(slot.code, level);
}

QString attitudeMeanColumn(const SubjectSlot& slot)
{
    return slot.code + "n";
}

QString reportCardColumn(const SubjectSlot& slot, TestType type)
{
    return slot.code + testTypeLetter(type);
}

QString streamingMarginColumn(const SubjectSlot& slot)
{
    return "selisih" + slot.code;
}

QString subjectTargetColumn(const SchoolClass& schoolClass, Semester semester)
{
    return numberedColumn("Target", schoolClass.NomorKelas) + (semester == Semester::First ? "a" : "b");
}

QString aspectTargetColumn(const SchoolClass& schoolClass, Semester semester)
{
    return numberedColumn("Kelas", schoolClass.NomorKelas) + semesterLetter(semester);
}

QStringList personalityColumns()
{
    return {"Kedisiplinan", "Kebersihan", "Kerjasama",    "Kesopanan", "Kemandirian",
            "Kerajinan",    "Kejujuran",  "Kepemimpinan", "Ketaatan"};
}

} // namespace sorandi
