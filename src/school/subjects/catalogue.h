#pragma once

#include "domain/subjects.h"

// What a school makes of the subject catalogue: its arts and skills variants, and the names of its local content and
// its extracurricular groups.

namespace sorandi::school {

/// The `Keterangan` of the local content once it has a name.
inline const QString localContentTitle = "Muatan Lokal";

/// Stores the school's variant of arts or skills. A text that names none of the subject's variants changes nothing.
void chooseVariant(Database& db, int NoMP, const QString& text);

/// Names the local content or a group, and its aspects, duties and activities with it. A blank name is "-", which
/// takes the slot out of use. Returns false, and stores nothing, when another subject has the name: subjects are
/// looked up by it.
[[nodiscard]] bool nameSubject(Database& db, int NoMP, const QString& name);

/// Whether the text can be the local content's name, which must say what is taught.
bool namesLocalContent(const QString& text);

struct CatalogueChoices {
    QString arts;
    QString skills;
    QString localContent;
};

/// Stores the variants that are still open and the local content's name, and gives the groups' aspects their groups'
/// names. Returns false when another subject has the local content's name; the rest is stored all the same.
[[nodiscard]] bool storeCatalogueChoices(Database& db, const CatalogueChoices& choices);

} // namespace sorandi::school
