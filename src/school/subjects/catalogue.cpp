#include "school/subjects/catalogue.h"

#include "platform/database.h"

namespace sorandi::school {
namespace {

void copyNameInto(Database& db, const QString& table, const Subject& subject)
{
    db.update(table, {{"NamaMP", subject.NamaMapel}}, "Ekstensi = ?", {subject.Ekstensi});
}

void chooseOpenVariant(Database& db, int NoMP, const QString& text)
{
    if (const auto subject = findSubject(db, NoMP); subject && subject->Keterangan == "-")
        chooseVariant(db, NoMP, text);
}

} // namespace

void chooseVariant(Database& db, int NoMP, const QString& text)
{
    if (const auto code = variantCode(NoMP, text))
        db.update("MataAjaran", {{"Keterangan", text}, {"Ekstensi", *code}}, "NoMP = ?", {NoMP});
}

bool nameSubject(Database& db, int NoMP, const QString& name)
{
    // Duties store their subject's name trimmed, and must find it again by that.
    const QString NamaMapel = name.trimmed().isEmpty() ? "-" : name.trimmed();
    return db.transaction([&] {
        if (const auto namesake = findSubject(db, NamaMapel); namesake && namesake->NoMP != NoMP)
            return false;
        Assignments row = {{"NamaMapel", NamaMapel}};
        if (NoMP == SubjectNumber::LocalContent)
            assign(row, "Keterangan", localContentTitle);
        if (db.update("MataAjaran", row, "NoMP = ?", {NoMP}) == 0)
            throw RowGone();

        const Subject subject = findSubject(db, NoMP).value();
        for (const char* table : {"Aspek", "matapel", "EksKul"})
            copyNameInto(db, table, subject);
        return true;
    });
}

bool namesLocalContent(const QString& text)
{
    const QString name = text.trimmed();
    return !name.isEmpty() && name != "-" && name != localContentTitle;
}

bool storeCatalogueChoices(Database& db, const CatalogueChoices& choices)
{
    return db.transaction([&] {
        chooseOpenVariant(db, SubjectNumber::Arts, choices.arts);
        chooseOpenVariant(db, SubjectNumber::Skills, choices.skills);
        for (const Subject& subject : allSubjects(db))
            if (subject.isGroup())
                copyNameInto(db, "Aspek", subject);
        return !namesLocalContent(choices.localContent) ||
               nameSubject(db, SubjectNumber::LocalContent, choices.localContent);
    });
}

} // namespace sorandi::school
