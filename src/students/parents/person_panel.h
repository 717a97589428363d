#pragma once

#include "widgets/record_form.h"

namespace sorandi {
class Database;
}

namespace sorandi::students {

/// The boxes of one father, guardian or mother, and the Enter chain through them.
class PersonPanel : public Panel {
public:
    /// In what the father's panel and the mother's differ.
    struct Traits {
        QString name;
        QString title;
        QString suffix; ///< Ends the names of the controls.
        QString keyLabel;
        int nameLimit;
        bool upperPostcode;
        QString birthPicker;
        QString birthFormat;
        QString deathPicker;
        QString deathFormat;
        QString deathLabel;
        QStringList religions;
        QStringList occupations;
        QStringList levels;
    };

    static Traits father();
    static Traits mother();

    /// What the window does as the Enter chain passes.
    struct Reactions {
        Action nameConfirmed;
        Action deathConfirmed;
        /// Enter on "Masih Hidup" or in the date of death.
        Action completed;
        /// Enter in the income box. Without it the chain goes on to the options of life and death.
        Action incomeConfirmed = {};
        /// Enter in the place of birth, the city, district and village, the postcode or the telephone, just before
        /// the chain moves on.
        Action passed = [] {};
    };

    PersonPanel(QWidget* window, Database& db, Traits traits);

    /// Lays the panel out with `footer` under the person's own boxes, and returns it.
    Panel* above(const Item& footer);
    void wire(const Reactions& reactions);
    /// Fills the lists of cities and incomes, which the Enter chain reads again as it reaches them.
    void offerLists();

    /// Puts a row into the boxes, and leaves them locked or open as they are.
    void TampilkanData(const Record& person);
    /// The person's columns, ready to be stored.
    Assignments values() const;

    /// Locks the boxes and the date of birth; the telephone box stays open.
    void lock();
    /// Locks the telephone box too.
    void lockAll();
    void unlock();
    void KunciTextEditor();
    void KondisiRecordKosong();
    void KondisiHanyaTampilkan();
    void KondisiMauIsiData();
    void KondisiMauUbahData();

private:
    TextBox* textBox(const QString& name, const Typing& typing);
    Picker* picker(const QString& name, const QStringList& items, const Typing& typing);
    DatePicker* datePicker(const QString& name, const QString& format);
    FieldBindings bindings() const;
    void offerIncomes();
    void confirmOccupation();
    void hideProfessions();

    Database& m_db;
    Traits m_traits;

public:
    TextBox* const txtKTP;
    TextBox* const txtNama;
    DatePicker* const dateOfDeath;
    Button* const cmdLanjut;

private:
    TextBox* txtTempatLahir = textBox("txtTempatLahir", {.limit = 20, .upper = true});
    DatePicker* dateOfBirth = datePicker(m_traits.birthPicker, m_traits.birthFormat);
    Picker* cmbAgama = picker("cmbAgama", m_traits.religions, {.width = 18});
    Picker* cmbWN = picker(
        "cmbWN", {"WNI", "WNI Arab", "WNI China", "WNI India", "WNI Eropa", "WNI Australia", "WNI Amerika", "WNA"}, {});
    TextBox* txtAlamat = textBox("txtAlamat", {.limit = 30, .upper = true, .width = 36});
    Picker* cmbKota = picker("cmbKota", {}, {.upper = true});
    Picker* cmbKecamatan = picker("cmbKecamatan", {}, {.upper = true});
    Picker* cmbKelurahan = picker("cmbKelurahan", {}, {.upper = true});
    TextBox* txtKodePos = textBox("txtKodePos", {.upper = m_traits.upperPostcode, .width = 8});
    TextBox* txtTelpon = textBox("txtTelpon", {.limit = 9, .width = 13});
    Picker* cmbPendidikan =
        picker("cmbPendidikan",
               {"Di bawah SLTA", "SLTA", "Sarjana Muda", "Sarjana Strata 1", "Sarjana Strata 2", "Sarjana Strata 3"},
               {.width = 22});
    Picker* cmbPekerjaan = picker("cmbPekerjaan", m_traits.occupations, {.width = 22});
    Picker* cmbProfesi = picker("cmbProfesi", {}, {.width = 18});
    Picker* cmbJabatan = picker("cmbJabatan", m_traits.levels, {.width = 22});
    Picker* cmbPenghasilan = picker("cmbPenghasilan", {}, {.width = 32});
    Option* OptHidup;
    Option* OptMati;
};

} // namespace sorandi::students
