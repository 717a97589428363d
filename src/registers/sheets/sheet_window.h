#pragma once

#include "registers/print_window.h"
#include "registers/sheets/register_sheets.h"

namespace sorandi::registers {

/// What the two register-sheet windows share: finding a person by name, and printing for the number box.
class SheetWindow : public PrintWindow {
protected:
    /// `notFound` is the message for a name or number that belongs to nobody.
    SheetWindow(Context& context, const QString& caption, Register of, QString notFound,
                std::vector<Grid::Column> columns);

    /// Who is in the list while the name box has the focus, and the list's caption.
    virtual std::vector<Person> listed() const = 0;
    virtual QString listCaption() const = 0;
    /// Among whom Enter in the name box takes the first.
    virtual std::vector<Person> searched() const { return listed(); }
    virtual void printSheet(const RegisterSheet& sheet) = 0;
    virtual void TampilkanData(const Person& person);

    /// Lists the matches of the name box and takes the first. A single blank that matches nobody passes in silence.
    void listAndTakeFirst();

    TextBox* const txtNama = new TextBox(this, "txtNama", {.width = 36});
    TextBox* const txtNIS = new TextBox(this, "txtNIS", {.width = 17});
    Grid* const DataGrid1 = new Grid(this, "DataGrid1");
    Button* const cmdCetak = new Button(this, "cmdCetak", "&Cetak");
    Button* const cmdExit = new Button(this, "cmdExit", "&Exit");

private:
    void DG1(std::vector<Person> people);
    void takeFirstMatch();
    void printTypedNumber();

    Register m_register;
    QString m_notFound;
    std::vector<Person> m_listed;
};

} // namespace sorandi::registers
