#include "school/duties/duties.h"

#include "platform/database.h"

namespace sorandi::school {
namespace {

std::vector<Duty> duties(Database& db, DutyKind kind, const QString& condition, const Parameters& parameters = {})
{
    const CodeSeries& series = access::dutyCodeSeries(kind);
    const QString sql = QString("SELECT * FROM %1 WHERE %2 ORDER BY rowid").arg(series.table, condition);
    std::vector<Duty> found;
    for (const Record& row : db.select(sql, parameters))
        found.push_back({
            .kind = kind,
            .code = row[series.column].text(),
            .NIP = row["NIP"].text(),
            .NamaGuru = row["NamaGuru"].text(),
            .namaMP = row["namaMP"].text(),
            .Kelas = row["Kelas"].text(),
            .Konsep = kind == DutyKind::Subject ? row["Konsep"].text() : QString(),
        });
    return found;
}

QString storedDetail(Database& db, const Duty& duty)
{
    const auto* table = std::ranges::find(detailTables, detailOf(db, duty.namaMP), &DetailTable::detail);
    if (table == std::end(detailTables))
        return {};
    const QString sql = QString("SELECT %1 FROM %2 WHERE KodeMP = ? AND NIP = ? ORDER BY rowid");
    return db.scalar(sql.arg(table->column, table->name), {duty.code, duty.NIP}).text();
}

} // namespace

Detail detailOf(const Subject& subject)
{
    if (subject.isGroup())
        return Detail::Activity;
    if (subject.NoMP == SubjectNumber::Religion)
        return Detail::Religion;
    return variantsOf(subject.NoMP).empty() ? Detail::None : Detail::Variant;
}

Detail detailOf(Database& db, const QString& namaMP)
{
    const auto subject = findSubject(db, namaMP);
    return subject ? detailOf(*subject) : Detail::None;
}

QStringList dutyCodes(Database& db, DutyKind kind)
{
    const CodeSeries& series = access::dutyCodeSeries(kind);
    return db.texts(QString("SELECT %1 FROM %2 ORDER BY rowid").arg(series.column, series.table));
}

std::optional<Duty> readDuty(Database& db, DutyKind kind, const QString& code)
{
    const std::vector<Duty> found = duties(db, kind, QString(access::dutyCodeSeries(kind).column) + " = ?", {code});
    if (found.empty())
        return std::nullopt;
    Duty duty = found.front();
    if (kind == DutyKind::Subject)
        duty.detail = storedDetail(db, duty);
    return duty;
}

std::vector<Duty> subjectDutiesOf(Database& db, const QString& Kelas)
{
    return duties(db, DutyKind::Subject, "Kelas = ?", {Kelas});
}

std::vector<Duty> staffDuties(Database& db)
{
    return duties(db, DutyKind::Staff, "1");
}

} // namespace sorandi::school
