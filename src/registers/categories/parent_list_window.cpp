/*
 * Builds the window that lists fathers and guardians and prints them by family. Confirming a value
 * loads m_list and the grid, after a further question if the work is a profession, and then opens
 * the counsellor's name. Focus on that name offers the teachers, and taking or typing one opens
 * the print button. The document combines m_list with the two text boxes, and the students are
 * read only at that point.
 */
#include "registers/categories/parent_list_window.h"

#include "registers/categories/parent_list_print.h"
#include "school/categories/categories.h"

namespace sorandi::registers {
namespace {

const QStringList incomes = {"Tingkat Atas", "Menengah ke Atas", "Menengah", "Menengah ke Bawah", "Tingkat Bawah"};
const QStringList levels = {"Di bawah SLTA",   "SLTA", "Sarjana Muda", "Sarjana Strata 1", "Sarjana Strata 2",
                            "Sarjana Strata 3"};
// The shared constant is used because the profession filter compares the stored text with the same
// words.
const QStringList kindsOfWork = {"Pegawai Negeri", "Karyawan Swasta", "Wira Swasta", students::professional,
                                 "Pensiunan"};
// The filter recognises only the first text; any other, typed ones included, selects parents with
// more than one child.
const QStringList childCounts = {oneChildInCare, "Lebih dari 1 orang anak"};
const QStringList positions = {"Buruh/Staf",  "Supervisor/Low Manager", "Middle Manager",
                               "Top Manager", "Pemilik Perusahaan",     "Pensiunan"};

} // namespace

frmBukuIndukOrtu::frmBukuIndukOrtu(Context& context) : CategoryWindow(context, "Laporan Data Orangtua/Wali")
{
    offer(ParentsBy::Income, {"cmbPenghasilan", "lblPenghasilan", "Besar Penghasilan", incomes});
    offer(ParentsBy::Education, {"cmbPendidikan", "lblPendidikan", "Tingkat Pendidikan", levels});
    offer(ParentsBy::Work, {"cmbPekerjaan", "lblPekerjaan", "Jenis Pekerjaan", kindsOfWork});
    // Taken from the filters themselves, since a name without a filter loads no list.
    offer(ParentsBy::Guardianship, {"cmbPerwalian", "lblPerwalian", "Status Perwalian", guardianships()});
    offer(ParentsBy::ChildrenInCare, {"cmbPengampuan", "lblPengampuan", "Banyak Anak yang diampu", childCounts});
    offer(ParentsBy::Position, {"cmbJabatan", "lblJabatan", "Jabatan dalam Pekerjaan", positions});

    // Both wait for an earlier step: the profession for professional work, the teacher's name for
    // a loaded list.
    cmbProfesi->hide();
    txtNamaGuruBK->setEnabled(false);
    std::vector<Form::Line> lines = pickerLines();
    lines.insert(lines.end(), {{"", cmbProfesi}, {"Nama Guru BK", txtNamaGuruBK}, {"NIP. Guru BK", txtNIP}});
    setBody(Column{
        Row{Group{"Cetak Data Orang tua/Wali", Form(lines)}, DataGrid2},
        DataGrid1,
        ButtonBar{cmdCetak, cmdKeluar},
    });

    onEnter(cmbProfesi, [this] { loadList({ParentsBy::Work, students::professional, cmbProfesi->text()}); });
    onFocus(txtNamaGuruBK, [this] { DG2(); });
    // With no teacher recorded, the typed name and number stand.
    onEnter(txtNamaGuruBK, [this] {
        // A current row in the grid wins over what was typed.
        takeCounsellor(DataGrid2->current().value_or(Teacher{txtNIP->text(), txtNamaGuruBK->text()}));
    });
    onTeacherPick(DataGrid2, [this](const Teacher& teacher) { takeCounsellor(teacher); });
}

void frmBukuIndukOrtu::offer(ParentsBy by, const ValuePicker& picker)
{
    Picker* values = addClassification(classificationName(by), picker);
    onEnter(values, [this, by, values] {
        // Professional work is not loaded here: the handler of cmbProfesi does so once the
        // profession is known.
        if (const ParentSelection selection{by, values->text()}; selection.isProfession())
            askProfession(values);
        else
            loadList(selection);
    });
}

void frmBukuIndukOrtu::classificationConfirmed(const QString&, Picker*)
{
    // Puts away the profession picker that an earlier choice of work may have left open.
    cmbProfesi->hide();
}

void frmBukuIndukOrtu::askProfession(Picker* cmbPekerjaan)
{
    // With no professions recorded, the picker keeps the items it has.
    if (const QStringList known = school::categoryNames(db(), school::professions); !known.isEmpty())
        cmbProfesi->setItems(known);
    cmbProfesi->show();
    focusOn(cmbProfesi);
    // Done after the focus has moved, since Qt passes the focus on by itself when the focused
    // widget is disabled. Confirming the classification again reopens this picker.
    cmbPekerjaan->setEnabled(false);
}

void frmBukuIndukOrtu::loadList(const ParentSelection& selection)
{
    // No list comes back for an unknown guardianship, and the list loaded before, if there is one,
    // is shown again. An empty income list is reported and also leaves the earlier one in place.
    // Other lists replace it, even when empty.
    if (std::optional<ParentList> list = readParentList(db(), selection)) {
        if (selection.by == ParentsBy::Income && list->parents.empty())
            return showInformation("Data Orangtua yang diminta tidak tercatat!");
        m_list = std::move(list);
    }
    if (!m_list)
        return;
    DG1(*m_list);
    openAndFocus(txtNamaGuruBK);
}

void frmBukuIndukOrtu::DG1(const ParentList& list)
{
    // Decides both the fifth column and the fifth cell, which must agree. A guardianship list has
    // four of each.
    const bool showsRole = list.selection.by != ParentsBy::Guardianship;
    std::vector<Grid::Column> columns = {{"No.ID", 12}, {"Nama Ayah", 38}, {"Alamat Rumah", 39}, {"Kecamatan", 24}};
    if (showsRole)
        columns.push_back({"TND", 5});

    std::vector<Grid::Entry> entries;
    for (const Parent& parent : list.parents) {
        entries.push_back({parent.KTP, {parent.KTP, parent.Nama, parent.address.Alamat, parent.address.Kecamatan}});
        if (showsRole)
            entries.back().cells << parent.TND;
    }
    DataGrid1->setCaption("Data Orangtua berdasarkan " + classificationName(list.selection.by));
    // Set for every list and before the entries, because the number of columns changes with the
    // classification.
    DataGrid1->setColumns(std::move(columns));
    DataGrid1->fixColumnWidths();
    DataGrid1->setEntries(std::move(entries));
    DataGrid1->show();
}

void frmBukuIndukOrtu::DG2()
{
    DataGrid2->offer(allTeachers(db()));
}

void frmBukuIndukOrtu::takeCounsellor(const Teacher& teacher)
{
    txtNamaGuruBK->setText(teacher.NamaGuru);
    txtNIP->setText(teacher.NIP);
    DataGrid2->hide();
    openAndFocus(cmdCetak);
}

Document frmBukuIndukOrtu::listDocument() const
{
    // value() throws without a list, but printAndClose stops earlier at an empty grid, and DG1
    // fills the grid only from a stored list.
    const ParentList& list = m_list.value();
    return CetakDaftarOrtu({.school = schoolRecord(),
                            .date = openingDate(),
                            .counsellor = {txtNIP->text(), txtNamaGuruBK->text()},
                            .selection = list.selection,
                            .families = readFamilies(db(), list.parents)});
}

} // namespace sorandi::registers
