#pragma once

#include "widgets/layout.h"
#include "widgets/pickers.h"

namespace sorandi::students {

/// The way to one student: class, parallel group, and the group's list, which appears when the name box is reached.
class StudentChooser : public QWidget {
public:
    /// The controls' names, and the labels that differ from one use to the other.
    struct Names {
        QString classPicker;
        QString groupPicker;
        QString nameBox;
        QString numberBox;
        QString grid;
        QString groupLabel;
        QString numberLabel;
    };

    struct Reactions {
        /// A row of the list was picked, and the boxes show its student. The list is still open.
        Grid::KeyHandler picked;
        /// Enter in the name box has copied the highlighted student into the boxes, which is not a pick.
        Action copied = [] {};
    };

    StudentChooser(QWidget* window, Database& db, const Names& names, const Reactions& reactions);

    /// Empties the boxes and closes the list.
    void clear();
    /// Begins again at the class.
    void restart();
    void closeList() { grid->hide(); }

private:
    void openList();
    void showStudent(const QString& NIS);

    Database& m_db;
    Picker* cmbKelas;
    Picker* cmbPararel;
    TextBox* txtNama;
    TextBox* txtNIS;
    Grid* grid;
};

} // namespace sorandi::students
