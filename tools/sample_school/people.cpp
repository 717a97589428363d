/*
 * Invents people and addresses by drawing from fixed lists of names and places. The birth year and
 * sex select a list of names, and the places serve both as homes and as birthplaces. All chance
 * comes from the caller's Dice, whose state moves on with each draw, so the order of the draws is
 * part of the result. Addresses come back as columns, which the operator at the end joins to the
 * other columns of a record.
 */
#include "sample_school/people.h"

#include <QStringList>

namespace sorandi::sample {
namespace {

struct Names {
    // Splits at single spaces. A list that runs over several literals therefore needs the space at
    // the end of each line, or two names would merge into one.
    Names(const QString& firstNames, const QString& secondNames)
        : first(firstNames.split(' ')), second(secondNames.split(' '))
    {
    }
    QStringList first;
    QStringList second;
};

// The lists are split once, on the first call, and live until the program ends, so the returned
// reference stays valid.
const Names& namesOf(Sex sex, int birthYear)
{
    static const Names girls("AISYAH ANISA AULIA AYU CITRA DEWI DIAN DINDA ELSA FARAH FITRI GITA HANA INDAH INTAN "
                             "KARTIKA LAILA MAYA MUTIA NADIA NISA NURUL PUTRI RAHMA RANI RATNA RINA SALMA SARAH SITI "
                             "SYIFA TIARA ULFA VINA WULAN YULIA ZAHRA",
                             "AMALIA ANDRIANI ANGGRAENI APRILIANI AZIZAH DAMAYANTI FADILAH FAUZIAH HANDAYANI HASANAH "
                             "KHAIRUNNISA LESTARI MAHARANI MARLINA NOVITASARI NURHALIMAH OKTAVIANI PERMATASARI PRATIWI "
                             "PUSPITA RAHAYU RAHMAWATI SAFITRI UTAMI WAHYUNI WULANDARI");
    static const Names boys("ADITYA AHMAD AKBAR ANDI ARIF BAGAS BAYU DANI DIMAS EKO FAHMI FAJAR FARHAN GALIH GILANG "
                            "HADI HILMAN IKHSAN ILHAM IQBAL IRFAN KEMAL LUKMAN MIFTAH NAUFAL RAFI REZA RIDWAN RIZKI "
                            "SANDI SYAHRUL TAUFIK TEGUH WAHYU WILDAN YUSUF ZAKI",
                            "ABDILLAH ALAMSYAH ARDIANSYAH FADILAH FAUZI FIRDAUS FIRMANSYAH GUNAWAN HAKIM HERMAWAN "
                            "HIDAYAT ISKANDAR KURNIAWAN MAULANA MUBAROK NUGRAHA PERMANA PRASETYO PRATAMA RAMADHAN "
                            "SANTOSO SAPUTRA SETIAWAN SIDIK WIBOWO WIJAYA");
    static const Names women("AMINAH ANI EUIS ENDANG HALIMAH IDA IMAS KHADIJAH LILIS MARYAM NANI NENENG NINING "
                             "ROHMAH SITI SRI TATI TUTI WIWIN YANTI YAYAH",
                             "ASTUTI HARTATI HERAWATI JUBAEDAH KARTINI KOMARIAH KURNIASIH MULYANI NURHAYATI ROHAYATI "
                             "ROSMIATI SUMARNI SURYANI SUSILAWATI WIDANINGSIH YUNINGSIH");
    static const Names men("ABDUL AGUS AHMAD ASEP BAMBANG CECEP DADANG DEDI ENDANG HASAN IWAN JAJANG MAMAN MUHAMMAD "
                           "NANANG RAHMAT SLAMET TATANG UJANG USMAN WAWAN YAYAN ZAENAL",
                           "ANWAR ARIFIN BASRI HARYANTO JUNAEDI KOSASIH KUSNADI MULYADI ROHMAN SAEPUDIN SOLIHIN "
                           "SUDRAJAT SUHERMAN SULAEMAN SUPRIATNA SURYANA SUTISNA WAHYUDIN");
    // Separates students from their parents: adults in families.cpp are born in 1963 at the latest
    // and get the older names.
    const bool isYoung = birthYear >= 1980;
    if (sex == Sex::Female)
        return isYoung ? girls : women;
    return isYoung ? boys : men;
}

} // namespace

std::span<const Place> places()
{
    // Eight of the ten rows lie in TIRTAWANGI, so an even draw puts about 80 in 100 homes there.
    // The first row must remain the school's own place.
    static constexpr Place all[] = {
        {"TIRTAWANGI", "TIRTAWANGI KOTA", "MEKARSARI", "46711"},
        {"TIRTAWANGI", "TIRTAWANGI KOTA", "SUKAMULYA", "46712"},
        {"TIRTAWANGI", "TIRTAWANGI KOTA", "PASAR LAMA", "46713"},
        {"TIRTAWANGI", "CIBENING", "CIBENING HILIR", "46721"},
        {"TIRTAWANGI", "CIBENING", "CIBENING GIRANG", "46722"},
        {"TIRTAWANGI", "CIBENING", "KARANGASRI", "46723"},
        {"TIRTAWANGI", "PASIRLUHUR", "BUKIT INDAH", "46731"},
        {"TIRTAWANGI", "PASIRLUHUR", "TEGALWANGI", "46732"},
        {"GIRIASIH", "LEMBAHSARI", "SINDANGRASA", "46851"},
        {"GIRIASIH", "LEMBAHSARI", "WANASARI", "46852"},
    };
    return all;
}

Sex anySex(Dice& dice)
{
    // About 52 in 100 come out as girls.
    return dice.chance(0.52) ? Sex::Female : Sex::Male;
}

Person inventPerson(Dice& dice, Sex sex, int birthYear)
{
    const Names& names = namesOf(sex, birthYear);
    // Braces evaluate from left to right, which fixes the first name as the earlier draw. As
    // arguments of an ordinary function call the two draws could come in either order.
    const QStringList name{dice.oneOf(names.first), dice.oneOf(names.second)};
    // The birthplace is drawn before the birthday, again in the order of the braces. About 70 in
    // 100 are born in a town from places(), the rest in one of five other cities. Adding 0 to 364
    // days to 1 January never leaves the birth year; in a leap year 31 December is not reached.
    return {.sex = sex,
            .name = name.join(' '),
            .birthplace = dice.chance(0.7) ? dice.oneOf(places()).Kota
                                           : dice.oneOf({"BANDUNG", "BOGOR", "CIREBON", "GARUT", "JAKARTA"}),
            .birthday = QDate(birthYear, 1, 1).addDays(dice.between(0, 364))};
}

Assignments inventAddress(Dice& dice)
{
    // The row is taken whole, so that the district, village and postal code belong to the same
    // town.
    const Place place = dice.oneOf(places());
    const QString street = dice.oneOf({"MELATI", "KENANGA", "CEMPAKA", "MERDEKA", "PAHLAWAN", "PESANTREN", "STASIUN",
                                       "KEBON JATI", "SAWAH BARU", "MASJID AGUNG", "PEMUDA", "VETERAN"});
    return {{"Alamat", QString("JL. %1 NO. %2").arg(street).arg(dice.between(1, 120))},
            {"Kota", place.Kota},
            {"Kecamatan", place.Kecamatan},
            {"Kelurahan", place.Kelurahan},
            {"KodePos", place.KodePos},
            {"Telpon", QString::number(dice.between(550100, 559999))}};
}

Assignments operator+(Assignments first, const Assignments& second)
{
    // The columns of the second list follow those of the first, and a name found in both stays in
    // twice. The first list is a copy, so the caller's own remains unchanged.
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

} // namespace sorandi::sample
