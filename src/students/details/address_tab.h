#pragma once

#include "students/details/detail_tab.h"

namespace sorandi::students {

/// Where a student lives, and in which years he or she entered each grade.
class AddressTab : public DetailTab {
public:
    /// `studentShown` hears when the tab turns to another student, or to none.
    AddressTab(ChildWindow* window, Database& db, Action studentShown);

    /// Reads all addresses again and shows the last.
    void reload();

private:
    void wireAddressKeys();
    void wireYearKeys();
    /// Of the class chosen in the search; 0 when that is none of the seven.
    int soughtGrade() const;

    void shown(const Record& address) override;
    void entered(State state) override;
    void picked() override { FraCariSiswa->hide(); }
    bool refusesEntry() override;
    bool store(const QString& NIS) override;
    void showAfterSave() override { form()->showLast(); }

    Action m_studentShown;
    TextBox* txtAlamat = new TextBox(this, "txtAlamat", {.upper = true, .width = 44});
    Picker* cmbKota = new Picker(this, "cmbKota");
    Picker* cmbKecamatan = new Picker(this, "cmbKecamatan", {}, {.upper = true});
    Picker* cmbKelurahan = new Picker(this, "cmbKelurahan", {}, {.upper = true});
    TextBox* txtKodePos = new TextBox(this, "txtKodePos", {.width = 8});
    TextBox* txtTelpon = new TextBox(this, "txtTelpon", {.limit = 9, .upper = true, .width = 16});
    Picker* cmbTinggal = new Picker(this, "cmbTinggal");
    TextBox* txtJarak = new TextBox(this, "txtJarak", {.limit = 2});
    Picker* cmbTransportasi = new Picker(this, "cmbTransportasi");
    TextBox* txtTahunSTTBSMP = new TextBox(this, "txtTahunSTTBSMP", {.limit = 4, .upper = true});
    TextBox* txtNoSTTBSMP = new TextBox(this, "txtNoSTTBSMP", {.limit = 20});
    TextBox* txtTahunNaik11 = new TextBox(this, "txtTahunNaik11", {.limit = 4, .upper = true});
    TextBox* txtTahunNaik12 = new TextBox(this, "txtTahunNaik12", {.limit = 4, .upper = true});

    /// Columns of the schooling row. No state locks them.
    FieldBindings m_years{{txtTahunSTTBSMP, "TahunSTTB"},
                          {txtNoSTTBSMP, "NoSTTB"},
                          {txtTahunNaik11, "Rapor2"},
                          {txtTahunNaik12, "Rapor3"}};
};

} // namespace sorandi::students
