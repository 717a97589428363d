#pragma once

#include "students/register_table.h"
#include "widgets/pickers.h"
#include "widgets/record_form.h"

namespace sorandi::students {

/// The register's first tab: adds and corrects students, and moves a leaver to the alumni.
class PersonalTab : public QWidget {
public:
    /// What the tab tells its window.
    struct Listener {
        Action studentShown;
        Action saved;
        Action exit;
    };

    PersonalTab(QWidget* window, Database& db, Listener listener);

    /// Shows the student with the highest NIS, or the empty state.
    void open();
    const std::optional<QString>& shownNIS() const { return form->shownKey(); }

private:
    /// Options of which one stands for each value of a column.
    struct Choice {
        QString column;
        std::vector<std::pair<Option*, QString>> options;
    };

    RecordForm::Setup formSetup();
    Item fieldLayout();
    Item buttonLayout();
    void offerLists();
    void wireKeys();
    std::vector<Choice> choices() const;

    void showStudent(const Record& student);
    void enterState(RecordForm::State state);
    Assignments entry() const;
    void save();
    /// Leads the user to the first required box that is empty.
    void focusOnMissing();
    void cancel();
    void announceLeaving();
    void confirmLeaving();

    Database& m_db;
    Listener m_listener;
    BrowseSet m_students{dataprisiswa};

    // The limits of NIS and group are the widths of the competency tables' keys.
    TextBox* txtNIS = new TextBox(this, "txtNIS", {.limit = 15, .refused = "'["});
    Picker* cmbKelas = classPicker(this);
    TextBox* txtPararel = new TextBox(this, "txtPararel", {.limit = 2, .upper = true, .refused = "'["});
    TextBox* txtNamaLengkap =
        new TextBox(this, "txtNamaLengkap", {.limit = 25, .upper = true, .refused = "'[", .width = 32});
    TextBox* txtNamaPanggilan =
        new TextBox(this, "txtNamaPanggilan", {.limit = 10, .upper = true, .refused = "'[", .width = 16});
    TextBox* txtTmpLahir = new TextBox(this, "txtTmpLahir", {.upper = true, .refused = "'[", .width = 32});
    DatePicker* DTPicker1 = new DatePicker(this, "DTPicker1");
    Picker* cmbKelamin = new Picker(this, "cmbKelamin", {}, {.width = 16});
    Picker* cmbAgama = new Picker(this, "cmbAgama", {}, {.width = 16});
    Picker* cmbWN = new Picker(this, "cmbWN", {}, {.width = 16});
    Picker* cmbYatim = new Picker(this, "cmbYatim", {}, {.width = 16});
    Option* OptAsuh = new Option(this, "OptAsuh", "Ayah/Ibu kandung");
    Option* OptWali = new Option(this, "OptWali", "Wali");
    Picker* cmbAnakke = new Picker(this, "cmbAnakke", {}, {.width = 3});
    Picker* cmbKandung = new Picker(this, "cmbKandung", {}, {.width = 3});
    Picker* cmbTiri = new Picker(this, "cmbTiri", {}, {.width = 3});
    Picker* cmbAngkat = new Picker(this, "cmbAngkat", {}, {.width = 3});
    Option* optIndo = new Option(this, "optIndo", "Indonesia");
    Option* optDaerah = new Option(this, "optDaerah", "Daerah");
    Option* optAsing = new Option(this, "optAsing", "Asing");
    Option* optIndoDaerah = new Option(this, "optIndoDaerah", "Indo-Daerah");
    Option* optIndoAsg = new Option(this, "optIndoAsg", "Indo-Asing");
    Button* cmdHapusKonfirm = new Button(this, "cmdHapusKonfirm", "&YAKIN Hapus");

    /// The fields that outlast some of the form's states.
    FieldBindings m_lastingFields{{cmbKelas, "Kelas"}, {txtPararel, "Pararel"}, {cmbYatim, "yatim"}};
    RecordForm* form = new RecordForm(this, formSetup());
};

} // namespace sorandi::students
