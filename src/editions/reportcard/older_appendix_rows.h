#pragma once

#include "editions/reportcard/live_card_routines.h"

#include <QDate>

// The rows of an older appendix page that the live report-card window keeps, with its signatures: activities with
// their comments, an activity group with its values or its competences, and a subject with three comment lines. No
// control of the live window prints them; each takes what it prints as its argument.

namespace sorandi {
class Canvas;
}

namespace sorandi::editions::frmRaporBaru {

/// Where a table of the older appendix stands: the number at 2.0 cm, the name at 2.75 and the values or comments at
/// 8.25, with upright rules at its edges and at 8.0.
struct AppendixTable {
    double left = 1.75;
    double right = 19.75;
    double top = 0;    ///< Of its top rule, where the upright rules begin.
    double bottom = 0; ///< Of its last rule; each row moves it down.
};

/// The left and right frame rules of the table, from its top rule to its last.
void GarisTepiTabel(Canvas& page, const AppendixTable& table);

/// One of the three older activities, with the student's comments on it.
struct OlderActivityComments {
    QString name;
    /// The concept, practice and attitude comments; "-" says nothing.
    QStringList comments;
};

/// The activities of the catalogue's groups 20, 21 and 22 in which the student has a score of class 10, in this
/// order; their comments are the group's column (`Satu`, `Dua`, `Tiga`) of his three comment rows.
std::vector<OlderActivityComments> readEkstraLama(Database& db, const CommentStudent& student);

/// Prints one row for each activity under the last rule of the table, each numbered "1.", with its comments beside the
/// name, and then the table's upright rules. The cursor is left 0.1 cm below the last rule.
void CetakEkstraLama(Canvas& page, AppendixTable& table, const std::vector<OlderActivityComments>& activities);

/// Prints, at 8.25 cm, those of the texts that say something, the first on the open line and each on a line of its
/// own. When none does, the open line is ended all the same.
void CetakKomentarEkstra(Canvas& page, const QStringList& texts);

/// An activity group on the older appendix, with what it prints.
struct ExtraGroupRow {
    int number = 0; ///< Counts the rows printed.
    QString name;
    Number SKBM;
    /// The group's concept and practice values, printed as whole numbers, halves to even.
    Number conceptValue;
    Number practiceValue;
    /// The achievement sentence under the values.
    QString sentence;
};

/// Prints the group's row at the cursor with its two values, closes it with a rule 0.2 cm under its text and draws
/// the table's upright rules.
void CetakBarisEkstra(Canvas& page, AppendixTable& table, const ExtraGroupRow& row);

/// The KD texts of a group that the student has mastered and not yet mastered, each followed by ", ".
struct ExtraCompetences {
    QString achieved;
    QString notYet;
};

/// The student's competences in group 22 or 23 of this year; no value for another group or without his row.
std::optional<ExtraCompetences> readKDEkstra(Database& db, const CommentStudent& student, int NoMP);

/// An activity group with its score and, when the student has a row, its competences.
struct ExtraCompetenceRow {
    int number = 0;
    QString name;
    QString groupName;
    Number score; ///< Printed as a whole number, halves to even.
    Number SKBM;
    std::optional<ExtraCompetences> competences;
};

/// Prints the group's row at the cursor: name, score and target, and under them the competences wrapped to four
/// lines of at most 65 characters each; then a rule 0.2 cm under the text.
void CetakKDEkstra(Canvas& page, AppendixTable& table, const ExtraCompetenceRow& row);

/// A subject on the older appendix with three comment lines.
struct SubjectCommentRow {
    int number = 0;
    QString name;
    QString secondLine;
    Number score; ///< Printed as a whole number, halves to even.
    Number target;
    /// Three; "-" says nothing.
    QStringList comments;
};

/// Draws the table's upright rules down to its last rule, prints the row 0.1 cm below that rule in 10 pt, and
/// closes it with a rule 0.1 cm under its text.
void CetakBarisNilaiKomentar(Canvas& page, AppendixTable& table, const SubjectCommentRow& row);

/// Who signs the older appendix, and the two print dates of the window.
struct OlderSigning {
    Semester semester = Semester::First;
    QDate firstSemesterDate;
    QDate secondSemesterDate;
    QString Kota;
    QString guardian;
    QString homeroom;
    QString NipWali;
    QString NamaKasek;
    QString NipKasek;
};

/// Place and date of the semester, the signatures of the guardian, the head of school and the homeroom teacher in
/// 10 pt bold, and the footer at 28 cm.
void TandaTanganLama(Canvas& page, const OlderSigning& signing);

} // namespace sorandi::editions::frmRaporBaru
