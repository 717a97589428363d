#pragma once

#include "registers/categories/alumni_lists.h"
#include "registers/categories/category_window.h"

namespace sorandi::registers {

/// Prints the alumni of one kind of work, level of education, position, further school or year.
class frmKatagoriAlumni : public CategoryWindow {
public:
    explicit frmKatagoriAlumni(Context& context);

private:
    void classificationConfirmed(const QString& classification, Picker* values) override;
    Document listDocument() const override;
    void offer(AlumniBy by, const ValuePicker& picker);
    void DG1();

    AlumniList m_list;
};

} // namespace sorandi::registers
