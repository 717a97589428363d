/*
 * Each Enter handler fills the next list from the text of the box before and moves the focus on,
 * down to the village, which is looked up together with its city and district.
 */
#include "widgets/region_cascade.h"

namespace sorandi {
namespace {

void offer(Picker* picker, const QStringList& places)
{
    // With nothing to offer, the picker is not refilled.
    if (!places.isEmpty())
        picker->refill(places);
    openAndFocus(picker);
}

} // namespace

void RegionCascade::wire(Database& db) const
{
    // Copying *this lets the handlers outlive this struct; db must outlive them.
    onEnter(address, [&db, *this] { offer(city, cities(db)); });
    onEnter(city, [&db, *this] { offer(district, districtsOf(db, city->text())); });
    onEnter(district, [&db, *this] { offer(village, villagesOf(db, district->text())); });
    onEnter(village, [&db, *this] {
        const auto found = findVillage(db, city->text(), district->text(), village->text());
        if (found)
            postcode->setText(found->zip);
        openAndFocus(found ? next : postcode);
        villageConfirmed(found);
    });
    enterChain({postcode, next});
}

} // namespace sorandi
