/*
 * Runs the steps that the category lists share: confirming a classification shows its value picker
 * alone, and printing closes the window. Derived classes add the classifications, fill the grid
 * and open the print button, which starts disabled.
 */
#include "registers/categories/category_window.h"

#include "printing/document.h"

namespace sorandi::registers {

CategoryWindow::CategoryWindow(Context& context, const QString& caption) : PrintWindow(context, caption)
{
    DataGrid1->hide();
    cmdCetak->setEnabled(false);

    onEnter(cmbKlasifikasi, [this] { confirmClassification(); });
    onClick(cmdCetak, [this] { printAndClose(); });
    onClick(cmdKeluar, [this] { close(); });
}

Picker* CategoryWindow::addClassification(const QString& classification, const ValuePicker& picker)
{
    auto* label = new Label(this, picker.labelName, picker.label);
    auto* values = new Picker(this, picker.name, picker.values, {.width = 36});
    setAllVisible({label, values}, false);
    // The name is also the key by which confirmClassification finds the entry, so each must
    // differ.
    m_classifications.push_back({classification, label, values});
    cmbKlasifikasi->setItems(cmbKlasifikasi->items() << classification);
    return values;
}

std::vector<Form::Line> CategoryWindow::pickerLines() const
{
    std::vector<Form::Line> lines = {{"Klasifikasi Pelaporan", cmbKlasifikasi}};
    for (const Classification& classification : m_classifications)
        lines.push_back({classification.label, classification.values});
    return lines;
}

void CategoryWindow::confirmClassification()
{
    // The text must equal a name exactly; anything else typed leaves the window as it is.
    const auto chosen = std::ranges::find(m_classifications, cmbKlasifikasi->text(), &Classification::name);
    if (chosen == m_classifications.end())
        return;
    classificationConfirmed(chosen->name, chosen->values);
    // Hides the pair of an earlier choice in the same pass that shows the new one.
    for (const Classification& classification : m_classifications)
        setAllVisible({classification.label, classification.values}, classification.name == chosen->name);
    openAndFocus(chosen->values);
}

void CategoryWindow::printAndClose()
{
    // A selection without rows keeps the window open for another try, and spares listDocument an
    // empty list.
    if (DataGrid1->isEmpty())
        return showInformation("Data yang Anda pilih tidak tercatat!. Periksa kembali database Anda.");
    print(listDocument());
    close();
}

} // namespace sorandi::registers
