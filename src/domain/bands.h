#pragma once

#include "domain/numbers.h"

#include <array>

// The scales that turn a score into words. The words stay with the documents that print them, as a table with one
// text for each band. A score in no band, or without a value, has no text: the caller says what stands there then.

namespace sorandi {

/// The scores of one band. `{2.5, 3.25}` runs from 2.5 up to, but not including, 3.25.
struct ScoreRange {
    double low;
    double high;
    bool includesLow = true;
    bool includesHigh = false;

    static constexpr ScoreRange exactly(double score) { return including(score, score); }
    static constexpr ScoreRange including(double low, double high) { return {low, high, true, true}; }
    static constexpr ScoreRange between(double low, double high) { return {low, high, false, false}; }

    constexpr bool holds(double score) const
    {
        return (includesLow ? score >= low : score > low) && (includesHigh ? score <= high : score < high);
    }
};

/// Bands from the best down; the first that holds a score is its band.
template <std::size_t bandCount>
using Scale = std::array<ScoreRange, bandCount>;

/// One text for each band of a scale, in the scale's order.
template <std::size_t bandCount>
using BandTexts = std::array<const char*, bandCount>;

/// The position of the score's band in the scale. Nothing is rounded.
std::optional<std::size_t> findBand(Number score, std::span<const ScoreRange> scale);

/// The text of the score's band: `bandText(mean, attitudeScale, comments).value_or("-")`.
template <std::size_t bandCount>
std::optional<QString> bandText(Number score, const Scale<bandCount>& scale, const BandTexts<bandCount>& texts)
{
    const std::optional<std::size_t> band = findBand(score, scale);
    return band ? std::optional<QString>(texts[*band]) : std::nullopt;
}

/// The bands of a mark from 0 to 100 against a target T, in the order of MasteryTexts.
enum class Mastery {
    Perfect,       ///< 100.
    Excellent,     ///< From the bound that SecondBand names.
    Reached,       ///< From T; with a target of 0 this holds a mark of 0 too.
    NearlyReached, ///< From three quarters of T.
    NotYetReached, ///< From half of T.
    NotReached,    ///< From a quarter of T.
    Failed,        ///< Above 0.
    Zero,          ///< 0, which also stands for a missing mark.
};

using MasteryTexts = BandTexts<8>;

/// Where the second mastery band begins; the documents differ in this.
enum class SecondBand {
    HalfwayTo100, ///< T + (100 - T) / 2
    HalfwayTo99,  ///< T + (99 - T) / 2
    QuarterAbove, ///< T + T / 4
};

/// Without a target only exactly 100 and exactly 0 have a band.
std::optional<Mastery> PitaKetuntasan(Number score, Number target, SecondBand second = SecondBand::HalfwayTo100);

/// The text of the score's mastery band.
std::optional<QString> masteryText(Number score, Number target, const MasteryTexts& texts,
                                   SecondBand second = SecondBand::HalfwayTo100);

/// Attitude from 1 to 4: four bands of equal width, and both ends as bands of their own.
inline constexpr Scale<6> attitudeScale = {{ScoreRange::exactly(4),
                                            {3.25, 4},
                                            {2.5, 3.25},
                                            {1.75, 2.5},
                                            ScoreRange::between(1, 1.75),
                                            ScoreRange::exactly(1)}};

/// The personality aspects' A to D. An aspect not yet assessed is stored as 0 and has no band.
inline constexpr Scale<4> personalityScale = {{ScoreRange::including(3.6, 4), {2.6, 3.6}, {1.6, 2.6}, {0.1, 1.6}}};

/// The attitude letter, "AB" to "Br".
std::optional<QString> KodeSikapT(Number score);

/// The attitude letter as the subject report prints it in a test's cell: "UNKNOWN" for a score in no band.
QString KodeSikap(Number score);

/// The attitude predicate, "Amat Baik" to "Buruk".
std::optional<QString> PredikatSikap(Number score);

} // namespace sorandi
