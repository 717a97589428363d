#include "frame/cleanup/nameless_scores.h"

#include "domain/tables.h"

namespace sorandi::frame {

QStringList testCodesOf(Database& db, const QString& NamaMP)
{
    return db.texts("SELECT KodeTes FROM tesehb WHERE NamaMP = ? ORDER BY rowid", {NamaMP});
}

ScoreCleaning deleteNamelessScores(Database& db, const QString& KodeTes, const QString& Kelas)
{
    return db.transaction([&] {
        // The test's own rows go first: the sweep of grade 10 would take them before they were counted.
        ScoreCleaning outcome = ScoreCleaning::UnknownClass;
        if (const auto schoolClass = findClass(Kelas)) {
            const int deleted =
                db.execute("DELETE FROM " + scoreTable(*schoolClass) + " WHERE KodeTes = ? AND trim(ifnull(Nama, '')) = ''",
                           {KodeTes});
            outcome = deleted > 0 ? ScoreCleaning::Deleted : ScoreCleaning::NoneFound;
        }
        // A blank name or key counts as none, as does no value: the database's cleaning leaves one blank in each.
        db.execute("DELETE FROM " + scoreTable(schoolClasses().front()) + " WHERE trim(ifnull(NIS, '')) IN ('-', '')");
        return outcome;
    });
}

} // namespace sorandi::frame
