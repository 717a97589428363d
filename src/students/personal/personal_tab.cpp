/*
 * Shows, enters and stores the personal data of a student, and moves one who leaves to the alumni.
 * A RecordForm drives the browsing and editing and calls back into the tab through formSetup:
 * showStudent fills in what the form does not handle itself, enterState adjusts the boxes, and
 * save writes what entry gathers. Deleting takes two steps, announceLeaving and then
 * confirmLeaving behind a second button. The list of students in m_students has to be walked anew
 * after a change, before the form shows a row again.
 */
#include "students/personal/personal_tab.h"

#include "domain/parent_links.h"
#include "students/alumni/leavers.h"
#include "students/personal/personal_dialogs.h"
#include "students/personal/students.h"
#include "students/register_window.h"

namespace sorandi::students {
namespace {

using State = RecordForm::State;

// Stands in the date box when the student shown has no date of birth, or when no student is shown.
const QDate proposedBirthDate(1988, 1, 1);
// Shared by the list in offerLists and the test in wireKeys, which must agree to the letter.
const QString bothParentsDead = "Yatim Piatu";

// Both ends are included: numbers(2, 4) gives "2", "3" and "4". A first above last gives an empty
// list.
QStringList numbers(int first, int last)
{
    QStringList texts;
    for (int number = first; number <= last; ++number)
        texts << QString::number(number);
    return texts;
}

} // namespace

PersonalTab::PersonalTab(QWidget* window, Database& db, Listener listener)
    : QWidget(window), m_db(db), m_listener(std::move(listener))
{
    setLayout(Column{Group{"DATA DIRI SISWA", fieldLayout()}, Stretch{}, form->keyHint(), buttonLayout()}.toLayout());
    offerLists();
    OptAsuh->setChecked(true);
    optIndo->setChecked(true);
    form->cmdHapus->setText("&Hapus");

    wireKeys();
    onClick(cmdHapusKonfirm, [this] { confirmLeaving(); });
    form->bindKeys(window);
}

void PersonalTab::open()
{
    form->showLast();
    // Without any student to show, the user starts at the number box instead of the button for a
    // new one.
    focusOn(form->shownKey() ? static_cast<QWidget*>(form->cmdBaru) : txtNIS);
}

// cmbKelas, txtPararel and the options are not among the fields here, so the form neither fills
// nor collects them; showStudent, enterState and entry have to.
RecordForm::Setup PersonalTab::formSetup()
{
    return {
        .fields = {{txtNIS, "NIS"},
                   {txtNamaLengkap, "Namalengkap"},
                   {txtNamaPanggilan, "Namapanggilan"},
                   {txtTmpLahir, "Tmplahir"},
                   {DTPicker1, "Tgllahir"},
                   {cmbKelamin, "kelamin"},
                   {cmbAgama, "Agama"},
                   {cmbWN, "WN"},
                   {cmbAnakke, "Anakke"},
                   {cmbKandung, "jumkandung"},
                   {cmbTiri, "jumtiri"},
                   {cmbAngkat, "jumangkat"}},
        .keyField = txtNIS,
        .firstEditField = cmbKelas,
        .keys = [this] { return m_students.keys(m_db); },
        .read = [this](const QString& NIS) { return dataprisiswa.read(m_db, NIS); },
        .shown = [this](const Record& student) { showStudent(student); },
        .entered = [this](State state) { enterState(state); },
        .save = [this] { save(); },
        .remove = [this] { announceLeaving(); },
        .find =
            [this] {
                findByNIS(*form);
                openAndFocus(form->cmdUbah);
            },
        .exit = m_listener.exit,
        .cancel = [this] { cancel(); },
    };
}

Item PersonalTab::fieldLayout()
{
    const Form person{
        {"No.INDUK", txtNIS},
        {"Saat ini duduk di kelas", cmbKelas},
        {"Romb. Bel.", txtPararel},
        {fullNameLabel(this), txtNamaLengkap},
        {"Nama Panggilan", txtNamaPanggilan},
        {"Tempat Lahir", txtTmpLahir},
        {"Tanggal Lahir", DTPicker1},
        {"Kelamin", cmbKelamin},
        {"Agama", cmbAgama},
        {"Warga negara", cmbWN},
        {"Status Diri", cmbYatim},
    };
    const Column family{
        Group{"Status Perwalian", Row{OptAsuh, OptWali, Stretch{}}},
        Form{
            {"Anak ke", Row{cmbAnakke, "dari ", cmbKandung, "bersaudara kandung"}},
            {"Saudara Tiri", cmbTiri},
            {"Saudara Angkat", cmbAngkat},
        },
        Group{"Bahasa sehari-hari", Column{optIndo, optDaerah, optAsing, optIndoDaerah, optIndoAsg}},
    };
    return Row{person, family};
}

Item PersonalTab::buttonLayout()
{
    return ButtonBar{dataControlTitle(), form->cmdPertama, form->cmdSebelum, form->cmdSesudah, form->cmdTerakhir,
                     Stretch{},          form->cmdExit,    form->cmdBaru,    form->cmdSimpan,  form->cmdHapus,
                     cmdHapusKonfirm,    form->cmdUbah,    form->cmdCari};
}

void PersonalTab::offerLists()
{
    cmbKelamin->setItems({"Perempuan", "Laki-laki"});
    cmbAgama->setItems({"Islam", "Katholik Roma", "Kristen Protestan", "Saksi Yehuwa", "Hindu", "Budha", "Kong Hu Cu"});
    cmbWN->setItems({"WNI", "WNI-China", "WNI-Arab", "WNI-Eropa", "WNI-Afrika", "WNI-Australia", "WNI-Amerika", "WNA"});
    cmbYatim->setItems({"Lengkap", "Yatim", "Piatu", bothParentsDead});
    cmbAnakke->setItems(numbers(1, 15));
    // The first item is "1 " with a blank, while cmbAnakke offers "1", so the two texts are not
    // equal and a comparison has to allow for it.
    cmbKandung->setItems(QStringList{"1 "} + numbers(2, 15));
    cmbTiri->setItems(numbers(0, 10));
    cmbAngkat->setItems(numbers(0, 10));
}

void PersonalTab::wireKeys()
{
    // F6 goes back one step, against the direction of Enter.
    const auto stepsBack = [](QWidget* from, QWidget* to) { onKeyRelease(from, Qt::Key_F6, [to] { focusOn(to); }); };

    enterChain({txtNIS, cmbKelas, txtPararel, txtNamaLengkap, txtNamaPanggilan, txtTmpLahir, DTPicker1, cmbKelamin,
                cmbAgama, cmbWN, cmbYatim});
    // "Yatim Piatu" checks "Wali" for a new or a stored student. "Yatim" checks OptAsuh for a new
    // student only, and for a stored one merely moves the focus there.
    onEnter(cmbYatim, [this] {
        const bool isOrphan = cmbYatim->text() == bothParentsDead;
        const bool isNew = form->state() == State::Add || form->state() == State::Empty;
        Option* care = isOrphan ? OptWali : OptAsuh;
        // A new student must not inherit "Wali" from the one before, while a stored one keeps what was recorded.
        if (isOrphan || isNew)
            care->setChecked(true);
        focusOn(care);
    });
    enterChain({OptWali, cmbAnakke});
    // Both options lead to cmbAnakke, so its own step to cmbKandung is wired in just one of the
    // two chains.
    enterChain({OptAsuh, cmbAnakke, cmbKandung});
    onEnter(cmbKandung, [this] {
        // The chain goes on only when the two numbers agree; otherwise the warning appears and
        // cmbTiri is not opened.
        if (siblingsAgree(cmbAnakke->text(), cmbKandung->text()))
            openAndFocus(cmbTiri);
        else
            showWarning("Pengisian saudara kandung tidak cocok!");
    });
    enterChain({cmbTiri, cmbAngkat, optIndo});
    for (Option* language : {optIndo, optDaerah, optIndoDaerah, optIndoAsg}) {
        enterChain({language, form->cmdSimpan});
        stepsBack(language, cmbAngkat);
    }

    stepsBack(txtNamaPanggilan, txtNamaLengkap);
    stepsBack(cmbAnakke, cmbWN);
    stepsBack(cmbKandung, cmbAnakke);
    stepsBack(cmbTiri, cmbKandung);
    stepsBack(cmbAngkat, cmbTiri);
}

// Pairs each option with the text stored for it, for reading in showStudent and writing in entry.
// If a text is changed here, rows stored with the old one no longer match an option.
std::vector<PersonalTab::Choice> PersonalTab::choices() const
{
    return {
        {"Status", {{OptAsuh, Care::ownParents}, {OptWali, Care::guardian}}},
        {"bahasa",
         {{optIndo, "Bhs.Indonesia"},
          {optDaerah, "Bhs.Daerah"},
          {optAsing, "Bhs.Asing"},
          {optIndoDaerah, "Indo-Daerah"},
          {optIndoAsg, "Indo-Asing"}}},
    };
}

// Runs for each student the form shows. A stored value that matches no option leaves the options
// as they were.
void PersonalTab::showStudent(const Record& student)
{
    m_lastingFields.show(student);
    if (student["Tgllahir"].isNull())
        DTPicker1->setDate(proposedBirthDate); // Not the date of the student shown before.
    for (const auto& [column, options] : choices())
        for (const auto& [option, value] : options)
            if (student[column].text() == value)
                option->setChecked(true);
    m_listener.studentShown();
}

void PersonalTab::enterState(State state)
{
    // Class and group can be typed in every state but browsing. They are emptied only for a new
    // student, so a change of a stored one starts from the current values.
    setAllLocked({cmbKelas, txtPararel}, state == State::Browse);
    if (state == State::Add)
        clearAll({cmbKelas, txtPararel});
    if (state == State::Browse)
        DTPicker1->setEnabled(false);
    // Takes back the swap of buttons made by announceLeaving, so a pending deletion does not
    // outlast a change of state.
    cmdHapusKonfirm->hide();
    form->cmdHapus->show();
    // With no student shown, the date and the notice to the listener, which otherwise come from
    // showStudent, are given here.
    if (!form->shownKey()) {
        DTPicker1->setDate(proposedBirthDate);
        m_listener.studentShown();
    }
}

// Gathers the form's own fields, the lasting ones and the checked options into one list, which
// save stores and focusOnMissing searches for a gap.
Assignments PersonalTab::entry() const
{
    Assignments person = form->values();
    std::ranges::copy(m_lastingFields.values(), std::back_inserter(person));
    for (const auto& [column, options] : choices())
        for (const auto& [option, value] : options)
            if (option->isChecked())
                person.push_back({column, value});
    return person;
}

void PersonalTab::save()
{
    // A change is written under the key that is shown, not under what the number box now contains;
    // entry carries the new values.
    switch (form->statusubah() ? rewriteStudent(m_db, form->shownKey().value_or(""), entry())
                               : addStudent(m_db, entry())) {
    case SaveResult::Incomplete:
        showWarning("Ada kolom yang masih kosong...");
        // This case and the two about a number already in use return early, so the form is not
        // reloaded and the user can correct the entry.
        return focusOnMissing();
    case SaveResult::NISRegistered:
        return showWarning("No.Induk tsb. sudah tercatat, silahkan isi No.Induk yang baru!");
    case SaveResult::NISTakenMeanwhile:
        return showInformation("No.Induk tsb. sudah dicatat, silahkan isi No.Induk yang baru!", "Data Error");
    case SaveResult::StudentGone:
        TampilkanErrorData(RowGone());
        // This leaves the switch without returning: the row is gone, so the list has to be walked
        // anew just as after a successful save.
        break;
    case SaveResult::Saved:
        break;
    }
    // Has to come before showLast, because the form gets its keys from m_students.
    m_students.walkAll();
    form->showLast();
    m_listener.saved();
    focusOn(form->cmdBaru);
}

// The gap is looked for in a fresh entry(). A column for which the form has no field leaves the
// focus where it is.
void PersonalTab::focusOnMissing()
{
    // The box may lie far from where the user was, such as "Anak ke" on the right.
    if (const auto column = missingColumn(entry()))
        if (Field* field = form->fieldOf(*column))
            focusOn(field->widget());
}

// Returns to the first student, whereas save goes to the last.
void PersonalTab::cancel()
{
    m_students.walkAll();
    form->showFirst();
}

// Nothing is deleted yet: the dialog only informs, and cmdHapusKonfirm then takes the place of the
// delete button. The focus goes to cmdBaru, so a hasty Enter does not confirm.
void PersonalTab::announceLeaving()
{
    frmHapusSiswa().showModal();
    form->offerCancel();
    form->cmdHapus->hide();
    cmdHapusKonfirm->show();
    focusOn(form->cmdBaru);
}

void PersonalTab::confirmLeaving()
{
    bool isAlumnusAlready = false;
    // PindahkanKeAlumni answers false when the alumni already have this NIS, and the flag carries
    // that out of the lambda.
    runAction(this, [&] { isAlumnusAlready = !PindahkanKeAlumni(m_db, form->shownKey().value_or("")); });
    if (isAlumnusAlready) {
        showWarning(" Alumni dengan NIS tersebut sudah tercatat di database Alumni sekolah ini! Chek kembali data "
                    "Alumni Anda.!");
        form->KondisiHanyaTampilkan();
    } else {
        // The student has left the register, so the keys are walked again and the first remaining
        // one is shown.
        cancel();
        txtNIS->setEnabled(false);
    }
    focusOn(form->cmdBaru);
}

} // namespace sorandi::students
