#pragma once

#include <QImage>

namespace sorandi {

/// The picture `Gambar/<name>.jpg` beside the database; a null image when it is missing or damaged.
QImage loadPicture(const QString& FolderDatabase, const QString& name);

} // namespace sorandi
