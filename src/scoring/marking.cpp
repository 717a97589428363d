/*
 * Turns a student's answers into one score for each indicator. checkScorable has to accept the
 * test first; scoreAnswers then matches each character to the item at its position and adds it to
 * the tally of that item's indicator. readScore takes scores that are already worked out instead.
 * Attitude tests use a scale of 1 to 4, the others one of 0 to 100.
 */
#include "scoring/marking.h"

namespace sorandi::scoring {
namespace {

using planning::Marking;

constexpr int highestAttitude = 4;
constexpr int highestScore = 100;

/// What the items of one indicator add up to.
struct Tally {
    double earned = 0;
    double attainable = 0;
};

bool isUnanswered(QChar answer)
{
    return answer.isSpace() || answer == '-';
}

/// The lowest and the highest digit that an item takes.
std::pair<int, int> digitRange(const TestItem& item, Marking marking)
{
    if (marking == Marking::Scale)
        return {1, highestAttitude};
    return {0, marking == Marking::Graded ? item.SkorMax : 1};
}

Verdict count(Tally& tally, const TestItem& item, Marking marking, QChar answer)
{
    const auto [lowest, highest] = digitRange(item, marking);
    int score = 0;
    if (marking == Marking::ByKey) {
        // A key of "*" gives the point to any answer, even a blank.
        score = item.KunciTes == "*" || item.KunciTes.compare(answer, Qt::CaseInsensitive) == 0 ? 1 : 0;
    } else if (!isUnanswered(answer)) {
        score = answer.digitValue();
        // digitValue gives -1 for anything but a digit, which lies below either lowest score, so a
        // letter is refused as well.
        if (score < lowest || score > highest)
            return Refusal{QString("Soal %1 diisi \"%4\", padahal skornya harus %2 sampai %3.")
                               .arg(item.NoSoal)
                               .arg(lowest)
                               .arg(highest)
                               .arg(answer)};
    }
    if (marking != Marking::Scale) {
        // An item counts by its weight, whatever its maximum.
        tally.earned += static_cast<double>(item.BobotSoal) * score / highest;
        tally.attainable += item.BobotSoal;
    } else if (!isUnanswered(answer)) {
        // Unanswered items stay out of both sums: 4, a blank and 2 give (4 + 2) / 2 = 3.
        tally.earned += score;
        tally.attainable += 1;
    }
    return {};
}

} // namespace

Verdict checkScorable(const PlannedTest& test, const std::vector<TestItem>& items)
{
    const Marking marking = planning::markingOf(test);
    for (const TestItem& item : items)
        if (!planning::isComplete(item, marking))
            return Refusal{QString("Soal %1 belum mempunyai %2. Lengkapilah di Rencana Pembelajaran dan Penilaian.")
                               .arg(item.NoSoal)
                               .arg(marking == Marking::ByKey ? "kunci" : "skor maksimum")};
    return planning::checkItems(test, items);
}

OrRefusal<IndicatorScores> scoreAnswers(const PlannedTest& test, const std::vector<TestItem>& items,
                                        const QString& answers)
{
    if (answers.size() > std::ssize(items))
        return Refusal{QString("Ada %1 jawaban, padahal soalnya hanya %2.").arg(answers.size()).arg(items.size())};
    const Marking marking = planning::markingOf(test);
    // Answers left off at the end become blanks, so the index below stays within the text.
    const QString padded = answers.leftJustified(std::ssize(items));
    // One tally for each indicator; `NoInd` counts from 1, the tallies from 0.
    std::vector<Tally> tallies(test.indicators.size());
    for (qsizetype index = 0; const TestItem& item : items)
        if (const Verdict refusal = count(tallies.at(item.NoInd - 1), item, marking, padded[index++]))
            return *refusal;

    const double scale = marking == Marking::Scale ? 1 : highestScore;
    IndicatorScores scores;
    // An indicator with nothing attainable gets 0 instead of a division by zero. On the scale of
    // 100, 7.5 earned of 10 gives 75.
    for (const auto& [earned, attainable] : tallies)
        scores.push_back(attainable > 0 ? scale * earned / attainable : 0);
    return scores;
}

OrRefusal<double> readScore(const PlannedTest& test, const QString& text)
{
    QString written = text.trimmed();
    // A blank counts as 0 even for an attitude test, whose written scores start at 1.
    if (written.isEmpty() || written == "-")
        return 0.0;
    const auto [lowest, highest] = test.isAttitude() ? std::pair(1, highestAttitude) : std::pair(0, highestScore);
    // Takes a decimal comma, so "7,5" is read as 7.5.
    const Number score = parseNumber(written.replace(',', '.'));
    if (isAtLeast(score, lowest) && isAtMost(score, highest))
        return *score;
    return Refusal{QString("Nilai harus berupa angka %1 sampai %2, bukan \"%3\".").arg(lowest).arg(highest).arg(text)};
}

double testScore(const PlannedTest& test, const IndicatorScores& scores)
{
    return test.isAttitude() ? RerataPositif(scores) : mean(scores).value_or(0);
}

IndicatorScores cappedAtStandards(const PlannedTest& test, IndicatorScores scores)
{
    // A score of 90 against a standard of 75 becomes 75, and 60 stays. Attitude tests never enter
    // the loop and come back unchanged.
    for (std::size_t index = 0; index < scores.size() && !test.isAttitude(); ++index)
        scores[index] = std::min(scores[index], test.indicators.at(index).SKBM.value_or(highestScore));
    return scores;
}

} // namespace sorandi::scoring
