#pragma once

#include "platform/record.h"
#include "sample_school/dice.h"

#include <span>

// Invented people, and the invented places where they live.

namespace sorandi::sample {

struct Place {
    const char* Kota;
    const char* Kecamatan;
    const char* Kelurahan;
    const char* KodePos;
};

inline const QString province = "JAWA BARAT";

/// The school stands in the first.
std::span<const Place> places();

enum class Sex { Female, Male };

struct Person {
    Sex sex;
    QString name;
    QString birthplace;
    QDate birthday;
};

Sex anySex(Dice& dice);

/// Someone born in that year, with a name of that generation.
Person inventPerson(Dice& dice, Sex sex, int birthYear);

/// The six columns of a home that students, parents and teachers have in common.
Assignments inventAddress(Dice& dice);

/// The columns of both.
Assignments operator+(Assignments first, const Assignments& second);

} // namespace sorandi::sample
