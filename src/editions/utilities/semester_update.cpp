#include "editions/utilities/semester_update.h"

#include "domain/older_tables.h"
#include "platform/files.h"
#include "platform/workbook/workbook.h"
#include "schema/definitions.h"

#include <QDir>

namespace sorandi::editions {
namespace {

/// Heads every failure of the workbooks' import, whichever table it concerns.
const QString importFailure = "Tabel kompetensi dasar sudah ada: ";

/// The subject competency tables in the order of the run, with the progress after each.
const std::pair<const char*, int> competencyTables[] = {
    {"KAGM", 20},  {"KWNA", 30},  {"KIND", 40},  {"KENG", 50},  {"KSEN", 60},  {"KJAS", 70},  {"KEKO", 80},
    {"KGEO", 90},  {"KSOS", 100}, {"KFIS", 110}, {"KKIM", 120}, {"KBIO", 130}, {"KTIK", 140}, {"KANT", 150},
    {"KASG", 160}, {"KKET", 170}, {"KMAT", 180}, {"KAKU", 190}, {"KSEJ", 200}, {"KSAS", 210},
};

schema::Table definitionOf(const QString& name)
{
    for (schema::Table& table : schema::allTables())
        if (table.name.compare(name, Qt::CaseInsensitive) == 0)
            return table;
    throw std::logic_error("no table is called " + name.toStdString());
}

/// A subject's competency table as the update makes it: no `TA`, the key on `NIS`.
schema::Table updateCompetencyTable(const QString& name)
{
    QStringList mastered;
    QStringList notMastered;
    QStringList means;
    for (int number = 1; number <= 16; ++number) {
        mastered << "ST" + QString::number(number);
        notMastered << "TT" + QString::number(number);
        means << "Nilai" + QString::number(number);
    }
    return {.name = name,
            .columns = {schema::text({"NIS", "NoPeserta", "Nama", "Kelas", "Pararel"}), schema::text(mastered),
                        schema::text(notMastered), schema::real(means), schema::text({"TND"})},
            .key = {"NIS"}};
}

Value cellValue(const WorksheetCell& cell)
{
    switch (cell.kind) {
    case WorksheetCell::Kind::Number:
        return cell.number;
    case WorksheetCell::Kind::Text:
        return cell.text;
    default:
        return {};
    }
}

/// The worksheet's rows under the table's columns that it names; a refusal as its reason.
std::variant<std::vector<Assignments>, QString> worksheetRows(const QString& file, const QString& sheet,
                                                             const schema::Table& table)
{
    const WorksheetOrRefusal read = readWorksheet(file, sheet);
    if (const auto* refusal = std::get_if<WorkbookRefusal>(&read))
        return refusal->reason;
    const auto& worksheet = std::get<Worksheet>(read);
    std::vector<std::pair<int, QString>> columns;
    for (const schema::Columns& group : table.columns)
        for (const QString& name : group.names)
            if (const auto column = worksheet.column(name))
                columns.push_back({*column, name});
    std::vector<Assignments> rows;
    for (const WorksheetRow& row : worksheet.rows) {
        Assignments values;
        for (const auto& [column, name] : columns)
            values.push_back({name, cellValue(row.cell(column))});
        rows.push_back(std::move(values));
    }
    return rows;
}

/// A worksheet read for the table of its name, or the reason why it could not be.
struct ReadWorksheet {
    schema::Table table;
    std::variant<std::vector<Assignments>, QString> rows;

    ReadWorksheet(const QString& file, const QString& sheet)
        : table(definitionOf(sheet)), rows(worksheetRows(file, sheet, table))
    {
    }
};

/// Replaces the table only with what was read.
void importWorksheet(Database& db, const ReadWorksheet& read, bool replace, const UpdateReporting& out)
{
    const schema::Table& table = read.table;
    const auto& rows = read.rows;
    if (const auto* reason = std::get_if<QString>(&rows))
        return out.tell(importFailure + *reason);
    try {
        db.transaction([&] {
            if (replace)
                db.execute("DROP TABLE IF EXISTS " + quotedName(table.name));
            schema::create(db, table);
            for (const Assignments& row : std::get<std::vector<Assignments>>(rows))
                db.insert(table.name, row);
        });
    } catch (const Failure& failure) {
        out.tell(importFailure + failure.description());
    }
}

/// Tells a failing statement and goes on; returns whether it ran.
bool attempt(const UpdateReporting& out, const std::function<void()>& statement)
{
    try {
        statement();
        return true;
    } catch (const Failure& failure) {
        out.tell(failure.description());
        return false;
    }
}

void UbahStrukturTesehb(Database& db, const UpdateReporting& out)
{
    const bool addedKD = attempt(out, [&] { schema::addColumn(db, "tesehb", "KD", schema::text({}, "-")); });
    attempt(out, [&] { schema::addColumn(db, "tesehb", "Ekstensi", schema::text({}, "-")); });
    // Only what has no value yet, so that a second run keeps what the teachers have entered since.
    attempt(out, [&] { db.execute("UPDATE tesehb SET KD = '-' WHERE KD IS NULL"); });
    attempt(out, [&] { db.execute("UPDATE tesehb SET Ekstensi = '-' WHERE Ekstensi IS NULL"); });
    if (!addedKD)
        return; // The copy below belongs to the first run alone: later comments would be overwritten.
    const QString concepts = perClassCommentTable(TestType::Concept, 1, Semester::Second);
    const QString practice = perClassCommentTable(TestType::Practice, 1, Semester::Second);
    const QString match = QString("FROM %2 p WHERE p.NoPeserta = %1.NoPeserta AND p.Semester = %1.Semester AND "
                                  "p.NIS = %1.NIS")
                              .arg(quotedName(concepts), quotedName(practice));
    attempt(out, [&] {
        db.transaction([&] {
            db.execute(QString("UPDATE %1 SET Jas = (SELECT p.Jas %2 LIMIT 1), Sen = (SELECT p.Sen %2 LIMIT 1) "
                               "WHERE EXISTS (SELECT 1 %2)")
                           .arg(quotedName(concepts), match));
        });
    });
}

void BuatTabelNilai(Database& db, const QString& name, const UpdateReporting& out)
{
    out.tableProgress(10);
    out.progress(-1, "checking if table " + name + " exists");
    if (db.hasTable(name)) {
        out.tableProgress(100);
        return out.tell("Table " + name + " Sudah ada");
    }
    out.tableProgress(30);
    out.progress(-1, "table " + name + " not exists, creating new one");
    attempt(out, [&] {
        db.transaction([&] {
            out.tableProgress(50);
            out.progress(-1, "appending table " + name + " into database");
            schema::create(db, updateCompetencyTable(name));
            out.tableProgress(70);
            out.progress(-1, "initiating data in table " + name);
            QStringList empties;
            for (int count = 0; count < 32; ++count)
                empties << "''";
            for (int count = 0; count < 16; ++count)
                empties << "0";
            const schema::Table table = updateCompetencyTable(name);
            QStringList columns;
            for (const schema::Columns& group : table.columns)
                columns << group.names;
            out.tableProgress(80);
            db.execute("INSERT INTO " + quotedName(name) + " (" + columns.join(", ") +
                       ") SELECT NIS, NoPeserta, NamaLengkap, Kelas, Pararel, " + empties.join(", ") +
                       ", '-' FROM dataprisiswa ORDER BY NoPeserta");
        });
        out.tableProgress(100);
    });
}

} // namespace

void updateForSemesterTwo(const QString& path, const QString& password, const UpdateReporting& reporting)
{
    const QString folder = QDir::currentPath();
    const auto workbook = [&](const QString& name) {
        return findFile(folder, name).value_or(QDir(folder).filePath(name));
    };
    // The workbooks come first, so that a file that cannot be opened fails their import before it is said why.
    const ReadWorksheet competencies(workbook("KompetensiDasar.xls"), "KompetensiDasar");
    const ReadWorksheet aspects(workbook("Kompetensi.xls"), "Kompetensi");
    std::optional<Database> opened;
    try {
        opened = Database::open(path, password);
    } catch (const Failure& failure) {
        for (const ReadWorksheet* read : {&competencies, &aspects}) {
            const auto* reason = std::get_if<QString>(&read->rows);
            reporting.tell(importFailure + (reason ? *reason : failure.description()));
        }
        throw;
    }
    Database& db = *opened;
    reporting.progress(5, {});
    importWorksheet(db, competencies, false, reporting);
    importWorksheet(db, aspects, true, reporting);
    UbahStrukturTesehb(db, reporting);
    reporting.progress(10, {});
    for (const auto& [name, done] : competencyTables) {
        BuatTabelNilai(db, name, reporting);
        reporting.progress(done, {});
    }
    // Widths are not enforced, so the comment tables need no widening: only a missing one is told.
    int done = 210;
    for (int k = 1; k <= 7; ++k)
        for (const Semester semester : bothSemesters) {
            const QString name = perClassCommentTable(TestType::Concept, k, semester);
            if (!db.hasTable(name))
                reporting.tell("Table " + name + " Tidak Ada");
            reporting.progress(done += 10, {});
        }
}

} // namespace sorandi::editions
