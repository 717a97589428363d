#include "school/subjects/subject_window.h"

#include "school/duties/duty_messages.h"
#include "school/subjects/catalogue.h"

namespace sorandi::school {
namespace {

Grid::Entry entryOf(const Subject& subject)
{
    return {QString::number(subject.NoMP), {subject.NamaMapel}};
}

} // namespace

FrmKompetensi::FrmKompetensi(Context& context) : ChildWindow(context, "Daftar Mata Pelajaran")
{
    const Column choices{
        Form{
            {"Seni Budaya", Row{cmbSeni, txtSeni}},
            {"Keterampilan", Row{cmbKeterampilan, txtKeterampilan}},
            {"Muatan Lokal ", txtMLK},
        },
        "Isikan Nama-nama Kelompok Kegiatan Ekstra Kurikuler di dalam Grid di bawah ini ! :",
        DataGrid2,
        new Label(this, "lblPetunjukGrid",
                  "Dari Muatan Lokal, tekan Tab atau panah bawah ke daftar kegiatan. Pilih barisnya dengan panah, "
                  "ketik namanya, lalu tekan Enter.",
                  Label::Style::Hint),
    };
    setBody(Column{
        new Label(this, "lblPetunjuk",
                  "Standard Kompetensi untuk Mata Pelajaran Intra Kurikuler, Muatan Lokal dan Ekstra  Kurikuler "
                  "dihitung secara otomatis melalui minimum ketuntasan setiap indikatornya.",
                  Label::Style::Hint),
        Row{Group{{}, choices}, Group{{}, DataGrid1}},
        ButtonBar{cmdSimpan, cmdExit},
    });

    offerVariant(SubjectNumber::Skills, cmbKeterampilan, txtKeterampilan, txtMLK);
    offerVariant(SubjectNumber::Arts, cmbSeni, txtSeni,
                 cmbKeterampilan->isHidden() ? txtKeterampilan->widget() : cmbKeterampilan);
    showLocalContent();
    DG1();
    DG2();

    onEnter(txtMLK, [this] { confirmLocalContent(); });
    onKey(txtMLK, Qt::Key_Down, [this] { focusOn(DataGrid2); });
    onCellEdit(DataGrid2, [this](const QString& NoMP, int, const QString& name) { return renameGroup(NoMP, name); });
    onClick(cmdSimpan, [this] { save(); });
    onClick(cmdExit, [this] { close(); });
}

void FrmKompetensi::offerVariant(int NoMP, Picker* picker, TextBox* chosen, QWidget* next)
{
    const QString Keterangan = findSubject(db(), NoMP).value_or(Subject{}).Keterangan;
    const bool open = Keterangan == "-";
    picker->setVisible(open);
    chosen->setVisible(!open);
    chosen->setText(Keterangan);
    chosen->setLocked(true);

    onEnter(picker, [=, this] {
        chooseVariant(db(), NoMP, picker->text());
        focusOn(next);
    });
    focusChain({chosen, next});
}

void FrmKompetensi::showLocalContent()
{
    const auto subject = findSubject(db(), SubjectNumber::LocalContent);
    txtMLK->setText(subject && subject->Keterangan == localContentTitle ? subject->NamaMapel : "-");
    txtMLK->setLocked(txtMLK->text() != "-");
}

void FrmKompetensi::DG1()
{
    std::vector<Grid::Entry> entries;
    for (const Subject& subject : allSubjects(db()))
        if (!subject.isGroup() && subject.NamaMapel != "-")
            entries.push_back(entryOf(subject));
    DataGrid1->setEntries(std::move(entries));
}

void FrmKompetensi::DG2()
{
    std::vector<Grid::Entry> entries;
    for (const Subject& subject : allSubjects(db()))
        if (subject.isGroup())
            entries.push_back(entryOf(subject));
    const auto highlighted = DataGrid2->currentKey();
    DataGrid2->setEntries(std::move(entries));
    if (highlighted)
        DataGrid2->setCurrentKey(*highlighted);
}

void FrmKompetensi::confirmLocalContent()
{
    const QString name = txtMLK->text();
    if (name.trimmed() == localContentTitle) {
        showWarning("Tuliskan nama kegiatan/pelajaran Muatan Lokal ini!", localContentTitle);
    } else if (!namesLocalContent(name)) {
        showWarning("Harus ada 1 buah Muatan Lokal! Isi judul Muatan Lokal ini!", localContentTitle);
    } else if (!nameSubject(db(), SubjectNumber::LocalContent, name)) {
        showWarning(alreadyEntered);
    } else {
        DG1();
        return openAndFocus(cmdSimpan);
    }
    focusOn(txtMLK);
}

bool FrmKompetensi::renameGroup(const QString& NoMP, const QString& name)
{
    const bool stored = nameSubject(db(), NoMP.toInt(), name);
    if (stored)
        DG2();
    else
        showWarning(alreadyEntered);
    return stored;
}

void FrmKompetensi::save()
{
    if (!storeCatalogueChoices(db(), {cmbSeni->text(), cmbKeterampilan->text(), txtMLK->text()})) {
        showWarning(alreadyEntered);
        return focusOn(txtMLK);
    }
    DG1();
    cmdSimpan->setEnabled(false);
    focusOn(cmdExit);
}

} // namespace sorandi::school
