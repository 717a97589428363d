/*
 * Supplies the portfolio's art codes, page heading and teacher lookup, and rewrites the
 * conclusions stored beside a student's scores. The heading functions only gather values and leave
 * the drawing to the shared portfolio pages. `CekDataNilai` does the writing: it reads the
 * student's rows, has `conclusionOf` word each score by the row's test type, and stores the words
 * in the same row. `noScoresMessage` gives the text that names a subject without scores.
 */
#include "editions/reportcard/older_portfolio_routines.h"

#include "domain/columns.h"
#include "domain/older_tables.h"
#include "ledger/portfolio/portfolio.h"
#include "ledger/portfolio/portfolio_pages.h"
#include "platform/database.h"

#include <QHash>

namespace sorandi::editions::frmFortoFolio {
namespace {

/// The older type texts, compared exactly, and the band of each.
std::optional<QString> conclusionOf(const QString& TipeTes, Number score, double target)
{
    // The type text selects the scale. Attitude is judged by the score alone, so the target plays
    // no part there, and an unknown type gives no conclusion.
    if (TipeTes == "Pemahaman Konsep/Penerapan")
        return ledger::KesimpulanKognitif(score, target);
    if (TipeTes == "PRAKTIK")
        return ledger::KesimpulanPraktik(score, target);
    if (TipeTes == "SIKAP/MINAT")
        return ledger::KesimpulanSikap(score);
    return std::nullopt;
}

} // namespace

std::optional<QString> KodeSeni(const QString& name)
{
    static const QHash<QString, QString> codes = {
        {"Seni Rupa", "SEN1"}, {"Seni Musik", "SEN2"}, {"Seni Tari", "SEN3"}, {"Seni Teater", "SEN4"}, {"Kerajinan", "SEN5"}};
    const auto code = codes.find(name);
    return code == codes.end() ? std::nullopt : std::optional(*code);
}

void CetakKepala2(Canvas& page, const ledger::Portfolio& portfolio)
{
    const ledger::PortfolioSelection& selection = portfolio.selection;
    // The semester is cut out of its label: from "SM 1 (Ganjil)", `mid(5, 8)` takes the eight
    // characters from the bracket on, "(Ganjil)". "(Genap)" is one shorter and comes out whole.
    ledger::portfolioHead(page, {.Namsek = portfolio.school.Namsek,
                                 .NamaMapel = selection.subject.subject.NamaMapel,
                                 .Namalengkap = selection.student.Namalengkap,
                                 .NIS = selection.student.NIS,
                                 .classLabel = "Kelas ",
                                 .classLine = selection.schoolClass.code + " / " + selection.student.Pararel,
                                 .semester = " " + semesterLabel(selection.semester).mid(5, 8)});
}

void CetakJudulKolom(Canvas& page)
{
    // The font is set on the page first, so that it is in force when the heading is drawn.
    page.setFont({.size = 11, .bold = true});
    ledger::columnHeading(page, "PRAKTIK", std::nullopt, "KEMAMPUAN DASAR KOGNITIF");
}

std::optional<Teacher> PilihKodeMP(Database& db, const QString& NamaMP, const QString& Kelas, const QString& KodeMP)
{
    // Several tests can share subject, class and code; the one with the lowest rowid names the
    // teacher.
    const std::optional<Record> test = db.first(
        "SELECT NIP, NamaGuru FROM tesehb WHERE NamaMP = ? AND Kelas = ? AND KodeMP = ? ORDER BY rowid LIMIT 1",
        {NamaMP, Kelas, KodeMP});
    if (!test)
        return std::nullopt;
    return Teacher{(*test)["NIP"].text(), (*test)["NamaGuru"].text()};
}

ConclusionRewrite CekDataNilai(Database& db, const SchoolClass& schoolClass, const QString& NamaMP, const Student& student,
                               double target)
{
    const QString table = olderScoreTable(schoolClass);
    return db.transaction([&] {
        // `*` does not bring the implicit rowid along, so it is selected as `id`. The update below
        // needs it to reach exactly this row.
        const Records rows = db.select("SELECT rowid AS id, * FROM " + table +
                                           " WHERE NamaMP = ? AND NIS = ? AND NoPeserta = ? ORDER BY NoPeserta, rowid",
                                       {NamaMP, student.NIS, student.NoPeserta});
        if (rows.empty())
            return ConclusionRewrite::NoScores;
        for (const Record& row : rows) {
            Assignments conclusions;
            // Pairs a score column with the column for its conclusion. Where no words are found,
            // nothing is added, and the stored conclusion stays as it is.
            const auto judge = [&](const QString& score, const QString& conclusion) {
                if (const std::optional<QString> words = conclusionOf(row["TipeTes"].text(), row[score].number(), target))
                    conclusions.push_back({conclusion, *words});
            };
            judge("NilaiKomp", "Kesimpulan");
            // The five indicators follow the overall score, each with its own number: `NilaiKomp3`
            // is judged into `Kesimpulan3`, against the same target.
            for (int indicator = 1; indicator <= 5; ++indicator)
                judge("NilaiKomp" + QString::number(indicator), "Kesimpulan" + QString::number(indicator));
            // A row of an unknown type has collected nothing, and an update without assignments
            // would have no column to set.
            if (!conclusions.empty())
                db.update(table, conclusions, "rowid = ?", {row["id"]});
        }
        return ConclusionRewrite::Rewritten;
    });
}

QString noScoresMessage(const QString& NamaMP)
{
    return "Data nilai untuk mata pelajaran " + NamaMP + "tidak ditemukan!";
}

} // namespace sorandi::editions::frmFortoFolio
