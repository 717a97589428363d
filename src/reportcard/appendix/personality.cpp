/*
 * Pairs each personality aspect with a ready-made sentence for the mark the student received in
 * the card's semester. The marks, the column names and the sentence table are three parallel
 * sequences joined by position alone, and bandText() picks the sentence within an aspect's row.
 */
#include "reportcard/appendix/personality.h"

#include "conduct/personality/personality.h"
#include "domain/bands.h"
#include "domain/columns.h"

namespace sorandi::reportcard {
namespace {

// One row per aspect, each running from the best band to the worst. A row must stand at the same
// index as its name in personalityColumns() and its mark; swapping two rows would print one
// aspect's sentences beside another's name.
constexpr conduct::PerAspect<BandTexts<4>> sentences = {{
    {"Kedisiplinan sangat tinggi.", "Kedisiplinannya cukup.", "Kurang disiplin. Perlu pendekatan pribadi.",
     "Tidak disiplin. Perlu pembinaan khusus."},
    {"Sikap dan minatnya terhadap Kebersihan sangat terpuji.", "Sikap dan minatnya terhadap Kebersihan terpuji.",
     "Sikap dan minatnya terhadap Kebersihan kurang.", "Sikap dan minatnya terhadap Kebersihan sangat kurang."},
    {"Dalam bertindak selalu mengutamakan Kerjasama.", "Semangatnya untuk bekerja sama cukup baik.",
     "Semangatnya dalam bekerjasama kurang.", "Tidak dapat bekerja sama. Perlu pembinaan khusus."},
    {"Sopan santunnya sangat terpuji.", "Perilakunya cukup sopan dan santun.",
     "Sopan santunnya kurang. Perlu perbaikan dan pembinaan.", "Perilakunya tidak mencerminkan kesopan santunan."},
    {"Kemandiriannya dalam bertindak sangat tinggi.", "Perilaku dalam bertindak cukup mandiri.",
     "Kemandiriannya kurang. Perlu perbaikan dan pembinaan.", "Tidak ada kemandirian, tergantung pada orang lain."},
    {"Kerajinannya sangat tinggi.", "Kerajinannya cukup baik.", "Kerajinannya kurang. Perlu perbaikan dan pembinaan.",
     "Ceroboh. Cenderung malas bertindak"},
    {"Kejujurannya sangat tinggi.", "Kejujurannya cukup baik.", "Kejujurannya kurang. Perlu perbaikan dan pembinaan.",
     "Perilakunya tidak mencerminkan Kejujuran."},
    {"Perilakunya mencerminkan sikap Kepemimpinan yang sangat tinggi.", "Sikap Kepemimpinannya cukup baik.",
     "Kurang memiliki sikap Kepemimpinan.", "Tidak memiliki sikap Kepemimpinan. Cenderung mengikuti orang."},
    {"Perilakunya mencerminkan Ketaatan yang sangat tinggi.", "Ketaatannya cukup baik.",
     "Kurang memiliki sikap Ketaatan.", "Tidak memiliki sikap Ketaatan. Cenderung menentang."},
}};

} // namespace

std::vector<PersonalityRemark> personalityRemarks(Database& db, const ReportCard& card)
{
    // A student without a record gets the marks of a default Personality, so the loop below needs
    // no special case. They are held by value because the temporary they come from ends with this
    // statement.
    const auto marks =
        conduct::readPersonality(db, card.semester, card.student.NIS).value_or(conduct::Personality()).marks;
    std::vector<PersonalityRemark> remarks;
    // The index must advance once per name, after its use, to stay in step with the names.
    for (std::size_t aspect = 0; const QString& name : personalityColumns()) {
        // A mark for which bandText() has no sentence still produces a remark, with the name and
        // an empty sentence.
        remarks.push_back({name, bandText(marks[aspect], personalityScale, sentences[aspect]).value_or("")});
        ++aspect;
    }
    return remarks;
}

} // namespace sorandi::reportcard
