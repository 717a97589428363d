#pragma once

#include "domain/numbers.h"
#include "domain/semester.h"
#include "platform/database.h"
#include "platform/progress.h"

// The sub-area processing of the earlier portfolio: for every student of class "10" in the second semester, the KDs of
// a subject that he has mastered, and those not yet, as lists in `KomentarST1P` and `KomentarTT1P`; for an activity a
// sentence on his mean.

namespace sorandi::editions {

/// The subject's list columns: the mastered one, the one not yet mastered. An activity has one name for both.
struct SubAreaColumns {
    std::optional<QString> ST;
    std::optional<QString> TT;
    bool isActivity = false;
};

/// By this window's own names below `NoMP` 20, by number for 20 to 29.
SubAreaColumns subAreaColumns(const QString& NamaMapel, int NoMP);

/// The older score rows of the class code, sorted by exam number: for "10" the rows of the subject, for the other
/// codes the whole table. No value for a class outside the seven codes.
std::optional<Records> BukaTabelNilai(Database& db, const QString& NamaMapel, const QString& Kelas);

struct SubAreaChoice {
    QString NamaMapel;
    QString Kelas;
    QString semesterText; ///< "SM 1 (Ganjil)" or "SM 2 (Genap)"
};

/// Hears how far the run has come, in percent, and its walk over the students of the class.
struct SubAreaProgress {
    std::function<void(int percent)> stage;
    Progress students;
};

/// Runs the processing as one transaction. False, with nothing written, for a subject outside the catalogue. Only
/// class "10" in the second semester files anything; each run first empties the lists it files, so that a second
/// run stores the same.
bool processSubAreas(Database& db, const SubAreaChoice& choice, const SubAreaProgress& progress = {});

/// The subject's stored target for the class and semester chosen, which the words of the sub-areas judge by; none
/// for a choice outside the catalogue or the lists, and none for a target of 0.
Number subAreaTarget(Database& db, const SubAreaChoice& choice);

} // namespace sorandi::editions
