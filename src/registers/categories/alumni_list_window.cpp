/*
 * Builds the window that lists alumni by one classification and gives that list to printing.
 * Confirming a value reads the list into m_list, fills the grid from it and opens the print
 * button, in that order. The base class then asks listDocument for the document, which is made
 * from the same m_list.
 */
#include "registers/categories/alumni_list_window.h"

#include "registers/categories/alumni_list_print.h"
#include "registers/sheets/register_sheets.h"

namespace sorandi::registers {
namespace {

const QStringList kindsOfWork = {"Pegawai Negeri", "Perusahaan Swasta Nasional", "Wira Swasta", "Perusahaan Asing",
                                 "Perusahaan Keluarga"};
const QStringList levels = {"SLTA", "D 3 / Politeknik", "Sarjana Strata 1", "Sarjana Strata 2", "Sarjana Strata 3"};
const QStringList positions = {"Karyawan/Staf", "Low Manager", "Middle Manager", "Top Manager", "Pemilik Perusahaan"};
const QStringList furtherSchools = {"Politeknik", "Perguruan Tinggi Negeri", "Perguruan Tinggi Swasta",
                                    "Melanjutkan di Luar Negeri"};

} // namespace

frmKatagoriAlumni::frmKatagoriAlumni(Context& context) : CategoryWindow(context, "Cetak Data Alumni per Katagori")
{
    offer(AlumniBy::Work, {"cmbPekerjaan", "lblPekerjaan", "Pekerjaan", kindsOfWork});
    offer(AlumniBy::Education, {"cmbPendidikan", "lblPendidikan", "Pendidikan Terakhir", levels});
    offer(AlumniBy::Position, {"cmbJabatan", "lblJabatan", "Jabatan", positions});
    offer(AlumniBy::FurtherSchool, {"cmbJenisSekolahLanjutan", "lblSekolah", "Sekolah Lanjutan", furtherSchools});
    // Has no fixed values: the years are read from the database when this classification is
    // confirmed.
    offer(AlumniBy::Year, {"cmbAngkatan", "lblAngkatan", "Angkatan Tahun"});

    DataGrid1->setColumns({{"No.Induk", 16}, {"Nama Alumni", 30}, {"Telpon", 16}, Grid::centred("Angkatan", 10)});
    DataGrid1->fixColumnWidths();
    // pickerLines returns only what has been offered so far, so the offers must come first.
    setBody(Column{Group{"Cetak Data Alumni", Form(pickerLines())}, DataGrid1, ButtonBar{cmdCetak, cmdKeluar}});
}

void frmKatagoriAlumni::offer(AlumniBy by, const ValuePicker& picker)
{
    Picker* values = addClassification(classificationName(by), picker);
    // The handler runs long after this call has returned, so it captures the classification and
    // the picker by value.
    onEnter(values, [this, by, values] {
        m_list = readAlumniList(db(), by, values->text());
        DG1();
        openAndFocus(cmdCetak);
    });
}

void frmKatagoriAlumni::classificationConfirmed(const QString& classification, Picker* values)
{
    if (classification == classificationName(AlumniBy::Year))
        values->setItems(alumniYears(db()));
}

void frmKatagoriAlumni::DG1()
{
    std::vector<Grid::Entry> entries;
    for (const Alumnus& who : m_list.alumni)
        entries.push_back({who.NIS, {who.NIS, who.Namalengkap, who.Telpon, who.Angkatan}});
    DataGrid1->setCaption("Data Alumni berdasarkan " + classificationName(m_list.by));
    DataGrid1->setEntries(std::move(entries));
    DataGrid1->show();
}

Document frmKatagoriAlumni::listDocument() const
{
    // Uses the list read when the value was confirmed, so the alumni printed are those in the grid
    // even if the tables have changed since.
    return CetakDaftarAlumni(m_list, schoolRecord());
}

} // namespace sorandi::registers
