/*
 * Works out a student's marks for each card row, counts the failed subjects and stores the
 * outcome. BukaDataLegger supplies the ledgers and learningResults turns them into rows, counts
 * and comments. The two public functions differ in what they keep: IsiDataRapor copies means,
 * letters and comments to the semester record, while prepareLearningResults stores the counts and
 * variants and returns the results for printing. The slot a row prints from and the slot it is
 * judged by are chosen separately and can differ.
 */
#include "reportcard/learning/learning_results.h"

#include "domain/columns.h"
#include "platform/database.h"
#include "reportcard/appendix/decision.h"

#include <set>

namespace sorandi::reportcard {
namespace {

/// A language taught as the skills subject is posted to the columns of "Bahasa Asing".
const SubjectSlot& markedSlot(const CardRow& row, const StudentLedgers& ledgers, Programme programme)
{
    // Practice above 0 shows that the row has marks of its own; a concept mean does so in class 10
    // alone. In a programme, a shared row with a concept mean of 70 but no practice therefore
    // reads the language's slot. The result may refer into row, so row has to outlive it.
    const bool hasSkillsMark = isAbove(ledgers.practiceMean(row.slot), 0) ||
                               (programme == Programme::None && isAbove(ledgers.conceptMean(row.slot), 0));
    return row.sharedWithLanguage && !hasSkillsMark ? subjectSlot(SubjectNumber::ForeignLanguage) : row.slot;
}

/// The language programme prints those columns in a row of their own. Its skills row, when it names a language, is
/// left without marks, and must not be failed for that: it is judged by the language's mark.
const SubjectSlot& judgedSlot(const CardRow& row, const StudentLedgers& ledgers, Programme programme)
{
    // Once the row's own subject mean is above 0 the exception ends and markedSlot decides, as it
    // does for the rows of other subjects and programmes.
    const bool marksStandElsewhere = programme == Programme::IPB && row.slot.NoMP == SubjectNumber::Skills &&
                                     isLanguageSkill(row.subject.Ekstensi) &&
                                     !isAbove(ledgers.subjectMean(row.slot), 0);
    return marksStandElsewhere ? subjectSlot(SubjectNumber::ForeignLanguage) : markedSlot(row, ledgers, programme);
}

SubjectResult resultOf(const CardRow& row, const StudentLedgers& ledgers, Programme programme)
{
    const SubjectSlot& slot = markedSlot(row, ledgers, programme);
    SubjectResult result{
        .row = row,
        .conceptMean = ledgers.conceptMean(slot),
        .practiceMean = slot.code == "Wna" ? Number() : ledgers.practiceMean(slot), // Civics has no practice.
        .attitudeLetter = ledgers.attitudeLetter(slot).text(),
    };
    // In class 10 physical education shows nothing until its practice has been marked.
    if (programme == Programme::None && slot.code == "Jas" && !isAbove(result.practiceMean, 0)) {
        // Set to 0, not emptied: conceptCells leaves its cells blank for an empty mean but still
        // prints something for 0.
        result.conceptMean = 0;
        result.attitudeLetter.clear();
    }
    return result;
}

LearningResults learningResults(Database& db, const ReportCard& card, const StudentLedgers& ledgers)
{
    const std::vector<CardRow> rows = cardRows(db, card.schoolClass, card.semester);
    const Programme programme = card.schoolClass.programme;
    LearningResults results;
    std::set<int> failedSubjects; // Two rows that are judged by one mark fail as one.
    for (const CardRow& row : rows) {
        results.subjects.push_back(resultOf(row, ledgers, programme));
        // Printing goes by markedSlot, through resultOf, but failing goes by judgedSlot, so a row
        // may show no marks and still fail by the language's mean.
        const SubjectSlot& judged = judgedSlot(row, ledgers, programme);
        const Number mark = ledgers.subjectMean(judged);
        // A subject without a mean does not fail. The mean is rounded before the comparison: with
        // a target of 65, 64.6 becomes 65 and passes, while 64.4 becomes 64 and fails.
        if (mark && isBelow(roundToEven(*mark), row.subject.target)) {
            failedSubjects.insert(judged.NoMP);
            results.Syarat += row.ofProgramme;
        }
    }
    results.Flag = static_cast<int>(failedSubjects.size());
    // Flag has to be final by now, since the comment on the result depends on it.
    results.comments = BuatKomentar(ledgers, rows, results.Flag <= mostFailedSubjects);
    return results;
}

// Marks are taken from each code's own slot, without the redirection of markedSlot. The code lists
// differ by test type: Tik gets no attitude letter, for example, and a pair that is not listed
// adds no column to the record.
Assignments copiedMarks(const StudentLedgers& ledgers)
{
    Assignments values;
    // valueOf is a pointer to a member function, which std::invoke calls on the ledgers; so one
    // loop copies letters and means alike.
    const auto copy = [&](TestType type, const QString& codes, auto valueOf) {
        for (const QString& code : codes.split(' ')) {
            const SubjectSlot& slot = subjectSlot(code);
            values.push_back({reportCardColumn(slot, type), std::invoke(valueOf, ledgers, slot)});
        }
    };
    copy(TestType::Attitude, "Agm Wna Ind Arb Eng Mat Fis Kim Bio Geo Eko Asg Sas Sej Sen Jas Ket Mlk Ant",
         &StudentLedgers::attitudeLetter);
    copy(TestType::Concept, "Agm Wna Ind Arb Eng Mat Fis Kim Bio Geo Eko Asg Sas Sej Tik Mlk Ant",
         &StudentLedgers::conceptMean);
    copy(TestType::Practice, "Agm Ind Arb Eng Fis Kim Bio Asg Jas Ket Tik Mlk", &StudentLedgers::practiceMean);
    return values;
}

// Asks the database by subject name and gives an empty Value when nothing is found; printedVariant
// reads the rows of the card instead.
Value variantOf(Database& db, const QString& NamaMapel)
{
    const std::optional<Subject> subject = findSubject(db, NamaMapel);
    return subject ? Value(subject->Ekstensi) : Value();
}

// Needs a row with this NoMP in the results, since the iterator is dereferenced at once. The first
// such row counts.
QString printedVariant(const LearningResults& results, int NoMP)
{
    const auto isOfSlot = [&](const SubjectResult& result) { return result.row.slot.NoMP == NoMP; };
    return std::ranges::find_if(results.subjects, isOfSlot)->row.subject.Ekstensi;
}

} // namespace

void IsiDataRapor(Database& db, const ReportCard& card)
{
    db.transaction([&] {
        const StudentLedgers ledgers = BukaDataLegger(db, card);
        // Only the comments are kept here; the counts are stored by prepareLearningResults, when
        // the first page is printed.
        const Comments comments = learningResults(db, card, ledgers).comments;
        Assignments record = copiedMarks(ledgers);
        record.insert(record.end(), {{"EkstensiSEN", variantOf(db, "Seni Budaya")},
                                     {"EkstensiKET", variantOf(db, "Keterampilan")},
                                     {"Komentar", comments.Komentar},
                                     {"KomentarIPA", comments.KomentarIPA},
                                     {"KomentarIPS", comments.KomentarIPS},
                                     {"KomentarIPB", comments.KomentarIPB},
                                     {"KomentarNilai", comments.KomentarNilai}});
        storeInSemesterRecord(db, card, record);
    });
}

LearningResults prepareLearningResults(Database& db, const ReportCard& card)
{
    return db.transaction([&] {
        const StudentLedgers ledgers = BukaDataLegger(db, card);
        LearningResults results = learningResults(db, card, ledgers);
        // Without a ledger row nothing was counted, and a count of 0 would promote the student.
        const auto counted = [&](int count) { return ledgers.Ledger.has("NIS") ? Value(count) : Value(); };
        storeInPromotionRecord(db, card, {{"Flag", counted(results.Flag)}, {"Syarat", counted(results.Syarat)}});
        // IsiDataRapor fills the same two fields by subject name; printing the first page replaces
        // them with the variants that its rows show.
        storeInSemesterRecord(db, card,
                              {{"EkstensiSEN", printedVariant(results, SubjectNumber::Arts)},
                               {"EkstensiKET", printedVariant(results, SubjectNumber::Skills)}});
        return results;
    });
}

} // namespace sorandi::reportcard
