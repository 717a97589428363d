#pragma once

#include "school/duties/duties.h"
#include "widgets/controls.h"
#include "widgets/layout.h"
#include "widgets/pickers.h"

namespace sorandi::school {

/// The boxes in which one duty is shown or entered, and the way that Enter takes through them.
class DutyFields : public QObject {
public:
    /// The Enter chain ends on `cmdSimpan`, and enables it.
    DutyFields(QWidget* window, Database& db, Button* cmdSimpan);

    Item layout() const;

    /// What the boxes hold. The kind and a staff duty's name follow the selected option.
    Duty entry() const;

    void TampilkanData(const Duty& duty);
    void TampilkanDataBK(const Duty& duty);
    void showCode(const QString& code) { txtKodeMapelDatGur->setText(code); }

    /// Selects the kind's option, shows its label over the summary and puts the options away.
    void showKind(DutyKind kind);
    /// Keeps a shown duty from being turned into a new one by Enter.
    void disableChoices();

    void lockForBrowsing(DutyKind kind);
    /// Empties the boxes and opens them for a new duty.
    void BukaTextEditor();
    /// Opens what an edit may change, which for a staff duty is nothing but its password.
    void openForEditing(const Duty& duty);

private:
    void wireEnterKeys();
    void showSummaryLabel(DutyKind kind);
    void showDetail(Detail detail);
    Field* detailField(Detail detail) const;
    void confirmTeacher();
    void chooseKind(Option* option);
    /// Shows the box, if any, that the subject now in the picker needs.
    Detail offerDetail();
    void confirmSubject();

    QWidget* m_window;
    Database& m_db;
    Button* cmdSimpan;
    /// Which of the three boxes beside the subject is shown.
    Detail m_detail = Detail::None;

    TextBox* txtKodeMapelDatGur = new TextBox(m_window, "txtKodeMapelDatGur", {.width = 12});
    TextBox* txtNIPDatGur = new TextBox(m_window, "txtNIPDatGur", {.width = 12});
    TextBox* txtNmGuruDatGur = new TextBox(m_window, "txtNmGuruDatGur", {.width = 36});
    Panel* FraGuru = new Panel(m_window, "FraGuru");
    Option* OptMP = new Option(m_window, "OptMP", "Guru MP");
    Option* OptBK = new Option(m_window, "OptBK", "Guru BK");
    Option* OptTU = new Option(m_window, "OptTU", "Petugas TU");
    Picker* cmbMapelDatGur = new Picker(m_window, "cmbMapelDatGur", subjectNames(m_db), {.width = 34});
    Picker* cmbAgama = new Picker(m_window, "cmbAgama", offeredVariants(SubjectNumber::Religion), {.width = 22});
    TextBox* txtSeniTerampil = new TextBox(m_window, "txtSeniTerampil");
    TextBox* txtEksKul = new TextBox(m_window, "txtEksKul", {.upper = true});
    Picker* cmbKlsDatGur = classPicker(m_window, "cmbKlsDatGur");
    Label* lblKonsep = new Label(m_window, "lblKonsep",
                                 "Ketikkan ringkasan Standar Kompetensi  yang ditargetkan sampai akhir tahun pelajaran "
                                 "ini :",
                                 Label::Style::Paragraph);
    Label* lblKonsepBK =
        new Label(m_window, "lblKonsepBK",
                  "Jika Anda Guru BK, ketikkan komitmen Anda sebagai Konselor terhadap Anak Didik di "
                  "sepanjang tahun pelajaran ini. Jika Anda Petugas TU, ketikkan rincian tanggungjawab "
                  "atau tugas Anda dalam pekerjaan :",
                  Label::Style::Paragraph);
    Memo* txtKonsep = new Memo(m_window, "txtKonsep", 5);
};

} // namespace sorandi::school
