#include "school/categories/category_window.h"

#include "frame/artwork.h"

namespace sorandi::school {

CategoryWindow::CategoryWindow(Context& context, const CategoryList& list, const Texts& texts)
    : ChildWindow(context, texts.caption), m_list(list), m_duplicate(texts.duplicate),
      m_name(new TextBox(this, texts.box, {.limit = 22})),
      DataGrid1(new Grid(this, "DataGrid1", texts.grid, {{texts.column, 24}}))
{
    auto* picture = new PictureBox(this, "imgHiasan", {64, 64});
    picture->setImage(frame::emblem(128));
    setBody(Column{
        Group{texts.frame, Column{Row{Column{texts.label, m_name}, Stretch{}, picture}, DataGrid1}},
        ButtonBar{cmdSimpan, cmdSimpan1, cmdExit},
    });
    DataGrid1->fixColumnWidths();

    onEnter(m_name, [this] { confirmName(); });
    onPick(DataGrid1, [this](const QString& name) {
        setOldName(name);
        focusOn(m_name);
    });
    onEmptyPick(DataGrid1, [message = texts.emptyList] { showWarning(message, "Peringatan"); });
    onClick(cmdSimpan, [this] { save(); });
    onClick(cmdSimpan1, [this] { save(); });
    onClick(cmdExit, [this] { close(); });

    setOldName(std::nullopt);
    DG1();
}

void CategoryWindow::DG1()
{
    std::vector<Grid::Entry> entries;
    for (const QString& name : categoryNames(db(), m_list))
        entries.push_back({name, {name}});
    DataGrid1->setEntries(std::move(entries));
}

void CategoryWindow::setOldName(const std::optional<QString>& name)
{
    m_oldName = name;
    m_name->setText(name.value_or(""));
    cmdSimpan->setVisible(!name);
    cmdSimpan1->setVisible(name.has_value());
}

void CategoryWindow::confirmName()
{
    DG1();
    if (hasCategory(db(), m_list, m_name->text()))
        showWarning(m_duplicate);
    else
        focusOn(m_oldName ? cmdSimpan1 : cmdSimpan);
}

void CategoryWindow::save()
{
    if (m_name->text().trimmed().isEmpty())
        return focusOn(m_name);
    if (!storeCategory(db(), m_list, m_name->text(), m_oldName))
        return showWarning(m_duplicate);
    DG1();
    setOldName(std::nullopt);
    focusOn(cmdExit);
}

frmProfesi::frmProfesi(Context& context)
    : CategoryWindow(context, professions,
                     {.caption = "Setup Jenis Profesi Orangtua/Wali",
                      .frame = "Katagori Profesi Pekerjaan Orangtua/Wali",
                      .label = "Profesi yang ada di sekitar sekolah",
                      .box = "txtProfesi",
                      .grid = "Jenis Profesi Orangtua/Wali",
                      .column = "PROFESI",
                      .duplicate = " Jenis Profesi yang dimaksud SUDAH TERCATAT!",
                      .emptyList = "Data profesi masih kosong...!"})
{
}

frmPenghasilan::frmPenghasilan(Context& context)
    : CategoryWindow(context, incomeBrackets,
                     {.caption = "Setup Tingkatan Penghasilan Orangtua/Wali",
                      .frame = "Katagori Tingkat Penghasilan Orangtua/Wali",
                      .label = "Ketik Tingkat Penghasilan Orangtua/Wali",
                      .box = "txtPenghasilan",
                      .grid = "Tingkat Penghasilan Orangtua/Wali",
                      .column = "PENGHASILAN",
                      .duplicate = " Besar Penghasilan yang dimaksud SUDAH TERCATAT!",
                      .emptyList = "Data penghasilan masih kosong...!"})
{
}

} // namespace sorandi::school
