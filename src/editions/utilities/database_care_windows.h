#pragma once

#include "widgets/child_window.h"
#include "widgets/progress_bar.h"

namespace sorandi::editions {

/// Cleans the empty values of the whole database once, as soon as it is open; it can be closed when that is done.
class frmCleaningDB : public ChildWindow {
public:
    explicit frmCleaningDB(Context& context);

    /// Gives `table` a row for each registered student; no step of the window calls it.
    void IsiTabelSiswa(const QString& table);

private:
    void opened() override;
    void cleanDB();

    bool m_ran = false;
    ProgressBar* ProgressBar1 = new ProgressBar(this, "ProgressBar1");
    Button* Command1 = new Button(this, "Command1", "&Close");
};

/// Compacts a database file into a new one, or repairs a file in its place.
class frmReparasi : public ChildWindow {
public:
    explicit frmReparasi(Context& context);

private:
    void process();

    Option* OptKompak = new Option(this, "OptKompak", "Pemeliharaan Database");
    Option* OptReparasi = new Option(this, "OptReparasi", "Perbaikan Database");
    Button* cmdProses = new Button(this, "cmdProses", "&Proses");
    Button* cmdKeluar = new Button(this, "cmdKeluar", "&Keluar");
};

/// Completes the parents' records: the mothers' counts of children in care and the fathers' marks.
class frmLengkapi : public ChildWindow {
public:
    explicit frmLengkapi(Context& context);

private:
    void complete();

    Button* cmdIsi = new Button(this, "cmdIsi", "&Eksekusi");
    Button* cmdExit = new Button(this, "cmdExit", "&Exit");
};

/// Lets the administrator choose a register window. It asks for no password: that is harmless only as long as no
/// menu or window opens it, since every register it offers is otherwise behind the homeroom and staff gate.
class frmPanggil : public ChildWindow {
public:
    explicit frmPanggil(Context& context);

private:
    void choose(Picker* list);

    Picker* cmbDataSiswa;
    Picker* cmbKodefikasi;
    Picker* cmbStakeHolder;
};

} // namespace sorandi::editions
