#include "ledger/class_ledger/class_ledger.h"

#include "domain/numbers.h"
#include "domain/posted_marks.h"
#include "domain/tables.h"
#include "platform/database.h"

#include <QHash>

namespace sorandi::ledger {
namespace {

/// Stands where a subject is not assessed in the line's domain.
const QString notAssessed = "--";
const QStringList withoutPractice = {"Wna", "Mat", "Sej", "Geo", "Eko", "Sos", "Ant"};

} // namespace

QStringList ledgerColumns(Programme programme)
{
    static const std::map<Programme, QStringList> ownSubjects = {
        {Programme::None, {"Mat", "Fis", "Kim", "Bio", "Sej", "Geo", "Eko", "Sos"}},
        {Programme::IPA, {"Mat", "Fis", "Kim", "Bio", "Sej"}},
        {Programme::IPS, {"Mat", "Sej", "Geo", "Eko", "Sos"}},
        {Programme::IPB, {"Asg", "Mat", "Sas", "Ant", "Sej"}},
    };
    return QStringList{"Agm", "Wna", "Ind", "Arb", "Eng"} + ownSubjects.at(programme) +
           QStringList{"Sen", "Jas", "Tik", "Ket", "Mlk"};
}

namespace {

/// A student's five ledger rows. A missing practice or attitude row has no values.
struct LedgerRows : AspectLedgers {
    Record afe;
};

std::optional<LedgerRows> readRows(Database& db, const Student& student, Semester semester)
{
    const auto rowOf = [&](const QString& table) {
        return db
            .first("SELECT * FROM " + table + " WHERE NIS = ? AND NoPeserta = ? AND Pararel = ? ORDER BY rowid",
                   {student.NIS, student.NoPeserta, student.Pararel})
            .value_or(Record());
    };
    const AspectLedgers means = AspectLedgers::read(semester, rowOf);
    if (!means.UmumK.has("NIS") || !means.JurK.has("NIS"))
        return std::nullopt;
    return LedgerRows{means, rowOf(attitudeSummary(semester))};
}

SubjectCells plainCells(const LedgerRows& rows, const QString& code)
{
    const SubjectSlot& slot = subjectSlot(code);
    return {hasConceptMark(slot) ? printedWhole(rows.conceptMean(slot)) : notAssessed,
            withoutPractice.contains(code) ? notAssessed : printedWhole(rows.practiceMean(slot)),
            KonversiAfektif(rows.afe[code].text())};
}

/// The last-but-one column shows the skills subject, or the foreign language that a student takes in its place.
SubjectCells skillsOrLanguageCells(const LedgerRows& rows, bool gradeTen)
{
    const SubjectCells language = plainCells(rows, "Asg");
    const Number skillsMean = rows.practiceMean(subjectSlot("Ket"));
    const Value& skillsLetter = rows.afe["Ket"];

    SubjectCells cells = plainCells(rows, "Ket");
    if (skillsMean == 0) {
        cells.PPK = language.PPK;
        cells.PRK = language.PRK;
    } else if (!skillsMean && !gradeTen) {
        cells.PPK.clear();
    }
    if (skillsLetter == "-" || (skillsLetter.isNull() && gradeTen))
        cells.SKP = language.SKP;
    return cells;
}

SubjectCells cellsOf(const LedgerRows& rows, const QString& code, Programme programme)
{
    const bool gradeTen = programme == Programme::None;
    // The language programme has a column of its own for the foreign language.
    if (code == "Ket" && programme != Programme::IPB)
        return skillsOrLanguageCells(rows, gradeTen);

    SubjectCells cells = plainCells(rows, code);
    if (code == "Agm" && !gradeTen && !isAbove(rows.practiceMean(subjectSlot(code)), 0))
        cells.PRK = notAssessed;
    return cells;
}

ClassLedger readClassLedger(Database& db, const LedgerSelection& selection)
{
    const Programme programme = selection.schoolClass.programme;
    ClassLedger ledger{readSchoolRecord(db), selection, ledgerColumns(programme), {}};
    for (const Student& student : studentsOfGroup(db, selection.schoolClass.code, selection.Pararel)) {
        LedgerEntry entry{student, {}};
        if (const auto rows = readRows(db, student, selection.semester))
            for (const QString& code : ledger.columns)
                entry.cells.push_back(cellsOf(*rows, code, programme));
        ledger.entries.push_back(std::move(entry));
    }
    return ledger;
}

} // namespace

std::optional<QString> firstUncodedStudent(Database& db)
{
    return db.scalar("SELECT NIS FROM dataprisiswa WHERE NoPeserta = '-' ORDER BY rowid").optionalText();
}

void HitungUlangTarget(Database& db, const SchoolClass& schoolClass, Semester semester)
{
    const QString meanTarget =
        "SELECT AVG(Kompetensi) FROM tesehb WHERE Kelas = ? AND Semester = ? AND NamaMP = ? AND TND = 'NA'";
    db.transaction([&] {
        for (const Subject& subject : allSubjects(db)) {
            if (subject.cardRow(schoolClass.programme) == "-")
                continue;
            const Value target = db.scalar(meanTarget, {schoolClass.code, semesterCode(semester), subject.NamaMapel});
            if (!target.isNull())
                storeSubjectTarget(db, subject.NoMP, schoolClass, semester, target.number());
        }
    });
}

QString KonversiAfektif(const QString& letter)
{
    static const QHash<QString, QString> codes = {{"A", "AB"}, {"B", "Bk"}, {"C", "Ck"}, {"D", "Kr"}};
    return codes.value(letter, letter);
}

ClassLedger prepareClassLedger(Database& db, const LedgerSelection& selection)
{
    return db.transaction([&] {
        HitungUlangTarget(db, selection.schoolClass, selection.semester);
        return readClassLedger(db, selection);
    });
}

} // namespace sorandi::ledger
