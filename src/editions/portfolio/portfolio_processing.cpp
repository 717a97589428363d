/*
 * Works out one subject's portfolio results for the students of a class and parallel group and
 * posts them to the ledgers and comment tables. The entry point resolves the subject to a slot,
 * settles the target, then sends each student through a concept pass and, for school subjects, an
 * attitude pass. Both passes average the positive scores, store the means by column, read the row
 * back and condense it into a ledger entry and a comment sentence. The target has to be settled
 * before any student is judged, and all of it shares one transaction.
 */
#include "editions/portfolio/portfolio_processing.h"

#include "domain/columns.h"
#include "domain/filter.h"
#include "domain/older_tables.h"
#include "domain/tables.h"
#include "domain/test_types.h"

namespace sorandi::editions {
namespace {

// Counted in the window's numbering, so it may be compared with vNOMP but not with a subject's
// NoMP.
constexpr int localContent = 20;
const QString conceptType = testTypeText(TestType::Concept);
const QString attitudeType = testTypeText(TestType::Attitude);

/// The student's row of a table that keeps one for each coding: the present one, or none.
class CodingRows {
public:
    // The class and parallel group come from the choice, not from the student's record, and all
    // five conditions must match for a row to be found.
    CodingRows(Database& db, const ProcessingChoice& choice, const Student& student)
        : m_db(db), m_filter{{"NIS", student.NIS},
                             {"NoPeserta", student.NoPeserta},
                             {"Kelas", choice.Kelas},
                             {"Pararel", choice.Pararel},
                             {"TA", KodeTA}}
    {
    }

    /// Skips a student without a row.
    void write(const QString& table, const Assignments& values)
    {
        // Of several matching rows the one with the lowest rowid is taken; updating by that rowid
        // leaves the others untouched.
        const Value rowid = m_db.scalar("SELECT rowid FROM " + table + " WHERE " + m_filter.sql() + " ORDER BY rowid",
                                        m_filter.parameters());
        if (!rowid.isNull())
            m_db.update(table, values, "rowid = ?", {rowid});
    }

private:
    Database& m_db;
    Filter m_filter;
};

/// Into the ledgers between the processing and the per-student window, which keep one row for each student: the row
/// is added when missing, and its copy of the register renewed.
Record writeByNIS(Database& db, const QString& table, const Student& student, const Assignments& values)
{
    // The register copy goes first and the caller's values follow, so the same list serves both
    // the update and the insert.
    Assignments row = {{"NoPeserta", student.NoPeserta},
                       {"Nama", student.Namalengkap},
                       {"Kelas", student.Kelas},
                       {"Pararel", student.Pararel}};
    row.insert(row.end(), values.begin(), values.end());
    if (db.exists("SELECT 1 FROM " + table + " WHERE NIS = ?", {student.NIS}))
        db.update(table, row, "NIS = ?", {student.NIS});
    else {
        // NIS joins the list only for an insert; in an update it is the key and stays as it is.
        row.insert(row.begin(), {"NIS", student.NIS});
        db.insert(table, row);
    }
    // The whole row is returned, not just the values written, because it can also hold columns
    // filled earlier. The attitude pass takes its letter from them.
    return db.first("SELECT * FROM " + table + " WHERE NIS = ?", {student.NIS}).value();
}

/// The stored target of a school subject, or a group's SKBM. No value, like 0, means none.
Number storedTarget(const Number& value)
{
    return isAbove(value, 0) ? value : std::nullopt;
}

// What stays the same for all students of one run. The progress is held by reference, so the
// caller's object must outlive the run.
struct Run {
    ProcessingSlot slot;
    double vTarget = 0;
    /// The score table of the KD means; none where this window has no means to take.
    std::optional<QString> conceptScores;
    /// That of the attitude means.
    std::optional<QString> attitudeScores;
    const ProcessingProgress& progress;
};

/// The target of the run, stored on the way; no value when there is none to judge by.
std::optional<double> refreshTarget(Database& db, const ProcessingChoice& choice, const Subject& subject,
                                    const ProcessingSlot& slot)
{
    const std::optional<SchoolClass> schoolClass = findClass(choice.Kelas);
    // A group keeps its target in its activity row, and without such a row there is nothing to
    // judge by.
    if (slot.isGroup()) {
        const auto activity =
            db.first("SELECT rowid, KodeMP, SKBM FROM EksKul WHERE NamaMP = ? AND NamaEksKul = ? AND Kelas = ? "
                     "ORDER BY rowid",
                     {choice.NamaMapel, choice.NamaEksKul, choice.Kelas});
        if (!activity)
            return std::nullopt;
        const Number average =
            db.scalar("SELECT AVG(Kompetensi) FROM tesehb WHERE NamaMP = ? AND KodeMP = ? AND Kelas = ?",
                      {choice.NamaMapel, (*activity)["KodeMP"], choice.Kelas})
                .number();
        // With no test average the stored SKBM serves and is not rewritten; otherwise the average
        // replaces it below.
        if (!average)
            return storedTarget((*activity)["SKBM"].number());
        db.update("EksKul", {{"SKBM", *average}}, "rowid = ?", {(*activity)["rowid"]});
        return average;
    }

    // Attitude tests and marks of 0 are left out: marks of 70, 80 and 0 give 75, where the group's
    // query above, which has no such condition, would give 50.
    const Number average =
        db.scalar("SELECT AVG(Kompetensi) FROM tesehb WHERE Kelas = ? AND NamaMP = ? AND Ekstensi = ? AND "
                  "Kompetensi > 0 AND Tipe <> ?",
                  {choice.Kelas, choice.NamaMapel, choice.Ekstensi, attitudeType})
            .number();
    // A class text outside the codes has no stored target to read or renew, so only the average
    // can serve; if that is empty too, the run ends.
    if (!schoolClass)
        return average;
    if (!average)
        return storedTarget(subjectTarget(db, subject.NoMP, *schoolClass, choice.semester));
    // Storing the average makes it the fallback for a later run that finds no tests.
    storeSubjectTarget(db, subject.NoMP, *schoolClass, choice.semester, average);
    return average;
}

/// For the seven class codes the class's score table; for the older entry "1" the first semester's scores of
/// `NilaiTes1`; for any other entry nothing.
std::optional<QString> conceptScoreTable(const ProcessingChoice& choice)
{
    if (const auto schoolClass = findClass(choice.Kelas))
        return scoreTable(*schoolClass);
    // For "1" in the second semester no table is named, so the run still settles the target but
    // makes no concept pass.
    if (choice.Kelas == "1" && choice.semester == Semester::First)
        return scoreTable(schoolClasses().front());
    return std::nullopt;
}

// Empty columns enter the list as 0, and the averaging itself is left to RerataPositif.
double positiveMean(const Record& row, int count, const std::function<QString(int)>& column)
{
    std::vector<double> values;
    for (int number = 1; number <= count; ++number)
        values.push_back(row[column(number)].number().value_or(0));
    return RerataPositif(values);
}

// Finds the student's row by NIS alone. Only the local content's table gains a missing row; for
// any other table no value comes back and the student's concept pass ends without writing.
std::optional<Record> competencyRow(Database& db, const Run& run, const ProcessingChoice& choice,
                                    const Student& student)
{
    const QString select = "SELECT * FROM " + run.slot.KDTable + " WHERE NIS = ?";
    if (auto row = db.first(select, {student.NIS}))
        return row;
    // Nothing else makes the local content's rows of this edition.
    if (run.slot.KDTable.compare("KMLK1", Qt::CaseInsensitive) != 0)
        return std::nullopt;
    db.insert(run.slot.KDTable, {{"NIS", student.NIS},
                                 {"NoPeserta", student.NoPeserta},
                                 {"Nama", student.Namalengkap},
                                 {"Kelas", choice.Kelas},
                                 {"Pararel", choice.Pararel},
                                 {"TA", KodeTA}});
    // Reading the new row back gives the caller a record with all its columns, not just the six
    // inserted.
    return db.first(select, {student.NIS});
}

// Stores a mean and the mastery texts for each listed KD, then condenses the whole competency row
// into one ledger value and one sentence. Columns whose numbers are not in the list keep what they
// held and still count in both.
void conceptPass(Database& db, const Run& run, const ProcessingChoice& choice, const Student& student)
{
    std::optional<Record> competencies = competencyRow(db, run, choice, student);
    if (!competencies)
        return;
    const Records KDs = db.select("SELECT NoKD, KD FROM KompetensiDasar WHERE NamaMP = ? AND Ekstensi = ? AND "
                                  "Kelas = ? AND Semester = ? ORDER BY NoKD, rowid",
                                  {choice.NamaMapel, choice.Ekstensi, choice.Kelas, semesterCode(choice.semester)});
    // The conditions common to all KDs are built once; the loop narrows a copy to one KD at a
    // time.
    const Filter scores = Filter{{"NIS", student.NIS}, {"TipeTes", conceptType}, {"NamaMP", choice.NamaMapel}}.upTo(
        choice.semester);
    for (int done = 0; const Record& competency : KDs) {
        tellProgress(run.progress.KDs, ++done, KDs.size());
        // NoKD picks the column names, so a number outside 1 to maxCompetencies has no column and
        // is passed over. Progress is reported first, so the skipped KD still counts.
        const int NoKD = static_cast<int>(competency["NoKD"].integer());
        if (NoKD < 1 || NoKD > maxCompetencies)
            continue;
        const QString KD = competency["KD"].text();
        const Number KDTarget =
            db.scalar("SELECT AVG(Kompetensi) FROM tesehb WHERE NamaMP = ? AND Tipe = ? AND KD = ?",
                      {choice.NamaMapel, conceptType, KD})
                .number();
        const Filter ofKD = scores.with("KD", KD);
        // Scores of 0 are left out of the average, and a KD without any positive score ends as 0.
        const double mean = db.scalar("SELECT AVG(NilaiKomp) FROM " + *run.conceptScores + " WHERE " + ofKD.sql() +
                                          " AND NilaiKomp > 0",
                                      ofKD.parameters())
                                .number()
                                .value_or(0);

        // The mean is written even when it is 0, which replaces a mean from an earlier run whose
        // scores are gone.
        Assignments values = {{competencyMeanColumn(NoKD), mean}};
        // With a subject target of 75 and a KD target of 60, a mean of 80 stores the KD as
        // mastered, 50 stores it as not yet mastered, 65 changes only the mean, and 0 clears both
        // texts.
        const auto texts = [&](const QString& ST, const QString& TT) {
            values.push_back({masteredColumn(NoKD), ST});
            values.push_back({notMasteredColumn(NoKD), TT});
        };
        // A mean between the KD's own target and the subject's leaves the texts as they were.
        if (mean == 0)
            texts("", "");
        else if (mean >= run.vTarget)
            texts(KD, "");
        else if (isBelow(mean, KDTarget))
            texts("", KD);
        db.update(run.slot.KDTable, values, "NIS = ?", {student.NIS});
    }

    // The record fetched at the start predates the updates above, so the row must be read again
    // before it is summed up.
    competencies = db.first("SELECT * FROM " + run.slot.KDTable + " WHERE NIS = ?", {student.NIS});
    const double value = positiveMean(*competencies, maxCompetencies, competencyMeanColumn);
    CodingRows rows(db, choice, student);
    // A group's value reaches the ledger only if the student already has a row there, while a
    // school subject's ledger row is added when missing.
    if (run.slot.isGroup())
        rows.write(aspectLedger(LedgerSide::Eks, choice.semester, TestType::Concept), {{run.slot.kolomMapel, value}});
    else
        writeByNIS(db, intermediateLedger(choice.semester, TestType::Concept), student, {{run.slot.kolomMapel, value}});
    rows.write(commentTable(TestType::Concept, choice.semester), {{run.slot.kolomMapel, masterySentence(*competencies, " belum tuntas. ")}});
}

// Averages the student's scores for each tested aspect into the level columns of the intermediate
// ledger, then turns the mean of those columns into a letter and its sentence. Without any
// attitude tests the ledger row is still renewed, and the letter comes from the levels it already
// holds.
void attitudePass(Database& db, const Run& run, const ProcessingChoice& choice, const Student& student)
{
    const QString ledger = intermediateLedger(choice.semester, TestType::Attitude);
    const QString& code = run.slot.kolomMapel;
    Assignments aspects;
    const Records tests = db.select("SELECT Aspek FROM tesehb WHERE NamaMP = ? AND Tipe = ? AND Kelas = ? ORDER BY rowid",
                                    {choice.NamaMapel, attitudeType, choice.Kelas});
    for (int done = 0; const Record& test : tests) {
        tellProgress(run.progress.attitudeTests, ++done, tests.size());
        const QString Aspek = test["Aspek"].text();
        const Filter scores = Filter{{"NIS", student.NIS},
                                     {"TipeTes", attitudeType},
                                     {"NamaMP", choice.NamaMapel},
                                     {"Aspek", Aspek}}
                                  .upTo(choice.semester);
        const double mean = db.scalar("SELECT AVG(NilaiKomp) FROM " + *run.attitudeScores + " WHERE " +
                                          scores.sql() + " AND NilaiKomp > 0",
                                      scores.parameters())
                                .number()
                                .value_or(0);
        // An aspect that is none of the five levels counts as the first. Of the tests that share a column the last
        // one's mean stands, as when each is saved in turn, whether the row is new or not.
        const QString column = code + QString::number(findAttitudeLevel(Aspek).value_or(1));
        // A column may appear only once in the assignments: if two tests fall on level 2 with
        // means of 3 and then 4, only the 4 is written.
        std::erase_if(aspects, [&](const Assignment& aspect) { return aspect.column == column; });
        aspects.push_back({column, mean});
    }
    const Record row = writeByNIS(db, ledger, student, aspects);
    // The mean is taken over the row as stored, so levels saved earlier and not tested now still
    // weigh in.
    const QString letter = attitudeLetter(positiveMean(row, maxAspects, [&](int level) {
        return code + QString::number(level);
    }));
    CodingRows rows(db, choice, student);
    // Both writes change existing rows only, so a student missing from either table keeps just the
    // level columns written above.
    rows.write(attitudeSummary(choice.semester), {{code, letter}});
    rows.write(commentTable(TestType::Attitude, choice.semester), {{code, KomentarSikapHuruf(letter)}});
}

} // namespace

QString masterySentence(const Record& competencies, const QString& notYetClosing)
{
    // A slot holding the live posting's filler "-" names no KD.
    const auto holdsKD = [](const Value& slot) {
        // Trimming serves the test alone; the text joins the sentence as it was stored.
        const QString text = slot.text().trimmed();
        return !text.isEmpty() && text != "-";
    };
    QStringList mastered;
    QStringList notYet;
    for (int NoKD = 1; NoKD <= maxCompetencies; ++NoKD) {
        if (const Value ST = competencies[masteredColumn(NoKD)]; holdsKD(ST))
            mastered << ST.text();
        if (const Value TT = competencies[notMasteredColumn(NoKD)]; holdsKD(TT))
            notYet << TT.text();
    }
    // Mastered "A" and "B" with "C" outstanding give "A,B sudah tuntas. C belum tuntas. " in the
    // run's form. An empty list adds nothing, so a row without KDs gives an empty sentence.
    QString sentence;
    if (!mastered.isEmpty())
        sentence += mastered.join(',') + " sudah tuntas. ";
    if (!notYet.isEmpty())
        sentence += notYet.join(',') + notYetClosing;
    // The cut counts characters only, so a long list can end in the middle of a KD or lose its
    // closing words.
    return sentence.left(255);
}

int windowNumber(int NoMP)
{
    // Only the range from the local content to the last group moves down by one, so 21 becomes 20;
    // numbers outside it pass unchanged.
    return NoMP >= SubjectNumber::LocalContent && NoMP <= SubjectNumber::LastGroup ? NoMP - 1 : NoMP;
}

std::optional<ProcessingSlot> processingSlot(const Subject& subject)
{
    const int vNOMP = windowNumber(subject.NoMP);
    // Names are tried first. A subject numbered 20 here that no name matched posts to "Mlk" and
    // KMLK1, while a lower number without a match gets no slot, which ends the run before anything
    // is written.
    if (vNOMP <= localContent) {
        for (const SubjectSlot& slot : subjectSlots())
            if (!slot.isGroup() && slot.code != "Arb" && slot.name == subject.NamaMapel)
                return ProcessingSlot{vNOMP, slot.code, competencyTable(slot)};
        if (vNOMP == localContent)
            return ProcessingSlot{vNOMP, "Mlk", "KMLK1"};
        return std::nullopt;
    }
    if (vNOMP > SubjectNumber::LastGroup - 1)
        return std::nullopt;
    // Adding 1 turns the window's number back into the catalogue's, so 21 looks up slot 22; the
    // check above keeps the result from passing the last group.
    const SubjectSlot& group = subjectSlot(vNOMP + 1);
    return ProcessingSlot{vNOMP, group.code, competencyTable(group)};
}

QString attitudeLetter(double mean)
{
    // Bands of their own, from 1.01, 2.01 and 3.01.
    if (mean > 0 && mean < 1.01)
        return "Rd";
    // The lower limit overlaps the band before it, but the earlier return wins: 1.005 is still
    // "Rd" and 1.01 is the first "Kr". A mean of 0, or of 4.01 and more, reaches the "-" at the
    // end.
    if (mean > 1 && mean < 2.01)
        return "Kr";
    if (mean > 2 && mean < 3.01)
        return "Bk";
    if (mean > 3 && mean < 4.01)
        return "AB";
    return "-";
}

QString KomentarSikapHuruf(const QString& vAfe)
{
    static const std::map<QString, QString> sentences = {
        {"AB", "Minatnya sangat besar, bersemangat tinggi dalam pelajaran ini."},
        {"Bk", "Minat terhadap pelajaran ini cukup tinggi. Bersikap positif."},
        {"Kr", "Agak kurang menyukai pelajaran ini. Kurang bersemangat."},
        {"Rd", "Kurang berminat, kurang menyukai pelajaran ini. Apatis."},
    };
    const auto found = sentences.find(vAfe);
    return found == sentences.end() ? "-" : found->second;
}

// Resolves the subject, slot and target in that order, since each needs the one before, and only
// then touches any student's rows.
std::optional<double> ProsesPortoFolio(Database& db, const ProcessingChoice& choice,
                                       const ProcessingProgress& progress)
{
    return db.transaction([&]() -> std::optional<double> {
        const std::optional<Subject> subject = findSubject(db, choice.NamaMapel);
        const std::optional<ProcessingSlot> slot = subject ? processingSlot(*subject) : std::nullopt;
        if (!slot)
            return std::nullopt;
        const std::optional<double> target = refreshTarget(db, choice, *subject, *slot);
        // refreshTarget writes only on paths that also return a value, so leaving here has changed
        // nothing.
        if (!target)
            return std::nullopt;

        const std::optional<SchoolClass> schoolClass = findClass(choice.Kelas);
        // The two score tables are chosen apart: the concept table also covers the older entry
        // "1", while the attitude table needs one of the class codes.
        const Run run{.slot = *slot,
                      .vTarget = *target,
                      .conceptScores = conceptScoreTable(choice),
                      .attitudeScores = schoolClass ? std::optional(scoreTable(*schoolClass)) : std::nullopt,
                      .progress = progress};
        const std::vector<Student> students = studentsOfGroup(db, choice.Kelas, choice.Pararel);
        for (int done = 0; const Student& student : students) {
            tellProgress(progress.students, ++done, students.size());
            // The passes dereference these optional table names without checking, so the
            // conditions here must stay in front of the calls.
            if (run.conceptScores)
                conceptPass(db, run, choice, student);
            if (!slot->isGroup() && run.attitudeScores)
                attitudePass(db, run, choice, student);
        }
        // The target is returned even when the group has no students or no score table was named.
        return target;
    });
}

} // namespace sorandi::editions
