#pragma once

#include "domain/semester.h"

#include <QStringList>

#include <array>
#include <span>
#include <vector>

// What the sample school teaches: four basic competencies a year in each subject and activity.

namespace sorandi::sample {

/// How a kind of subject words its competencies. "%1" stands for the topic.
struct Wording {
    const char* SK; ///< Takes both topics of a semester.
    std::array<const char*, 4> KDs;
    std::array<const char*, 3> indicators;
};

struct Syllabus {
    const char* code;  ///< A subject's ledger code; three letters of its own for an activity.
    const char* field; ///< What its teacher has studied.
    const Wording& wording;
    /// For grades 10 to 12: the year's four topics, separated by "|".
    std::array<const char*, 3> topics;
};

/// An extracurricular activity, and the `NoMP` of its group.
struct SampleActivity {
    const char* name;
    int group;
    const Syllabus& syllabus;
};

/// Everyone takes the first, and one of the others.
std::span<const SampleActivity> activities();

/// Of a subject of the catalogue, by its ledger code.
const Syllabus& syllabusOf(const QString& code);

/// A basic competency in words.
struct Unit {
    int NoSK = 0;
    QString SK;
    int NoKD = 0;
    QString KD;
    QString topic;
    QStringList indicators;
};

/// The two of that semester.
std::vector<Unit> unitsOf(const Syllabus& syllabus, int grade, Semester semester);

} // namespace sorandi::sample
