// The two searches of the parents' window: by the father's name, and through one of his children.

#include "students/parents/parents_window.h"

#include "domain/dates.h"
#include "domain/parent_links.h"

namespace sorandi::students {
namespace {

// The keys keep the order of the rows, so the first key belongs to the first father found. No rows
// give an empty list.
QStringList keysOf(const Records& fathers)
{
    QStringList keys;
    for (const Record& father : fathers)
        keys << father["KTP"].text();
    return keys;
}

// The column's name decides the format: "TglLahir" begins with "Tgl" and is written by
// numericDate, while "Nama" is taken as text. A date column under another kind of name would be
// shown as plain text.
QString cellText(const Record& father, const QString& column)
{
    return column.startsWith("Tgl") ? numericDate(father[column].date()) : father[column].text();
}

} // namespace

void frmAyah::findByName()
{
    // Deleting stays off until showFound has put one father into the boxes and turns it on again.
    cmdHapus->setEnabled(false);
    // A cancelled question and an empty answer both become "", and both end the search.
    const QString vInput = askText("Masukan Nama Orangtua  :", "Mencari Data Orang Tua/Wali").value_or("");
    if (vInput.isEmpty())
        return;
    // The lambda holds its own copy of vInput, so it does not depend on this method still running.
    browse([this, vInput] { return keysOf(fathersNamed(db(), vInput)); });
    DG5(fathersNamed(db(), vInput));
    focusOn(father->txtNama);
}

void frmAyah::DG5(const Records& fathers)
{
    // The further columns are read once and serve both headings and cells, which keeps each cell
    // under its own heading.
    const QStringList further = furtherFatherColumns(db());
    std::vector<Grid::Column> columns = {{"No.ID Ayah", 13}, {"Nama Ayah", 38}};
    for (const QString& column : further)
        columns.push_back({column, 16});
    DataGrid5->setColumns(std::move(columns));

    std::vector<Grid::Entry> entries;
    for (const Record& row : fathers) {
        QStringList cells;
        for (const QString& column : QStringList{"KTP", "Nama"} + further)
            cells << cellText(row, column);
        entries.push_back({row["KTP"].text(), cells});
    }
    DataGrid5->setEntries(std::move(entries));
    showBeside(DataGrid5);
}

void frmAyah::showFound(const QString& KTP)
{
    TampilkanData(KTP);
    // indexOf gives -1 for a KTP that m_keys does not hold.
    m_position = m_keys.indexOf(KTP);
    TampilkanDataIbu();
    focusOn(father->txtNama);
    KondisiHanyaTampilkan();
    cmdHapus->setEnabled(true);
    cmdBaru->setText(cancelCaption);
}

void frmAyah::findByStudent()
{
    showBeside(FraCariWali);
    soughtStudent->restart();
    // Both PesanOrtuTidakDitemukan and reportFailure turn the two search buttons on again, but not
    // saving or deleting.
    setAllEnabled({cmdCariWali, cmdCari, cmdSimpan, cmdHapus}, false);
}

void frmAyah::showFatherOf(const QString& NIS)
{
    focusOn(father->txtNama);
    showBeside(nullptr);
    const auto vIDOrtu = fatherKeyOf(db(), NIS);
    if (!vIDOrtu)
        return PesanOrtuTidakDitemukan();

    m_entry.reset();
    cmdSimpan->setEnabled(false);
    // The list holds the one key found, or nothing once findFatherOrGuardian no longer finds its
    // row.
    browse([this, KTP = *vIDOrtu] { return findFatherOrGuardian(db(), KTP) ? QStringList{KTP} : QStringList(); });
    TampilkanData(*vIDOrtu);
    beginRewrite();
    focusOn(father->cmdLanjut);
}

void frmAyah::reportFailure(const Failure& failure)
{
    if (!concernsTheFile(failure))
        return PesanOrtuTidakDitemukan();
    // "Not found" would send the user looking for a family, when it is the disk that needs attention.
    showError(failure.description());
    setAllEnabled({cmdCari, cmdCariWali}, true);
}

void frmAyah::PesanOrtuTidakDitemukan()
{
    showError("Data Orangtua/Wali dari Siswa dengan NIS yang dimaksud tidak ditemukan.....");
    setAllEnabled({cmdCari, cmdCariWali}, true);
}

} // namespace sorandi::students
