/*
 * Sorts scores into bands and gives the text of a band. A scale is an ordered row of ranges, and
 * the position of the first range that holds the score selects the text or the Mastery value.
 */
#include "domain/bands.h"

namespace sorandi {
namespace {

constexpr BandTexts<6> attitudeLetters = {"AB", "Bk", "Ck", "Kr", "Rd", "Br"};
constexpr BandTexts<6> attitudePredicates = {"Amat Baik", "Baik", "Cukup Baik", "Kurang", "Rendah", "Buruk"};

// For a target of 60 the second band starts at 75 with QuarterAbove, at 79.5 with HalfwayTo99 and
// at 80 otherwise.
double startOf(SecondBand second, double target)
{
    if (second == SecondBand::QuarterAbove)
        return target + target / 4;
    const double top = second == SecondBand::HalfwayTo99 ? 99 : 100;
    return target + (top - target) / 2;
}

/// Neighbouring bands share one computed bound, so that no rounding can open a gap between them.
Scale<8> masteryScale(double target, SecondBand second)
{
    const double excellent = startOf(second, target);
    const double quarter = target / 4;
    const double half = target / 2;
    const double threeQuarters = target - quarter;
    // The position is cast to Mastery, so the order must match that enum. A full score has its own
    // range ahead of the one ending at 100, because the first match wins.
    return {{
        ScoreRange::exactly(100),
        {excellent, 100},
        {target, excellent},
        {threeQuarters, target},
        {half, threeQuarters},
        {quarter, half},
        ScoreRange::between(0, quarter),
        ScoreRange::exactly(0),
    }};
}

} // namespace

// A score without a value skips the loop and has no band.
std::optional<std::size_t> findBand(Number score, std::span<const ScoreRange> scale)
{
    for (std::size_t band = 0; score && band < scale.size(); ++band) {
        if (scale[band].holds(*score))
            return band;
    }
    return std::nullopt;
}

std::optional<Mastery> PitaKetuntasan(Number score, Number target, SecondBand second)
{
    if (isAbove(score, 100))
        return std::nullopt;
    if (target) {
        const std::optional<std::size_t> band = findBand(score, masteryScale(*target, second));
        return band ? std::optional(static_cast<Mastery>(*band)) : std::nullopt;
    }
    // Without a target only the two ends can be judged: 100 and 0 get a band, 55 gets none.
    if (score == 100)
        return Mastery::Perfect;
    if (score == 0)
        return Mastery::Zero;
    return std::nullopt;
}

std::optional<QString> masteryText(Number score, Number target, const MasteryTexts& texts, SecondBand second)
{
    const std::optional<Mastery> band = PitaKetuntasan(score, target, second);
    return band ? std::optional<QString>(texts[static_cast<std::size_t>(*band)]) : std::nullopt;
}

std::optional<QString> KodeSikapT(Number score)
{
    return bandText(score, attitudeScale, attitudeLetters);
}

QString KodeSikap(Number score)
{
    return KodeSikapT(score).value_or("UNKNOWN");
}

std::optional<QString> PredikatSikap(Number score)
{
    return bandText(score, attitudeScale, attitudePredicates);
}

} // namespace sorandi
