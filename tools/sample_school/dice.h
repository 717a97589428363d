#pragma once

#include <QString>

#include <initializer_list>

namespace sorandi::sample {

/// Chance that is the same on every machine. It starts from a text that names what is being decided, so that nothing
/// about a student depends on who else is at the school.
class Dice {
public:
    explicit Dice(const QString& seed)
    {
        for (const QChar letter : seed)
            m_state = next() + letter.unicode();
    }

    /// Both ends included.
    int between(int low, int high) { return low + static_cast<int>(next() % static_cast<quint64>(high - low + 1)); }
    bool chance(double probability) { return fraction() < probability; }

    /// Bell-shaped around the middle, and never further from it than three deviations.
    double around(double middle, double deviation)
    {
        double sum = 0;
        for (int roll = 0; roll < 3; ++roll)
            sum += fraction();
        return middle + (2 * sum - 3) * deviation;
    }

    template <typename Choices = std::initializer_list<const char*>>
    auto oneOf(const Choices& choices)
    {
        return std::begin(choices)[between(0, static_cast<int>(std::size(choices)) - 1)];
    }

private:
    double fraction() { return static_cast<double>(next() >> 11) * 0x1p-53; }

    /// SplitMix64; the standard's distributions differ from one library to the next.
    quint64 next()
    {
        quint64 bits = m_state += 0x9e3779b97f4a7c15;
        bits = (bits ^ (bits >> 30)) * 0xbf58476d1ce4e5b9;
        bits = (bits ^ (bits >> 27)) * 0x94d049bb133111eb;
        return bits ^ (bits >> 31);
    }

    quint64 m_state = 0;
};

} // namespace sorandi::sample
