/*
 * Shows and edits up to three scholarships of one student and the reason they share. Classes,
 * donors and the reason are bound to columns by name and move through the form's own values. The
 * two year boxes of a line share one column, so they stay outside the bindings: shown() splits the
 * stored text with YearSpan, and store() joins the boxes again before the row is rewritten.
 */
#include "students/details/scholarship_tab.h"

#include "domain/classes.h"
#include "students/details/details.h"

namespace sorandi::students {

ScholarshipTab::Line::Line(QWidget* tab, int lineNumber)
    : number(QString::number(lineNumber)), fromYear(new TextBox(tab, "txtTahunBea" + number + "a", {.limit = 5})),
      toYear(new TextBox(tab, "txtTahunBea" + number + "b", {.limit = 5})),
      fromClass(new Picker(tab, "cmbKelasBea" + number + "a", classCodes())),
      toClass(new Picker(tab, "cmbKelasBea" + number + "b", classCodes())),
      donor(new TextBox(tab, "txtDonorBea" + number, {.limit = 28, .upper = true, .width = 36}))
{
}

ScholarshipTab::ScholarshipTab(ChildWindow* window, Database& db)
    : DetailTab(window, db,
                {.table = dataperkembangansiswa,
                 .suffix = "Bea",
                 .classPicker = "cmbKlsBea",
                 .groupPicker = "cmbRbBea",
                 .grid = "DataGridCariBea",
                 .gridCaption = "DAFTAR SISWA BEA"})
{
    // The fields are members, made after the base class, so they are bound here and not in the
    // base's arguments.
    bind(bindings(), m_lines.front().fromYear);
    setBody("PERKEMBANGAN SISWA", {},
            {Group{"Bea Siswa", Column{scholarshipTable(), Row{"Alasan Pemberian Bea Siswa", cmbAlasanBea}}}});

    for (const Line& line : m_lines)
        enterChain({line.fromYear, line.toYear, line.fromClass, line.toClass, line.donor, cmbAlasanBea});
    enterChain({cmbAlasanBea, form()->cmdSimpan});
}

FieldBindings ScholarshipTab::bindings() const
{
    std::vector<FieldBindings::Binding> bindings = {{cmbAlasanBea, "Alasan"}};
    for (const Line& line : m_lines)
        bindings.insert(bindings.end(), {{line.fromClass, line.column("darikelas")},
                                         {line.toClass, line.column("kekelas")},
                                         {line.donor, line.column("BeaSiswaDari")}});
    return FieldBindings(bindings);
}

Item ScholarshipTab::scholarshipTable() const
{
    std::vector<Form::Line> table = {
        {Stretch{}, "Dari Tahun s.d. Tahun", "Dari Kelas ke Kelas", "Pendonor / Pemberi Bea Siswa"}};
    for (const Line& line : m_lines)
        table.push_back(
            {line.number, Row{line.fromYear, "s.d.", line.toYear}, Row{line.fromClass, line.toClass}, line.donor});
    return Form(table);
}

std::vector<Field*> ScholarshipTab::yearBoxes() const
{
    std::vector<Field*> boxes;
    for (const Line& line : m_lines)
        boxes.insert(boxes.end(), {line.fromYear, line.toYear});
    return boxes;
}

void ScholarshipTab::shown(const Record& row)
{
    for (const Line& line : m_lines) {
        const YearSpan years = YearSpan::parse(row[line.column("TahunBeasiswa")].text());
        line.fromYear->setText(years.from);
        line.toYear->setText(years.to);
    }
    entered(State::Browse);
}

void ScholarshipTab::entered(State state)
{
    // The year boxes are unbound, so their locking and clearing are done here. The reason stays
    // open in every state, even while browsing.
    setAllLocked(yearBoxes(), state == State::Browse);
    cmbAlasanBea->setLocked(false);
    if (state == State::Empty)
        clearAll(yearBoxes());
}

bool ScholarshipTab::store(const QString& NIS)
{
    Assignments values = form()->values();
    // form()->values() lacks the years, so one joined span per line is added, under
    // "TahunBeasiswa1" to "TahunBeasiswa3".
    for (const Line& line : m_lines)
        values.push_back({line.column("TahunBeasiswa"), YearSpan{line.fromYear->text(), line.toYear->text()}.text()});
    return dataperkembangansiswa.rewrite(m_db, NIS, values);
}

} // namespace sorandi::students
