#pragma once

#include "domain/subjects.h"
#include "widgets/child_window.h"

namespace sorandi::school {

/// The subject list, where the school fixes its variants and names its local content and extracurricular groups.
class FrmKompetensi : public ChildWindow {
public:
    explicit FrmKompetensi(Context& context);

private:
    /// Shows the picker while the variant is open and the locked box afterwards; Enter in either leads to `next`.
    void offerVariant(int NoMP, Picker* picker, TextBox* chosen, QWidget* next);
    void showLocalContent();
    void DG1();
    void DG2();
    void confirmLocalContent();
    bool renameGroup(const QString& NoMP, const QString& name);
    void save();

    Picker* cmbSeni = new Picker(this, "cmbSeni", offeredVariants(SubjectNumber::Arts), {.width = 22});
    TextBox* txtSeni = new TextBox(this, "txtSeni");
    Picker* cmbKeterampilan =
        new Picker(this, "cmbKeterampilan", offeredVariants(SubjectNumber::Skills), {.width = 22});
    TextBox* txtKeterampilan = new TextBox(this, "txtKeterampilan");
    TextBox* txtMLK = new TextBox(this, "txtMLK");
    Grid* DataGrid1 =
        new Grid(this, "DataGrid1", "Mata Pelajaran Intra Kurikuler dan Muatan Lokal", {{"Nama Mata Ajaran", 36}});
    Grid* DataGrid2 = new Grid(this, "DataGrid2", "Kegiatan Ekstra Kurikuler",
                               {{.title = "Nama Kegiatan", .width = 48, .editable = true}});
    Button* cmdSimpan = new Button(this, "cmdSimpan", "&Rekam");
    Button* cmdExit = new Button(this, "cmdExit", "&Keluar");
};

} // namespace sorandi::school
