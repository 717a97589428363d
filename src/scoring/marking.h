#pragma once

#include "planning/items.h"

#include <variant>

// From answers to scores. Nothing here is rounded.

namespace sorandi::scoring {

using planning::PlannedTest;
using planning::Refusal;
using planning::TestItem;
using planning::Verdict;

/// What was asked for, or why it cannot be had.
template <typename Result>
using OrRefusal = std::variant<Result, Refusal>;

/// One for each of the test's indicators; 0 where there is none.
using IndicatorScores = std::vector<double>;

/// Refuses a test whose items cannot score an answer yet.
Verdict checkScorable(const PlannedTest& test, const std::vector<TestItem>& items);

/// `answers` holds one character for each item; a blank, a "-" and a missing one are unanswered.
OrRefusal<IndicatorScores> scoreAnswers(const PlannedTest& test, const std::vector<TestItem>& items,
                                        const QString& answers);

/// An indicator score as a teacher writes it, with a point or a comma. Nothing, or "-", is stored as 0.
OrRefusal<double> readScore(const PlannedTest& test, const QString& text);

/// The mean of the indicator scores. In an attitude test, where 0 is not a mark, of those above 0.
double testScore(const PlannedTest& test, const IndicatorScores& scores);

/// No score above its indicator's mastery standard, as is usual after a remedial attempt. An attitude test has no
/// standards and stays as it is.
IndicatorScores cappedAtStandards(const PlannedTest& test, IndicatorScores scores);

} // namespace sorandi::scoring
