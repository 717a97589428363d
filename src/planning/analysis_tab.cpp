/*
 * Lists the indicators of the current course in a grid and edits the highlighted one in the fields
 * below it. readEntries loads the rows into m_rows, showRow copies the row of a grid key into the
 * fields, and typedRow turns the fields back into a row for the live standard and for save.
 * Starting an indicator or a KD, or changing a row, only prepares the fields. Storing and deleting
 * happen in save and remove, which run the matching check first.
 */
#include "planning/analysis_tab.h"

#include <QHash>

#include <QLayout>

namespace sorandi::planning {
namespace {

// Zero, the value of an unset SK or KD number, becomes an empty text, which typedRow reads back as
// 0.
QString numberText(int number)
{
    return number > 0 ? QString::number(number) : QString();
}

} // namespace

AnalysisTab::AnalysisTab(const Host& host)
    : ListTab(host, "gridAnalisis",
              {{"SK", 2},
               {"KD", 2},
               {"Kompetensi Dasar", 42},
               {"Indikator", 43},
               {"Kemudahan", 4},
               {"Peraga", 4},
               {"Lab.", 4},
               {"Pustaka", 4},
               {"Guru", 4},
               {"Intake", 4},
               {"SKBM", 4}})
{
    cmdBaru->setText("Indikator Baru (Ins)");
    setLayout(
        Column{grid, fieldLayout(), Buttons{cmdSimpan, cmdBatal, cmdBaru, cmdKDBaru, cmdUbah, cmdHapus}}.toLayout());

    std::vector<QWidget*> chain;
    // The qualified name states which override runs, since a virtual call in a constructor cannot
    // reach a class derived from this one.
    for (Field* field : AnalysisTab::fields())
        chain.push_back(field->widget());
    chain.push_back(cmdSimpan);
    focusChain(chain);
    onEnter(txtNoSK, [this] { recallSK(); });
    onEnter(txtNoKD, [this] { recallKD(); });
    // Each edit of a rating works the standard out again from all six boxes, without touching the
    // database. While one rating is missing or out of range there is no standard to show.
    for (TextBox* box : ratingBoxes)
        onEdit(box, [this] { lblSKBM->setText(plainNumber(masteryStandard(typedRow().ratings))); });
    onClick(cmdKDBaru, [this] { openFields(true, [this] { startCompetency(); }); });
}

Item AnalysisTab::fieldLayout()
{
    // A binding needs exactly one name for each element, so a change in the number of ratings
    // stops the build here until the form has a line for each. The names must follow the order of
    // ratingColumns.
    const auto& [ease, aids, laboratory, library, teacher, intake] = ratingBoxes;
    return Row{
        Group{
            {},
            Form{
                {"Standar Kompetensi (SK)", Row{"No.", txtNoSK, txtSK}},
                {"Kompetensi Dasar (KD)", Row{"No.", txtNoKD, txtKD}},
                {"Ruang Lingkup", txtRuangLingkup},
                {"Topik", txtTopik},
                {"Indikator", txtIndikator},
                {"", new Label(
                         this, "lblPetunjuk",
                         "Nomor KD 1 sampai 16, berlanjut dari semester 1 ke semester 2. Perbaikan pada SK, atau pada "
                         "nomor atau uraian KD, berlaku untuk semua indikator KD itu.",
                         Label::Style::Hint)},
            }},
        Group{"Penilaian 0 - 100 (tinggi = mudah, baik)", Form{{"Tingkat kemudahan", ease},
                                                               {"Daya dukung alat peraga", aids},
                                                               {"Daya dukung laboratorium", laboratory},
                                                               {"Daya dukung pustaka", library},
                                                               {"Kompetensi guru", teacher},
                                                               {"Intake siswa", intake},
                                                               {"Standar ketuntasan (SKBM)", lblSKBM}}},
    };
}

// The constructor builds the focus chain in this order, so it should match the order of the boxes
// on the form.
std::vector<Field*> AnalysisTab::fields() const
{
    std::vector<Field*> all = {txtNoSK, txtSK, txtNoKD, txtKD, txtRuangLingkup, txtTopik, txtIndikator};
    all.insert(all.end(), ratingBoxes.begin(), ratingBoxes.end());
    return all;
}

std::vector<Grid::Entry> AnalysisTab::readEntries()
{
    // Kept for showRow and recallSK, which look rows up here instead of asking the database again.
    m_rows = analysisOf(db(), course());
    std::vector<Grid::Entry> entries;
    for (const AnalysisRow& row : m_rows) {
        // The cells follow the columns given in the constructor: two numbers, two texts, six
        // ratings and the stored standard.
        QStringList cells = {numberText(row.NoSK), numberText(row.NoKD), row.UraianKD, row.Indikator};
        for (const Number rating : row.ratings)
            cells << plainNumber(rating);
        entries.push_back({QString::number(row.id), cells << plainNumber(row.TargetSKBM)});
    }
    return entries;
}

// A key must come from the latest readEntries, because the result of the search is used without a
// test for "not found". Without a key, an empty row clears the fields.
void AnalysisTab::showRow(const std::optional<QString>& key)
{
    cmdKDBaru->setEnabled(hasCourse());
    display(key ? *std::ranges::find(m_rows, key->toLongLong(), &AnalysisRow::id) : AnalysisRow());
}

void AnalysisTab::display(const AnalysisRow& row)
{
    txtNoSK->setText(numberText(row.NoSK));
    txtSK->setText(row.UraianSK);
    txtNoKD->setText(numberText(row.NoKD));
    txtKD->setText(row.UraianKD);
    txtRuangLingkup->setText(row.RuangLingkup);
    txtTopik->setText(row.Topik);
    txtIndikator->setText(row.Indikator);
    for (std::size_t index = 0; index < ratingBoxes.size(); ++index)
        ratingBoxes[index]->setText(plainNumber(row.ratings[index]));
    lblSKBM->setText(plainNumber(row.TargetSKBM));
}

// The id decides what a save does: 0 while adding makes a new row, otherwise the highlighted row
// is rewritten. An SK or KD number that is empty or not a number becomes 0. TargetSKBM stays
// unset.
AnalysisRow AnalysisTab::typedRow() const
{
    AnalysisRow row{.id = isAdding() ? 0 : currentKey().value_or("0").toLongLong(),
                    .NoSK = txtNoSK->text().toInt(),
                    .UraianSK = txtSK->text(),
                    .NoKD = txtNoKD->text().toInt(),
                    .UraianKD = txtKD->text(),
                    .RuangLingkup = txtRuangLingkup->text(),
                    .Topik = txtTopik->text(),
                    .Indikator = txtIndikator->text()};
    std::ranges::transform(ratingBoxes, row.ratings.begin(), [](TextBox* box) { return parseNumber(box->text()); });
    return row;
}

void AnalysisTab::startAdding()
{
    // With no row to serve as a pattern, the first indicator begins with its KD.
    if (grid->isEmpty())
        return startCompetency();
    // The indicators of one KD are mostly rated alike, so the highlighted one is the pattern.
    cmdKDBaru->setEnabled(false);
    // Only the indicator's text is emptied. SK, KD, scope, topic and ratings stay in their boxes
    // and go into the new row on save.
    txtIndikator->clear();
    focusOn(txtIndikator);
}

void AnalysisTab::startCompetency()
{
    cmdKDBaru->setEnabled(false);
    // The row is built in full before display overwrites the boxes it reads from. The SK carries
    // over, with 1 as its lowest number. The KD number is sought in both semesters because the
    // numbering runs on: with 1 to 5 used in one and 6 and 7 in the other, it becomes 8. When all
    // are taken, 0 leaves the box empty.
    display({.NoSK = std::max(txtNoSK->text().toInt(), 1),
             .UraianSK = txtSK->text(),
             .NoKD = freeCompetencyNumber(analysisOf(db(), course().duty)).value_or(0)});
    focusOn(txtNoSK);
}

void AnalysisTab::startChanging()
{
    cmdKDBaru->setEnabled(false);
    focusOn(txtIndikator);
}

void AnalysisTab::recallSK()
{
    // Searches the rows of this semester only. The text is replaced only after the number itself
    // was edited, so passing through with Enter keeps a correction already typed in txtSK.
    const auto known = std::ranges::find(m_rows, txtNoSK->text().toInt(), &AnalysisRow::NoSK);
    if (isEditing() && txtNoSK->isModified() && known != m_rows.end())
        txtSK->setText(known->UraianSK);
    focusOn(txtSK);
}

void AnalysisTab::recallKD()
{
    if (isEditing() && txtNoKD->isModified()) {
        // m_rows covers one semester, but the number may belong to a KD of the other one, so both
        // are read.
        const Analysis bothSemesters = analysisOf(db(), course().duty);
        const auto known = std::ranges::find(bothSemesters, txtNoKD->text().toInt(), &AnalysisRow::NoKD);
        if (known != bothSemesters.end())
            txtKD->setText(known->UraianKD);
    }
    focusOn(txtKD);
}

void AnalysisTab::save()
{
    // Read once, so that the check and the store work on the same values.
    const AnalysisRow row = typedRow();
    if (!storeBehindGate(course().duty.KodeMP, checkAnalysisRow(db(), course(), row),
                         [&] { return saveAnalysisRow(db(), course(), row); }))
        return;
    // The verdict carries no id, so an added row is recognised by the highest id in the course.
    // max needs at least one row, which a successful save has provided.
    const qint64 newest = std::ranges::max(analysisOf(db(), course()), {}, &AnalysisRow::id).id;
    browse(QString::number(isAdding() ? newest : row.id));
    isAdding() ? focusOn(cmdBaru) : focusOn(grid);
}

void AnalysisTab::remove(const QString& key)
{
    // The steps run from left to right and the first refusal ends them: the check that deletes
    // nothing, the question, the gate, then the deletion, which gives a verdict of its own.
    const qint64 id = key.toLongLong();
    if (accepted(checkAnalysisDeletion(db(), course(), id)) &&
        confirm("Hapus indikator \"" + txtIndikator->text() + "\"?") && passDeletionGate(course().duty.KodeMP) &&
        accepted(deleteAnalysisRow(db(), course(), id)))
        cancel();
}

void AnalysisTab::returnTo(const Refusal& refusal)
{
    // The keys are the column names that a refusal carries. A refusal with any other column, or
    // none, leads to the grid.
    QHash<QString, QWidget*> controls = {
        {"NoSK", txtNoSK}, {"UraianSK", txtSK}, {"NoKD", txtNoKD}, {"UraianKD", txtKD}, {"Indikator", txtIndikator}};
    for (std::size_t index = 0; index < ratingBoxes.size(); ++index)
        controls.insert(ratingColumns[index], ratingBoxes[index]);
    focusOn(controls.value(refusal.column, grid));
}

} // namespace sorandi::planning
