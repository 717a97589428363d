#pragma once

#include "registers/print_window.h"

namespace sorandi::registers {

/// What the alumni and parent lists share: a classification, the picker of its values, the list, and printing it.
class CategoryWindow : public PrintWindow {
protected:
    /// A classification's own picker and the label before it.
    struct ValuePicker {
        QString name;
        QString labelName;
        QString label;
        QStringList values;
    };

    CategoryWindow(Context& context, const QString& caption);

    /// Offers a classification. Its picker is hidden until it is confirmed, and takes typed values too, since the
    /// registers hold wordings that the fixed lists lack.
    Picker* addClassification(const QString& classification, const ValuePicker& picker);
    /// The classification picker and the value pickers, to be placed in a Form.
    std::vector<Form::Line> pickerLines() const;

    /// Runs when a classification has been confirmed, before its picker is shown.
    virtual void classificationConfirmed(const QString& classification, Picker* values) = 0;
    /// The document of the list that the grid shows, which is not empty.
    virtual Document listDocument() const = 0;

    Grid* const DataGrid1 = new Grid(this, "DataGrid1");
    Button* const cmdCetak = new Button(this, "cmdCetak", "&Cetak");
    Button* const cmdKeluar = new Button(this, "cmdKeluar", "&Exit");

private:
    struct Classification {
        QString name;
        Label* label;
        Picker* values;
    };

    void confirmClassification();
    void printAndClose();

    Picker* cmbKlasifikasi = new Picker(this, "cmbKlasifikasi", {}, {.width = 36});
    std::vector<Classification> m_classifications;
};

} // namespace sorandi::registers
