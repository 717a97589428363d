#include "school/duties/duty_changes.h"

#include "domain/tables.h"
#include "platform/database.h"

namespace sorandi::school {
namespace {

using Refusal = std::optional<DutyRefusal>;

bool isMissing(const QString& text)
{
    return text.isEmpty() || text == "-";
}

void trim(Duty& duty)
{
    for (QString* text : {&duty.NIP, &duty.NamaGuru, &duty.namaMP, &duty.Kelas})
        *text = text->trimmed();
}

Subject subjectOf(Database& db, const Duty& duty)
{
    return findSubject(db, duty.namaMP).value();
}

bool hasEmptyField(Database& db, const Duty& duty)
{
    if (isMissing(duty.NIP) || isMissing(duty.NamaGuru))
        return true;
    if (duty.kind == DutyKind::Staff)
        return false;
    const auto subject = findSubject(db, duty.namaMP);
    return !subject || !findClass(duty.Kelas) ||
           (detailOf(*subject) == Detail::Religion && !variantCode(subject->NoMP, duty.detail));
}

bool lacksVariant(const Subject& subject)
{
    return detailOf(subject) == Detail::Variant && subject.Keterangan == "-";
}

/// Whether the teacher has a duty of this subject or group in the class already.
bool teachesAlready(Database& db, const Duty& duty)
{
    return db.exists("SELECT 1 FROM matapel WHERE namaMP = ? AND NIP = ? AND Kelas = ?",
                     {duty.namaMP, duty.NIP, duty.Kelas});
}

qsizetype nextSlot(Database& db, const Duty& duty)
{
    return std::ssize(activitiesOf(db, duty.namaMP, duty.Kelas)) + 1;
}

bool groupIsFull(Database& db, const Duty& duty)
{
    return duty.kind == DutyKind::Subject && nextSlot(db, duty) > maxActivities;
}

Refusal refusalIf(bool refused, DutyRefusal refusal)
{
    return refused ? Refusal(refusal) : std::nullopt;
}

/// Closes the gap that an activity leaves among the slots of its group and class.
void renumberActivities(Database& db, const QString& Ekstensi, const QString& Kelas)
{
    const Records activities =
        db.select("SELECT rowid FROM EksKul WHERE Ekstensi = ? AND Kelas = ? ORDER BY KodeMP", {Ekstensi, Kelas});
    for (int slot = 1; const Record& activity : activities)
        db.update("EksKul", {{"TND", slot++}}, "rowid = ?", {activity.at(0)});
}

/// Rewrites the duty's row of a detail table, or adds it.
void storeDetail(Database& db, Detail detail, const QString& text, Assignments row)
{
    const DetailTable& table = *std::ranges::find(detailTables, detail, &DetailTable::detail);
    assign(row, table.column, text);
    assign(row, "TA", KodeTA);
    if (db.update(table.name, row, "KodeMP = ?", {valueOf(row, "KodeMP")}) == 0)
        db.insert(table.name, row);
}

/// The religion row, or the row of the school's arts or skills variant.
void IsiDataGuruKhusus(Database& db, const Duty& duty, const Subject& subject, const Assignments& row)
{
    const Detail detail = detailOf(subject);
    storeDetail(db, detail, detail == Detail::Religion ? duty.detail : subject.Keterangan, row);
}

/// An activity keeps its slot for as long as it stays in its class.
void IsiDataGuruEksKul(Database& db, const Duty& duty, Assignments row)
{
    const Value formerClass = db.scalar("SELECT Kelas FROM EksKul WHERE KodeMP = ?", {duty.code});
    const bool arrives = formerClass != duty.Kelas;
    if (arrives)
        assign(row, "TND", nextSlot(db, duty));
    storeDetail(db, Detail::Activity, duty.detail, row);
    if (arrives && !formerClass.isNull())
        renumberActivities(db, valueOf(row, "Ekstensi").text(), formerClass.text());
}

void IsiDataGuruUmum(Database& db, const Assignments& row, bool statusubah)
{
    if (statusubah)
        db.update("matapel", row, "KodeMP = ?", {valueOf(row, "KodeMP")});
    else
        db.insert("matapel", row);
}

/// Writes a subject duty that has passed its checks.
void Isi_UbahDataGuru(Database& db, const Duty& duty, bool statusubah)
{
    const Subject subject = subjectOf(db, duty);
    const Detail detail = detailOf(subject);
    const Assignments row = {
        {"KodeMP", duty.code},
        {"NIP", duty.NIP},
        {"NamaGuru", duty.NamaGuru},
        {"namaMP", subject.NamaMapel},
        {"Kelas", duty.Kelas},
        {"Ekstensi", detail == Detail::Religion ? variantCode(subject.NoMP, duty.detail).value() : subject.Ekstensi},
        {"Konsep", duty.Konsep},
    };
    if (detail == Detail::Activity)
        IsiDataGuruEksKul(db, duty, row);
    else if (detail != Detail::None)
        IsiDataGuruKhusus(db, duty, subject, row);
    IsiDataGuruUmum(db, row, statusubah);
}

/// Writes a new duty of either kind that has passed its checks.
void insertDuty(Database& db, Duty duty)
{
    const Teacher teacher = findTeacher(db, duty.NIP).value();
    duty.NIP = teacher.NIP;
    duty.NamaGuru = teacher.NamaGuru;
    if (duty.kind == DutyKind::Subject)
        Isi_UbahDataGuru(db, duty, false);
    else
        db.insert("mataBK", {{"KodeBK", duty.code},
                             {"NIP", duty.NIP},
                             {"NamaGuru", duty.NamaGuru},
                             {"namaMP", duty.namaMP},
                             {"Kelas", duty.Kelas}});
}

Duty storedDuty(Database& db, const QString& KodeMP)
{
    const auto duty = readDuty(db, DutyKind::Subject, KodeMP);
    if (!duty)
        throw RowGone();
    return *duty;
}

/// The stored duty with all that an edit may change.
Duty afterEdit(Duty stored, const Duty& edited)
{
    stored.Kelas = edited.Kelas.trimmed();
    stored.detail = edited.detail;
    stored.Konsep = edited.Konsep;
    return stored;
}

} // namespace

std::optional<QString> BuatKodeMP(Database& db)
{
    return nextCode(db, subjectDutyCodes);
}

std::optional<QString> BuatKodeBK(Database& db)
{
    return nextCode(db, staffDutyCodes);
}

std::optional<QString> nextDutyCode(Database& db, DutyKind kind)
{
    return kind == DutyKind::Subject ? BuatKodeMP(db) : BuatKodeBK(db);
}

Refusal checkNewDuty(Database& db, Duty duty)
{
    trim(duty);
    if (hasEmptyField(db, duty))
        return DutyRefusal::EmptyField;
    const auto teacher = findTeacher(db, duty.NIP);
    if (!teacher)
        return DutyRefusal::UnknownTeacher;
    if (duty.kind == DutyKind::Staff)
        return refusalIf(
            db.exists("SELECT 1 FROM mataBK WHERE NamaGuru = ? AND NIP = ?", {teacher->NamaGuru, teacher->NIP}),
            DutyRefusal::Duplicate);

    const Subject subject = subjectOf(db, duty);
    if (lacksVariant(subject))
        return DutyRefusal::VariantNotChosen;
    if (!teachesAlready(db, duty))
        return std::nullopt;
    // One teacher may lead several activities of a group.
    return subject.isGroup() ? refusalIf(groupIsFull(db, duty), DutyRefusal::OwnGroupFull) : DutyRefusal::Duplicate;
}

DutyOutcome addDuty(Database& db, Duty duty, const QString& password)
{
    trim(duty);
    if (password.trimmed().isEmpty())
        return DutyRefusal::NoPassword;
    return db.transaction([&]() -> DutyOutcome {
        if (const Refusal refusal = checkNewDuty(db, duty))
            return *refusal;
        if (groupIsFull(db, duty))
            return DutyRefusal::GroupFull;
        const auto code = nextDutyCode(db, duty.kind);
        if (!code)
            return DutyRefusal::NoCodeLeft;
        duty.code = *code;
        insertDuty(db, duty);
        access::setDutyPassword(db, duty.kind, duty.code, password);
        return duty.code;
    });
}

Refusal checkEditedDuty(Database& db, const Duty& edited)
{
    const Duty stored = storedDuty(db, edited.code);
    const Duty duty = afterEdit(stored, edited);
    if (hasEmptyField(db, duty))
        return DutyRefusal::EmptyField;
    const Subject subject = subjectOf(db, duty);
    if (lacksVariant(subject))
        return DutyRefusal::VariantNotChosen;
    if (duty.Kelas == stored.Kelas)
        return std::nullopt;
    return subject.isGroup() ? refusalIf(groupIsFull(db, duty), DutyRefusal::GroupFull)
                             : refusalIf(teachesAlready(db, duty), DutyRefusal::Duplicate);
}

Refusal rewriteDuty(Database& db, const Duty& edited)
{
    return db.transaction([&] {
        const Refusal refusal = checkEditedDuty(db, edited);
        if (!refusal)
            Isi_UbahDataGuru(db, afterEdit(storedDuty(db, edited.code), edited), true);
        return refusal;
    });
}

void removeDuty(Database& db, const QString& KodeMP)
{
    QStringList tables = {"matapel", "matapelpwd", "datates", "tesehb"};
    for (const DetailTable& table : detailTables)
        tables << table.name;
    // An edit may have moved the duty, which leaves its earlier scores in the table of another class.
    for (const SchoolClass& schoolClass : schoolClasses())
        tables << scoreTable(schoolClass);

    db.transaction([&] {
        const auto duty = db.first("SELECT Ekstensi, Kelas FROM matapel WHERE KodeMP = ?", {KodeMP});
        for (const QString& table : tables)
            db.execute("DELETE FROM " + table + " WHERE KodeMP = ?", {KodeMP});
        if (duty)
            renumberActivities(db, (*duty)["Ekstensi"].text(), (*duty)["Kelas"].text());
    });
}

} // namespace sorandi::school
