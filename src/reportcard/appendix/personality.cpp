#include "reportcard/appendix/personality.h"

#include "domain/bands.h"
#include "domain/tables.h"
#include "platform/database.h"

namespace sorandi::reportcard {
namespace {

struct AspectSentences {
    const char* column;
    BandTexts<4> sentences;
};

constexpr AspectSentences aspects[] = {
    {"Kedisiplinan",
     {"Kedisiplinan sangat tinggi.", "Kedisiplinannya cukup.", "Kurang disiplin. Perlu pendekatan pribadi.",
      "Tidak disiplin. Perlu pembinaan khusus."}},
    {"Kebersihan",
     {"Sikap dan minatnya terhadap Kebersihan sangat terpuji.", "Sikap dan minatnya terhadap Kebersihan terpuji.",
      "Sikap dan minatnya terhadap Kebersihan kurang.", "Sikap dan minatnya terhadap Kebersihan sangat kurang."}},
    {"Kerjasama",
     {"Dalam bertindak selalu mengutamakan Kerjasama.", "Semangatnya untuk bekerja sama cukup baik.",
      "Semangatnya dalam bekerjasama kurang.", "Tidak dapat bekerja sama. Perlu pembinaan khusus."}},
    {"Kesopanan",
     {"Sopan santunnya sangat terpuji.", "Perilakunya cukup sopan dan santun.",
      "Sopan santunnya kurang. Perlu perbaikan dan pembinaan.", "Perilakunya tidak mencerminkan kesopan santunan."}},
    {"Kemandirian",
     {"Kemandiriannya dalam bertindak sangat tinggi.", "Perilaku dalam bertindak cukup mandiri.",
      "Kemandiriannya kurang. Perlu perbaikan dan pembinaan.", "Tidak ada kemandirian, tergantung pada orang lain."}},
    {"Kerajinan",
     {"Kerajinannya sangat tinggi.", "Kerajinannya cukup baik.", "Kerajinannya kurang. Perlu perbaikan dan pembinaan.",
      "Ceroboh. Cenderung malas bertindak"}},
    {"Kejujuran",
     {"Kejujurannya sangat tinggi.", "Kejujurannya cukup baik.", "Kejujurannya kurang. Perlu perbaikan dan pembinaan.",
      "Perilakunya tidak mencerminkan Kejujuran."}},
    {"Kepemimpinan",
     {"Perilakunya mencerminkan sikap Kepemimpinan yang sangat tinggi.", "Sikap Kepemimpinannya cukup baik.",
      "Kurang memiliki sikap Kepemimpinan.", "Tidak memiliki sikap Kepemimpinan. Cenderung mengikuti orang."}},
    {"Ketaatan",
     {"Perilakunya mencerminkan Ketaatan yang sangat tinggi.", "Ketaatannya cukup baik.",
      "Kurang memiliki sikap Ketaatan.", "Tidak memiliki sikap Ketaatan. Cenderung menentang."}},
};

} // namespace

std::vector<PersonalityRemark> personalityRemarks(Database& db, const ReportCard& card)
{
    const QString sql = "SELECT * FROM " + personalityTable(card.semester) + " WHERE NIS = ? ORDER BY rowid";
    const Record assessed = db.first(sql, {card.student.NIS}).value_or(Record());
    std::vector<PersonalityRemark> remarks;
    for (const auto& [column, sentences] : aspects)
        remarks.push_back({column, bandText(assessed[column].number(), personalityScale, sentences).value_or("")});
    return remarks;
}

} // namespace sorandi::reportcard
