/*
 * Joins a search by class and group to a RecordForm that walks the rows of one table. A derived
 * constructor must call bind(), which makes the form, before setBody(), which places the form's
 * buttons. Picking a student makes sure that he or she has a row and narrows the walk to it;
 * saving writes through store() and widens the walk again. The virtual hooks let a derived tab add
 * its own steps to showing, changing state and saving.
 */
#include "students/details/detail_tab.h"

#include "students/details/details.h"
#include "students/register_window.h"
#include "widgets/pickers.h"

namespace sorandi::students {

DetailTab::DetailTab(ChildWindow* window, Database& db, const Description& description)
    : QWidget(window), m_db(db), m_rows(description.table),
      FraCariSiswa(new Panel(this, "FraCariSiswa" + description.suffix, "Mencari Data Siswa :")),
      cmbKls(classPicker(this, description.classPicker)),
      txtNamaLengkap(new TextBox(this, "txtNamaLengkap" + description.suffix, {.width = 31})), m_window(window),
      m_description(description), cmbRB(groupPicker(this, description.groupPicker)),
      DataGridCari(
          new Grid(this, description.grid, description.gridCaption, {Grid::centred("NIS", 16), {"Nama Siswa", 32}})),
      txtNIS(new TextBox(this, "txtNIS" + description.suffix, {.limit = 10, .width = 16}))
{
    // The search opens step by step: the form's find action opens the class, Enter there offers
    // the groups, and Enter on the group opens the NIS box.
    setAllEnabled({cmbKls, cmbRB, txtNIS}, false);
    DataGridCari->fixColumnWidths();
    hideGrid();

    onEnter(cmbKls, [this] { offerGroups(m_db, cmbKls, cmbRB); });
    onEnter(cmbRB, [this] {
        txtNIS->setEnabled(true);
        focusOn(txtNIS);
    });
    onFocus(txtNIS, [this] {
        // While a row is being edited the box tells whose row it is, so it is not emptied then.
        if (m_description.emptiesNIS && m_form->state() != State::Edit)
            txtNIS->clear();
        DGCari();
    });
    onKey(txtNIS, Qt::Key_Down, [this] { focusOn(DataGridCari); });
    onEnter(txtNIS, [this] {
        // The grid's current row decides which student is picked, not the text in the box. Without
        // a current row Enter does nothing.
        if (const auto NIS = DataGridCari->currentKey())
            pick(*NIS);
    });
    onPick(DataGridCari, [this](const QString& NIS) { pick(NIS); });
}

void DetailTab::bind(FieldBindings fields, QWidget* firstEditField)
{
    // The form gets callbacks instead of data. Its keys are asked of m_rows at the time of the
    // call, so walkAll() and walkOnly() take effect when the form next reads them.
    RecordForm::Setup setup{
        .fields = std::move(fields),
        .firstEditField = firstEditField,
        .addsRows = false,
        .keys = [this] { return m_rows.keys(m_db); },
        .read = [this](const QString& NIS) { return m_description.table.read(m_db, NIS); },
        .shown = [this](const Record& row) { showRow(row); },
        .entered = [this](State state) { enterState(state); },
        .save = [this] { save(); },
        .find =
            [this] {
                FraCariSiswa->show();
                openAndFocus(cmbKls);
            },
        .exit = [this] { m_window->close(); },
        .cancel =
            [this] {
                m_form->showCurrent();
                focusOn(m_form->cmdCari);
            },
    };
    m_form = new RecordForm(this, std::move(setup), m_description.suffix);
    m_form->cmdHapus->show(); // It keeps its place in the row, disabled.
}

void DetailTab::setBody(const QString& title, std::vector<Form::Line> lines, const std::vector<Item>& below)
{
    lines.insert(lines.begin(), {{"No.INDUK", txtNIS}, {fullNameLabel(this), txtNamaLengkap}});
    std::vector<Item> fields = {Form(lines)};
    fields.insert(fields.end(), below.begin(), below.end());

    // The search keeps its room while it is hidden, so that the fields stay where they are.
    auto* search = new Panel(this, {});
    search->containing(Column{FraCariSiswa->containing(Form{{"Kelas :", cmbKls}, {"Rb. Bel :", cmbRB}}), DataGridCari});
    search->setFixedWidth(DataGridCari->sizeHint().width());
    search->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);

    setLayout(Column{Row{Group{title, Column(fields)}, search}, m_form->buttons()}.toLayout());
}

void DetailTab::open()
{
    m_form->open();
}

bool DetailTab::store(const QString& NIS)
{
    return m_description.table.rewrite(m_db, NIS, m_form->values());
}

void DetailTab::showRow(const Record& row)
{
    // The NIS box is set first because the next line looks up the name by its text. The name comes
    // from the student's own record, not from the row shown; an unknown student gets that of a
    // default Student.
    txtNIS->setValue(row["NIS"]);
    txtNamaLengkap->setText(findStudent(m_db, txtNIS->text()).value_or(Student()).Namalengkap);
    m_form->KunciTextEditor();
    shown(row);
}

void DetailTab::enterState(State state)
{
    txtNIS->setValue(shownNIS());
    // NIS and name are locked during editing too, so a save cannot move the row to another
    // student.
    setAllLocked({txtNIS, txtNamaLengkap}, state != State::Empty);
    if (state == State::Empty)
        txtNamaLengkap->clear();
    if (state == State::Browse)
        txtNIS->setEnabled(false);
    hideGrid();
    entered(state);
}

void DetailTab::DGCari()
{
    DataGridCari->setEntries(gridEntries(studentsInEntryOrder(m_db, cmbKls->text(), cmbRB->text())));
    DataGridCari->show();
}

void DetailTab::pick(const QString& NIS)
{
    hideGrid();
    picked();
    // The row must exist before the walk is narrowed to it, and startDetails() adds it if it is
    // missing. When that fails, the walk goes back to all rows and the last one is shown.
    if (!runAction(this, [&] { startDetails(m_db, m_description.table, NIS); })) {
        m_rows.walkAll();
        return m_form->showLast();
    }
    m_rows.walkOnly(NIS);
    if (m_form->state() != State::Browse)
        m_form->KondisiHanyaTampilkan();
    m_form->moveTo(NIS);
    openAndFocus(m_form->cmdUbah);
}

void DetailTab::save()
{
    if (refusesEntry())
        return;
    // Having no row on show and finding the row gone end in the same report. The order of the test
    // keeps store() from being called without a NIS.
    if (!shownNIS() || !store(*shownNIS()))
        TampilkanErrorData(RowGone());
    // After a pick the walk holds one student only. It is widened before showAfterSave(), which
    // moves to the first or the last of all rows.
    m_rows.walkAll();
    showAfterSave();
    focusOn(m_form->cmdCari);
}

} // namespace sorandi::students
