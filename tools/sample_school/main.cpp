// sample-school FOLDER [--groups N]: makes a fictional school and prints every kind of document for it.

#include "common/scripted_user.h"
#include "platform/clock.h"
#include "sample_school/documents.h"
#include "sample_school/sample_school.h"
#include "widgets/theme.h"

#include <QApplication>

#include <iostream>

namespace sorandi::sample {
namespace {

// Returns no size for a wrong command line, which is different from the default size given when
// there are no options.
std::optional<Size> sizeFrom(const QStringList& options)
{
    if (options.isEmpty())
        return Size();
    // toInt gives 0 for text that is not a number, so "--groups x" fails the range check below
    // just as "--groups 0" does.
    const int groups = options.size() == 2 && options[0] == "--groups" ? options[1].toInt() : 0;
    return groups >= 1 && groups <= mostGroups ? std::optional(Size{.groups = groups}) : std::nullopt;
}

void makeAndPrint(const QString& folder, const Size& size)
{
    // Set before the school is made, so that whatever asks for today's date while making or
    // printing it gets the last school day.
    setToday(lastSchoolDay);
    Database db = makeSchool(folder, size);
    const int printed = printDocuments(db, folder + "/Cetak");
    const QStringList summary = {
        QString("A school of %1 students at the end of 2006/2007: %2")
            .arg(size.classes.size() * size.groups * size.studentsInGroup)
            .arg(db.path()),
        QString("%1 of its documents: %2/Cetak").arg(printed).arg(folder),
        "Left for you to import and score: " + unscoredTest + " (Fisika, Pilihan Ganda)",
        "Passwords:",
        "  administrator                 " + administratorPassword,
        "  every subject teacher         " + subjectPassword,
        "  homeroom teachers and office  " + staffPassword,
    };
    std::cout << qPrintable(summary.join('\n')) << '\n';
}

} // namespace
} // namespace sorandi::sample

int main(int argc, char** argv)
{
    using namespace sorandi;
    // Comes before QApplication, which chooses its platform plugin when it is constructed.
    tools::runWithoutDisplay();
    const QApplication application(argc, argv);
    const QStringList arguments = QApplication::arguments().mid(1);
    // Without arguments mid(1) is an empty list and yields the default size; the test of isEmpty
    // below catches that case, and must stand before front(), which needs an element.
    const std::optional<sample::Size> size = sample::sizeFrom(arguments.mid(1));
    if (arguments.isEmpty() || arguments.front().startsWith('-') || !size) {
        std::cerr << "usage: sample-school FOLDER [--groups N]    (N from 1 to " << sample::mostGroups << ")\n";
        return EXIT_FAILURE;
    }
    theme::apply();
    // An error derived from std::exception ends as its message on cerr and a failing exit code.
    try {
        sample::makeAndPrint(arguments.front(), *size);
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        std::cerr << error.what() << '\n';
        return EXIT_FAILURE;
    }
}
