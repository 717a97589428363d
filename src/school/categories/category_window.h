#pragma once

#include "school/categories/categories.h"
#include "widgets/child_window.h"

namespace sorandi::school {

/// Adds names to a list of categories, and renames the one that is picked from its grid.
class CategoryWindow : public ChildWindow {
protected:
    struct Texts {
        QString caption;
        QString frame;
        QString label;
        QString box;
        QString grid;
        QString column;
        QString duplicate;
        QString emptyList;
    };

    CategoryWindow(Context& context, const CategoryList& list, const Texts& texts);

private:
    void DG1();
    void setOldName(const std::optional<QString>& name);
    void confirmName();
    void save();

    const CategoryList m_list;
    const QString m_duplicate;
    /// The name that is being replaced; no value while a name is being added.
    std::optional<QString> m_oldName;

    TextBox* const m_name;
    Grid* const DataGrid1;
    Button* cmdSimpan = new Button(this, "cmdSimpan", "&Simpan");
    Button* cmdSimpan1 = new Button(this, "cmdSimpan1", "&Simpan");
    Button* cmdExit = new Button(this, "cmdExit", "&Keluar");
};

/// The professions found around the school.
class frmProfesi : public CategoryWindow {
public:
    explicit frmProfesi(Context& context);
};

/// The income brackets.
class frmPenghasilan : public CategoryWindow {
public:
    explicit frmPenghasilan(Context& context);
};

} // namespace sorandi::school
