#pragma once

#include "editions/reportcard/older_learning_results.h"

#include <functional>

// The grading rules that both older cards carry beside their pages and that none of their pages calls.

namespace sorandi::editions {

struct InterestGrade {
    QString letter;
    QString predicate;
    QString sentence;
};

/// An interest score from 0.1 to 5 as a letter from "A" down to "E"; no value outside that range.
std::optional<InterestGrade> PredikatAfektif(Number score);

/// "Mengulang" for a mark below its target, else the empty text.
QString TandaMengulang(Number mark, Number target);

/// The shape that every older second-semester verdict shares: four or more subjects below target repeat class X,
/// whatever the class; otherwise class 10 gets the lines of `advice` and another class nothing. No value in the first
/// semester.
std::optional<OlderConclusion> concludeYear(Semester semester, const SchoolClass& schoolClass, int belowTarget,
                                            const std::function<QStringList()>& advice);

/// The second semester's verdict from the count of subjects below target: four or more, the class is repeated, as
/// the older card words it for every class; otherwise class 10 is advised by `Rapor`, and another class gets none.
/// No value in the first semester.
std::optional<OlderConclusion> KesimpulanKenaikan(Database& db, const CardStudent& student, int belowTarget);

struct ProgrammeTargets {
    double IPA = 0;
    double IPS = 0;
    double IPB = 0;
};

/// The sums of the programme tables' targets over the fixed divisors 4, 4 and 2, whatever the number of rows.
ProgrammeTargets RataTargetJurusan(Database& db);

/// The same means for the card of a class-10 student in the second semester, when his programme is advised; no value
/// for any other card.
std::optional<ProgrammeTargets> RataTargetJurusan(Database& db, const CardStudent& student);

struct AspectTarget {
    QString Aspek;
    int Kompetensi = 0;
};

/// The first aspect of a subject in the older aspect table, with its target to the even whole number.
std::optional<AspectTarget> AmbilKompetensi(Database& db, const QString& NamaMapel);

} // namespace sorandi::editions
