/*
 * Declares the window in which a class is confirmed first, then a group, whose students are listed
 * for checking before the register can be printed.
 */
#pragma once

#include "registers/print_window.h"
#include "widgets/pickers.h"

namespace sorandi::registers {

/// Shows a parallel group for checking, and prints its register on form model 8355.
class frm8355 : public PrintWindow {
public:
    explicit frm8355(Context& context);

private:
    void confirmClass();
    void confirmGroup();
    // Shows the students passed in and takes the caption from the class and group boxes, so both
    // must already be filled.
    void DG1(const std::vector<Student>& students);
    void printRegister();

    Picker* CmbKelas = classPicker(this, "CmbKelas");
    Picker* cmbPararel = groupPicker(this);
    // Locked against typing; confirmGroup writes the number of listed students here.
    TextBox* txtJumsis = new TextBox(this, "txtJumsis", {.width = 6});
    Label* lblPeriksa =
        new Label(this, "lblPeriksa", "Sudah lengkapkah data Anda? Periksa dulu sebelum dicetak..", Label::Style::Hint);
    Grid* DataGrid1 = new Grid(this, "DataGrid1", {}, {{"NIS", 16}, {"Nama", 30}});
    Button* cmdCetak = new Button(this, "cmdCetak", "&Cetak");
    Button* cmdBatal = new Button(this, "cmdBatal", "&Batal");
};

} // namespace sorandi::registers
