#pragma once

#include <QString>

#include <chrono>
#include <map>

namespace sorandi::bench {

using Clock = std::chrono::steady_clock;

/// What one round has measured, by name.
using Figures = std::map<QString, double>;

/// Before a window's name: the milliseconds that it takes to open.
inline const QString openingPrefix = "open:";
inline const QString startUp = "start-up";
inline const QString pdfOverhead = "pdf-overhead";
inline const QString peakMemory = "peak-mb";

/// The names of the actions on one student or group, whose figures are milliseconds.
QStringList actionNames();

/// Starts the program on the sample school in the folder, and does everything once through its windows, for group A.
/// Printing is timed up to the finished PDF. It needs a process of its own, which was launched at that moment.
Figures measureRound(const QString& folder, Clock::time_point launched);

} // namespace sorandi::bench
