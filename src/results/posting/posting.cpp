#include "results/posting/posting.h"

#include "domain/bands.h"
#include "domain/columns.h"
#include "domain/tables.h"
#include "results/posting/destinations.h"
#include "results/selection/choices.h"

namespace sorandi::results {
namespace {

/// A competency table holds 0 for a KD that was never posted, so a real zero is stored as this.
constexpr double postedZero = 0.01;

/// Reaches one student's rows in the result tables, and remembers whether one was missing.
class StudentRows {
public:
    /// The exam number alone would not do: rows of earlier codings may bear it for another student.
    StudentRows(Database& db, const Selection& selection, const Student& student)
        : m_db(db), m_filter{{"NIS", student.NIS},
                             {"NoPeserta", student.NoPeserta},
                             {"Kelas", selection.schoolClass.code},
                             {"Pararel", selection.Pararel},
                             {"TA", KodeTA}}
    {
    }

    /// Returns the row as it stands after the writing, and no value when the student has none.
    std::optional<Record> write(const QString& table, const Assignments& values)
    {
        const Value rowid = m_db.scalar("SELECT rowid FROM " + table + " WHERE " + m_filter.sql() + " ORDER BY rowid",
                                        m_filter.parameters());
        if (rowid.isNull()) {
            m_allFound = false;
            return std::nullopt;
        }
        if (!values.empty())
            m_db.update(table, values, "rowid = ?", {rowid});
        return m_db.first("SELECT * FROM " + table + " WHERE rowid = ?", {rowid});
    }

    bool allFound() const { return m_allFound; }

private:
    Database& m_db;
    Filter m_filter;
    bool m_allFound = true;
};

/// The mean of those of the row's numbered columns that have been posted.
double meanOfPosted(const Record& row, int count, const std::function<QString(int)>& column)
{
    std::vector<double> values;
    for (int number = 1; number <= count; ++number)
        values.push_back(row[column(number)].number().value_or(0));
    return RerataPositif(values);
}

/// Where the marks of a concept or practice report go, be it a subject's or an activity's.
struct MarkPosting {
    QString competencyTable;
    std::optional<int> NoKD;
    Number target;
    /// Stands in whichever of the KD's two text columns does not hold its text.
    QString filler;
    /// Null when only the competency table is written.
    const SubjectSlot* ledger = nullptr;
    std::optional<int> NoAspek;
};

std::optional<int> ifColumnExists(int number, int columnCount)
{
    return number >= 1 && number <= columnCount ? std::optional(number) : std::nullopt;
}

MarkPosting BukaLegger(Database& db, const Selection& selection, const SubjectSlot& competencies)
{
    return {.competencyTable = competencyTable(competencies),
            .NoKD = ifColumnExists(competencyNumber(db, selection), maxCompetencies),
            .target = KeteranganKD(db, selection),
            .filler = selection.type == TestType::Concept && !competencies.isGroup() ? "-" : " ",
            .ledger = ledgerSlot(db, selection),
            .NoAspek = ifColumnExists(aspectNumber(db, selection), maxAspects)};
}

/// A student's means in the subject. Each has no value when the student has no score that counts towards it.
struct Means {
    Number KD; ///< Over concept and practice tests alike.
    Number type;
    Number aspect; ///< Within the type.
};

Means meansOf(Database& db, const Selection& selection, const Student& student)
{
    const Filter scores =
        Filter{{"NIS", student.NIS}, {"NamaMP", selection.NamaMP}, {"Ekstensi", selection.Ekstensi}}.upTo(
            selection.semester);
    // Each test counts once, by the student's latest row: an import of an older program could add a second row
    // under a new number, and a coding sets the earlier one aside but keeps it.
    const auto average = [&](const Filter& filter) {
        const QString sql = "SELECT AVG(NilaiKomp) FROM %1 WHERE rowid IN "
                            "(SELECT max(rowid) FROM %1 WHERE %2 AND TipeTes <> ? GROUP BY KodeTes)";
        Parameters parameters = filter.parameters();
        parameters.push_back(testTypeText(TestType::Attitude));
        return db.scalar(sql.arg(scoreTable(selection.schoolClass), filter.sql()), parameters).number();
    };
    const Filter ofType = scores.with("TipeTes", testTypeText(selection.type));
    return {.KD = average(scores.with("KD", selection.KD)),
            .type = average(ofType),
            .aspect = average(ofType.with("Aspek", selection.Aspek))};
}

/// What a KD's mean changes in the student's competency row.
Assignments competencyValues(const MarkPosting& posting, const QString& KD, Number mean)
{
    if (!posting.NoKD || !mean)
        return {};
    const QString meanColumn = competencyMeanColumn(*posting.NoKD);
    const QString mastered = masteredColumn(*posting.NoKD);
    const QString notMastered = notMasteredColumn(*posting.NoKD);
    if (mean == 0)
        return {{meanColumn, postedZero}, {mastered, posting.filler}, {notMastered, posting.filler}};

    Assignments values = {{meanColumn, mean}, {"TND", "OK"}};
    if (posting.target) {
        const bool isMastered = isAtLeast(mean, posting.target);
        values.push_back({mastered, isMastered ? KD : posting.filler});
        values.push_back({notMastered, isMastered ? posting.filler : KD});
    }
    return values;
}

void IsiLeggerNilai(StudentRows& rows, const Selection& selection, const MarkPosting& posting, const Means& means)
{
    const std::optional<Record> competencies =
        rows.write(posting.competencyTable, competencyValues(posting, selection.KD, means.KD));
    if (!posting.ledger)
        return;

    const SubjectSlot& slot = *posting.ledger;
    if (competencies)
        rows.write(semesterLedger(selection.semester),
                   {{slot.code, meanOfPosted(*competencies, maxCompetencies, competencyMeanColumn)}});

    Assignments byAspect = {{slot.code, means.type}};
    if (posting.NoAspek)
        byAspect.push_back({aspectColumn(slot, *posting.NoAspek), means.aspect});
    rows.write(aspectLedger(slot.side, selection.semester, selection.type), byAspect);
}

/// The report's KD names one of the five levels; the subject's attitude is the mean of the levels posted so far.
void IsiLeggerSikap(StudentRows& rows, const Selection& selection, const SubjectSlot& slot, double mean)
{
    const auto levelColumn = [&](int level) { return attitudeLevelColumn(slot, level); };
    Assignments reported;
    if (const std::optional<int> level = findAttitudeLevel(selection.KD))
        reported.push_back({levelColumn(*level), mean});
    const std::optional<Record> levels = rows.write(attitudeLedger(slot.side, selection.semester), reported);
    if (!levels)
        return;

    const double attitude = meanOfPosted(*levels, static_cast<int>(attitudeLevels().size()), levelColumn);
    rows.write(attitudeSummary(selection.semester),
               {{attitudeMeanColumn(slot), attitude}, {slot.code, KodeSikapT(attitude).value_or("-")}});
}

QStringList postMarks(Database& db, const Selection& selection, const std::vector<ReportedStudent>& students)
{
    const SubjectSlot* competencies = competencySlot(selection);
    if (!competencies)
        return {};
    const MarkPosting posting = BukaLegger(db, selection, *competencies);

    QStringList unposted;
    for (const ReportedStudent& reported : students) {
        StudentRows rows(db, selection, reported.student);
        IsiLeggerNilai(rows, selection, posting, meansOf(db, selection, reported.student));
        if (!rows.allFound() || !posting.NoKD)
            unposted << reported.student.NoPeserta;
    }
    return unposted;
}

QStringList postAttitudes(Database& db, const Selection& selection, const std::vector<ReportedStudent>& students)
{
    const SubjectSlot* slot = ledgerSlot(db, selection);
    if (!slot)
        return {};

    QStringList unposted;
    for (const ReportedStudent& reported : students) {
        StudentRows rows(db, selection, reported.student);
        IsiLeggerSikap(rows, selection, *slot, reported.mean);
        if (!rows.allFound())
            unposted << reported.student.NoPeserta;
    }
    return unposted;
}

} // namespace

Number KeteranganKD(Database& db, const Selection& selection)
{
    return subjectTarget(db, selection.subject.NoMP, selection.schoolClass, selection.semester);
}

QStringList IsiLegger(Database& db, const Selection& selection, const std::vector<ReportedStudent>& students)
{
    const auto post = selection.type == TestType::Attitude ? postAttitudes : postMarks;
    return db.transaction([&] { return post(db, selection, students); });
}

} // namespace sorandi::results
