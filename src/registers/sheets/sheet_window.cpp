/*
 * Finds a person by name and prints the sheet for the number in the number box. Focus on the name
 * box fills the grid from listed(); a pick in the grid or Enter in the name box leads to
 * TampilkanData, which fills both boxes and moves on to the print button. Subclasses supply the
 * people, the caption and the printing.
 */
#include "registers/sheets/sheet_window.h"

namespace sorandi::registers {

SheetWindow::SheetWindow(Context& context, const QString& caption, Register of, QString notFound,
                         std::vector<Grid::Column> columns)
    : PrintWindow(context, caption), m_register(of), m_notFound(std::move(notFound))
{
    DataGrid1->setColumns(std::move(columns));
    DataGrid1->fixColumnWidths();
    DataGrid1->hide();

    // The subclass's functions are called from handlers only: called directly in this constructor,
    // they could not reach the subclass.
    onFocus(txtNama, [this] { DG1(listed()); });
    onEnter(txtNama, [this] { takeFirstMatch(); });
    // Dereferenced without a check, which holds because DG1 fills the grid from m_listed and
    // replaces both together.
    onPick(DataGrid1, [this](const QString& NIS) { TampilkanData(*std::ranges::find(m_listed, NIS, &Person::NIS)); });
    onEmptyPick(DataGrid1, [] { showWarning("Data Tes masih kosong...!", "Peringatan"); });
    onKey(DataGrid1, Qt::Key_Escape, [this] {
        DataGrid1->hide();
        focusOn(txtNama);
    });
    onClick(cmdCetak, [this] { printTypedNumber(); });
    onClick(cmdExit, [this] { close(); });
}

void SheetWindow::DG1(std::vector<Person> people)
{
    m_listed = std::move(people);
    std::vector<Grid::Entry> entries;
    for (const Person& person : m_listed) {
        entries.push_back({person.NIS, {person.NIS, person.Namalengkap}});
        if (m_register == Register::Alumni)
            entries.back().cells << person.Angkatan;
    }
    DataGrid1->setCaption(listCaption());
    DataGrid1->setEntries(std::move(entries));
    DataGrid1->show();
}

void SheetWindow::TampilkanData(const Person& person)
{
    txtNIS->setText(person.NIS);
    txtNama->setText(person.Namalengkap);
    DataGrid1->hide();
    focusOn(cmdCetak);
}

void SheetWindow::takeFirstMatch()
{
    DataGrid1->hide();
    const std::vector<Person> matches = searched();
    if (matches.empty())
        return showWarning(m_notFound);
    TampilkanData(matches.front());
}

void SheetWindow::listAndTakeFirst()
{
    if (const std::vector<Person> matches = searched(); !matches.empty()) {
        // DG1 gets a copy, since `matches` is still read on the next line.
        DG1(matches);
        TampilkanData(matches.front());
    } else if (txtNama->text() != " ") {
        showWarning(m_notFound);
    }
}

void SheetWindow::printTypedNumber()
{
    // Looked up by the number box alone, so a number typed by hand prints without a search by
    // name.
    const std::optional<RegisterSheet> sheet = readRegisterSheet(db(), m_register, txtNIS->text());
    if (!sheet)
        return showWarning(m_notFound);
    printSheet(*sheet);
}

} // namespace sorandi::registers
