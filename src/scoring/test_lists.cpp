/*
 * Builds lookups of tests by form: both share hasForm, whose placeholders must match the bound
 * forms in number and order.
 */
#include "scoring/test_lists.h"

namespace sorandi::scoring {
namespace {

// Two forms give "BentukTes IN (?, ?)"; an empty list gives "1", which holds for each row and
// takes no parameters.
QString hasForm(const QStringList& forms)
{
    return forms.isEmpty() ? "1" : "BentukTes IN (" + QStringList(forms.size(), "?").join(", ") + ")";
}

} // namespace

QStringList testedSubjects(Database& db, const QStringList& forms)
{
    return db.texts("SELECT DISTINCT NamaMP FROM tesehb WHERE " + hasForm(forms) + " ORDER BY NamaMP",
                    Parameters(forms.begin(), forms.end()));
}

std::vector<planning::PlannedTest> testsOfSubject(Database& db, const QStringList& forms, const QString& NamaMP)
{
    Parameters parameters(forms.begin(), forms.end());
    parameters.emplace_back(NamaMP);
    return planning::plannedTests(db, hasForm(forms) + " AND NamaMP = ?", parameters);
}

} // namespace sorandi::scoring
