/*
 * Checks how a score and its target give a mastery band, how that band picks one of eight texts,
 * and how an attitude score gives a letter code and a predicate. The tables place scores on a
 * bound and just beside it, so a bound that moves or changes sides shows up at once. Mastery
 * bounds shift with the target, while the attitude bounds are fixed.
 */
#include "domain/bands.h"
#include "support/printers.h"

namespace sorandi {
namespace {

using enum Mastery;
// Lets one short word in the tables stand for a missing number as well as for a missing band.
constexpr std::nullopt_t none = std::nullopt;

// A bound belongs to the band above it. For a target of 75 the bounds are 87.5 (halfway to 100),
// 75, 56.25 (three quarters), 37.5 (half) and 18.75 (a quarter). A score of 0 has a band of its
// own unless the target is 0 too, which it then reaches. Without a target, 100 and 0 still have a
// band but 60 has none.
TEST(MasteryBands, EachBeginsExactlyAtItsBound)
{
    const struct {
        Number score;
        Number target;
        std::optional<Mastery> band;
    } cases[] = {
        {100, 75, Perfect},
        {87.5, 75, Excellent},
        {87.49, 75, Reached},
        {75, 75, Reached},
        {74.99, 75, NearlyReached},
        {56.25, 75, NearlyReached},
        {56.24, 75, NotYetReached},
        {37.5, 75, NotYetReached},
        {37.49, 75, NotReached},
        {18.75, 75, NotReached},
        {18.74, 75, Failed},
        {0, 75, Zero},
        {100.5, 75, none},
        {-1, 75, none},
        {none, 75, none},
        {99.9, 100, NearlyReached},
        {0, 0, Reached},
        {50, 0, Excellent},
        {100, none, Perfect},
        {0, none, Zero},
        {60, none, none},
    };
    for (const auto& [score, target, band] : cases)
        EXPECT_EQ(PitaKetuntasan(score, target), band) << score.value_or(-99) << " against " << target.value_or(-99);
}

TEST(MasteryBands, AQuarterOfTheTargetNeverFallsIntoARoundingGap)
{
    // Thirds give targets such as 100 / 3 that have no exact binary form. The lower bound of
    // NotReached must therefore come out as the same double as target / 4, or the score would slip
    // into the band below.
    for (int thirds = 1; thirds <= 300; ++thirds) {
        const double target = thirds / 3.0;
        EXPECT_EQ(PitaKetuntasan(target / 4, target), NotReached) << target;
    }
}

TEST(MasteryBands, TheSecondBeginsWhereTheDocumentSays)
{
    // The texts are numbered so that a result tells which band was picked; the eighth, "-", is the
    // text for a score of 0.
    constexpr MasteryTexts texts = {"1", "2", "3", "4", "5", "6", "7", "-"};
    // With a target of 60: 60 + 39 / 2 = 79.5, and 60 + 15 = 75.
    EXPECT_EQ(masteryText(79.5, 60, texts), "3");
    // Halfway from 60 to 100 would be 80, so 79.5 is still in the third band without this
    // argument.
    EXPECT_EQ(masteryText(79.5, 60, texts, SecondBand::HalfwayTo99), "2");
    EXPECT_EQ(masteryText(79.4, 60, texts, SecondBand::HalfwayTo99), "3");
    EXPECT_EQ(masteryText(75, 60, texts, SecondBand::QuarterAbove), "2");
    EXPECT_EQ(masteryText(74.9, 60, texts, SecondBand::QuarterAbove), "3");
    // 90 + 22.5 lies beyond the scale: the second band is empty, and the third still ends at 100.
    EXPECT_EQ(masteryText(99, 90, texts, SecondBand::QuarterAbove), "3");
    EXPECT_EQ(masteryText(101, 90, texts, SecondBand::QuarterAbove), none);
    EXPECT_EQ(masteryText(0, 60, texts), "-");
}

TEST(AttitudeBands, LetterAndPredicateComeFromOneBand)
{
    const struct {
        double score;
        const char* letter;
        const char* predicate;
    } cases[] = {
        {4, "AB", "Amat Baik"},    {3.999, "Bk", "Baik"},  {3.25, "Bk", "Baik"},     {3.2499, "Ck", "Cukup Baik"},
        {2.5, "Ck", "Cukup Baik"}, {1.75, "Kr", "Kurang"}, {1.7499, "Rd", "Rendah"}, {1, "Br", "Buruk"},
    };
    for (const auto& [score, letter, predicate] : cases) {
        EXPECT_EQ(KodeSikap(score), letter) << score;
        EXPECT_EQ(PredikatSikap(score), predicate) << score;
    }
    // Outside 1 to 4, and without a score, KodeSikap answers with a word whereas the other two
    // answer with nothing, so a caller must test for different things.
    for (const Number score : {Number(0), Number(0.99), Number(4.01), Number()}) {
        EXPECT_EQ(KodeSikap(score), "UNKNOWN");
        EXPECT_EQ(KodeSikapT(score), none);
        EXPECT_EQ(PredikatSikap(score), none);
    }
}

} // namespace
} // namespace sorandi
