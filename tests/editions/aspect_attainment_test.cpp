#include "domain/older_tables.h"
#include "editions/reportcard/older_card_print.h"
#include "support/documents.h"
#include "support/new_database.h"
#include "support/school_builder.h"

#include <gmock/gmock.h>

namespace sorandi::test {
namespace {

using testing::ElementsAre;

class AspectAttainment : public NewDatabaseTest {
protected:
    SchoolBuilder school{db};
};

TEST_F(AspectAttainment, JudgesEachAspectOfTheFirstSevenRowsAgainstTheRowsTarget)
{
    db.execute("DELETE FROM MataAjaran");
    const QStringList subjects = {"Pendidikan Agama", "Pendidikan Kewarganegaraan", "Bahasa dan Sastra Indonesia",
                                  "Bahasa Inggeris", "Matematika", "Kesenian", "Pendidikan Jasmani", "Sejarah"};
    for (int row = 1; row <= subjects.size(); ++row)
        db.insert("MataAjaran", {{"NamaMapel", subjects[row - 1]}, {"Kelas10", zeroPadded(row, 2)}, {"Target1a", 75}});
    const Student ani = school.addStudent();
    db.insert(perClassLedger(Semester::First, 1, TestType::Concept),
              {{"NIS", ani.NIS}, {"Kelas", "10"}, {"Pararel", "A"}, {"Semester", "SM 1"}, {"Agm1", 80}, {"Agm2", 50},
               {"Mat1", 100}});
    const editions::CardStudent student{ani.NIS, "ANI", *findClass("10"), "A", Semester::First};
    const Document page = editions::CetakHalaman2(
        {.student = student, .firstYear = "2006"},
        editions::readAspectAttainment(db, student, editions::CardEdition::Older));

    // 80 reaches 75 but not 87.5; 50 lies between 75 - 2 x 18.75 and 75 - 18.75.
    EXPECT_THAT(linesFrom(page, "1.|Pendidikan Agama", 2),
                ElementsAre("1.|Pendidikan Agama|Pengetahuan|Standar Ketuntasan minimal tercapai.",
                            "(Ketuntasan: 75.%)|Praktek|Standar Ketuntasan minimal belum tercapai."));
    EXPECT_THAT(linesFrom(page, "5.|Matematika", 6),
                ElementsAre("5.|Matematika|Ajabar|Ketuntasan tercapai dengan sangat memuaskan.",
                            "(Ketuntasan: 75.%)|Geometri dan Pengukuran|-", "Peluang dan Statistik|-",
                            "Trigonometri|-", "Kalkulus|-", "6.|Kesenian|Apresiasi|-"));
    EXPECT_EQ(lineWith(page, "08."), "08.|Sejarah|-"); // Class 10 goes on with the comment rows.
}

} // namespace
} // namespace sorandi::test
