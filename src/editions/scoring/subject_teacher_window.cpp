/*
 * Runs the register of subject teachers as a record form over the stored duties. The form calls
 * back into the window on each change of state, and the Enter handlers lead from teacher to
 * subject, variant, class, semester and concept lines, filling in what the database knows. entry()
 * gathers the boxes into an OlderDuty, which save() passes on as a new duty or as an edit. m_shown
 * holds the stored row and is what an edit is compared with, so it must be dropped when a new
 * entry begins.
 */
#include "editions/scoring/subject_teacher_window.h"

#include "access/duty_password_windows.h"
#include "access/gates.h"
#include "domain/roster.h"
#include "domain/subjects.h"
#include "editions/scoring/entry_keys.h"
#include "platform/clock.h"
#include "platform/failure.h"
#include "school/duties/duty_changes.h"

namespace sorandi::editions {
namespace {

// Shown for a failed edit as well as for a failed addition.
const QString saveFailed = "Tambah Data Error";

} // namespace

frmTransferGuru::frmTransferGuru(Context& context) : ChildWindow(context, "Set Up Data Guru Mata pelajaran")
{
    auto* lblKonsep = new Label(this, "lblKonsep",
                                "Ketikkan Standar Kompetensi  terhadap Kemampuan Dasar yang ditargetkan sampai akhir "
                                "semester ini (120 karakter):",
                                Label::Style::Paragraph);
    setBody(Column{
        Group{"Set-up Data Guru dan Mata Pelajaran",
              Column{
                  Form{
                      {"Kode Mata Pelajaran", txtKodeMapelDatGur},
                      {"NIP. / Kode Guru", txtNIPDatGur},
                      {"Nama Guru", txtNmGuruDatGur},
                      {"Nama Mata Pelajaran", cmbMaPelDatGur,
                       Row{cmbAgama, cmbKesenian, cmbKeterampilan, cmbBahasa, Stretch{}}},
                      {"Kelas", cmbKlsDatGur},
                      {"Semester", cmbSemDatGur},
                  },
                  lblKonsep,
                  Column{txtKonsep1, txtKonsep2, txtKonsep3},
              }},
        form->buttons({form->cmdHapus, form->cmdSimpan, form->cmdExit, form->cmdBaru, form->cmdCari, form->cmdUbah}),
    });
    // The code is generated on saving and never typed, so its box is closed to the user.
    txtKodeMapelDatGur->setLocked(true);
    txtKodeMapelDatGur->setEnabled(false);
    txtJam->hide();
    showVariantBox(nullptr);
    wireEnterKeys();
    form->open();
    // Set after open(), which decides the state that is asked for here.
    form->cmdSimpan->setEnabled(form->state() != RecordForm::State::Browse);
}

void frmTransferGuru::showTime()
{
    txtJam->setText(timeOfDay().toString("HH:mm:ss"));
}

// Called from the initializer of the form member, before the constructor's body runs. The boxes
// named in the field list must therefore be declared before the form in the class, or their
// pointers would be read uninitialized. The lambdas run later and may use any member.
RecordForm::Setup frmTransferGuru::formSetup()
{
    return {
        .fields = {{txtKodeMapelDatGur, "KodeMP"},
                   {txtNIPDatGur, "NIP"},
                   {txtNmGuruDatGur, "NamaGuru"},
                   {cmbMaPelDatGur, "namaMP"},
                   {cmbKlsDatGur, "kelas"},
                   {cmbSemDatGur, "Semester"},
                   {txtKonsep1, "Konsep1"},
                   {txtKonsep2, "Konsep2"},
                   {txtKonsep3, "Konsep3"}},
        .firstEditField = cmbKlsDatGur,
        .keys = [this] { return olderDutyCodes(db()); },
        .read = [this](const QString& KodeMP) { return readOlderDuty(db(), KodeMP); },
        .shown = [this](const Record& row) { m_shown = row; },
        .entered = [this](RecordForm::State state) { entered(state); },
        .save = [this] { save(); },
        .remove = [this] { remove(); },
        .find = [this] { find(); },
        .exit = [this] { close(); },
    };
}

void frmTransferGuru::entered(RecordForm::State state)
{
    using State = RecordForm::State;
    txtKodeMapelDatGur->setLocked(true);
    txtKodeMapelDatGur->setEnabled(false);
    txtNIPDatGur->setEnabled(state != State::Browse);
    // Without a stored row, entry() gives an empty KodeMP, as a new duty needs. Browsing and
    // editing keep the row, because saveEdit() compares the entry with it.
    if (state != State::Browse && state != State::Edit)
        m_shown.reset();
    if (state != State::Edit)
        showVariantBox(nullptr);
    if (state == State::Add) {
        // Each line starts as one space. Concept lines are stored untrimmed, so a line left
        // untouched is stored as that space.
        for (TextBox* line : {txtKonsep1, txtKonsep2, txtKonsep3})
            line->setText(" ");
        focusOn(txtNIPDatGur);
    }
    // An edit keeps the teacher and the subject of the duty, so their boxes are locked.
    if (state == State::Edit)
        setAllLocked({txtNIPDatGur, txtNmGuruDatGur, cmbMaPelDatGur}, true);
}

void frmTransferGuru::wireEnterKeys()
{
    onEnter(txtNIPDatGur, [this] { confirmTeacher(); });
    onEnter(txtNmGuruDatGur, [this] { confirmName(); });
    onEnter(cmbMaPelDatGur, [this] { confirmSubject(); });
    // The variant boxes share their neighbours, since at most one of them is visible at a time:
    // Enter goes on to the class and stepping back returns to the subject.
    for (Picker* box : {cmbAgama, cmbKesenian, cmbKeterampilan, cmbBahasa}) {
        focusChain({box, cmbKlsDatGur});
        stepBack(box, cmbMaPelDatGur);
    }
    onEnter(cmbKlsDatGur, [this] { openAndFocus(cmbSemDatGur); });
    // The concept lines are unlocked before the focus moves into the first of them.
    onEnter(cmbSemDatGur, [this] {
        for (TextBox* line : {txtKonsep1, txtKonsep2, txtKonsep3})
            line->setLocked(false);
        openAndFocus(txtKonsep1);
    });
    enterChain({txtKonsep1, txtKonsep2, txtKonsep3, form->cmdSimpan});
    stepBack(cmbMaPelDatGur, txtNIPDatGur);
    stepBack(cmbKlsDatGur, cmbMaPelDatGur);
    stepBack(cmbSemDatGur, cmbKlsDatGur);
}

// A known number fills in the stored number and name and opens the subject box. An unknown one
// opens the name box, but only after the user confirms a new teacher, whose row is not written
// until the duty is saved. If he declines, the focus stays where it is and nothing changes.
void frmTransferGuru::confirmTeacher()
{
    if (txtNIPDatGur->text().isEmpty())
        return showWarning("No Identitas Guru (NIP) harus diisi dulu");
    if (const auto teacher = findTeacher(db(), txtNIPDatGur->text())) {
        txtNIPDatGur->setText(teacher->NIP);
        txtNmGuruDatGur->setText(teacher->NamaGuru);
        cmbMaPelDatGur->setEnabled(true);
    } else if (confirm("Data Baru ?", "Perhatian")) {
        txtNmGuruDatGur->setEnabled(true);
        txtNmGuruDatGur->setLocked(false);
    } else {
        return;
    }
    focusOn(txtNmGuruDatGur);
}

void frmTransferGuru::confirmName()
{
    // The subject is locked during an edit, so Enter skips to the concept lines.
    if (form->statusubah())
        return openAndFocus(txtKonsep1);
    // The list is read each time the name is confirmed, so it shows the subjects as they are then.
    cmbMaPelDatGur->setItems(subjectNames(db()));
    openAndFocus(cmbMaPelDatGur);
}

void frmTransferGuru::confirmSubject()
{
    const auto subject = findSubject(db(), cmbMaPelDatGur->text());
    // The catalogue's own name, however it was typed, decides the variant and is stored.
    if (subject)
        cmbMaPelDatGur->setText(subject->NamaMapel);
    // A subject missing from the catalogue gets no variant, hence no box, and the method returns
    // before `subject` is dereferenced below. Changing this fallback would break that guarantee.
    const OlderVariant variant = subject ? olderVariantOf(cmbMaPelDatGur->text()) : OlderVariant::None;
    Picker* box = variantBox(variant);
    showVariantBox(box);
    if (!box)
        return openAndFocus(cmbKlsDatGur);
    // A "-" in Keterangan stands for no variant and empties the box. A religion is not preset from
    // the catalogue, so its box keeps what it holds.
    if (variant != OlderVariant::Religion)
        box->setText(subject->Keterangan == "-" ? QString() : subject->Keterangan);
    // A skills subject whose preset variant is a language needs no choice, so the focus goes on to
    // the class: "Bahasa Jepang" skips the box, while "Kerajinan" stops at it.
    openAndFocus(variant == OlderVariant::Skill && isLanguage(box->text()) ? static_cast<QWidget*>(cmbKlsDatGur) : box);
}

Picker* frmTransferGuru::variantBox(OlderVariant variant) const
{
    switch (variant) {
    case OlderVariant::Religion:
        return cmbAgama;
    case OlderVariant::Art:
        return cmbKesenian;
    case OlderVariant::Skill:
        return cmbKeterampilan;
    case OlderVariant::Language:
        return cmbBahasa;
    case OlderVariant::None:
        break;
    }
    return nullptr;
}

void frmTransferGuru::showVariantBox(Picker* shown)
{
    // No box equals null, so passing null hides all four.
    for (Picker* box : {cmbAgama, cmbKesenian, cmbKeterampilan, cmbBahasa})
        box->setVisible(box == shown);
}

// The variant is read from the box that belongs to the subject's text, whichever box is visible.
// The code comes from the stored row, not from its text box, so it is empty for a new duty until
// addOlderDuty() assigns one.
OlderDuty frmTransferGuru::entry() const
{
    const Picker* box = variantBox(olderVariantOf(cmbMaPelDatGur->text()));
    return {
        .KodeMP = m_shown ? (*m_shown)["KodeMP"].text() : QString(),
        .NIP = txtNIPDatGur->text(),
        .NamaGuru = txtNmGuruDatGur->text(),
        .subject = cmbMaPelDatGur->text(),
        .variant = box ? box->text() : QString(),
        .kelas = cmbKlsDatGur->text(),
        .Semester = cmbSemDatGur->text(),
        .Konsep = {txtKonsep1->text(), txtKonsep2->text(), txtKonsep3->text()},
    };
}

void frmTransferGuru::save()
{
    const OlderDuty duty = entry();
    // The variant and the concept lines are not in this list and may stay empty.
    for (const QString& text : {duty.subject, duty.kelas, duty.Semester, duty.NIP, duty.NamaGuru})
        if (text.isEmpty())
            return showWarning("Ada kolom yang masih kosong...");
    if (form->statusubah())
        saveEdit(duty);
    else
        saveNew(duty);
}

void frmTransferGuru::saveNew(const OlderDuty& duty)
{
    if (isDuplicate(db(), duty))
        return showWarning("Data sudah pernah dimasukkan!");
    // This code is for display and for the password window. addOlderDuty() draws the code that is
    // stored by itself, inside its transaction.
    const auto expectedCode = school::BuatKodeMP(db());
    if (!expectedCode)
        return showError(saveFailed, "Error");
    txtKodeMapelDatGur->setText(*expectedCode);

    // The duty is stored only together with its password, so that its gate never opens for everyone.
    std::optional<QString> stored;
    // The duty is written from the password window's callback. If the callback does not run,
    // `stored` stays empty and the save counts as failed below.
    access::frmPwdSet(db(), *expectedCode, [&](const QString& password) {
        try {
            stored = addOlderDuty(db(), duty, password);
        } catch (const Failure&) {
            stored.reset();
        }
    }).showModal();
    // Covers a window closed without a password, a code that could not be drawn and a database
    // failure alike. The code shown in advance is cleared, as no duty has it.
    if (!stored) {
        txtKodeMapelDatGur->clear();
        return showError(saveFailed, "Error");
    }
    form->showLast();
    focusOn(form->cmdBaru);
}

void frmTransferGuru::saveEdit(const OlderDuty& duty)
{
    // An edit rewrites the concept lines of the shown duty alone; it cannot move the duty to another class or
    // semester, where the teacher may have a duty of his own.
    const auto differs = [this](const char* column, const QString& entered) {
        // Ignores case and the spaces around the entry, so "sm 1 " does not differ from a stored
        // "SM 1".
        return (*m_shown)[column].text().compare(entered.trimmed(), Qt::CaseInsensitive) != 0;
    };
    // `!m_shown` must come first: differs() dereferences the stored row and may run only when
    // there is one.
    const bool moves = !m_shown || differs("kelas", duty.kelas) || differs("Semester", duty.Semester);
    if (moves)
        return showError(saveFailed, "Error");
    access::frmPwdChange(db(), duty.KodeMP).showModal();
    // Stays false both when the duty is no longer found and when the database fails, so the two
    // end in the same message.
    bool written = false;
    try {
        written = rewriteConcepts(db(), duty);
    } catch (const Failure&) {
    }
    if (!written)
        return showError(saveFailed, "Error");
    form->showLast();
    focusOn(form->cmdBaru);
}

void frmTransferGuru::remove()
{
    // Both messages only inform. The decision falls at the password gate that follows, where
    // cancelling keeps the duty.
    showWarning("Yakin mau menghapus data mata pelajaran yang diajar oleh Guru ini? ");
    showError("Jika dihapus, maka seluruh data hasil tes yang dikelola oleh Guru ybs. akan ikut terhapus... Jika TIDAK "
              "JADI MENGHAPUS, klik < Cancel > pada panel isian Password. Jika JADI MENGHAPUS, isikan Password Anda, "
              "lalu klik < OK > ");
    const QString KodeMP = txtKodeMapelDatGur->text();
    if (!access::passSubjectGate(db(), KodeMP, "Password Tidak Syah, Data tidak dapat di Hapus"))
        return;
    removeOlderDuty(db(), KodeMP);
    // The shown duty no longer exists, so the form moves to the first one left.
    form->showFirst();
}

void frmTransferGuru::find()
{
    const QString KodeMP = askText("Masukan Kode Mata Pelajaran :", "Mencari Data Mata Pelajaran").value_or("");
    // A single space ends the search without a message and is never looked up. A cancelled
    // question gives an empty text, which is looked up like any other.
    if (KodeMP == " " || form->moveTo(KodeMP))
        return;
    showWarning("Mata pelajaran berkode tsb. tidak tercatat");
    form->rewind();
}

} // namespace sorandi::editions
