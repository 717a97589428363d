#pragma once

#include "domain/numbers.h"
#include "domain/roster.h"
#include "domain/semester.h"
#include "domain/subjects.h"
#include "platform/progress.h"

// The earlier portfolio processing of one subject for one class entry, parallel group and semester: the subject's
// target, then each student's KD means and mastery texts, ledger values and comment sentences. It writes live tables
// too: the targets, `EksKul.SKBM`, the competency tables, the ledgers and comment columns of the present coding.

namespace sorandi::editions {

/// This window numbers the local content 20 and the groups 21 to 30, one below the catalogue; it goes by the
/// catalogue's numbers, so that each posts into its own live columns.
int windowNumber(int NoMP);

/// Where the processing posts a subject.
struct ProcessingSlot {
    int vNOMP = 0;
    QString kolomMapel; ///< The column in the ledgers and comment tables.
    QString KDTable;    ///< The competency table.

    bool isGroup() const { return vNOMP > 20; }
};

/// By the subject's exact name, the local content and the groups by number. "Bahasa Arab" has no line here.
std::optional<ProcessingSlot> processingSlot(const Subject& subject);

/// What the window shows when its run starts.
struct ProcessingChoice {
    QString NamaMapel;
    QString Ekstensi; ///< The religion's code, or the subject's.
    /// One of the seven class codes, or an older class text such as "1", taken as typed.
    QString Kelas;
    QString NamaEksKul; ///< Of a group.
    QString Pararel;
    Semester semester = Semester::First;
};

/// The mastered KDs of a competency row joined by ",", then those not yet mastered, each list with its closing words;
/// at most 255 characters. The run closes the second list with " belum tuntas. ", the window's composer without the
/// last blank, and both forms are stored.
QString masterySentence(const Record& competencies, const QString& notYetClosing);

/// The attitude letter of a mean on the scale of 1 to 4: "Rd", "Kr", "Bk", "AB", or "-" outside them.
QString attitudeLetter(double mean);
/// The attitude sentence of a letter; "-" for one without a sentence.
QString KomentarSikapHuruf(const QString& vAfe);

/// Hears the run's walk over the students, over the KDs of each student and over the attitude tests of each.
struct ProcessingProgress {
    Progress students;
    Progress KDs;
    Progress attitudeTests;
};

/// Runs the processing as one transaction and returns the target that the KD means were judged against. No value,
/// and nothing written, when the subject, its column, its activity or any target is missing.
std::optional<double> ProsesPortoFolio(Database& db, const ProcessingChoice& choice,
                                       const ProcessingProgress& progress = {});

} // namespace sorandi::editions
