#pragma once

#include "editions/reportcard/older_card.h"

#include <array>

// The third page of the older report card: the activities the student took part in with their comments, the days
// of absence by reason, and four sentences on his behaviour.

namespace sorandi::editions {

struct OlderActivity {
    int number; ///< Counts the activities printed.
    QString name;
    /// The comments that say something; the first stands beside the name.
    QStringList lines;
};

struct OlderAppendix {
    std::vector<OlderActivity> activities;
    int sick = 0;
    int leave = 0;
    int absent = 0;
    /// Of conduct, diligence, neatness and cleanliness; empty where there is no mark.
    std::array<QString, 4> behaviour;
};

/// Which activity groups the page walks: the block that the page prints, or the shorter one of its first three
/// groups, which nothing prints.
enum class ActivityBlock { Page, FirstThree };

/// The activities are the catalogue's groups 20 to 24 (the alumni copy: to 29; the shorter block: to 22) in which
/// the student has a score of class 10; their comments are the group's column of the student's three comment rows.
/// Only class 10 has marks of behaviour.
OlderAppendix readOlderAppendix(Database& db, const CardStudent& student, CardEdition edition,
                                ActivityBlock block = ActivityBlock::Page);

/// The name of the catalogue's group `NoMP` when the student has a score in it; only class 10 scores the older
/// activities, whatever class the card is for.
std::optional<QString> scoredActivity(Database& db, const QString& NIS, int NoMP);

/// The comment lines of an activity that say something, in their order: a missing one and "-" say nothing, an empty
/// one takes its line all the same.
QStringList CetakKomentarEkstrakurikuler(const std::array<QString, 3>& comments);

/// The sentence on one aspect of behaviour for a mark from 0.1 to 4; empty for any other.
QString behaviourSentence(int aspect, Number mark);

} // namespace sorandi::editions
