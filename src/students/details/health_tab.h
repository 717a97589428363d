/*
 * Declares the tab for health, former school and admission. DetailTab is constructed first, then
 * the field widgets below, and last the constructor's body, which binds them to their columns. The
 * overrides are private because only the base class calls them, while showing a row, changing
 * state or saving.
 */
#pragma once

#include "students/details/detail_tab.h"
#include "widgets/pickers.h"

namespace sorandi::students {

/// A student's health, former school and admission.
class HealthTab : public DetailTab {
public:
    HealthTab(ChildWindow* window, Database& db);

private:
    void layOut();

    // Runs once the bound fields already hold the row, so it can replace a missing admission date.
    void shown(const Record& schooling) override;
    void entered(State state) override;
    // A false result makes DetailTab::save() report that the row is gone.
    bool store(const QString& NIS) override;

    Picker* cmbGolDarah = new Picker(this, "cmbGolDarah", {"A", "B", "AB", "O"});
    TextBox* txtPenyakit = new TextBox(this, "txtPenyakit", {.limit = 20, .upper = true, .width = 26});
    TextBox* txtKelainan = new TextBox(this, "txtKelainan", {.limit = 15, .upper = true, .width = 26});
    TextBox* txtTinggiBadan = new TextBox(this, "txtTinggiBadan", {.width = 5});
    TextBox* txtBeratBadan = new TextBox(this, "txtBeratBadan", {.width = 5});
    TextBox* txtLulusanDari = new TextBox(this, "txtLulusanDari", {.limit = 30, .upper = true, .width = 38});
    TextBox* txtAlamatSek = new TextBox(this, "txtAlamatSek", {.limit = 30, .upper = true, .width = 38});
    TextBox* txtNoSTTB = new TextBox(this, "txtNoSTTB", {.limit = 20, .upper = true, .width = 26});
    TextBox* txtTahunSTTB = new TextBox(this, "txtTahunSTTB", {.limit = 4});
    Picker* cmbLamaBelajar = new Picker(this, "cmbLamaBelajar", {}, {.width = 12});
    TextBox* txtPindahanDari = new TextBox(this, "txtPindahanDari", {.limit = 20, .upper = true, .width = 26});
    Picker* cmbAlasanPindah = new Picker(this, "cmbAlasanPindah");
    // Comes from the factory that also makes the search's class picker, so the constructor gives
    // it no items, unlike the two pickers above.
    Picker* cmbDiterimadikelas = classPicker(this, "cmbDiterimadikelas");
    DatePicker* DTPickerditerima = new DatePicker(this, "DTPickerditerima");
};

} // namespace sorandi::students
