#include "printing/pictures.h"

#include "platform/files.h"

#include <QImageReader>

namespace sorandi {

QImage loadPicture(const QString& FolderDatabase, const QString& name)
{
    const auto path = findPicture(FolderDatabase, name);
    if (!path)
        return {};
    QImageReader reader(*path);
    reader.setAutoTransform(true);
    // Photos come straight from cameras, yet none is shown or printed larger than a few centimetres.
    constexpr int largestSide = 1000;
    if (const QSize size = reader.size(); size.width() > largestSide || size.height() > largestSide)
        reader.setScaledSize(size.scaled(largestSide, largestSide, Qt::KeepAspectRatio));
    return reader.read();
}

} // namespace sorandi
