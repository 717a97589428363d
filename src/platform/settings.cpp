#include "platform/settings.h"

#include "platform/failure.h"

#include <QDir>
#include <QSaveFile>
#include <QStandardPaths>
#include <QTextStream>

// QSettings is not used: it takes commas, semicolons and backslashes for syntax, and would quietly change a password
// or a path typed into the file by hand. Here a value is the rest of its line; quotes keep the blanks at its ends.

namespace sorandi {
namespace {

struct Setting {
    const char* application;
    const char* section;
    const char* key;
    const char* fallback; ///< For a value that is absent or empty.
};

constexpr Setting databasePath = {"PROGRAM SORANDI", "DATABASE", "DBFile", ""};
constexpr Setting databasePassword = {"PROGRAM SORANDI", "DATABASE", "Password", "7192"};
constexpr Setting earlierPassword = {"PROGRAM SORANDI", "DATABASE", "EarlierPassword", "60925"};
constexpr Setting tipSwitch = {"sorandi", "Options", "Show Tips at Startup", "1"};

constexpr QFile::Permissions ownerOnly = QFile::ReadOwner | QFile::WriteOwner;

QString settingsFolder()
{
    const QString chosen = qEnvironmentVariable("SORANDI_SETTINGS_DIR");
    return chosen.isEmpty() ? QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + "/sorandi"
                            : chosen;
}

QString fileOf(const Setting& setting)
{
    return settingsFolder() + "/" + setting.application + ".ini";
}

QStringList readLines(const QString& path)
{
    QFile file(path);
    if (!file.exists())
        return {};
    if (!file.open(QIODevice::ReadOnly))
        throw Failure("File seting " + path + " tidak dapat dibaca: " + file.errorString());
    // An editor may have saved the file readable for everyone.
    if (file.permissions().testAnyFlags(QFile::ReadGroup | QFile::ReadOther))
        file.setPermissions(ownerOnly);
    QStringList lines;
    for (QTextStream stream(&file); !stream.atEnd();)
        lines << stream.readLine();
    return lines;
}

void writeLines(const QString& path, const QStringList& lines)
{
    QDir().mkpath(QFileInfo(path).path());
    QSaveFile file(path);
    const QByteArray content = (lines.join('\n') + '\n').toUtf8();
    if (!file.open(QIODevice::WriteOnly) || !file.setPermissions(ownerOnly) || file.write(content) < 0 ||
        !file.commit())
        throw Failure("File seting " + path + " tidak dapat ditulis: " + file.errorString());
}

QString headingOf(const Setting& setting)
{
    return QString("[%1]").arg(setting.section);
}

/// The lines on which a setting's section heading and its key stand, where the file has them.
struct Place {
    std::optional<qsizetype> heading;
    std::optional<qsizetype> key;
};

Place locate(const Setting& setting, const QStringList& lines)
{
    Place place;
    bool inSection = false;
    for (qsizetype index = 0; index < lines.size(); ++index) {
        const QString line = lines[index].trimmed();
        if (line.startsWith('[')) {
            inSection = line.compare(headingOf(setting), Qt::CaseInsensitive) == 0;
            if (inSection)
                place.heading = index;
        } else if (inSection && line.section('=', 0, 0).trimmed().compare(setting.key, Qt::CaseInsensitive) == 0) {
            place.key = index;
        }
    }
    return place;
}

QString valueOfLine(const QString& line)
{
    const QString value = line.section('=', 1).trimmed();
    const bool isQuoted = value.size() >= 2 && value.startsWith('"') && value.endsWith('"');
    return isQuoted ? value.mid(1, value.size() - 2) : value;
}

QString lineOf(const Setting& setting, const QString& value)
{
    const QString start = QString(setting.key) + '=';
    return valueOfLine(start + value) == value ? start + value : start + '"' + value + '"';
}

QString read(const Setting& setting)
{
    const QStringList lines = readLines(fileOf(setting));
    const Place place = locate(setting, lines);
    const QString value = place.key ? valueOfLine(lines[*place.key]) : QString();
    return value.isEmpty() ? setting.fallback : value;
}

/// Every other line of the file stays as it is.
void store(const Setting& setting, const QString& value)
{
    QStringList lines = readLines(fileOf(setting));
    const Place place = locate(setting, lines);
    const QString line = lineOf(setting, value);
    if (place.key)
        lines[*place.key] = line;
    else if (place.heading)
        lines.insert(*place.heading + 1, line);
    else
        lines << headingOf(setting) << line;
    writeLines(fileOf(setting), lines);
}

} // namespace

QString storedDatabasePath()
{
    return read(databasePath);
}

void storeDatabasePath(const QString& path)
{
    store(databasePath, path);
}

QString PasswordDatabase()
{
    return read(databasePassword);
}

QString earlierEditionPassword()
{
    return read(earlierPassword);
}

bool showTipsAtStartup()
{
    return read(tipSwitch) != "0";
}

void storeShowTipsAtStartup(bool show)
{
    store(tipSwitch, show ? "1" : "0");
}

} // namespace sorandi
