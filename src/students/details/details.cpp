/*
 * Prepares and stores the extra rows that the detail tabs edit. The save functions only rewrite
 * rows that exist and return false for a missing one, so startDetails() has to run first, as it
 * does when a student is picked.
 */
#include "students/details/details.h"

#include "domain/numbers.h"

namespace sorandi::students {

void startDetails(Database& db, RegisterTable table, const QString& NIS)
{
    const Student student = storedStudent(db, NIS);
    table.addIfMissing(db, NIS, {{"Namalengkap", student.Namalengkap}});
}

bool isAddressFilledIn(const Assignments& address)
{
    return std::ranges::none_of(std::array{"Kota", "Kecamatan", "Kelurahan", "KodePos"},
                                [&](const char* column) { return valueOf(address, column).text() == "-"; });
}

bool saveAddress(Database& db, const QString& NIS, Assignments address, Assignments years)
{
    // A missing schooling row counts as a failure only if one of these values was typed. An
    // address saved with all of them empty still succeeds.
    const bool hasYears = std::ranges::any_of(years, [](const auto& year) { return !year.value.text().isEmpty(); });
    assign(address, "Jarak", leadingNumber(valueOf(address, "Jarak").text()));
    // Rapor1 to Rapor3 are the years of entering grades 10 to 12, and grade 10 follows the junior school at once.
    assign(years, "Rapor1", valueOf(years, "TahunSTTB"));

    return db.transaction([&] {
        // Both results are taken before they are combined, so a missing address row does not keep
        // the years from being written.
        const bool addressStored = datarumahsiswa.rewrite(db, NIS, address);
        const bool yearsStored = datapendsiswa.rewrite(db, NIS, years);
        return addressStored && (yearsStored || !hasYears);
    });
}

bool saveSchooling(Database& db, const QString& NIS, Assignments schooling)
{
    // The pickers offer texts beyond these limits: "Dikeluarkan dari sekolah" has 24 characters,
    // and Alasan takes 20.
    cutTo(schooling, "GolDarah", 2);
    cutTo(schooling, "LamaBelajar", 10);
    cutTo(schooling, "Alasan", 20);
    cutTo(schooling, "Dikelas", 10);
    return datapendsiswa.rewrite(db, NIS, schooling);
}

} // namespace sorandi::students
