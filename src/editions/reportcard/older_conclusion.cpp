/*
 * Decides promotion for one student, stores the result in `Rapor` and words the conclusion, which
 * a second routine prints. KesimpulanLama reads the stored count first, and a count over the limit
 * ends the decision before the absence rule is looked at. Otherwise the days "Alpa" are weighed
 * against the limit in `Udah`, the mark is written, and grade 10 gets programme advice while grade
 * 11 gets lines on its own programme. CetakKesimpulanLama needs only the returned OlderDecision
 * and reads nothing from the database.
 */
#include "editions/reportcard/older_conclusion.h"

#include "domain/numbers.h"
#include "domain/older_tables.h"
#include "platform/database.h"
#include "printing/canvas.h"
#include "reportcard/appendix/decision.h"
#include "reportcard/card/report_card.h"

namespace sorandi::editions::frmRaporBaru {
namespace {

/// The older absence tables are kept for the classes of grades 10 and 11 only.
constexpr int classesWithAbsenceTables = 4;

// Three outcomes for one programme: `met` is a single line, to which programmeLines may add the
// absence sentence, while the other two are complete two-line texts.
struct ProgrammeWording {
    QString met;
    QStringList improvement;
    QStringList notMet;
};

/// The wording of grade 11 by the programme's own subjects below their targets, provisional or final.
ProgrammeWording programmeWording(Programme programme, bool final)
{
    const QString field = reportcard::fieldOfStudy(programme);
    if (!final)
        return {"Saat ini Nilai mengindikasikan memenuhi syarat kenaikan Kelas XII/Ilmu-Ilmu " + field,
                {"Saat ini Nilai Mata Pelajaran Program Studi Belum Mencukupi.",
                 "Perlu perbaikan untuk memenuhi syarat kenaikan Kelas XII/Ilmu-ilmu " + field + "."},
                {"Saat ini Nilai Mata Pelajaran Program Studi Tidak Memenuhi Syarat",
                 "untuk kenaikan Kelas XII/Ilmu-ilmu " + field + "."}};
    // Only the language programme's refusal ends with a full stop.
    return {"Nilai memenuhi syarat untuk melanjutkan (Naik) ke kelas XII/Ilmu-Ilmu " + field + ".",
            {"Dapat melanjutkan ke kelas XII/Ilmu-Ilmu " + field + ",",
             "dengan syarat perbaikan nilai Mata Pelajaran Program Studi."},
            {"Dinyatakan Tidak Dapat melanjutkan ke kelas XII/Ilmu-Ilmu " + field +
                 (programme == Programme::IPB ? "." : ""),
             "Karena persyaratan nilai Mata Pelajaran Program Studi tidak mencukupi."}};
}

// Chooses by the number of programme subjects below target: 0 gives `met`, 1 gives `improvement`,
// 2 or more give `notMet`. The absence sentence is added only to `met`, so with mSyarat 1 or 2 the
// absences change the stored mark but not the printed lines.
QStringList programmeLines(const SchoolClass& schoolClass, int mSyarat, bool final, bool absentTooOften)
{
    const ProgrammeWording wording = programmeWording(schoolClass.programme, final);
    if (mSyarat > 1)
        return wording.notMet;
    if (mSyarat == 1)
        return wording.improvement;
    QStringList lines = {wording.met};
    if (absentTooOften)
        lines << (final ? "tetapi jumlah Kehadiran tidak memenuhi ketentuan persyaratan Kenaikan Kelas."
                        : "tetapi jumlah Ketidak Hadiran sudah melebihi ketentuan yang dipersyaratkan untuk kenaikan "
                          "kelas.");
    return lines;
}

bool anyBelowOne(const reportcard::ProgrammeAdvice& advice)
{
    return isBelow(advice.IPA.mean, 1) || isBelow(advice.IPS.mean, 1) || isBelow(advice.IPB.mean, 1);
}

/// Where no programme is advised, the lines name the weakest one only while one of the means is below 1.
QStringList adviceLines(const reportcard::ProgrammeAdvice& advice, bool final, bool absentTooOften)
{
    const bool noneAdvised = !advice.IPA.advised && !advice.IPS.advised && !advice.IPB.advised;
    // Three empty lines still count as a conclusion: the heading is set by the caller and is
    // printed above them.
    if (noneAdvised && !anyBelowOne(advice))
        return {"", "", ""};
    return reportcard::advisedProgrammeLines(advice, final, absentTooOften ? reportcard::absenceSentence : " ");
}

// Counts the "Alpa" rows from the first semester up to the student's own: one table in the first
// semester, two in the second. Class indexes above 4 have no table to query, so they return 0
// before any table name is built.
int daysAlpa(Database& db, const CommentStudent& student)
{
    const int k = student.schoolClass.NomorKelas;
    if (k > classesWithAbsenceTables)
        return 0;
    int days = 0;
    for (const Semester semester : bothSemesters) {
        // Relies on bothSemesters running in ascending order, since the loop stops at the first
        // semester after the student's.
        if (semester > student.semester)
            break;
        days += db.scalar("SELECT COUNT(*) FROM " + perClassAttendanceTable(semester, k) +
                              " WHERE NIS = ? AND Absen = 'Alpa'",
                          {student.NIS})
                    .integer();
    }
    return days;
}

// The inner query picks one rowid, so a student with several `Rapor` rows has only the first
// changed; without a row nothing is updated. It matches by NIS alone, whereas the count in
// KesimpulanLama is read by exam number, class and group as well.
void markPromotion(Database& db, const QString& NIS, const QString& TND)
{
    db.execute("UPDATE Rapor SET TND = ? WHERE rowid = (SELECT rowid FROM Rapor WHERE NIS = ? ORDER BY rowid LIMIT 1)",
               {TND, NIS});
}

} // namespace

std::variant<OlderDecision, QString> KesimpulanLama(Database& db, const CommentStudent& student,
                                                    const OlderStanding& standing)
{
    // Reading the count and writing the mark share one transaction, so the mark rests on the same
    // state of the rows that was read.
    return db.transaction([&]() -> std::variant<OlderDecision, QString> {
        const int flag = int(db.scalar("SELECT FLAG FROM Rapor WHERE NIS = ? AND NoPeserta = ? AND Kelas = ? AND "
                                       "Pararel = ? ORDER BY rowid LIMIT 1",
                                       {student.NIS, student.NoPeserta, student.schoolClass.code, student.Pararel})
                                 .number()
                                 .value_or(0));
        // The date affects the wording only; the mark stored in `TND` is the same for a
        // provisional and a final conclusion.
        const bool final = reportcard::isClosingPeriod(standing.date);
        const SchoolClass& schoolClass = student.schoolClass;
        if (flag > reportcard::mostFailedSubjects) {
            // On this side only grade 10 has its mark written; for the other grades `TND` keeps
            // what it held.
            if (schoolClass.grade == 10)
                markPromotion(db, student.NIS, "TN");
            const std::optional<reportcard::Decision> failed =
                reportcard::decide({.schoolClass = schoolClass, .Flag = flag, .date = standing.date});
            return OlderDecision{.heading = failed->heading, .lines = failed->lines};
        }

        // Looked up only after the count has passed, so a student with too many failed subjects
        // gets his conclusion even while `Udah` is empty. Grade 12 needs the row too, although it
        // makes no use of the limit.
        const std::optional<Record> rule = db.first("SELECT Keterangan FROM Udah ORDER BY rowid LIMIT 1");
        if (!rule)
            return noAbsenceLimit;
        OlderDecision decision{.promoted = true};
        if (schoolClass.grade == 12)
            return decision;
        const double limit = leadingNumber((*rule)["Keterangan"].text());
        const int days = daysAlpa(db, student);
        // The limit itself is still allowed: with a limit of 10, 10 days pass and 11 do not. A
        // limit of 0 switches the test off, whatever the number of days.
        const bool absentTooOften = limit > 0 && days > 0 && days > limit;
        // mSyarat has no part in this mark; it chooses only the wording of grade 11 below.
        markPromotion(db, student.NIS, absentTooOften ? "TN" : "NK");

        decision.heading = final ? "KESIMPULAN :" : "KESIMPULAN SEMENTARA :";
        if (schoolClass.grade == 10) {
            decision.advisesProgrammes = true;
            decision.lines = adviceLines(standing.advice, final, absentTooOften);
        } else {
            decision.lines = programmeLines(schoolClass, standing.mSyarat, final, absentTooOften);
        }
        return decision;
    });
}

void CetakKesimpulanLama(Canvas& page, const OlderDecision& decision)
{
    // Returns before the empty line, so a decision without a heading leaves the cursor and the
    // font as they were.
    if (decision.heading.isEmpty())
        return;
    page.newLine();
    page.setBold(true);
    if (!decision.advisesProgrammes)
        page.setSize(11);
    page.setUnderline(true);
    page.line(2, decision.heading);
    page.setUnderline(false);
    if (decision.advisesProgrammes)
        page.newLine();
    // Sets the size for the advice of grade 10, whose heading was printed before any size was
    // chosen here; for the others it is already 11. Bold stays on after the last line.
    page.setSize(11);
    for (const QString& line : decision.lines)
        page.line(2, line);
}

} // namespace sorandi::editions::frmRaporBaru
