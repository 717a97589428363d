#pragma once

#include "editions/reportcard/live_card_routines.h"
#include "reportcard/appendix/advice.h"

#include <QDate>

#include <variant>

// The older conclusion of the live card's appendix, which no control of the live window prints: promotion from the
// stored count of subjects below target, and an absence limit from the older table `Udah` against the days "Alpa".

namespace sorandi {
class Canvas;
}

namespace sorandi::editions::frmRaporBaru {

/// What the conclusion takes from the window besides the stored rows.
struct OlderStanding {
    /// The three verdicts and programme means that the live decision leaves in the window.
    reportcard::ProgrammeAdvice advice;
    /// The programme's own subjects below their targets, as the live pages count them.
    int mSyarat = 0;
    /// Final in the school year's closing period, provisional before.
    QDate date;
};

struct OlderDecision {
    /// `Kelulusan`: four or more subjects below target are not promoted; the absences play no part in it.
    bool promoted = false;
    /// Empty where nothing is worded: class 12 gets no conclusion.
    QString heading;
    QStringList lines;
    /// The advice of class 10, whose heading keeps the size of the table above it and has an empty line under it.
    bool advisesProgrammes = false;
};

/// Told, with nothing stored or printed, while the older table has no limit of absences.
inline const QString noAbsenceLimit = "Isikan Jumlah Maksimum Ketidak Hadiran yang dipersyaratkan untuk Kenaikan kelas!";

/// Decides by the `FLAG` of the student's `Rapor` row (none counts as 0), and stores "TN" or "NK" in `TND` of his first
/// `Rapor` row: in class 10 "TN" for four or more subjects below target; on the promoted side of classes 10 and 11,
/// "TN" when the days marked "Alpa" in his class's older absence tables, of both semesters in the second, exceed a
/// positive limit. The refusal `noAbsenceLimit` while `Udah` has no row.
std::variant<OlderDecision, QString> KesimpulanLama(Database& db, const CommentStudent& student,
                                                    const OlderStanding& standing);

/// Prints the conclusion at 2 cm, bold: an empty line, the underlined heading and its lines in 11 pt; the advice of
/// class 10 after a heading in the size in effect and an empty line. Nothing without a heading.
void CetakKesimpulanLama(Canvas& page, const OlderDecision& decision);

} // namespace sorandi::editions::frmRaporBaru
