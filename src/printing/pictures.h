#pragma once

#include "platform/files.h"

#include <QImage>

namespace sorandi {

/// The picture `Gambar/<name>.jpg` beside the database; a null image when it is missing or damaged.
QImage loadPicture(const QString& FolderDatabase, const QString& name);

/// The same picture as found by one reading of the folder, for a run that loads many.
QImage loadPicture(const PictureListing& pictures, const QString& name);

} // namespace sorandi
