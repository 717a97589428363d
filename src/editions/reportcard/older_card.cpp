/*
 * Reads what one report card needs from the database and turns it into print text. A card row
 * leads to a subject in MataAjaran, and from there to its target, its two name lines and, for
 * religion, arts and foreign languages, the variant found through the student's own score row.
 * Ledgers and comments share one lookup by student, class, parallel group and semester, and a row
 * that is not found travels on as an empty optional. The edition passed in decides tables, wording
 * and fallbacks; nothing is remembered between calls.
 */
#include "editions/reportcard/older_card.h"

#include "domain/older_tables.h"
#include "domain/security_number.h"
#include "domain/tables.h"
#include "platform/database.h"

#include <cmath>

namespace sorandi::editions {
namespace {

/// The catalogue's column that holds a subject's row on the card of the class.
/// Where the name of the variant that a student took is kept, and under which column.
struct VariantRegister {
    QString table;
    QString nameColumn;
    bool religion = false;
};

const VariantRegister religionRegister{"Agama", "namaAgm", true};
const VariantRegister artsRegister{"Keterampilan", "namaKet"};
const VariantRegister languageRegister{"BahasaAsing", "NamaMP"};

struct NameLines {
    QString line1;
    QString line2;
    std::optional<VariantRegister> variant;
};

bool isForeignLanguage(const QString& name)
{
    return name.left(12) == "Bahasa Asing";
}

/// The two print lines of a subject's name. A name the card does not know stands whole on the first line.
NameLines nameLines(const QString& name, const QString& Ekstensi, CardEdition edition)
{
    const bool alumni = edition == CardEdition::Alumni;
    if (isForeignLanguage(name))
        return {"Bahasa Asing", Ekstensi, languageRegister};
    static const QHash<QString, std::pair<QString, QString>> split = {
        {"Pendidikan Kewarganegaraan", {"Pendidikan", "Kewarganegaraan"}},
        {"Bahasa dan Sastra Indonesia", {"Bahasa dan Sastra", "Indonesia"}},
        {"Pendidikan Jasmani", {"Pendidikan", "Jasmani"}},
        {"Teknologi Informasi dan Komunikasi", {"Teknologi Informasi", "dan Komunikasi"}},
    };
    if (name == "Pendidikan Agama")
        return {"Pendidikan", "Agama", religionRegister};
    if (name == "Kesenian")
        return {"Kesenian", Ekstensi, artsRegister};
    if (name == "Keterampilan")
        return {"Keterampilan", alumni ? Ekstensi : QString(), artsRegister};
    if (name == "Bahasa Inggeris")
        return {"Bahasa", alumni ? "Inggris" : "Inggeris"};
    if (const auto lines = split.find(name); lines != split.end())
        return {lines->first, lines->second};
    return {name, {}};
}

/// The score table in which the student's first row of a variant subject names the duty that scored him.
QString variantScoreTable(const SchoolClass& schoolClass, const VariantRegister& variant, CardEdition edition)
{
    // Religion is looked up in scoreTable for both editions; the other variants go to the older
    // table on the alumni copy.
    if (edition == CardEdition::Alumni && !variant.religion)
        return olderScoreTable(schoolClass);
    return scoreTable(schoolClass);
}

/// The name of the variant under which the student was scored; empty when no row tells it. A variant row without a
/// semester serves both semesters.
QString variantName(Database& db, const CardStudent& student, const QString& NamaMapel, const VariantRegister& variant,
                    CardEdition edition)
{
    // The student's first score row gives the KodeMP, which is then the key into the variant's own
    // table. Table and column names are joined into the SQL because placeholders can only bind
    // values, so they must come from constants or table functions, never from typed text.
    const Value KodeMP =
        db.scalar("SELECT KodeMP FROM " + variantScoreTable(student.schoolClass, variant, edition) +
                      " WHERE NIS = ? AND NamaMP = ? ORDER BY rowid LIMIT 1",
                  {student.NIS, NamaMapel});
    if (KodeMP.isNull())
        return {};
    // "Semester IS NULL" sorts as 0 or 1, so a row for the student's semester wins over one that
    // serves both, and rowid settles duplicates.
    return db
        .scalar("SELECT " + variant.nameColumn + " FROM " + variant.table +
                    " WHERE KodeMP = ? AND (Semester = ? OR Semester IS NULL) ORDER BY Semester IS NULL, rowid LIMIT 1",
                {KodeMP, semesterCode(student.semester)})
        .text();
}

QString semesterTargetColumn(Semester semester)
{
    return semester == Semester::First ? "Target1a" : "Target1b";
}

bool isUnset(Number target)
{
    // A missing target and a stored 0 count alike; the first test also keeps the second from
    // reading an empty optional.
    return !target || *target == 0;
}

/// The alumni copy's target: an unset one is 1, but on the class-10 skills row that of the foreign language.
Number alumniTarget(Database& db, const CardStudent& student, int row, Number target)
{
    if (!isUnset(target))
        return target;
    // With no own target on row 16 in class 10, a first-semester card takes Target1a of "Bahasa
    // Asing": if that is 65, the row shows 65. When that subject or its value is missing, the 1
    // below applies.
    if (student.schoolClass.grade == 10 && row == 16) {
        const std::optional<Record> language = db.first(
            "SELECT * FROM MataAjaran WHERE NamaMapel = 'Bahasa Asing' ORDER BY rowid LIMIT 1");
        if (const Number languageTarget = language ? (*language)[semesterTargetColumn(student.semester)].number()
                                                   : std::nullopt)
            return languageTarget;
    }
    return 1;
}

std::optional<Record> studentRow(Database& db, const QString& table, const CardStudent& student)
{
    // All four keys have to match; among duplicates the lowest rowid is taken, so repeated calls
    // give the same row.
    return db.first("SELECT * FROM " + table +
                        " WHERE NIS = ? AND Kelas = ? AND Pararel = ? AND Semester = ? ORDER BY rowid LIMIT 1",
                    {student.NIS, student.schoolClass.code, student.Pararel, semesterCode(student.semester)});
}

// Calls `tableOf` once for each domain. The results fill DomainRows by position, so the order
// concept, practice, attitude must stay that of its fields.
template <typename TableOf>
DomainRows rowsOf(Database& db, const CardStudent& student, TableOf tableOf)
{
    return {studentRow(db, tableOf(TestType::Concept), student), studentRow(db, tableOf(TestType::Practice), student),
            studentRow(db, tableOf(TestType::Attitude), student)};
}

} // namespace

QString rowColumn(const SchoolClass& schoolClass)
{
    // Indexed by the numeric value of the programme, so the order here must follow the enumeration
    // and a new programme needs its column added.
    static const QString columns[] = {"Kelas10", "JurusanIPA", "JurusanIPS", "JurusanIPB"};
    return columns[static_cast<int>(schoolClass.programme)];
}

CardSubject AmbilMataPelajaran(Database& db, const CardStudent& student, int row, CardEdition edition)
{
    // The row number is stored as two-digit text: row 5 is searched as "05".
    const std::optional<Record> subject =
        db.first("SELECT * FROM MataAjaran WHERE " + rowColumn(student.schoolClass) + " = ? ORDER BY rowid LIMIT 1",
                 {zeroPadded(row, 2)});
    if (!subject)
        return {};

    CardSubject found{.NamaMapel = (*subject)["NamaMapel"].text()};
    if (edition == CardEdition::Older)
        found.target = (*subject)["Target1a"].number();
    else
        found.target = alumniTarget(db, student, row, (*subject)[semesterTargetColumn(student.semester)].number());

    const NameLines lines = nameLines(found.NamaMapel, (*subject)["Ekstensi"].text(), edition);
    found.line1 = lines.line1;
    found.line2 = lines.line2;
    if (lines.variant) {
        const QString variant = variantName(db, student, found.NamaMapel, *lines.variant, edition);
        if (!variant.isEmpty())
            found.line2 += " (" + variant + ")";
    }
    return found;
}

DomainRows BukaLegger(Database& db, const CardStudent& student)
{
    const int k = student.schoolClass.NomorKelas;
    return rowsOf(db, student, [&](TestType type) { return perClassLedger(student.semester, k, type); });
}

std::optional<Record> BukaLedger(Database& db, const CardStudent& student)
{
    return studentRow(db, perClassSemesterLedger(student.semester, student.schoolClass.NomorKelas), student);
}

DomainRows BukaKomentar(Database& db, const CardStudent& student, CardEdition edition)
{
    const int k = student.schoolClass.NomorKelas;
    // The two table functions take class number and semester in opposite order.
    if (edition == CardEdition::Older)
        return rowsOf(db, student, [&](TestType type) { return cardCommentTable(type, student.semester, k); });
    return rowsOf(db, student, [&](TestType type) { return perClassCommentTable(type, k, student.semester); });
}

QString commentOf(const std::optional<Record>& row, const QString& column)
{
    if (!row)
        return "-";
    return (*row)[column].optionalText().value_or("-");
}

QString TerbilangLama(int mark)
{
    // The test has no lower bound, so a negative mark has no words either.
    return mark < 10 ? QString() : reportcard::Terbilang(mark);
}

reportcard::Predicate KeteranganAfektif(const QString& letter, CardEdition edition)
{
    static const QHash<QString, reportcard::Predicate> older = {
        {"A", {"Tinggi", "Sekali"}}, {"B", {"Tinggi", ""}}, {"C", {"Rendah", ""}}, {"D", {"Rendah", "Sekali"}}};
    static const QHash<QString, reportcard::Predicate> alumni = {
        {"Tg", {"Tinggi", ""}}, {"Ck", {"Cukup", "Tinggi"}}, {"Kr", {"Kurang", ""}}, {"Rd", {"Rendah", ""}}};
    // An unknown letter yields a default predicate, which prints as blank; "A" on the alumni copy
    // is such a case.
    return (edition == CardEdition::Older ? older : alumni).value(letter);
}

QString classAndSemesterLine(const SchoolClass& schoolClass, Semester semester)
{
    static const QString roman[] = {"X", "XI", "XII"};
    // Grade 11 in the second semester gives year 1, hence "XI" and 2 * 1 + 2 = 4. The grade must
    // lie between 10 and 12, as the year indexes the figures above.
    const int year = schoolClass.grade - 10;
    const QString programme = schoolClass.programme == Programme::None ? QString() : schoolClass.code.mid(3, 3);
    return roman[year] + programme + "/" + QString::number(2 * year + (semester == Semester::First ? 1 : 2));
}

QString olderSchoolYear(const OlderCard& card)
{
    const int first = int(leadingNumber(card.firstYear));
    const int second = card.edition == CardEdition::Older ? first + 1 : int(leadingNumber(card.secondYear));
    return printedNumber(first) + " / " + printedNumber(second);
}

QString olderRegistrationLine(const OlderCard& card)
{
    if (card.edition == CardEdition::Alumni)
        return card.NDS + "/" + card.NoReg;
    // Read once for both uses, so that the number and the year printed after it always rest on the
    // same value.
    const int first = int(leadingNumber(card.firstYear));
    return card.NDS + "/" + QString::number(olderRegistrationNumber(card.student.NIS, first)) + "/" +
           printedNumber(first);
}

qint64 olderRegistrationNumber(const QString& NIS, int firstYear)
{
    // The cast comes before the additions, so the whole sum runs in 64 bits; cast afterwards, it
    // would not keep a long student number exact in a smaller type.
    return static_cast<qint64>(std::nearbyint(leadingNumber(NIS))) + firstYear + registrationAddends[0] +
           registrationAddends[1];
}

} // namespace sorandi::editions
