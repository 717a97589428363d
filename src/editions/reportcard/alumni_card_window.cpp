/*
 * Lets the user pick a former student and a semester and turns that choice into an `OlderCard`.
 * The constructor lays out the controls and ties Enter, focus and list picks to the handlers. A
 * pick in the name box or the list goes through `TampilkanData` to `showPicked`, which keeps the
 * alumnus in `m_picked`. `mayPrint` and `chosenCard` then answer from `m_picked`, not from the
 * text boxes, so a name typed without a pick changes nothing on the card.
 */
#include "editions/reportcard/alumni_card_window.h"

#include "domain/school_record.h"
#include "domain/security_number.h"
#include "widgets/pickers.h"

namespace sorandi::editions {

frmRaporAlumni::frmRaporAlumni(Context& context)
    : OlderCardWindow(context, "Cetak Laporan Hasil belajar Alumni", CardEdition::Alumni)
{
    showClock("dd-mmm-yyyy");
    setBody(Column{
        Group{"Nilai Rapor Alumni",
              Row{
                  Form{{"Keluar", cmbKeluar}, {"Semester", cmbSemester}, {"Wali Kelas", cmbWali}},
                  Form{{"Tgl. Cetak", Row{DTPicker1, DTPicker2}}, {"", Label9}, {"Tahun Pelajaran", cmbTahunAjaran}},
                  Form{{"Nama Alumni", txtNama}, {"No.Induk", txtNIS}, {lblAgama, txtAgama}},
              }},
        DataGrid1,
        ButtonBar{cmbHalCetak, cmdCetak, cmdExit},
    });
    orderTabs({cmdExit, DataGrid1});
    for (DatePicker* picker : {DTPicker1, DTPicker2})
        picker->setToolTip("Perhatikan dan sesuaikan tanggal cetak rapor ini!");
    // Each start date must stay inside the range set before it: 8 January 2005 lies between 1
    // December 2004 and 31 January 2005.
    DTPicker1->setDateRange({2004, 12, 1}, {2005, 1, 31});
    DTPicker1->setDate({2005, 1, 8});
    DTPicker2->setDateRange({2004, 5, 1}, {2005, 7, 31});
    DTPicker2->setDate({2005, 6, 8});
    cmbTahunAjaran->setItems({"2004/2005", "2005/2006", "2006/2007", "2007/2008", "2008/2009", "................"});
    // `Label9` comes back with `showSemesterDate`, the list with `DG1`.
    setAllVisible({Label9, DataGrid1, Text1, Text5}, false);
    connectCommon();

    // The texts must equal the items given to `cmbKeluar` in the header, or Enter does nothing.
    onEnter(cmbKeluar, [this] {
        if (cmbKeluar->text() == "Tahun Pelajaran sebelumnya")
            showInformation("Wah sorry, saat itu Anda belum menggunakan VKQ!");
        else if (cmbKeluar->text() == "Tahun Pelajaran ini")
            focusOn(cmbSemester);
    });
    onEnter(cmbSemester, [this] { offerHomeroomTeachers(); });
    onEnter(cmbWali, [this] { showSemesterDate(); });
    focusChain({DTPicker1, cmbTahunAjaran});
    onEnter(cmbTahunAjaran, [this] { confirmSchoolYear(); });

    onFocus(txtNama, [this] {
        if (cmdCetak->isEnabled())
            DG1();
    });
    // Takes the first of the register, whatever was typed.
    onEnter(txtNama, [this] {
        // The list is refilled first, so the key comes from the register as it is now; with an
        // empty register the earlier pick stays.
        DG1();
        if (!DataGrid1->isEmpty())
            TampilkanData(DataGrid1->entries().front().key);
    });
    // `TampilkanData` reads the row again. If it has left the register since the list was filled,
    // `RowGone` is thrown before `hide`, and the list stays open.
    onPick(DataGrid1, [this](const QString& NIS) {
        TampilkanData(NIS);
        DataGrid1->hide();
    });
}

void frmRaporAlumni::showSemesterDate()
{
    Label9->show();
    const QString semester = cmbSemester->text();
    if (semester != "SM 1" && semester != "SM 2")
        return;
    // "SM 2" shows `DTPicker2` and puts `DTPicker1` away. `chosenCard` pairs pickers and semesters
    // in the same way; change both together, or the card carries a date the user did not see.
    DatePicker* shown = semester == "SM 1" ? DTPicker1 : DTPicker2;
    DatePicker* hidden = semester == "SM 1" ? DTPicker2 : DTPicker1;
    hidden->hide();
    hidden->setEnabled(false);
    shown->show();
    openAndFocus(shown);
}

void frmRaporAlumni::DG1()
{
    DataGrid1->setEntries(gridEntries(alumniList(db())));
    DataGrid1->show();
}

void frmRaporAlumni::TampilkanData(const QString& NIS)
{
    showPicked(readAlumnus(db(), NIS));
}

// Every pick ends here, whether it came from the list, the name box or `lookUpNumber`.
void frmRaporAlumni::showPicked(const Alumnus& alumnus)
{
    m_picked = alumnus;
    txtNIS->setText(m_picked.student.NIS);
    txtNama->setText(m_picked.student.Namalengkap);
    txtAgama->setText(m_picked.religion);
    openAndFocus(cmdCetak);
}

int frmRaporAlumni::PecahNDS() const
{
    return HitungJumlahDigitNDS(readSchoolRecord(db()).NDS);
}

void frmRaporAlumni::ndsToSemester()
{
    // The digit sum is worked out afresh wherever a number is composed, so nothing of it is kept here.
    focusOn(cmbSemester);
}

// The fresh `Alumnus` also sets `coverPrinted` back to true, so no refusal is left over from the
// earlier pick.
void frmRaporAlumni::KosongkanData()
{
    m_picked = {};
    for (TextBox* box : {txtNIS, txtNama, txtAgama})
        box->clear();
    cmbSemester->setText({});
}

// Asks `findAlumnus` and not `readAlumnus`, so that an unknown number leaves the current pick
// alone instead of throwing.
void frmRaporAlumni::lookUpNumber(const QString& NIS)
{
    if (const std::optional<Alumnus> alumnus = findAlumnus(db(), NIS))
        showPicked(*alumnus);
}

void frmRaporAlumni::gridKey(Qt::Key key)
{
    if (key == Qt::Key_Escape) {
        DataGrid1->hide();
        focusOn(txtNama);
    } else if (key == Qt::Key_Return) {
        // Without a current row Enter merely closes the list.
        if (const std::optional<QString> NIS = DataGrid1->currentKey())
            TampilkanData(*NIS);
        DataGrid1->hide();
    }
}

// The flag dates from the moment of the pick; a cover printed afterwards counts once the student
// is picked again.
bool frmRaporAlumni::mayPrint()
{
    if (m_picked.coverPrinted)
        return true;
    showInformation("Sampul Rapor Siswa ber Nomor Induk :   " + txtNIS->text() +
                    "   BELUM DICETAK!!. Sebelum mencetak Nilai Rapor, Anda harus mencetak Sampul Rapor a/n. Siswa "
                    "tersebut terlebih dahulu!");
    return false;
}

std::optional<OlderCard> frmRaporAlumni::chosenCard() const
{
    const std::optional<SchoolClass> schoolClass = findClass(m_picked.student.Kelas);
    const QString semesterText = cmbSemester->text();
    // A text outside `semesterCodes()` never reaches `findSemester` and gives no card.
    const std::optional<Semester> semester =
        semesterCodes().contains(semesterText) ? findSemester(semesterText) : std::nullopt;
    if (!schoolClass || !semester)
        return std::nullopt;
    OlderCard card = cardOf({.NIS = m_picked.student.NIS,
                             .Namalengkap = m_picked.student.Namalengkap,
                             .schoolClass = *schoolClass,
                             .Pararel = m_picked.student.Pararel,
                             .semester = *semester});
    // Set after `cardOf`, which is not given these three, so the values of the pick and the chosen
    // date stand.
    card.NoReg = m_picked.NoReg;
    card.guardian = m_picked.guardian;
    card.date = (*semester == Semester::First ? DTPicker1 : DTPicker2)->date();
    return card;
}

// The semester and the dates stay, ready for the next former student of the same print run.
void frmRaporAlumni::nextStudent()
{
    txtNama->clear();
    focusOn(txtNama);
}

} // namespace sorandi::editions
