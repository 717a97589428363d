#include "printing/pictures.h"

#include <QImageReader>

namespace sorandi {
namespace {

QImage readPicture(const std::optional<QString>& path)
{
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

} // namespace

QImage loadPicture(const QString& FolderDatabase, const QString& name)
{
    return readPicture(findPicture(FolderDatabase, name));
}

QImage loadPicture(const PictureListing& pictures, const QString& name)
{
    return readPicture(pictures.find(name));
}

} // namespace sorandi
