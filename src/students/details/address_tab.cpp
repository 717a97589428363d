/*
 * Edits a student's address together with the years of schooling, which live in two tables. The
 * address fields are bound to the base class's form over datarumahsiswa; the year boxes belong to
 * m_years and are read from datapendsiswa each time a row is shown. The base class calls the
 * overridden hooks, and store() hands both sets of values to saveAddress(). Whoever passed
 * studentShown hears of each row shown and of the empty state.
 */
#include "students/details/address_tab.h"

#include "domain/classes.h"
#include "students/details/details.h"
#include "widgets/region_cascade.h"

namespace sorandi::students {

AddressTab::AddressTab(ChildWindow* window, Database& db, Action studentShown)
    : DetailTab(window, db,
                {.table = datarumahsiswa,
                 .suffix = "Alamat",
                 .classPicker = "cmbKlsAlamat",
                 .groupPicker = "cmbRBAlamat",
                 .grid = "DataGridCari"}),
      m_studentShown(std::move(studentShown))
{
    bind({{txtAlamat, "Alamat"},
          {cmbKota, "Kota"},
          {cmbKecamatan, "Kecamatan"},
          {cmbKelurahan, "Kelurahan"},
          {txtKodePos, "KodePos"},
          {txtTelpon, "Telpon"},
          {cmbTinggal, "Tinggal"},
          {txtJarak, "Jarak"},
          {cmbTransportasi, "Transportasi"}},
         txtAlamat);
    // These boxes are left out of bind() because their columns belong to the schooling table; the
    // form neither fills nor saves them.
    const Form years{
        {"Tahun Lulus dari SMP/MTs.", Row{txtTahunSTTBSMP, "dari jenjang pendidikan sebelumnya"}},
        {"No. Ijazah SMP/MTs.", txtNoSTTBSMP},
        {"Tahun naik ke kelas 11", Row{txtTahunNaik11, "Tahun naik ke kelas 12", txtTahunNaik12}},
    };
    setBody("ALAMAT SISWA",
            {
                {"Alamat", txtAlamat},
                {"Kota", cmbKota},
                {"Kecamatan", cmbKecamatan},
                {"Kelurahan", cmbKelurahan},
                {"Kode Pos", Row{txtKodePos, "No.Telpon", txtTelpon}},
                {"Tinggal di", cmbTinggal},
                {"Jarak tempuh ke sekolah", Row{txtJarak, "km."}},
                {"Transportasi", cmbTransportasi},
            },
            {Group{"Kelulusan/Kenaikan", years}});
    FraCariSiswa->hide();

    cmbKota->setItems(cities(db));
    cmbTinggal->setItems({"Rumah Orangtua", "Rumah Saudara", "Rumah Walinya", "Asrama", "Kost"});
    cmbTransportasi->setItems({"Jalan kaki", "Kendaraan Umum", "Kendaraan Pribadi"});

    wireAddressKeys();
    wireYearKeys();
    onClick(form()->cmdTerakhir, [this] { reload(); }); // It leads out of the single row of a search.
}

void AddressTab::reload()
{
    // A pick narrows m_rows to one student. Widening it has to come first, or showLast() would
    // find only that student.
    m_rows.walkAll();
    form()->showLast();
}

void AddressTab::wireAddressKeys()
{
    // A village that is not found passes silently if a name was typed; only an empty box brings
    // the warning.
    const auto warnOfNoVillage = [this](const std::optional<Village>& village) {
        if (!village && cmbKelurahan->text().isEmpty())
            showWarning("Anda mengosongkan data kelurahan...");
    };
    RegionCascade{txtAlamat, cmbKota, cmbKecamatan, cmbKelurahan, txtKodePos, txtTelpon, warnOfNoVillage}.wire(m_db);
    enterChain({txtTelpon, cmbTinggal, txtJarak, cmbTransportasi, txtTahunSTTBSMP, txtNoSTTBSMP});
}

void AddressTab::wireYearKeys()
{
    // Enter asks only for the promotions that a student of the sought class has had.
    onEnter(txtNoSTTBSMP, [this] {
        // The grade comes from the class picked in the search. Grade 10 disables both year boxes
        // and goes to Save, grade 11 opens the first box only, and grade 12 enables both and
        // starts at the first. With no known class the focus stays where it is.
        const int grade = soughtGrade();
        if (grade == 0)
            return;
        txtTahunNaik11->setEnabled(grade >= 11);
        txtTahunNaik12->setEnabled(grade == 12);
        // The cast gives both branches one type; a TextBox pointer and a button pointer have no
        // common type of their own.
        openAndFocus(grade >= 11 ? static_cast<QWidget*>(txtTahunNaik11) : form()->cmdSimpan);
    });
    onEnter(txtTahunNaik11, [this] {
        const int grade = soughtGrade();
        txtTahunNaik12->setEnabled(grade != 11);
        if (grade >= 11)
            openAndFocus(grade == 12 ? static_cast<QWidget*>(txtTahunNaik12) : form()->cmdSimpan);
    });
    enterChain({txtTahunNaik12, form()->cmdSimpan});
}

int AddressTab::soughtGrade() const
{
    const auto sought = findClass(cmbKls->text());
    return sought ? sought->grade : 0;
}

void AddressTab::shown(const Record& address)
{
    // A student without a schooling row is shown from an empty record, so this step runs for each
    // student and the years follow the address.
    m_years.show(datapendsiswa.read(m_db, address["NIS"].text()).value_or(Record()));
    m_studentShown();
}

void AddressTab::entered(State state)
{
    // In the empty state there is no row to show, so the year boxes, which the form does not know,
    // are cleared here and the listener is told here.
    if (state != State::Empty)
        return;
    clearAll(m_years.fields());
    m_studentShown();
}

bool AddressTab::refusesEntry()
{
    if (isAddressFilledIn(form()->values()))
        return false;
    // Returning true makes DetailTab::save() stop before anything is written, so the typed values
    // can be completed.
    showWarning("Data tidak dapat direkam, karena masih ada data alamat yang kosong. Harus diisi lengkap dengan "
                "kodeposnya.");
    return true;
}

bool AddressTab::store(const QString& NIS)
{
    return saveAddress(m_db, NIS, form()->values(), m_years.values());
}

} // namespace sorandi::students
