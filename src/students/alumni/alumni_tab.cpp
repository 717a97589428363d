/*
 * Lets the user browse the alumni, edit the leaving data, career and address of one of them, or
 * purge a mistaken NIS. RecordForm drives the tab: formSetup hands it the bound fields and the
 * callbacks, it reads a row of datausaipendsiswa, and showAlumnus fills the remaining boxes from
 * three more tables. Saving runs through save and store, which picks purgeAlumnus or saveAlumnus
 * by the chosen reason. That reason also steers the Enter key: confirmReason joins the chain of
 * leaving fields to the chain of study and work, and RegionCascade takes over in the address.
 */
#include "students/alumni/alumni_tab.h"

#include "domain/dates.h"
#include "platform/clock.h"
#include "students/alumni/alumni.h"
#include "students/register_window.h"
#include "widgets/region_cascade.h"

namespace sorandi::students {
namespace {

using State = RecordForm::State;

// These two texts are both list entries and the values that confirmReason and store compare with,
// so list and checks must go on sharing the constants.
const QString graduated = "Tamat/Lulus SMA";
const QString miswrittenNIS = "--Salah tulis NIS.--";

/// Unlike enterChain it unlocks nothing, so that the reason that purges cannot be chosen while browsing.
void enableChain(const std::vector<QWidget*>& controls)
{
    // Wires neighbours in pairs: of three controls, the first leads to the second and the second
    // to the third, while the last gets no handler here. The pointer is captured by value, since
    // the list is gone by the time a key is pressed.
    for (std::size_t index = 1; index < controls.size(); ++index)
        onEnter(controls[index - 1], [next = controls[index]] {
            next->setEnabled(true);
            focusOn(next);
        });
}

} // namespace

AlumniTab::AlumniTab(ChildWindow* window, Database& db)
    : QWidget(window), m_db(db), form(new RecordForm(this, formSetup(window), "Alumni"))
{
    setLayout(Column{fieldLayout(), form->buttons()}.toLayout());
    form->cmdCari->setText("&Cari");
    form->cmdExit->setText("&Exit");
    // These three stay out of enterState, so the lock set here is not lifted when the form changes
    // state.
    setAllLocked({txtNamaPanggilanAlumni, txtAngkatan, txtTglLahirAlumni}, true);
    offerLists();
    wireKeys();
}

void AlumniTab::open()
{
    Text1->setNum(datausaipendsiswa.count(m_db));
    form->showLast();
    form->offerCancel();
}

// Runs while form is still being constructed, so the lambdas may use form when they are called
// later, but nothing here may use it directly.
RecordForm::Setup AlumniTab::formSetup(ChildWindow* window)
{
    return {
        .fields = {{dtpTglKeluarAlumni, "TglKeluar"},
                   {txtTelponAlumni, "Telpon"},
                   {cmbAlasanPindahAlumni, "Alasan"},
                   {txtNoSTTBSMA, "NoSTTB"},
                   {txtTahunSTTBSMA, "TahunSTTB"},
                   {cmbMelanjutkan, "Melanjutkan"},
                   {txtNamaSekolah, "NamaSekolah"},
                   {txtKajian, "Kajian"},
                   {cmbPendidikan, "PendAkhir"},
                   {cmbBekerja, "Bekerja"},
                   {txtNamaKantor, "NamaKantor"},
                   {txtBidUsaha, "BidUsaha"},
                   {cmbJabatan, "Jabatan"}},
        .firstEditField = dtpTglKeluarAlumni,
        .addsRows = false,
        .keys = [this] { return m_alumni.keys(m_db); },
        .read = [this](const QString& NIS) { return datausaipendsiswa.read(m_db, NIS); },
        .shown = [this](const Record& career) { showAlumnus(career); },
        .entered = [this](State state) { enterState(state); },
        .save = [this] { save(); },
        .find =
            [this] {
                m_alumni.walkAll();
                form->rewind();
                findByNIS(*form);
            },
        .exit = [window] { window->close(); },
        .cancel =
            [this] {
                form->showCurrent();
                focusOn(form->cmdCari);
            },
    };
}

Item AlumniTab::fieldLayout()
{
    const Form person{
        {"NIS (dahulu)", Row{txtNISAlumni, "Angkatan", txtAngkatan}},
        {"Nama Lengkap", txtNamaLengkapAlumni},
        {"Nama Panggilan", txtNamaPanggilanAlumni},
        {"Tmp, Tgl. lahir", Row{txtTempatLahirAlumni, txtTglLahirAlumni}},
        {"Tanggal keluar", dtpTglKeluarAlumni},
        {"No.Telpon", txtTelponAlumni},
        {"Alasan keluar/pindah/berhenti", cmbAlasanPindahAlumni},
        {"No. STTB SMA", Row{txtNoSTTBSMA, "Tahun STTB", txtTahunSTTBSMA}},
    };
    const Form career{
        {"Melanjutkan ", cmbMelanjutkan},    {"Nama Univ.", txtNamaSekolah}, {"Kajian", txtKajian},
        {"Pendidikan Akhir", cmbPendidikan}, {"Bekerja", cmbBekerja},        {"Nama Kantor", txtNamaKantor},
        {"Bid.Usaha", txtBidUsaha},          {"Jabatan", cmbJabatan},
    };
    const Form address{
        {"Alamat", txtAlamat},
        {"Kota", cmbKota, "Kecamatan", cmbKecamatan},
        {"Kelurahan", cmbKelurahan, "Kode Pos", txtKodePos},
    };
    return Column{
        Row{Group{"DATA ALUMNI", person}, Group{"Studi dan Pekerjaan", career}},
        Group{"Alamat Sekarang", address},
        Row{Stretch{}, "Banyak Alumni (Record)", Text1},
    };
}

void AlumniTab::offerLists()
{
    cmbAlasanPindahAlumni->setItems({"Mengikuti Orangtua", "Mengikuti Keluarga", "Mendekati rumah", "Alasan Kesehatan",
                                     "Dikeluarkan sekolah", "Tidak naik kelas", "Alasan Keamanan", "Alasan Kenyamanan",
                                     "Alasan Ekonomi", graduated, miswrittenNIS});
    cmbMelanjutkan->setItems({"Perguruan Tinggi Negeri", "Perguruan Tinggi Swasta", "Perguruan Tinggi di Luar Negeri",
                              "SMA lain", "", "", "", "7", "8", "9", "10"});
    cmbPendidikan->setItems(
        {"SLTA", "D 3 / Politeknik", "Sarjana Strata 1", "Sarjana Strata 2", "Sarjana Strata 3", "Lain-lain"});
    cmbBekerja->setItems({"Perusahaan Asing", "Perusahaan Nasional", "Pemerintah (Peg.Negeri)", "Perusahaan Keluarga",
                          "Berwiraswasta", "Bekerja sesuai Profesinya", "", "7", "8", "9", "10"});
    cmbJabatan->setItems({"-", "Staf", "Low Manager", "Midle manager", "Top Manager", "Pengusaha"});
    cmbKota->setItems(cities(m_db));
}

void AlumniTab::wireKeys()
{
    // With no village found and nothing typed, the focus goes back to the village box; a typed
    // name that matches no village is left alone here.
    const auto stayOnEmptyVillage = [this](const std::optional<Village>& village) {
        if (!village && cmbKelurahan->text().isEmpty())
            focusOn(cmbKelurahan);
    };
    RegionCascade{txtAlamat, cmbKota, cmbKecamatan, cmbKelurahan, txtKodePos, form->cmdSimpan, stayOnEmptyVillage}.wire(
        m_db);

    // The chain stops at the reason, because the next box depends on the choice and is left to
    // confirmReason.
    enableChain({dtpTglKeluarAlumni, txtTelponAlumni, cmbAlasanPindahAlumni});
    onEnter(cmbAlasanPindahAlumni, [this] { confirmReason(); });
    // The STTB year is no stop on this way: confirmReason has already filled it in both branches
    // that lead here.
    enableChain({txtNoSTTBSMA, cmbMelanjutkan, txtNamaSekolah, txtKajian, cmbPendidikan, cmbBekerja, txtNamaKantor,
                 txtBidUsaha, cmbJabatan, txtAlamat, cmbKota});
}

// Must cope with an empty record, which enterState passes: a table without a row yields an empty
// Record, so the boxes are filled from that instead of keeping the previous alumnus.
void AlumniTab::showAlumnus(const Record& career)
{
    const auto rowIn = [&](RegisterTable table) { return table.read(m_db, career["NIS"].text()).value_or(Record()); };
    const Record person = rowIn(dataprialumni);

    m_identity.show(career);
    // Worked out from the admission date, not read from the stored Angkatan: admission on
    // 2004-07-12 shows "2004". A later save writes this text back.
    txtAngkatan->setText(cohortOf(rowIn(datapendalumni)));
    txtTempatLahirAlumni->setValue(person["Tmplahir"]);
    txtTglLahirAlumni->setText(longDate(person["Tgllahir"].date()));
    m_address.show(rowIn(datarumahalumni));
    // The move to the register sets no leaving date, so a new alumnus is offered today's, which
    // counts once it is saved.
    if (!career["TglKeluar"].date().isValid())
        dtpTglKeluarAlumni->setDate(today());
}

// While an alumnus is shown, the NIS box is disabled and name and birthplace are locked, since
// store takes nothing from them.
void AlumniTab::enterState(State state)
{
    const bool isEmpty = state == State::Empty;
    setAllLocked({txtNISAlumni, txtNamaLengkapAlumni, txtTempatLahirAlumni}, !isEmpty);
    setAllLocked({txtNoSTTBSMA, txtTahunSTTBSMA, txtKajian, cmbPendidikan, txtBidUsaha, cmbJabatan}, false);
    txtNISAlumni->setEnabled(isEmpty);
    setAllEnabled({txtNamaSekolah, txtNamaKantor}, !isEmpty);
    // The form has no row to hand over in this state, so the boxes that it does not bind are reset
    // here.
    if (isEmpty) {
        showAlumnus(Record());
        txtNamaKantor->setText(" ");
    }
}

void AlumniTab::confirmReason()
{
    const QString reason = cmbAlasanPindahAlumni->text();
    // A mistaken NIS needs no further fields, so Enter saves at once, and store turns that into a
    // purge.
    if (reason == miswrittenNIS) {
        save();
    } else if (reason == graduated) {
        // The STTB year is taken from the leaving date: 2007-06-15 fills in 2007. The box stays
        // unlocked for a different year.
        txtTahunSTTBSMA->setValue(dtpTglKeluarAlumni->date().year());
        focusOn(txtNoSTTBSMA);
    } else {
        // Other leavers get dashes for the STTB, and the focus skips past its number to the later
        // study.
        txtNoSTTBSMA->setText("-");
        txtTahunSTTBSMA->setText("-");
        focusOn(cmbMelanjutkan);
    }
}

void AlumniTab::save()
{
    // The key is tested first, so that store does not run without an alumnus on show. A missing
    // key and a vanished row are reported alike.
    if (!form->shownKey() || !store(*form->shownKey()))
        TampilkanErrorData(RowGone());
    m_alumni.walkAll();
    // A purge may have removed the last alumnus, and then showLast would have no row to show.
    if (datausaipendsiswa.count(m_db) > 0) {
        form->showLast();
    } else {
        form->rewind(); // With nobody left to show, the boxes keep what they hold.
        form->KondisiHanyaTampilkan();
    }
    focusOn(form->cmdCari);
}

bool AlumniTab::store(const QString& NIS)
{
    // The choice in the box decides, and whatever was edited in the other boxes is dropped with
    // the purge.
    if (cmbAlasanPindahAlumni->text() == miswrittenNIS) {
        purgeAlumnus(m_db, NIS);
        return true;
    }
    Assignments career = form->values();
    // Angkatan is not among the fields bound in formSetup, but saveAlumnus looks it up in career
    // for datapendalumni, so it is added by hand.
    career.push_back({"Angkatan", txtAngkatan->text()});
    return saveAlumnus(m_db, NIS, career, m_address.values());
}

} // namespace sorandi::students
