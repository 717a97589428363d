/*
 * Checks the lists from which an address is chosen, city, then district, then village, and the
 * search for a village's postcode and province. All tests read the same four rows, whose names
 * overlap on purpose.
 */
#include "domain/places.h"
#include "support/new_database.h"

namespace sorandi {
namespace {

using testing::ElementsAre;
using testing::FieldsAre;
using testing::Optional;

class Places : public NewDatabaseTest {
protected:
    Places()
    {
        // Sukamaju occurs three times and Tengah in two cities, so a name alone is ambiguous; the
        // doubled quote stores Ma'arif.
        db.execute("INSERT INTO Kota (Kota, Kec, Kel, zip, Provinsi) VALUES "
                   "('Serang', 'Utara', 'Sukamaju', '111', 'Banten'), "
                   "('Serang', 'Tengah', 'Sukamaju', '222', 'Banten'), "
                   "('Serang', 'Tengah', 'Ma''arif', '333', 'Banten'), "
                   "('Bogor', 'Tengah', 'Sukamaju', '444', 'Jawa Barat')");
    }
};

TEST_F(Places, EachListIsSortedAndNamesAPlaceOnce)
{
    EXPECT_THAT(cities(db), ElementsAre("Bogor", "Serang"));
    EXPECT_THAT(districtsOf(db, "SERANG"), ElementsAre("Tengah", "Utara"));
    EXPECT_THAT(districtsOf(db, "Bogor"), ElementsAre("Tengah"));
    EXPECT_THAT(villagesOf(db, "Tengah"), ElementsAre("Ma'arif", "Sukamaju"));
}

// City, district and village together win. Failing that, district and village decide, so Depok
// gets 222, the first such row. Failing that too, the village name alone gives 111, even though
// Bogor itself has a Sukamaju with 444.
TEST_F(Places, OfVillagesWithOneNameTheClosestMatchGivesThePostcode)
{
    EXPECT_THAT(findVillage(db, "BOGOR", "TENGAH", "SUKAMAJU"), Optional(FieldsAre("444", "Jawa Barat")));
    EXPECT_THAT(findVillage(db, "Depok", "Tengah", "Sukamaju"), Optional(FieldsAre("222", "Banten")));
    EXPECT_THAT(findVillage(db, "Bogor", "Timur", "Sukamaju"), Optional(FieldsAre("111", "Banten")));
    EXPECT_FALSE(findVillage(db, "Bogor", "Tengah", "Sukamundur"));
}

} // namespace
} // namespace sorandi
