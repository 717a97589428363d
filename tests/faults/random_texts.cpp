/*
 * Chooses random input that suits the name or prompt of a control, mixed with odd values. The
 * constructor reads the stored keys and names once, and textFor tries its sources in turn: paths,
 * odd text, stored values, then made-up words, years and numbers. All choices come from the
 * caller's dice, so the order of the draws affects whatever is drawn later.
 */
#include "random_texts.h"

#include "platform/files.h"
#include "sample_school/sample_school.h"

#include <QRegularExpression>

namespace sorandi::test {
namespace {

// The patterns are tried from top to bottom and match anywhere in a name, so NISAlumni has to
// stand before NIS, which fits it too.
constexpr std::pair<const char*, const char*> storedUnder[] = {
    {"NISAlumni", "SELECT NIS FROM dataprialumni"},
    {"NIS", "SELECT NIS FROM dataprisiswa"},
    {"NIP|Induk Pegawai", "SELECT NIP FROM dataguru"},
    {"KodeTes", "SELECT KodeTes FROM tesehb"},
    {"Kode Mata", "SELECT 'MP00001' UNION SELECT KodeMP FROM tesehb"},
    {"Kode Guru", "SELECT 'BK00001'"},
    {"Pararel", "SELECT 'A'"},
    {"Orangtua", "SELECT Nama FROM dataortu"},
    {"Nama", "SELECT Namalengkap FROM dataprisiswa UNION SELECT NamaGuru FROM dataguru"},
    {"NDS", "SELECT NDS FROM kop"},
    {"PIN", "SELECT PIN FROM kop"},
};

bool asksFor(const QString& place, const QString& pattern)
{
    return place.contains(QRegularExpression(pattern, QRegularExpression::CaseInsensitiveOption));
}

} // namespace

RandomTexts::RandomTexts(sample::Dice& dice, Database& db) : m_dice(dice), m_folder(AmbilFolder(db.path()))
{
    for (const auto& [pattern, sql] : storedUnder)
        m_stored.emplace_back(pattern, db.texts(sql));
}

QString RandomTexts::textFor(const QString& place)
{
    if (asksFor(place, "File|Folder"))
        return path();
    if (m_dice.chance(0.08))
        return oddText();
    // A failed draw lets later patterns try. With both lists filled, NISAlumni gets an alumni key
    // in 65% of these cases and a student's in about 23% (0.35 × 0.65).
    for (const auto& [pattern, texts] : m_stored)
        if (!texts.isEmpty() && asksFor(place, pattern) && m_dice.chance(0.65))
            return m_dice.oneOf(texts);
    if (asksFor(place, "Nama|Alamat|Lahir|Ket"))
        return m_dice.oneOf({"ani", "budi", "siti aminah", "jl. melati 3"});
    if (asksFor(place, "Tahun|Angkatan"))
        return QString::number(m_dice.between(1997, 2007));
    return QString::number(m_dice.chance(0.5) ? m_dice.between(1, 9) : m_dice.between(40, 100));
}

QString RandomTexts::passwordFor(const QString& window)
{
    if (m_dice.chance(0.1))
        return oddText();
    if (asksFor(window, "BK"))
        return sample::staffPassword;
    return asksFor(window, "^frmPwd(Get|Set|Change)") ? sample::subjectPassword : sample::administratorPassword;
}

QString RandomTexts::date()
{
    if (m_dice.chance(0.1))
        return m_dice.oneOf({"31/02/2007", "00/00/0000", "31/12/9999", "01/01/1753", "9"});
    // Adding 0 to 364 days gives 1 August 2006 to 31 July 2007.
    return QDate(2006, 8, 1).addDays(m_dice.between(0, 364)).toString("dd/MM/yyyy");
}

QString RandomTexts::cell()
{
    return m_dice.chance(0.1) ? oddText().left(8) : m_dice.oneOf({"A", "b", "1", "2", "4", "60", "75", "88.5", "100"});
}

QString RandomTexts::oddText()
{
    // Eight characters twelve times over make 96.
    if (m_dice.chance(0.1))
        return QString("panjang ").repeated(12);
    return m_dice.oneOf({"",    "",     " ", "-", "0", "-1", ".", "0,5",          "1e999", "nan", "99999999999",
                         "'",   "\"",   "`", "%", "_", "%1", "?", "a' OR '1'='1", "../x",  "\\",  "<b>&",
                         "Ünï", "عائشة"});
}

QString RandomTexts::path()
{
    const QString name = m_dice.oneOf({"penilaian.mdb", "lain.mdb", "baru/lain.mdb", "Gambar", "TIPOFDAY.TXT", ""});
    if (m_dice.chance(0.7))
        return m_folder + "/" + name;
    // Of all paths, about 15% climb out of the folder and 15% are odd text.
    return m_dice.chance(0.5) ? m_folder + "/../" + name : oddText();
}

} // namespace sorandi::test
