#pragma once

#include <QString>

#include <ostream>
#include <vector>

namespace sorandi::test {

/// The texts that a school makes up itself. Ani's name comes before Budi's in every wording.
struct Wording {
    std::string title;
    QString school = "MA NURUL ILMI";
    QString head = "DRS. HASAN BASRI";
    QString teacher = "SITI AMINAH";
    QString father = "AHMAD FAUZI";
    QString mother = "RATNA SARI";
    QString ani = "ANI LESTARI";
    QString budi = "BUDI SANTOSO";
    QString group = "A";
    /// Begins every test code.
    QString code = "T";
    /// Ends every SK, KD and indicator.
    QString ending;
};

inline void PrintTo(const Wording& wording, std::ostream* out)
{
    *out << wording.title;
}

inline std::vector<Wording> wordings()
{
    return {
        {.title = "Plain"},
        // The students' boxes take no straight apostrophe, so their names have the curled one.
        {.title = "Punctuation",
         .school = "MA MA'ARIF 100%",
         .head = "H. SYAFI'I \"%1\"",
         .teacher = "SITI MAS'UDAH %2 & CO",
         .father = "JA'FAR'); -- %",
         .mother = "NI'MAH <B>_%1",
         .ani = "ANI MA’RUF %1",
         .budi = "BUDI \"50%\" _\\?",
         .group = "%",
         .code = "JUM'AT %1_*",
         .ending = " Al-Qur'an 100% %1 %2 \"?\" <b> & ' OR ''='"},
        {.title = "OtherScripts",
         .school = "MA نور العلم",
         .head = "ХАСАН БАСРИ",
         .teacher = "ΣΟΦΙΑ ÖZTÜRK",
         .father = "أحمد فوزي",
         .mother = "陈美玲",
         .ani = "АНЯ ИВАНОВА",
         .budi = "بدر الدين",
         .group = "Б",
         .code = "ТЕСТ Ω",
         .ending = " Δv ≤ 5 м/с القرآن الكريم 运动"},
        // Names and codes fill their boxes; the other texts have no limit, and are longer than any page has room for.
        {.title = "LongTexts",
         .school = "MADRASAH ALIYAH NEGERI MODEL KEAGAMAAN DAN KETERAMPILAN PONDOK PESANTREN NURUL ILMI WAL AMAL",
         .head = "DRS. H. MUHAMMAD WAHYUWIBOWO M",
         .teacher = "DRA. HJ. MAEMUNAH KUSUMAWARDAN",
         .father = "RADEN MAS MUHAMMAD MANGUNWIJOY",
         .mother = "WIDYAWATI KUSUMANINGRUMMM",
         .ani = "ANI MAHARANI WIDYANINGRUM",
         .budi = "BUDI MUHAMMAD WIRAWIBAWAM",
         .group = "MW",
         .code = "ULANGAN-MINGGUAN-M",
         .ending = QString(" serta menerapkannya dalam kehidupan sehari-hari").repeated(12)},
    };
}

} // namespace sorandi::test
