/*
 * Gives students their exam numbers, either a whole group at once or one transfer-in at a time.
 * Both ways build the number in withExamNumber, store it with storeNumbers, and let
 * carryExamNumbers deal with scores kept under old and new numbers. codeGroup first settles the
 * roll numbers, because the running numbers are counted in their order. A transfer takes two
 * steps: proposeTransferNumber reads without storing, and storeTransferNumber checks again before
 * it writes.
 */
#include "students/coding/coding.h"

#include "domain/classes.h"
#include "domain/exam_numbers.h"
#include "domain/numbers.h"
#include "students/register_table.h"
#include "students/student_rows.h"

namespace sorandi::students {
namespace {

// The exam number has two digits for the roll number and three for the running number; a higher
// value would make it longer.
constexpr int highestRollNumber = 99;
constexpr int highestRunningNumber = 999;

void storeNumbers(Database& db, const Numbering& numbering)
{
    dataprisiswa.rewrite(
        db, numbering.student.NIS,
        {{"NoPeserta", numbering.student.NoPeserta}, {"NoAbsen", numbering.NoAbsen}, {"NoUrut", numbering.NoUrut}});
}

/// Runs `work` for each item, with the item's place from 1 on.
template <typename Items, typename Work>
void forEach(const Items& items, const Progress& report, Work work)
{
    for (int done = 0; const auto& item : items) {
        work(item, ++done);
        tellProgress(report, done, items.size());
    }
}

/// Why the student cannot be numbered as a transfer-in of this group, if so.
std::optional<CodingRefusal> transferRefusal(Database& db, const Student& student)
{
    const auto row = db.first("SELECT NoPeserta FROM dataprisiswa WHERE Kelas = ? AND Pararel = ? AND NIS = ?",
                              {student.Kelas, student.Pararel, student.NIS});
    if (!row)
        return CodingRefusal::NotInGroup;
    // A null and a "-" both mean that the student has no exam number yet.
    if (row->at(0).optionalText().value_or("-") != "-")
        return CodingRefusal::AlreadyCoded;
    return std::nullopt;
}

} // namespace

NumberingOrRefusal withExamNumber(Student student, int NoAbsen, int NoUrut)
{
    const auto schoolClass = findClass(student.Kelas);
    if (!schoolClass)
        return CodingRefusal::UnknownClass;
    if (NoAbsen > highestRollNumber)
        return CodingRefusal::RollNumberTooHigh;
    if (NoUrut > highestRunningNumber)
        return CodingRefusal::RunningNumberTooHigh;
    // Class digit 1, group "A ", roll number 12 and running number 5 give "1" + "A" + "12" +
    // "005", so "1A12005". Trimming keeps blanks of the stored label out of the number.
    student.NoPeserta = QString::number(schoolClass->NomorKelas) + student.Pararel.trimmed() + zeroPadded(NoAbsen, 2) +
                        zeroPadded(NoUrut, 3);
    return Numbering{student, NoAbsen, NoUrut};
}

// codeGroup calls this inside its own transaction, so transactions must be able to nest.
Records writeRollNumbers(Database& db, const QString& Kelas, const QString& Pararel)
{
    const QString group = "SELECT * FROM dataprisiswa WHERE Kelas = ? AND Pararel = ? ORDER BY Namalengkap, NIS";
    return db.transaction([&] {
        for (int NoAbsen = 0; const Record& row : db.select(group, {Kelas, Pararel}))
            dataprisiswa.rewrite(db, row["NIS"].text(), {{"NoAbsen", ++NoAbsen}});
        // Read a second time, since the rows fetched for the loop still hold the old roll numbers.
        return db.select(group, {Kelas, Pararel});
    });
}

std::optional<CodingRefusal> codeGroup(Database& db, const QString& Kelas, const QString& Pararel,
                                       const CodingProgress& progress)
{
    return db.transaction([&]() -> std::optional<CodingRefusal> {
        // Written again, because a student may have joined since the group was looked at.
        const Records members = writeRollNumbers(db, Kelas, Pararel);
        if (members.empty())
            return CodingRefusal::EmptyGroup;
        // The place in this list becomes the running number, so it is read after the roll numbers
        // are written. If group A has 30 students, the second of group B stands at index 31 and
        // gets 32.
        const QStringList wholeClass =
            db.texts("SELECT NIS FROM dataprisiswa WHERE Kelas = ? ORDER BY Pararel, ifnull(NoAbsen, 0), NIS", {Kelas});

        std::vector<Numbering> group;
        std::vector<NumberChange> changes;
        // All numbers are worked out before the first is stored, so a refusal returns before any
        // running or exam number is written.
        for (const Record& member : members) {
            const Student student{.NIS = member["NIS"].text(), .Kelas = Kelas, .Pararel = member["Pararel"].text()};
            const int NoUrut = static_cast<int>(wholeClass.indexOf(student.NIS)) + 1;
            const NumberingOrRefusal numbering = withExamNumber(student, member["NoAbsen"].integer(), NoUrut);
            if (const auto* refusal = std::get_if<CodingRefusal>(&numbering))
                return *refusal;
            group.push_back(std::get<Numbering>(numbering));
            // The old number comes from the row read earlier; after storeNumbers it could no
            // longer be read from the register.
            changes.push_back({student.NIS, member["NoPeserta"].text(), group.back().student.NoPeserta});
        }

        // Students of the other groups get a new NoUrut too, while their NoPeserta is left as it
        // is.
        forEach(wholeClass, progress.numbered, [&](const QString& NIS, int NoUrut) {
            dataprisiswa.rewrite(db, NIS, {{"NoUrut", NoUrut}});
        });
        // Reports to the same progress as the loop above, which therefore starts again from 1, now
        // with the size of the group.
        forEach(group, progress.numbered, [&](const Numbering& member, int) { storeNumbers(db, member); });
        // The changes go over together because one student's new number can be another's old one:
        // if a newcomer sorts first, 1A01001 becomes 1A02002, which the next student held. The
        // class is known to exist, as withExamNumber found it for each member.
        carryExamNumbers(db, findClass(Kelas).value(), changes);
        forEach(group, progress.rowsWritten, [&](const Numbering& member, int) { codeRows(db, member.student); });
        return std::nullopt;
    });
}

NumberingOrRefusal proposeTransferNumber(Database& db, const QString& Kelas, const QString& Pararel, const QString& NIS)
{
    return db.snapshot([&]() -> NumberingOrRefusal {
        // An unknown NIS goes on as a bare Student, and transferRefusal then answers NotInGroup.
        Student student = findStudent(db, NIS).value_or(Student{.NIS = NIS});
        student.Kelas = Kelas;
        student.Pararel = Pararel;
        if (const auto refusal = transferRefusal(db, student))
            return *refusal;
        const Value lastRoll =
            db.scalar("SELECT max(NoAbsen) FROM dataprisiswa WHERE Kelas = ? AND Pararel = ?", {Kelas, Pararel});
        const Value lastRunning = db.scalar("SELECT max(NoUrut) FROM dataprisiswa WHERE Kelas = ?", {Kelas});
        // With 31 as the highest roll number of the group and 118 as the highest running number of
        // the class, the proposal is 32 and 119.
        return withExamNumber(student, lastRoll.integer() + 1, lastRunning.integer() + 1);
    });
}

std::optional<CodingRefusal> storeTransferNumber(Database& db, const Numbering& numbering)
{
    return db.transaction([&]() -> std::optional<CodingRefusal> {
        // The student may have been coded or moved since the proposal, so the test is repeated
        // within the transaction that writes.
        if (const auto refusal = transferRefusal(db, numbering.student))
            return refusal == CodingRefusal::AlreadyCoded ? CodingRefusal::CodedMeanwhile : refusal;
        storeNumbers(db, numbering);
        numberRows(db, numbering.student);
        // The new number may be a leaver's, whose scores must not become this student's.
        const NumberChange change{numbering.student.NIS, "-", numbering.student.NoPeserta};
        // value() relies on a numbering made by withExamNumber, which refuses an unknown class.
        // The old number "-" says that the student had none.
        carryExamNumbers(db, findClass(numbering.student.Kelas).value(), {&change, 1});
        return std::nullopt;
    });
}

} // namespace sorandi::students
