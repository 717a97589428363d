// benchmark FOLDER: times the program on a small and a large sample school, which it makes in the folder unless an
// earlier run has left them there.
//
// Each round runs in a new process (benchmark --round SCHOOL LAUNCHED), so no figure gains from a cache that an earlier
// round has filled. The two schools take turns, so that other work on the machine slows both alike.

#include "bench/round.h"
#include "common/scripted_user.h"
#include "platform/clock.h"
#include "platform/failure.h"
#include "platform/settings.h"
#include "sample_school/sample_school.h"
#include "widgets/theme.h"

#include <QApplication>
#include <QDir>
#include <QProcess>

#include <clocale>
#include <cstdio>
#include <iostream>

namespace sorandi::bench {
namespace {

constexpr int rounds = 7;

/// A sample school, and what has been measured on it.
class School {
public:
    School(QString folder, int groups) : m_folder(std::move(folder))
    {
        useItsSettings();
        if (!storedDatabasePath().isEmpty())
            return;
        std::cerr << "Making a school of " << groups << " group(s) a class ...\n";
        storeDatabasePath(sample::makeSchool(m_folder, {.groups = groups}).path());
    }

    void runRound()
    {
        useItsSettings();
        QProcess round;
        round.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        round.start(QApplication::applicationFilePath(),
                    {"--round", m_folder, QString::number(Clock::now().time_since_epoch().count())});
        if (!round.waitForFinished(-1) || round.exitStatus() != QProcess::NormalExit || round.exitCode() != 0)
            throw Failure("a round on " + m_folder + " failed");
        for (const QString& line : QString(round.readAll()).split('\n', Qt::SkipEmptyParts))
            m_figures[line.section(' ', 0, 0)].push_back(line.section(' ', 1).toDouble());
    }

    double median(const QString& name) const
    {
        std::vector<double> figures = m_figures.at(name);
        std::ranges::sort(figures);
        return figures[figures.size() / 2];
    }

    double highest(const QString& name) const { return std::ranges::max(m_figures.at(name)); }

    double slowestOpening() const
    {
        double slowest = 0;
        for (const auto& [name, figures] : m_figures)
            if (name.startsWith(openingPrefix))
                slowest = std::max(slowest, median(name));
        return slowest;
    }

private:
    void useItsSettings() const { qputenv("SORANDI_SETTINGS_DIR", QFile::encodeName(m_folder + "/settings")); }

    QString m_folder;
    std::map<QString, std::vector<double>> m_figures;
};

void printLine(const QString& name, double small, double large)
{
    std::printf("%-16s  %6.1f  %6.1f  %.2f\n", qPrintable(name), small, large, large / small);
}

void compareSchools(const QDir& folder)
{
    School small(folder.absoluteFilePath("small"), 1);
    School large(folder.absoluteFilePath("large"), 5);
    std::cerr << "Milliseconds with 252 and with 1,260 students, and their ratio; medians of " << rounds
              << " rounds:\n";
    for (int round = 0; round < rounds; ++round) {
        small.runRound();
        large.runRound();
    }
    printLine(startUp, small.median(startUp), large.median(startUp));
    printLine("slowest-window", small.slowestOpening(), large.slowestOpening());
    for (const QString& name : actionNames())
        printLine(name, small.median(name), large.median(name));
    std::printf("%s %.2f\n", qPrintable(pdfOverhead), large.median(pdfOverhead));
    std::printf("%s %.0f\n", qPrintable(peakMemory), large.highest(peakMemory));
}

int run(const QStringList& arguments)
{
    if (arguments.size() == 3 && arguments[0] == "--round") {
        const Clock::time_point launched{Clock::duration(arguments[2].toLongLong())};
        for (const auto& [name, figure] : measureRound(arguments[1], launched))
            std::cout << qPrintable(name) << ' ' << figure << '\n';
    } else if (arguments.size() == 1 && !arguments[0].startsWith('-')) {
        compareSchools(arguments[0]);
    } else {
        std::cerr << "usage: benchmark FOLDER\n";
        return EXIT_FAILURE;
    }
    return EXIT_SUCCESS;
}

} // namespace
} // namespace sorandi::bench

int main(int argc, char** argv)
{
    using namespace sorandi;
    tools::runWithoutDisplay();
    const QApplication application(argc, argv);
    std::setlocale(LC_NUMERIC, "C"); // Qt has just adopted the desktop's, which may write a decimal comma.
    theme::apply();
    setToday(sample::lastSchoolDay);
    try {
        return bench::run(QApplication::arguments().mid(1));
    } catch (const std::exception& error) {
        std::cerr << error.what() << '\n';
        return EXIT_FAILURE;
    }
}
