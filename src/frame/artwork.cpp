/*
 * Draws the program's pictures from one motif, a book under a star, laid out in a square of 100
 * units and scaled to whatever rectangle the caller gives. The emblem, the backdrop and the
 * welcome picture differ in their colours and in what surrounds the motif. Text is painted
 * separately, in the picture's own pixels.
 */
#include "frame/artwork.h"

#include "widgets/theme.h"

#include <QPainter>
#include <QPainterPath>

#include <numbers>

namespace sorandi::frame {
namespace {

constexpr QColor teal{0x00, 0x80, 0x80};
constexpr QColor gold{0xf2, 0xc1, 0x4e};

/// The book and the star, inside a square of 100 units.
QPainterPath bookShape()
{
    QPainterPath book;
    // The two pages mirror each other about x = 50: the outer edges lie at 14 and 86, and the
    // inner ones at 48 and 52 leave a gap for the spine.
    for (const double side : {-1.0, 1.0}) {
        book.moveTo(50 + side * 2, 52);
        book.quadTo(50 + side * 16, 42, 50 + side * 36, 46);
        book.lineTo(50 + side * 36, 78);
        book.quadTo(50 + side * 16, 74, 50 + side * 2, 84);
        book.closeSubpath();
    }
    return book;
}

QPolygonF starShape()
{
    QPolygonF star;
    for (int corner = 0; corner < 10; ++corner) {
        const double angle = corner * std::numbers::pi / 5;
        // Tips and notches alternate every 36 degrees, starting straight up: corner 0 lies at (50,
        // 12), and corner 5, a notch, at (50, 33).
        const double radius = corner % 2 == 0 ? 15 : 6;
        star << QPointF(50 + radius * std::sin(angle), 27 - radius * std::cos(angle));
    }
    return star;
}

void paintBookAndStar(QPainter& painter, const QRectF& square, QColor book, QColor star)
{
    // The shift and scale must be undone at the end, since callers go on to place text in unscaled
    // coordinates.
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.translate(square.topLeft());
    painter.scale(square.width() / 100, square.height() / 100);
    painter.setPen(Qt::NoPen);
    painter.fillPath(bookShape(), book);
    painter.setBrush(star);
    painter.drawPolygon(starShape());
    painter.restore();
}

void paintCentred(QPainter& painter, const QRect& line, int pixels, QColor colour, const QString& text)
{
    QFont font = painter.font();
    font.setBold(true);
    font.setPixelSize(pixels);
    painter.setFont(font);
    painter.setPen(colour);
    painter.drawText(line, Qt::AlignCenter, text);
}

} // namespace

QImage emblem(int side)
{
    // The alpha channel keeps the corners outside the rounded tile transparent.
    QImage image(side, side, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(theme::brand);
    painter.drawRoundedRect(image.rect(), side / 6.0, side / 6.0);
    paintBookAndStar(painter, image.rect(), Qt::white, gold);
    return image;
}

QIcon programIcon()
{
    return QPixmap::fromImage(emblem(128));
}

void paintBackdrop(QPainter& painter, const QRect& area)
{
    constexpr int side = 280;
    const QColor watermark = teal.lighter(118);
    painter.fillRect(area, teal);
    // Sits above the middle to leave room for the name: 186 of the 280 pixels lie above the
    // centre. The book ends about 235 pixels down the square and the text's box begins at 255, so
    // they do not touch.
    const QRect square(area.center().x() - side / 2, area.center().y() - side * 2 / 3, side, side);
    paintBookAndStar(painter, square, watermark, watermark);
    paintCentred(painter, {area.left(), square.bottom() - 24, area.width(), 70}, 54, watermark, "SORANDI");
}

QImage welcomePicture(QSize size)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(QColor(0xff, 0xe0, 0xc0));
    QPainter painter(&image);
    // The height is split into twelve rows. At a height of 480 a unit is 40: the motif's square
    // runs from 20 to 260, but the book itself ends near 222, above the first text at 240.
    const int unit = size.height() / 12;
    const auto line = [&](int row, int rows) { return QRect(0, row * unit, size.width(), rows * unit); };
    paintBookAndStar(painter, QRectF(size.width() / 2.0 - 3 * unit, unit / 2.0, 6 * unit, 6 * unit), theme::brand,
                     gold.darker(115));
    paintCentred(painter, line(6, 2), unit * 3 / 2, theme::brand, "Selamat Datang");
    paintCentred(painter, line(8, 2), unit * 3 / 4, Qt::black, "di era baru Kurikulum Berbasis Kompetensi");
    paintCentred(painter, line(10, 2), unit / 2, theme::hint, anyKeyHint);
    return image;
}

} // namespace sorandi::frame
