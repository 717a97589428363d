/*
 * Turns the list of student tables into full definitions. define() starts from the common student
 * columns, adds Semester where the entry has one, then the value columns of its family, and last
 * the key or a second index. Most value columns are derived from the subject slots, so a new slot
 * brings its own columns along. competencyTableDefinition() takes the same path for a name given
 * by the caller.
 */
#include "schema/definitions.h"

#include "domain/columns.h"
#include "domain/tables.h"

namespace sorandi::schema {
namespace {

QList<Columns> studentColumns()
{
    return {text({"NIS"}), text({"NoPeserta"}, "-"), text({"Kelas", "Pararel", "TA"})};
}

// The slots include the groups, so a semester ledger and a comment table have a column for each
// group too.
QStringList allCodes()
{
    QStringList codes;
    for (const SubjectSlot& slot : subjectSlots())
        codes << slot.code;
    return codes;
}

QList<Columns> aspectLedgerColumns(LedgerSide side)
{
    QStringList means;
    for (const SubjectSlot& slot : subjectSlots()) {
        if (slot.side != side)
            continue;
        // The slot's own code comes first, then its numbered aspects up to maxAspects, however few
        // aspects the subject really has.
        means << slot.code;
        for (int aspect = 1; aspect <= maxAspects; ++aspect)
            means << aspectColumn(slot, aspect);
    }
    return {real(means, 0)};
}

// Unlike the aspect ledger, this one has no column for the bare code, only the numbered levels.
QList<Columns> attitudeLedgerColumns(LedgerSide side)
{
    QStringList means;
    for (const SubjectSlot& slot : subjectSlots())
        if (slot.side == side)
            for (int level = 1; level <= maxAspects; ++level)
                means << attitudeLevelColumn(slot, level);
    return {real(means, 0)};
}

QList<Columns> attitudeSummaryColumns()
{
    QList<Columns> columns;
    for (const SubjectSlot& slot : subjectSlots())
        if (!slot.isGroup())
            columns << text({slot.code}, "-") << real({attitudeMeanColumn(slot)}, 0);
    return columns;
}

QList<Columns> reportCardColumns()
{
    using enum TestType;
    // A mark not yet written reads 0 for concept and practice and "-" for attitude.
    QList<Columns> columns;
    for (const SubjectSlot& slot : subjectSlots())
        if (!slot.isGroup())
            columns << real({reportCardColumn(slot, Concept), reportCardColumn(slot, Practice)}, 0)
                    << text({reportCardColumn(slot, Attitude)}, "-");
    return columns << text({"EkstensiSEN", "EkstensiKET"})
                   << text({"Komentar", "KomentarIPA", "KomentarIPS", "KomentarIPB", "KomentarNilai"});
}

QList<Columns> competencyColumns()
{
    // Each competency adds three columns, a mean and two texts, so maxCompetencies sets the width
    // of the table.
    QList<Columns> columns = {text({"Nama"}), text({"TND"}, "-")};
    for (int NoKD = 1; NoKD <= maxCompetencies; ++NoKD)
        columns << real({competencyMeanColumn(NoKD)}, 0) << text({masteredColumn(NoKD), notMasteredColumn(NoKD)}, "");
    return columns;
}

QList<Columns> promotionColumns()
{
    // The margins have no default, so one that was never computed stays distinct from a margin of
    // 0.
    QStringList margins;
    for (const char* code : {"Fis", "Kim", "Bio", "Eko", "Geo", "Sos", "Ind", "Eng"})
        margins << streamingMarginColumn(subjectSlot(code));
    // The two counts of failed subjects have no default: with 0, a student never counted would be promoted.
    return {whole({"Flag", "Syarat"}), text({"TND"}), text({"IPA", "IPS", "IPB"}, "-"), real(margins),
            real({"selisihIPA", "selisihIPS", "selisihIPB"})};
}

QList<Columns> valueColumns(const StudentTable& table)
{
    // Without a default case the compiler can warn when a family is added and has no columns here.
    switch (table.family) {
    case TableFamily::SemesterLedger:
        return {real(allCodes(), 0)};
    // value() throws if the entry has no side, so the entries of both split ledgers must name one.
    case TableFamily::AspectLedger:
        return aspectLedgerColumns(table.side.value());
    case TableFamily::AttitudeLedger:
        return attitudeLedgerColumns(table.side.value());
    case TableFamily::AttitudeSummary:
        return attitudeSummaryColumns();
    case TableFamily::ReportCard:
        return reportCardColumns();
    case TableFamily::Competency:
        return competencyColumns();
    case TableFamily::Comment:
        return {text(allCodes())};
    case TableFamily::Personality:
        return {text({"TND"}, "-"), real(personalityColumns(), 0)};
    case TableFamily::Promotion:
        return promotionColumns();
    }
    return {};
}

Table define(const StudentTable& studentTable)
{
    // The index serves the reading of one class in the order of NoPeserta.
    Table table{.name = studentTable.name, .columns = studentColumns(), .indexes = {{"Kelas", "Pararel", "NoPeserta"}}};
    if (studentTable.semester)
        table.columns << text({"Semester"});
    table.columns << valueColumns(studentTable);

    // The other tables keep a row for each class and group that a student has been coded in.
    if (studentTable.family == TableFamily::Competency)
        table.key = {"NIS"};
    else
        table.indexes.push_back({"NIS", "Kelas", "Pararel"});
    return table;
}

} // namespace

Table competencyTableDefinition(const QString& name)
{
    return define({name, TableFamily::Competency});
}

Tables resultTables()
{
    Tables tables;
    for (const StudentTable& table : studentTables())
        tables << define(table);
    // These get only the student columns here; where editionTables() defines the same name,
    // allTables() adds its columns.
    for (const QString& name : olderMarkedTables() + olderPurgedTables())
        tables.push_back({.name = name, .columns = studentColumns(), .indexes = {{"NIS"}}});
    return tables;
}

} // namespace sorandi::schema
