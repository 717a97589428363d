#include "editions/reportcard/older_learning_results.h"

#include "platform/database.h"

namespace sorandi::editions {
namespace {

/// Which marks a row shows, and which of them is counted against the target.
enum class Cells { Concept, Practice, Both };

struct RowRule {
    int number;
    QString code; ///< The ledger column; row 16 chooses between "Ket" and "Asg" in each domain.
    Cells cells;
};

/// The card's rows in the fixed order of the older catalogue. The columns come with the row, whatever subject the
/// catalogue puts on it.
constexpr int completeRows = 16;
constexpr int rowsOfEveryClass = 7;
constexpr int chemistryRow = 13;

const RowRule rowRules[completeRows] = {
    {1, "Agm", Cells::Concept}, {2, "Wna", Cells::Concept},  {3, "Ind", Cells::Concept},  {4, "Eng", Cells::Concept},
    {5, "Mat", Cells::Concept}, {6, "Sen", Cells::Both},     {7, "Jas", Cells::Practice}, {8, "Sej", Cells::Concept},
    {9, "Geo", Cells::Concept}, {10, "Eko", Cells::Concept}, {11, "Sos", Cells::Concept}, {12, "Fis", Cells::Both},
    {13, "Kim", Cells::Both},   {14, "Bio", Cells::Both},    {15, "Tik", Cells::Both},    {16, "Ket", Cells::Both},
};

QString rowLabel(int number, CardEdition edition)
{
    // The older card sets rows 10 and 11 apart by a blank, as it does rows 1 to 9.
    const int lastSetApart = edition == CardEdition::Older ? 11 : 9;
    return (number <= lastSetApart ? " " : "") + QString::number(number) + ".";
}

/// Rows on which the alumni copy also shows a practice mark, where there is one above 0.
bool showsPracticeWhenGiven(const RowRule& rule, CardEdition edition)
{
    return edition == CardEdition::Alumni && (rule.number == 1 || rule.number == 3 || rule.number == 4);
}

/// The arts row of the alumni copy shows no concept mark.
bool hidesConcept(const RowRule& rule, CardEdition edition)
{
    return edition == CardEdition::Alumni && rule.number == 6;
}

/// Row 16 shows the skills subject where the ledger has a mark for it, else the foreign language.
QString markColumn(const RowRule& rule, const std::optional<Record>& ledger)
{
    if (rule.number != completeRows)
        return rule.code;
    const Number skills = (*ledger)["Ket"].number();
    return isAbove(skills, 0) ? "Ket" : "Asg";
}

QString attitudeColumn(const RowRule& rule, const std::optional<Record>& ledger)
{
    if (rule.number != completeRows)
        return rule.code;
    const QString skills = (*ledger)["Ket"].text();
    return skills.isEmpty() || skills == "-" || skills == "0" ? "Asg" : "Ket";
}

struct MarkCells {
    QString figure = "--";
    QString words = "--";
    Number mark;
};

MarkCells markCells(const Number value)
{
    if (!value)
        return {};
    const int mark = roundToEven(*value);
    return {printedNumber(mark), TerbilangLama(mark), mark};
}

/// The alumni copy counts the second semester only, and by the year's final mark where the ledger of the year has
/// a row; the skills row and a row without a year's ledger count the mark printed.
bool isBelowTarget(const CardStudent& student, const std::optional<Record>& yearFinal, const RowRule& rule,
                   Number printed, Number target, CardEdition edition)
{
    if (edition == CardEdition::Older)
        return isBelow(printed, target);
    if (student.semester != Semester::Second)
        return false;
    if (yearFinal && rule.number != completeRows) {
        const Number final = (*yearFinal)[rule.code].number();
        return isBelow(final ? Number(roundToEven(*final)) : std::nullopt, target);
    }
    return isBelow(printed, target);
}

OlderResultRow resultRow(Database& db, const CardStudent& student, const DomainRows& ledgers,
                         const std::optional<Record>& yearFinal, const RowRule& rule, CardEdition edition)
{
    OlderResultRow row{.label = rowLabel(rule.number, edition),
                       .subject = AmbilMataPelajaran(db, student, rule.number, edition)};
    // The older card's chemistry row heads with the whole name, whatever subject the catalogue puts there.
    if (edition == CardEdition::Older && rule.number == chemistryRow)
        row.subject.line1 = row.subject.NamaMapel;
    MarkCells counted;
    if (hidesConcept(rule, edition)) {
        row.conceptFigure = "--";
    } else if (rule.cells != Cells::Practice) {
        counted = markCells((*ledgers.conceptRow)[markColumn(rule, ledgers.conceptRow)].number());
        row.conceptFigure = counted.figure;
        row.conceptWords = counted.words;
    } else {
        row.conceptFigure = row.conceptWords = "--";
    }
    const Number practiceMark = (*ledgers.practiceRow)[markColumn(rule, ledgers.practiceRow)].number();
    if (rule.cells != Cells::Concept || (showsPracticeWhenGiven(rule, edition) && isAbove(practiceMark, 0))) {
        const MarkCells practice = markCells(practiceMark);
        row.practiceFigure = practice.figure;
        row.practiceWords = practice.words;
        if (rule.cells == Cells::Practice)
            counted = practice;
    } else {
        row.practiceFigure = row.practiceWords = "--";
    }
    // A row that no subject carries has no target, so it is never counted.
    row.belowTarget = isBelowTarget(student, yearFinal, rule, counted.mark, row.subject.target, edition);
    row.predicate = KeteranganAfektif((*ledgers.attitudeRow)[attitudeColumn(rule, ledgers.attitudeRow)].text(), edition);
    return row;
}

/// "XI/IPA" for "11/IPA".
QString printedClass(const SchoolClass& schoolClass)
{
    return QString(schoolClass.grade == 11 ? "XI" : "XII") + "/" + schoolClass.code.mid(3);
}

std::optional<OlderConclusion> conclusionOf(Database& db, const CardStudent& student, int belowTarget)
{
    if (student.semester != Semester::Second)
        return std::nullopt;
    const SchoolClass& schoolClass = student.schoolClass;
    if (belowTarget > 3) {
        if (schoolClass.grade == 12)
            return OlderConclusion{};
        const QString repeated = schoolClass.grade == 10 ? "X" : printedClass(schoolClass);
        return OlderConclusion{.lines = {"Dinyatakan Tidak Naik Kelas / Mengulang di kelas " + repeated}};
    }
    if (schoolClass.grade == 10)
        return OlderConclusion{.lines = KesimpulanKenaikanLama(db, student.NIS)};
    if (schoolClass.grade == 11)
        return OlderConclusion{.heading = false,
                               .lines = {"Dinyatakan Naik Kelas ke kelas XII/" + schoolClass.code.mid(3)}};
    return std::nullopt;
}

} // namespace

std::optional<OlderLearningResults> readLearningResults(Database& db, const CardStudent& student, CardEdition edition)
{
    return db.snapshot([&]() -> std::optional<OlderLearningResults> {
        const DomainRows ledgers = BukaLegger(db, student);
        if (!ledgers.complete())
            return std::nullopt;
        const std::optional<Record> yearFinal = edition == CardEdition::Alumni && student.semester == Semester::Second
                                                    ? BukaLedger(db, student)
                                                    : std::nullopt;
        OlderLearningResults page{.complete = student.schoolClass.grade == 10};
        for (const RowRule& rule : rowRules) {
            if (!page.complete && rule.number > rowsOfEveryClass)
                break;
            page.rows.push_back(resultRow(db, student, ledgers, yearFinal, rule, edition));
            page.belowTarget += page.rows.back().belowTarget ? 1 : 0;
        }
        page.conclusion = conclusionOf(db, student, page.belowTarget);
        return page;
    });
}

QStringList KesimpulanKenaikanLama(Database& db, const QString& NIS)
{
    const std::optional<Record> advice = db.first("SELECT IPA, IPS, IPB FROM Rapor WHERE NIS = ? ORDER BY rowid", {NIS});
    if (!advice)
        return {"", ""};
    const bool science = (*advice)["IPA"].text() == "Disarankan";
    const bool social = (*advice)["IPS"].text() == "Disarankan";
    const auto none = [&](const QString& column) { return (*advice)[column].text() == "-"; };
    const QString repeat = "tetapi harus mengulang Mata Pelajaran yang belum tuntas.";
    if (science && social)
        return {"Dapat melanjutkan ke jurusan Ilmu-ilmu Alam dan Ilmu-ilmu Sosial.", ""};
    if (science && none("IPS"))
        return {"Dapat melanjutkan ke jurusan Ilmu-ilmu Alam.", repeat};
    if (none("IPA") && social)
        return {"Dapat melanjutkan ke jurusan Ilmu-ilmu Sosial.", repeat};
    if (none("IPA") && none("IPS") && none("IPB"))
        return {"Tidak memenuhi syarat untuk melanjutkan ke program Ilmu-ilmu Alam, Sosial maupun Bahasa.",
                "Penjurusan belum dapat ditentukan."};
    return {"", ""};
}

} // namespace sorandi::editions
