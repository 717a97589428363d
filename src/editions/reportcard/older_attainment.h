#pragma once

#include "editions/reportcard/older_card.h"

// The second page of the older report card: each subject of the card with its target and up to three stored comment
// lines, one from each domain.

namespace sorandi::editions {

struct OlderAttainmentRow {
    QString label; ///< " 1.", "02.", "12."
    CardSubject subject;
    /// Two or three lines; the second stands beside the target.
    QStringList lines;
    /// Beside each line, further right, the words on it: the aspect page's mastery texts.
    QStringList verdicts;
    /// From row 12 on a row starts a little below the rule over it.
    bool setOff = false;
};

struct OlderAttainment {
    CardEdition edition = CardEdition::Older;
    std::vector<OlderAttainmentRow> rows;
    /// The older card gives only class 10 rows 8 to 16 and the upright rules; the alumni copy gives them to all.
    bool complete = false;
    /// The aspect form: its aspect rows stand in the older card's columns on both cards, and its signatures begin on
    /// its last rule.
    bool aspects = false;
};

/// The older card's page: lines 1, 2 and 3 of a subject are its column in the student's concept, practice and
/// attitude comment rows, "-" where a row or value is missing. Row 1 prints no comment.
OlderAttainment readOlderAttainment(Database& db, const CardStudent& student);

/// The alumni copy's page: lines 1, 2 and 3 are the subject's column in the per-class comment rows of the concept,
/// practice and attitude; some rows cut a long concept comment into three lines instead.
OlderAttainment readAlumniAttainment(Database& db, const CardStudent& student);

/// The page in its aspect form, which no page choice offers: rows 1 to 7 tell each aspect of the subject with the
/// mastery text of its mean in the concept ledger; class 10 goes on with the comment rows 8 to 16 of the edition.
OlderAttainment readAspectAttainment(Database& db, const CardStudent& student, CardEdition edition);

/// Row 08 in the aspect form, which nothing prints: the history of the concept ledger's first two aspects, the
/// mastery of concepts and the skills of history, each with the mastery text of its mean.
OlderAttainmentRow KetercapaianLeggerBaris08(Database& db, const CardStudent& student);

/// The mastery text of a mark against the subject's target, in the bands of the live scale; "-" for a mark in none.
QString KesimpulanKetuntasan(Number mark, Number target);

} // namespace sorandi::editions
