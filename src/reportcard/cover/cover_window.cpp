/*
 * Leads the user from class and group to a student and then to one of three printed pages. The
 * ways of choosing a student end in `TampilkanData`, which keeps the student in `m_picked`.
 * Printing takes the student from there and not from the text boxes, so typing in the name box
 * does not change whose page is printed. The two logos loaded at construction decide whether the
 * choosing and printing controls are usable at all.
 */
#include "reportcard/cover/cover_window.h"

#include "platform/clock.h"
#include "printing/pictures.h"
#include "reportcard/cover/identity_print.h"

namespace sorandi::reportcard {
namespace {

const QString coverPage = "Cover Rapor";
const QString schoolPage = "Profile Sekolah";
const QString identityPage = "Profile Siswa";

const QString missingLogos =
    "Cek logo bergambar logo sekolah (Tut Wuri Handayani) dan logo Garuda di dalam folder Gambar. Rename dengan nama "
    "LogoSekolah.JPG dan LogoGaruda.JPG (keduanya harus berformat .jpeg)";

} // namespace

frmSampul::frmSampul(Context& context)
    : ChildWindow(context, "Mencetak Sampul Rapor"), m_schoolLogo(loadPicture(FolderDatabase(), "LogoSekolah")),
      m_nationalEmblem(loadPicture(FolderDatabase(), "LogoGaruda"))
{
    showClock("dd-mmm-yyyy");
    setBody(Column{
        Group{"Cetak Sampul/Cover Rapor ",
              Column{
                  Row{
                      Form{
                          {"Kelas", cmbKelas},
                          {"Pararel/RB.", cmbPararel},
                          {"Nama", txtNama},
                          {"No.Induk", txtNIS},
                          {"Tanggal Pencetakan", DTPicker1},
                      },
                      photo,
                  },
                  studentListHint(this, "panah bawah"),
                  txtNoLogoSekolah,
              }},
        DataGrid1,
        // The caption comes and goes with the page picker.
        ButtonBar{"Pilih halaman dengan panah, lalu Enter:", cmbHalCetak, cmdCetak, cmdExit},
    });
    txtNIS->setLocked(true);
    cmbHalCetak->setItems({coverPage, schoolPage, identityPage});
    setAllVisible({cmbHalCetak, DataGrid1}, false);
    txtNoLogoSekolah->setText(missingLogos);
    txtNoLogoSekolah->setVisible(!hasLogos());
    // Both logos are needed, since the cover carries both. Without them the date and the exit
    // button are left alone, and the warning above explains why the rest is locked.
    setAllEnabled({cmdCetak, cmbPararel, cmbKelas, txtNIS, txtNama}, hasLogos());

    onEnter(cmbKelas, [this] { offerGroups(db(), cmbKelas, cmbPararel); });
    focusChain({cmbPararel, txtNama});
    connectStudentList();
    if (hasLogos())
        enterChain({DTPicker1, cmdCetak});
    onClick(cmdCetak, [this] { cmbHalCetak->offer(); });
    onEnter(cmbHalCetak, [this] { printChosenPage(); });
    onClick(cmdExit, [this] { close(); });
}

void frmSampul::connectStudentList()
{
    // The enabled print button serves as the condition here, so without logos, or after the school
    // profile has been printed, focus alone does not open the list.
    onFocus(txtNama, [this] {
        if (cmdCetak->isEnabled())
            DG1(chosenGroup());
    });
    // The list follows the name box in the Tab order, and Down leads into it too.
    QWidget::setTabOrder(txtNama, DataGrid1);
    downIntoList(txtNama, DataGrid1, [this] { DG1(chosenGroup()); });
    // Enter takes the first student of the group in entry order, whatever the name box holds. An
    // empty group gives no key, which `pick` answers with a warning.
    onEnter(txtNama, [this] {
        DataGrid1->hide();
        const std::vector<Student> students = chosenGroup();
        pick(students.empty() ? std::nullopt : std::optional(students.front().NIS), cmdCetak);
    });
    // A double click goes on to the date, while Enter in the list goes straight to the print
    // button.
    onDoubleClick(DataGrid1, [this](const QString& NIS) { pick(NIS, DTPicker1); });
    onEmptyPick(DataGrid1, [this] { pick(std::nullopt, DTPicker1); });
    onEnter(DataGrid1, [this] { pick(DataGrid1->currentKey(), cmdCetak); });
    // The focus moves first because the name box's focus handler may open the list again. Hiding
    // it before that could leave it on screen.
    onKey(DataGrid1, Qt::Key_Escape, [this] {
        focusOn(txtNama);
        DataGrid1->hide();
    });
}

std::vector<Student> frmSampul::chosenGroup() const
{
    return studentsInEntryOrder(db(), cmbKelas->text(), cmbPararel->text());
}

QString frmSampul::chosenClass() const
{
    // A page printed before anything is chosen is named after itself alone.
    if (cmbKelas->text().trimmed().isEmpty() && cmbPararel->text().trimmed().isEmpty())
        return {};
    // The qualified name reaches the free function, as the unqualified one would find the member
    // `chosenGroup` that lists students.
    return sorandi::chosenGroup(cmbKelas->text(), cmbPararel->text());
}

void frmSampul::DG1(const std::vector<Student>& students)
{
    DataGrid1->setCaption("DAFTAR SISWA DI KELAS " + cmbKelas->text() + " / " + cmbPararel->text());
    DataGrid1->setEntries(gridEntries(students));
    DataGrid1->show();
}

void frmSampul::CariSiswa()
{
    const std::vector<Student> found =
        studentsOfGroupNamed(db(), cmbKelas->text(), cmbPararel->text(), txtNama->text());
    if (found.empty()) {
        if (txtNama->text() != " ")
            showWarning("Data Siswa dimaksud tidak ditemukan...");
        return;
    }
    DG1(found);
    TampilkanData(storedStudent(db(), found.front().NIS));
}

void frmSampul::pick(const std::optional<QString>& NIS, QWidget* next)
{
    // Without a key the earlier student stays in `m_picked` and the focus is not moved.
    if (!NIS)
        return showWarning("Data Tes masih kosong...!", "Peringatan");
    // `TampilkanData` sends the focus to the print button, so the caller's own target has to be
    // focused after it.
    TampilkanData(storedStudent(db(), *NIS));
    focusOn(next);
}

// The student is stored before the controls are filled, and the list is hidden last, once the
// focus has moved on.
void frmSampul::TampilkanData(const Student& student)
{
    m_picked = student;
    txtNIS->setText(student.NIS);
    txtNama->setText(student.Namalengkap);
    photo->showPhotoOf(student.NIS);
    openAndFocus(cmdCetak);
    DataGrid1->hide();
}

Cover frmSampul::cover()
{
    // The emblem is read again for each print, so a replaced file shows up without reopening the
    // window. If it cannot be loaded, the picture already held is kept. The school logo remains
    // the one loaded at construction.
    if (const QImage emblem = loadPicture(FolderDatabase(), "LogoGaruda"); !emblem.isNull())
        m_nationalEmblem = emblem;
    // The values are matched by position, so they must follow the order of the fields in `Cover`.
    return {readSchoolRecord(db()), m_picked.NIS, m_picked.Namalengkap, m_nationalEmblem, m_schoolLogo};
}

// A text that is none of the three page names prints nothing. After the profile the print button
// is disabled, but the page picker has the focus and can still print another page.
void frmSampul::printChosenPage()
{
    const QString page = cmbHalCetak->text();
    if (page == coverPage) {
        print(CetakCover(cover()), chosenClass());
        focusOn(cmbHalCetak);
    } else if (page == schoolPage) {
        print(CetakProfilSekolah(cover()), chosenClass());
        cmdCetak->setEnabled(false);
        focusOn(cmbHalCetak);
    } else if (page == identityPage) {
        printIdentity();
    }
}

void frmSampul::printIdentity()
{
    // This call may also store a new registration number, so it changes the database before
    // anything is printed.
    const std::optional<StudentIdentity> identity = prepareIdentity(db(), m_picked.NIS);
    if (!identity) {
        showWarning("Data Induk Siswa tidak dapat dicetak, karena Data Orangtua belum tercatat!");
        // The focus leaves the page picker before it is disabled, because Qt would otherwise move
        // the focus from a disabled widget by itself.
        focusOn(cmdExit);
        cmbHalCetak->setEnabled(false);
        return;
    }
    print(CetakIdentitasSiswa(*identity, loadPicture(FolderDatabase(), m_picked.NIS), today()), chosenClass());
    openAndFocus(cmdCetak);
}

} // namespace sorandi::reportcard
