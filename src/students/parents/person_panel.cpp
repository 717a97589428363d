/*
 * Builds and runs the boxes of one person, father or mother, from a set of traits that holds what
 * differs between the two. A stored row enters through TampilkanData and leaves through values,
 * and both rely on bindings, the one table that ties boxes to columns. The Enter chain set up in
 * wire leads through the boxes and calls back to the window at certain steps. The Kondisi methods
 * combine filling, locking and unlocking, and since later calls override earlier ones, their order
 * matters.
 */
#include "students/parents/person_panel.h"

#include "platform/clock.h"
#include "school/categories/categories.h"
#include "students/parents/parents.h"
#include "students/register_window.h"
#include "widgets/region_cascade.h"

namespace sorandi::students {
namespace {

// Shown when a row has no valid date of birth.
const QDate unknownBirth(1950, 1, 1);

QDate dateOr(const Value& stored, QDate fallback)
{
    return stored.date().isValid() ? stored.date() : fallback;
}

} // namespace

// There is no suffix here, so the father's controls bear the plain names, such as "txtNama", while
// the mother's end in "Ibu".
PersonPanel::Traits PersonPanel::father()
{
    return {
        .name = "fraAyah",
        .title = "DATA AYAH KANDUNG / WALI MURID",
        .keyLabel = "ID Org Tua/Wali",
        .nameLimit = 30,
        .upperPostcode = false,
        .birthPicker = "DTPicker1",
        .birthFormat = "dd/MMMM/yyyy",
        .deathPicker = "DTPicker2",
        .deathFormat = "dd/MMM/yyyy",
        .deathLabel = "Tanggal Meninggal Dunia",
        .religions = {"Islam", "Kristen", "Roma Katholik", "Saksi Yehuwa", "Hindu", "Budha", "Kong Hu Cu"},
        .occupations = {"Pegawai Negeri", "Karyawan Swasta", "Wira Swasta", professional, "Pensiunan"},
        .levels = {"Buruh/Staf", "Supervisor/Low Manager", "Middle Manager", "Top Manager", "Pemilik Perusahaan",
                   "Pensiunan"},
    };
}

PersonPanel::Traits PersonPanel::mother()
{
    return {
        .name = "fraIbu",
        .title = "DATA IBU KANDUNG",
        .suffix = "Ibu",
        .keyLabel = "No. ID Ibu",
        .nameLimit = 25,
        .upperPostcode = true,
        .birthPicker = "DTPicker3",
        .birthFormat = "dd/MM/yyyy",
        .deathPicker = "DTPicker4",
        .deathFormat = "dd/MM/yyyy",
        .deathLabel = "Tanggal Meninggal",
        .religions = {"Islam", "Kristen Protestan", "Roma Katholik", "Saksi Yehuwa", "Hindu", "Budha", "Kong Hu Cu"},
        .occupations = {"Pegawai Negeri", "Karyawan Swasta", "Wira Swasta", professional, "Ibu Rumah Tangga",
                        "Pensiunan"},
        .levels = {"Buruh/Staf", "Supervisor/Low Manager", "Middle Manager", "Top Manager", "Pemilik Perusahaan",
                   "Isteri", "Pensiunan"},
    };
}

// The base takes its name and title from traits before the move into m_traits, because a base is
// initialised before the members. m_traits in turn has to be declared ahead of the controls, since
// textBox, picker and the default initialisers in the class read it while the members are being
// built in order of declaration.
PersonPanel::PersonPanel(QWidget* window, Database& db, Traits traits)
    : Panel(window, traits.name, traits.title), m_db(db), m_traits(std::move(traits)),
      txtKTP(textBox("txtKTP", {.width = 24})),
      txtNama(textBox("txtNama", {.limit = m_traits.nameLimit, .upper = true, .width = 36})),
      dateOfDeath(datePicker(m_traits.deathPicker, m_traits.deathFormat)),
      cmdLanjut(new Button(this, "cmdLanjut" + m_traits.suffix, "&Lanjut")),
      OptHidup(new Option(this, "OptHidup" + m_traits.suffix, alive)),
      OptMati(new Option(this, "OptMati" + m_traits.suffix, deceased))
{
    txtKTP->setLocked(true);
    txtKTP->setEnabled(false);
    cmbProfesi->hide();
    // No date of death is stored for the living, so none can be typed for them.
    dateOfDeath->setEnabled(false);
    // toggled passes on the new state, so choosing OptMati opens the date and leaving it closes
    // the date again.
    connect(OptMati, &Option::toggled, dateOfDeath, &QWidget::setEnabled);
}

// With the mother's suffix "Ibu", "txtNama" becomes "txtNamaIbu", which keeps the names of the two
// panels apart.
TextBox* PersonPanel::textBox(const QString& name, const Typing& typing)
{
    return new TextBox(this, name + m_traits.suffix, typing);
}

Picker* PersonPanel::picker(const QString& name, const QStringList& items, const Typing& typing)
{
    return new Picker(this, name + m_traits.suffix, items, typing);
}

// Takes the name as it is, without the suffix: the traits already give each panel its own,
// "DTPicker1" and "DTPicker2" or "DTPicker3" and "DTPicker4".
DatePicker* PersonPanel::datePicker(const QString& name, const QString& format)
{
    auto* date = new DatePicker(this, name);
    date->setDisplayFormat(format);
    return date;
}

Panel* PersonPanel::above(const Item& footer)
{
    return containing(Column{
        Form{
            {m_traits.keyLabel, txtKTP},
            {fullNameLabel(this), txtNama},
            {"Tempat Lahir", txtTempatLahir, "Tanggal Lahir", dateOfBirth},
            {"Agama", cmbAgama, "Warga Negara", cmbWN},
            {"Alamat", txtAlamat},
            {"Kotamadya", cmbKota},
            {"Kecamatan", cmbKecamatan},
            {"Kelurahan", cmbKelurahan},
            {"Kode Pos", txtKodePos, "No.Telpon", txtTelpon},
        },
        Group{"Pendidikan, Pekerjaan dan Penghasilan",
              Form{
                  {"Tingkat Pendidikan Terakhir", cmbPendidikan},
                  {"Jenis Pekerjaan", Row{cmbPekerjaan, cmbProfesi}},
                  {"Tingkat/Jabatan Manajerial", cmbJabatan},
                  {"Tingkat Penghasilan", cmbPenghasilan},
              }},
        Row{OptHidup, OptMati, Stretch{}, m_traits.deathLabel, dateOfDeath},
        footer,
    });
}

// The handlers copy reactions, so the caller's object may go away after this call.
void PersonPanel::wire(const Reactions& reactions)
{
    onEnter(txtNama, [this, reactions] {
        reactions.nameConfirmed();
        openAndFocus(txtTempatLahir);
    });
    enterChain({txtTempatLahir, dateOfBirth, cmbAgama, cmbWN, txtAlamat});
    // The cascade takes over at txtAlamat, where the chain above ends, and reaches to txtTelpon,
    // where the next one begins.
    RegionCascade{txtAlamat, cmbKota, cmbKecamatan, cmbKelurahan, txtKodePos, txtTelpon}.wire(m_db);
    enterChain({txtTelpon, cmbPendidikan, cmbPekerjaan});
    // The chain stops at the occupation because the next box depends on the answer, which
    // confirmOccupation looks at.
    onEnter(cmbPekerjaan, [this] { confirmOccupation(); });
    enterChain({cmbProfesi, cmbJabatan});
    onEnter(cmbJabatan, [this] {
        offerIncomes();
        openAndFocus(cmbPenghasilan);
    });
    // A window that sets incomeConfirmed takes over at this point, and the options of life and
    // death are then neither opened nor focused from here.
    onEnter(cmbPenghasilan, [this, reactions] {
        if (reactions.incomeConfirmed)
            return reactions.incomeConfirmed();
        OptMati->setEnabled(true);
        openAndFocus(OptHidup);
    });
    // The chain lands on "Masih Hidup" by itself, so Enter there must not undo a recorded death.
    onEnter(OptHidup, [this, reactions] {
        // With OptMati checked this sets false and the death stands; with neither option checked
        // it sets true and the person counts as living.
        OptHidup->setChecked(!OptMati->isChecked());
        reactions.completed();
    });
    onEnter(OptMati, [this, reactions] {
        // If the option was not yet checked, this fires toggled, which enables dateOfDeath before
        // the focus is sent there.
        OptMati->setChecked(true);
        reactions.deathConfirmed();
        openAndFocus(dateOfDeath);
    });
    onEnter(dateOfDeath, reactions.completed);
    for (QWidget* box : std::initializer_list<QWidget*>{txtTempatLahir, cmbKota, cmbKecamatan, cmbKelurahan,
                                                        txtKodePos, txtTelpon})
        onKeyPassing(box, Qt::Key_Return, reactions.passed);
}

void PersonPanel::offerLists()
{
    cmbKota->refill(cities(m_db));
    offerIncomes();
}

void PersonPanel::offerIncomes()
{
    cmbPenghasilan->refill(school::categoryNames(m_db, school::incomeBrackets));
}

// Only the occupation held in professional needs a second answer, from cmbProfesi. Any other, such
// as "Pensiunan", hides that box and goes straight on to cmbJabatan.
void PersonPanel::confirmOccupation()
{
    if (cmbPekerjaan->text() != professional) {
        hideProfessions();
        return openAndFocus(cmbJabatan);
    }
    cmbProfesi->refill(school::categoryNames(m_db, school::professions));
    cmbProfesi->show();
    openAndFocus(cmbProfesi);
    // This comes after the focus has moved on, since Qt looks for another widget by itself when
    // the focused one is disabled. hideProfessions opens the box again.
    cmbPekerjaan->setEnabled(false);
}

// The text is emptied as well as hidden, because values passes on whatever cmbProfesi holds,
// visible or not.
void PersonPanel::hideProfessions()
{
    cmbPekerjaan->setEnabled(true);
    cmbProfesi->setText({});
    cmbProfesi->hide();
}

// txtKTP, cmbProfesi, OptHidup and OptMati are not in this table. TampilkanData and values
// therefore treat them separately, and locking the fields does not touch them.
FieldBindings PersonPanel::bindings() const
{
    return {{txtNama, "Nama"},
            {txtTempatLahir, "TmpLahir"},
            {dateOfBirth, "TglLahir"},
            {cmbAgama, "Agama"},
            {cmbWN, "WN"},
            {txtAlamat, "Alamat"},
            {cmbKota, "Kota"},
            {cmbKecamatan, "Kecamatan"},
            {cmbKelurahan, "Kelurahan"},
            {txtKodePos, "KodePos"},
            {txtTelpon, "Telpon"},
            {cmbPendidikan, "Pendidikan"},
            {cmbPekerjaan, "Pekerjaan"},
            {cmbJabatan, "Jabatan"},
            {cmbPenghasilan, "Penghasilan"},
            {dateOfDeath, "TglMati"}};
}

void PersonPanel::TampilkanData(const Record& person)
{
    txtKTP->setValue(person["KTP"]);
    bindings().show(person);
    // Both dates are set after bindings().show, so the fallbacks are what remains in the boxes. An
    // empty record gives 1 January 1950 as the birth and today as the death.
    dateOfBirth->setDate(dateOr(person["TglLahir"], unknownBirth));
    dateOfDeath->setDate(dateOr(person["TglMati"], today()));
    (person["Hidup"] == alive ? OptHidup : OptMati)->setChecked(true);
    // Showing a row enables both options, so a caller that wants them off has to call
    // KondisiHanyaTampilkan afterwards, as showFound does.
    setAllEnabled({OptHidup, OptMati}, true);
    hideProfessions();
}

// The bound boxes come first, then "Hidup" from the options; personColumns receives the profession
// apart from them and makes the final columns.
Assignments PersonPanel::values() const
{
    Assignments entered = bindings().values();
    entered.push_back({"Hidup", OptHidup->isChecked() ? alive : deceased});
    return personColumns(entered, cmbProfesi->text());
}

void PersonPanel::lock()
{
    setAllLocked(bindings().fields(), true);
    // The line above locked the telephone along with the other fields, so it can be opened only
    // now.
    txtTelpon->setLocked(false);
    dateOfBirth->setEnabled(false);
}

void PersonPanel::lockAll()
{
    lock();
    txtTelpon->setLocked(true);
}

// Also enables the two options, which lock leaves alone but KondisiHanyaTampilkan switches off.
void PersonPanel::unlock()
{
    setAllLocked(bindings().fields(), false);
    setAllEnabled({dateOfBirth, OptHidup, OptMati}, true);
}

// Starts from the locked view, then closes the telephone and opens only religion and nationality.
void PersonPanel::KunciTextEditor()
{
    KondisiHanyaTampilkan();
    txtTelpon->setLocked(true);
    setAllLocked({cmbAgama, cmbWN}, false);
}

// Ends with open boxes and neither option checked.
void PersonPanel::KondisiRecordKosong()
{
    TampilkanData({});
    unlock();
    // One of a set of options can be unselected only while it does not exclude the others.
    OptMati->setAutoExclusive(false);
    // Unchecking also fires toggled, which closes dateOfDeath.
    OptMati->setChecked(false);
    OptMati->setAutoExclusive(true);
}

void PersonPanel::KondisiHanyaTampilkan()
{
    lock();
    setAllEnabled({OptHidup, OptMati}, false);
}

// Differs from the empty record in that a new person starts out as living.
void PersonPanel::KondisiMauIsiData()
{
    KondisiRecordKosong();
    OptHidup->setChecked(true);
}

void PersonPanel::KondisiMauUbahData()
{
    unlock();
    // unlock has just opened the postcode with the rest, so it has to be locked after that call.
    txtKodePos->setLocked(true);
}

} // namespace sorandi::students
