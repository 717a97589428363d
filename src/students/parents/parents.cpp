/*
 * Reads the register of parents and prepares what is written to it. Lookups return keys or whole
 * rows, personColumns() turns the entered boxes into column values, and the code functions issue
 * the keys under which a new pair is inserted.
 */
#include "students/parents/parents.h"

#include "domain/codes.h"
#include "domain/parent_links.h"
#include "platform/shell.h"

#include <QCoreApplication>

namespace sorandi::students {
namespace {

QString issueCode(Database& db, const CodeSeries& series)
{
    // Reading the next code does not reserve it. Another computer may insert the same one first,
    // so the caller must be ready for a duplicate key.
    const auto code = nextCode(db, series);
    if (!code)
        throw Failure(QString("Nomor kode %1 sudah habis").arg(series.prefix));
    return *code;
}

} // namespace

QStringList fatherKeys(Database& db)
{
    return db.texts("SELECT KTP FROM dataortu ORDER BY rowid");
}

Records fathersNamed(Database& db, const QString& beginning)
{
    // An empty beginning becomes "%" and finds every father that has a name.
    return db.select("SELECT * FROM dataortu WHERE Nama LIKE ? ORDER BY rowid", {QString(beginning + "%")});
}

QStringList furtherFatherColumns(Database& db)
{
    QStringList columns = db.columns("dataortu");
    columns.removeAll("KTP");
    columns.removeAll("Nama");
    return columns;
}

std::optional<QString> fatherKeyOf(Database& db, const QString& NIS)
{
    return findFatherOfStudent(db, NIS).value_or(Record())["KTP"].optionalText();
}

Assignments personColumns(const Assignments& entered, const QString& profession)
{
    const bool isAlive = valueOf(entered, "Hidup") == alive;
    Assignments stored;
    // Postcode and telephone pass through unchanged. The occupation "Profesional" with the
    // profession " Dokter " is stored as "Profesional,Dokter".
    for (const auto& [column, value] : entered) {
        if (column == "KodePos" || column == "Telpon")
            stored.push_back({column, value});
        else if (column == "Pekerjaan" && value == professional)
            stored.push_back({column, QString(value.text() + "," + profession.trimmed())});
        else if (column != "TglMati" || !isAlive)
            stored.push_back({column, value.text().trimmed()});
    }
    return stored;
}

QString TetapkanKodeOrtu(Database& db)
{
    return issueCode(db, fatherCodes);
}

QString TetapkanKodeIbu(Database& db)
{
    return issueCode(db, motherCodes);
}

QString BuatKunciSementara()
{
    // Computer PC1 and process 4321 give "PC1\4321", so two programs running at once on one
    // computer get different keys.
    return QString("%1\\%2").arg(AmbilNilaiRegistry("ComputerName")).arg(QCoreApplication::applicationPid()).trimmed();
}

} // namespace sorandi::students
