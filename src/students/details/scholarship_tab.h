#pragma once

#include "students/details/detail_tab.h"

namespace sorandi::students {

/// Up to three scholarships of a student, and the one reason for granting them.
class ScholarshipTab : public DetailTab {
public:
    ScholarshipTab(ChildWindow* window, Database& db);

private:
    /// The boxes of one scholarship.
    struct Line {
        Line(QWidget* tab, int number);

        /// The scholarship's column with this stem.
        QString column(const QString& stem) const { return stem + number; }

        QString number;
        TextBox* fromYear;
        TextBox* toYear;
        Picker* fromClass;
        Picker* toClass;
        TextBox* donor;
    };

    FieldBindings bindings() const;
    Item scholarshipTable() const;
    std::vector<Field*> yearBoxes() const;

    void shown(const Record& row) override;
    void entered(State state) override;
    bool store(const QString& NIS) override;

    std::array<Line, 3> m_lines{{{this, 1}, {this, 2}, {this, 3}}};
    Picker* cmbAlasanBea =
        new Picker(this, "cmbAlasanBea", {"Prestasi Akademik", "Prestasi Non-Akademik", "Ekonomi Lemah"});
};

} // namespace sorandi::students
