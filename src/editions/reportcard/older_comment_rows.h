#pragma once

#include "editions/reportcard/live_card_routines.h"
#include "editions/reportcard/older_card.h"
#include "reportcard/card/card_rows.h"

// The rows 08 to 16 of an older competency page that the live report-card window keeps: each subject with its
// target and one free comment, joined from its concept and practice comments and wrapped to three lines. No control
// of the live window prints them.

namespace sorandi {
class Canvas;
}

namespace sorandi::editions::frmRaporBaru {

/// The student's rows of the live card's per-class comment tables of his class and semester; no value for a row
/// that is not there. In class 10 in the first semester the practical sentence on `subject` is written into his
/// practical comment row first, so that the row read carries it; a subject without a practical column, or none,
/// writes nothing.
DomainRows BukaKomentar(Database& db, const CommentStudent& student, const reportcard::RowSubject& subject = {});

/// One row of the older competency table, as read for the student.
struct CommentRow {
    int number = 0; ///< 8 to 16.
    /// The subject's name, with its second line in brackets on some rows; empty where the row names none.
    QString name;
    Number target; ///< No value when no subject carries the row.
    /// "Kompetensi tentang : " and the concept and practice comments of the row's column, one after the other.
    /// Empty on a row that tells no comment in the student's class.
    QString comment;
};

/// Row `number`, 8 to 16, of the student's older competency table: the subject that the catalogue puts there, and
/// the comments of the column that the row reads in his class. A missing comment row or value reads "-".
CommentRow readCommentRow(Database& db, const CommentStudent& student, int number);

/// Where the older competency table stands. Its rules reach 0.8 cm beyond the edges of the table of marks, which
/// keeps them clear of the row numbers at 1.2 cm.
struct CommentTable {
    double left = 1.75;
    double right = 19.75;
    double top = 0;    ///< Of its top rule, where the upright rules begin.
    double bottom = 0; ///< Of the rule under the last row that closes a block: rows 13 and 16 do.
};

/// Prints the row at the cursor, which stands on the rule over it; from row 14 on the row starts 0.1 cm lower. The
/// comment is wrapped to three lines of at most 83 characters; what does not fit is not printed. The cursor is left
/// on the rule under the row.
void KomentarBaris(Canvas& page, CommentTable& table, const CommentRow& row);

/// The three upright rules of the table, at its two outer edges and before the comments, from its top rule down to
/// the last rule that closed a block.
void GarisTabelKomentar(Canvas& page, const CommentTable& table);

} // namespace sorandi::editions::frmRaporBaru
