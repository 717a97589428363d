#pragma once

#include "domain/subjects.h"

#include <vector>

// Narrowing a choice down to one basic competency (KD): subject, standard of competence (SK), KD.

namespace sorandi {
class Database;
}

namespace sorandi::planningdocs {

/// What has been chosen so far. Everything may have been typed, so none of it need exist.
struct Selection {
    QString Namsek;
    QString Kelas;
    QString Semester;
    QString KodeMP;
    QString NamaGuru;
    /// The subject as the documents' titles name it.
    QString NamaMapel;
    /// The catalogue row found last, with the variant that is in force.
    Subject subject;
    /// Counts for an extracurricular group only.
    QString activity;
    QString SK;
    QString KD;

    /// The name under which the analysis and the tests are stored.
    QString NamaMP() const { return subject.isGroup() ? activity : NamaMapel; }
    QString classKey() const { return sorandi::classKey(subject, Kelas); }
};

/// An SK or a KD.
struct Competency {
    int number = 0;
    QString text;
};

using Competencies = std::vector<Competency>;

/// What a picker offers of them.
QStringList numbersOf(const Competencies& competencies);
/// Of the first with that number; empty when there is none.
QString textOf(const Competencies& competencies, double number);

/// The activities of the chosen extracurricular group in the chosen class, by name.
QStringList activityNames(Database& db, const Selection& chosen);

/// The SKs in the analysis, by number. A number that is stored with two texts comes twice.
Competencies analysedStandards(Database& db, const Selection& chosen);
/// The KDs that the analysis has under an SK number, by SK text and then by number.
Competencies analysedCompetencies(Database& db, const Selection& chosen, double NoSK);
/// The KDs of the chosen SK for which the class has tests, by number.
Competencies testedCompetencies(Database& db, const Selection& chosen);

/// The texts that a KD number has under the chosen SK: in the analysis, ...
QStringList analysedTexts(Database& db, const Selection& chosen, double NoKD);
/// ... in the tests of the class, ...
QStringList textsTestedInClass(Database& db, const Selection& chosen, double NoKD);
/// ... and in the tests of the chosen duty.
QStringList textsTestedByDuty(Database& db, const Selection& chosen, double NoKD);

} // namespace sorandi::planningdocs
