/*
 * Reads, checks and changes the competency analysis kept in the table SKBM. A change starts in
 * changeFor(), which tidies the row and sets it beside its stored state and the other rows of both
 * semesters. check() then tests the fields, the planned tests and those other rows, and the first
 * refusal ends it. Only a change without refusal reaches store(), which also rewrites the rows
 * that share the KD. Saving and deleting keep check and write in one transaction, so the write
 * rests on the state that was checked.
 */
#include "planning/analysis.h"

#include "domain/columns.h"

namespace sorandi::planning {
namespace {

QString classKeyOf(const TeachingDuty& duty)
{
    // Rows are stored under this key and not under the class itself, so classes with the same key
    // work on the same analysis.
    return classKey(duty.subject, duty.Kelas);
}

bool isRating(Number rating)
{
    // Both ends count as ratings. A missing one fails the comparisons, so an empty field is
    // refused like a number out of range.
    return isAtLeast(rating, 0) && isAtMost(rating, 100);
}

/// As the database compares texts.
bool sameWords(const QString& one, const QString& other)
{
    return one.compare(other, Qt::CaseInsensitive) == 0;
}

AnalysisRow rowFrom(const Record& record)
{
    // The id is the rowid under an alias, so a query that feeds this function has to select it as
    // "id".
    AnalysisRow row{.id = record["id"].integer(),
                    .Semester = record["Semester"].text(),
                    .NoSK = record["NoSK"].integer(),
                    .UraianSK = record["UraianSK"].text(),
                    .NoKD = record["NoKD"].integer(),
                    .UraianKD = record["UraianKD"].text(),
                    .RuangLingkup = record["RuangLingkup"].text(),
                    .Topik = record["Topik"].text(),
                    .Indikator = record["Indikator"].text(),
                    .TargetSKBM = record["TargetSKBM"].number()};
    // Ratings are held in the order of ratingColumns. Checking, storing and masteryStandard() all
    // go by that position.
    std::ranges::transform(ratingColumns, row.ratings.begin(),
                           [&](const char* column) { return record[column].number(); });
    return row;
}

const AnalysisRow& rowWithId(const Analysis& analysis, qint64 id)
{
    // The result refers into the given analysis and lasts only as long as that does. A row that is
    // no longer there ends the operation with RowGone.
    const auto found = std::ranges::find(analysis, id, &AnalysisRow::id);
    if (found == analysis.end())
        throw RowGone();
    return *found;
}

/// The semesters in which the KD has planned tests, in any class that shares the analysis.
QStringList testedSemesters(Database& db, const TeachingDuty& duty, const QString& KD)
{
    QStringList semesters;
    for (const Record& test :
         db.select("SELECT Kelas, Semester FROM tesehb WHERE NamaMP = ? AND Ekstensi = ? AND KD = ? AND Tipe <> ?",
                   {duty.NamaMP, duty.Ekstensi, KD, testTypeText(TestType::Attitude)})) {
        // The key is worked out in code, so the query reads the tests of all classes and the
        // choice is made here. A semester may be listed more than once; callers only ask whether
        // one is contained or whether there are none.
        if (classKey(duty.subject, test["Kelas"].text()) == classKeyOf(duty))
            semesters << test["Semester"].text();
    }
    return semesters;
}

/// A row on its way into the analysis.
struct Change {
    AnalysisRow row;
    std::optional<AnalysisRow> before;
    /// The other rows of both semesters, as they stand now.
    Analysis others;

    // Keeping either the number or the text is enough. From 3 "A", both 4 "A" and 3 "B" are the
    // same KD altered, whereas 4 "B" is a move to another KD. A new row has no earlier state, so
    // all three answers are false for it.
    bool staysInItsKD() const { return before && (before->NoKD == row.NoKD || before->UraianKD == row.UraianKD); }
    bool altersKD() const { return before && (before->NoKD != row.NoKD || before->UraianKD != row.UraianKD); }
    bool altersSK() const { return before && (before->NoSK != row.NoSK || before->UraianSK != row.UraianSK); }

    /// Whether that other row belongs to the same KD and follows what is changed about it.
    bool takesAlong(const AnalysisRow& other) const
    {
        // Compares with the earlier state, because the other rows still carry the old number and
        // text.
        return staysInItsKD() && other.NoKD == before->NoKD && other.UraianKD == before->UraianKD;
    }
};

Change changeFor(Database& db, const Course& course, AnalysisRow row)
{
    requireUnchanged(db, course.duty);
    // The course decides the semester, whatever the given row says. Texts are trimmed before any
    // comparison, so blanks at the ends neither hide a duplicate nor count as a change.
    row.Semester = semesterCode(course.semester);
    for (QString* text : {&row.UraianSK, &row.UraianKD, &row.RuangLingkup, &row.Topik, &row.Indikator})
        *text = text->trimmed();
    Change change{.row = row, .others = analysisOf(db, course.duty)};
    // An id of 0 marks a new row. The stored state has to be fetched before the row is removed
    // from the others, where it is looked up; left among them, it would later be refused as its
    // own duplicate.
    if (row.id != 0)
        change.before = rowWithId(change.others, row.id);
    std::erase_if(change.others, [&](const AnalysisRow& other) { return other.id == row.id; });
    return change;
}

Verdict checkFields(const AnalysisRow& row)
{
    if (row.NoSK < 1)
        return Refusal{"Nomor SK harus diisi dengan angka, mulai dari 1.", "NoSK"};
    if (row.UraianSK.isEmpty())
        return Refusal{"Uraian Standar Kompetensi belum diisi.", "UraianSK"};
    if (row.NoKD < 1 || row.NoKD > maxCompetencies)
        return Refusal{QString("Nomor KD harus 1 sampai %1.").arg(maxCompetencies), "NoKD"};
    if (row.UraianKD.isEmpty())
        return Refusal{"Uraian Kompetensi Dasar belum diisi.", "UraianKD"};
    if (row.Indikator.isEmpty())
        return Refusal{"Indikator belum diisi.", "Indikator"};
    // The distance from the start is the index of the faulty rating and so names its field: a
    // fault in the third rating gives ratingColumns.at(2).
    if (const auto* wrong = std::ranges::find_if_not(row.ratings, isRating); wrong != row.ratings.end())
        return Refusal{"Setiap penilaian harus diisi dengan angka 0 sampai 100.",
                       ratingColumns.at(wrong - row.ratings.begin())};
    return {};
}

Verdict checkPlannedTests(Database& db, const TeachingDuty& duty, const Change& change)
{
    // A new row also returns here, since it alters nothing. Below this point the earlier state is
    // therefore present.
    if (!change.altersKD() && !change.altersSK())
        return {};
    // Tests refer to a KD by its text, so they are looked up under the text it had before the
    // change.
    const QStringList tested = testedSemesters(db, duty, change.before->UraianKD);
    // Renumbering or rewording a KD reaches its rows in both semesters, so a test in either one
    // forbids it. A move to another KD or a new SK concerns only the row's own semester. With a
    // test in the other semester only, changing the number is refused but changing the SK passes.
    const bool reachesBothSemesters = change.altersKD() && change.staysInItsKD();
    if (reachesBothSemesters ? tested.isEmpty() : !tested.contains(change.row.Semester))
        return {};
    return Refusal{"KD ini sudah dipakai dalam tes. SK, nomor dan uraian KD-nya tidak dapat diubah.",
                   change.altersKD() ? "NoKD" : "NoSK"};
}

/// The number picks the KD's column in the competency table, which serves both semesters, and the text picks its
/// scores: so one number goes with one text.
Verdict checkAgainst(const AnalysisRow& other, const Change& change)
{
    const AnalysisRow& row = change.row;
    const QString number = QString::number(other.NoKD);
    // Rows that are taken along will receive the new number and text, so they cannot conflict with
    // them. For the rest, if number 4 belongs to "Fungsi", then "fungsi" is refused under 4 by the
    // first test, which is exact, and under 5 by the second, which ignores case.
    if (!change.takesAlong(other)) {
        if (other.NoKD == row.NoKD && other.UraianKD != row.UraianKD)
            return Refusal{QString("Nomor KD %1 sudah dipakai di %2 untuk \"%3\". Pakailah nomor lain.")
                               .arg(number, other.Semester, other.UraianKD),
                           "NoKD"};
        if (other.NoKD != row.NoKD && sameWords(other.UraianKD, row.UraianKD))
            return Refusal{QString("Kompetensi Dasar ini sudah tercatat dengan nomor %1.").arg(number), "NoKD"};
    }
    // What follows concerns only rows that will be in the same KD and the same semester once the
    // change is made.
    if (other.Semester != row.Semester || (other.NoKD != row.NoKD && !change.takesAlong(other)))
        return {};
    // Within a semester a KD belongs to one SK. Rows taken along are exempt, because store() gives
    // them the new SK as well.
    if (!change.takesAlong(other) && (other.NoSK != row.NoSK || other.UraianSK != row.UraianSK))
        return Refusal{
            QString("KD %1 termasuk SK %2, \"%3\".").arg(number, QString::number(other.NoSK), other.UraianSK), "NoSK"};
    if (sameWords(other.Indikator, row.Indikator))
        return Refusal{"Indikator itu sudah ada dalam KD ini.", "Indikator"};
    return {};
}

Verdict check(Database& db, const TeachingDuty& duty, const Change& change)
{
    // The fields come first, so that the later steps compare a row that is filled in and in range.
    if (Verdict refusal = checkFields(change.row))
        return refusal;
    if (Verdict refusal = checkPlannedTests(db, duty, change))
        return refusal;
    for (const AnalysisRow& other : change.others)
        if (Verdict refusal = checkAgainst(other, change))
            return refusal;
    return {};
}

/// The rows of a KD share its position; a new KD comes after all others of the subject and class.
int positionOfKD(Database& db, const TeachingDuty& duty, int NoKD)
{
    const Value known = db.scalar("SELECT Norut FROM SKBM WHERE NamaMP = ? AND Kelas = ? AND Ekstensi = ? AND NoKD = ?",
                                  {duty.NamaMP, classKeyOf(duty), duty.Ekstensi, NoKD});
    if (!known.isNull())
        return known.integer();
    // Without rows max() is null and so is null + 1, hence the 1 for the first KD. If the highest
    // position is 4, the new KD gets 5.
    return db.scalar("SELECT max(Norut) + 1 FROM SKBM WHERE NamaMP = ? AND Kelas = ?", {duty.NamaMP, classKeyOf(duty)})
        .number()
        .value_or(1);
}

/// What the rows of one KD have in common. Its SK may differ between the semesters.
Assignments sharedColumns(const AnalysisRow& row, bool withSK)
{
    Assignments values = {{"NoKD", row.NoKD}, {"UraianKD", row.UraianKD}};
    if (withSK)
        values.insert(values.end(), {{"NoSK", row.NoSK}, {"UraianSK", row.UraianSK}});
    return values;
}

void store(Database& db, const TeachingDuty& duty, const Change& change)
{
    const AnalysisRow& row = change.row;
    Assignments values = sharedColumns(row, true);
    // The target is always worked out from the ratings; the one that the given row carries is not
    // stored.
    values.insert(values.end(), {{"NamaMP", duty.NamaMP},
                                 {"Ekstensi", duty.Ekstensi},
                                 {"Kelas", classKeyOf(duty)},
                                 {"Semester", row.Semester},
                                 {"RuangLingkup", row.RuangLingkup},
                                 {"Topik", row.Topik},
                                 {"Indikator", row.Indikator},
                                 {"TargetSKBM", masteryStandard(row.ratings)}});
    for (std::size_t index = 0; index < ratingColumns.size(); ++index)
        values.push_back({ratingColumns[index], row.ratings[index]});
    // A new row, or one that moves to another KD, needs the position of the KD it joins. A row
    // that stays keeps its position, even when the number of its KD changes.
    if (!change.staysInItsKD())
        values.push_back({"Norut", positionOfKD(db, duty, row.NoKD)});

    if (change.before)
        db.update("SKBM", values, "rowid = ?", {row.id});
    else
        db.insert("SKBM", values);
    // Relies on the others as they were read before the write, since the match is made on the old
    // number and text. Rows of the other semester get only number and text, those of the same
    // semester the SK too.
    for (const AnalysisRow& other : change.others)
        if (change.takesAlong(other))
            db.update("SKBM", sharedColumns(row, other.Semester == row.Semester), "rowid = ?", {other.id});
}

} // namespace

Number masteryStandard(const Ratings& ratings)
{
    // All six ratings are needed, and the check has to precede the arithmetic, which reads them
    // without asking whether they are there.
    if (!std::ranges::all_of(ratings, isRating))
        return std::nullopt;
    const auto& [Kompleksitas, Peraga, Laboratorium, Pustaka, KompetensiGuru, Intake] = ratings;
    // The four means of support count as one third together. With 60, then 80, 70, 70, 60, then
    // 75, support is 70 and the mean 68.33, which gives 68.
    const double support = (*Peraga + *Laboratorium + *Pustaka + *KompetensiGuru) / 4;
    return roundToEven((*Kompleksitas + support + *Intake) / 3);
}

Analysis analysisRows(Database& db, const QString& condition, const Parameters& parameters, const QString& order)
{
    Analysis analysis;
    // Condition and order become part of the statement's text and only the parameters are bound,
    // so values from data belong in the parameters.
    for (const Record& record :
         db.select("SELECT rowid id, * FROM SKBM WHERE " + condition + " ORDER BY " + order, parameters))
        analysis.push_back(rowFrom(record));
    return analysis;
}

Analysis analysisOf(Database& db, const TeachingDuty& duty)
{
    // The order keeps the rows of a KD together. No semester is named, so both are returned, as
    // the rules about shared numbers require.
    return analysisRows(db, "NamaMP = ? AND Ekstensi = ? AND Kelas = ?", {duty.NamaMP, duty.Ekstensi, classKeyOf(duty)},
                        "NoKD, rowid");
}

Analysis analysisOf(Database& db, const Course& course)
{
    Analysis analysis = analysisOf(db, course.duty);
    std::erase_if(analysis, [&](const AnalysisRow& row) { return row.Semester != semesterCode(course.semester); });
    return analysis;
}

std::optional<int> freeCompetencyNumber(const Analysis& bothSemesters)
{
    // Takes the lowest gap: with 1, 2 and 4 in use it gives 3. The analysis has to cover both
    // semesters, or a number used in the other one would seem free.
    for (int NoKD = 1; NoKD <= maxCompetencies; ++NoKD)
        if (std::ranges::count(bothSemesters, NoKD, &AnalysisRow::NoKD) == 0)
            return NoKD;
    return std::nullopt;
}

Verdict checkAnalysisRow(Database& db, const Course& course, const AnalysisRow& row)
{
    // Stores nothing. saveAnalysisRow() checks again, because the data may have changed in the
    // meantime.
    return check(db, course.duty, changeFor(db, course, row));
}

Verdict saveAnalysisRow(Database& db, const Course& course, const AnalysisRow& row)
{
    return db.transaction([&] {
        // Built inside the transaction, so the others that store() rewrites are those that were
        // checked.
        const Change change = changeFor(db, course, row);
        Verdict refusal = check(db, course.duty, change);
        if (!refusal)
            store(db, course.duty, change);
        return refusal;
    });
}

Verdict checkAnalysisDeletion(Database& db, const Course& course, qint64 id)
{
    requireUnchanged(db, course.duty);
    // Covers the course's semester only, so the id of a row from the other semester ends in
    // RowGone.
    const Analysis analysis = analysisOf(db, course);
    const AnalysisRow row = rowWithId(analysis, id);
    // The row itself is counted, so 1 means that no other indicator holds the KD in this semester.
    // Of three indicators two can go; the third is kept if a test of that semester uses the KD.
    const bool isLast = std::ranges::count(analysis, row.UraianKD, &AnalysisRow::UraianKD) == 1;
    if (isLast && testedSemesters(db, course.duty, row.UraianKD).contains(row.Semester))
        return Refusal{"KD ini sudah dipakai dalam tes. Indikator terakhirnya tidak dapat dihapus."};
    return {};
}

Verdict deleteAnalysisRow(Database& db, const Course& course, qint64 id)
{
    return db.transaction([&] {
        // Checked within the transaction, so the count of remaining indicators still holds when
        // the row is deleted.
        Verdict refusal = checkAnalysisDeletion(db, course, id);
        if (!refusal)
            db.execute("DELETE FROM SKBM WHERE rowid = ?", {id});
        return refusal;
    });
}

} // namespace sorandi::planning
