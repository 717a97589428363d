/*
 * Paints the logos and the passport photos and saves them as JPEG files in the folder Gambar,
 * which must exist already. One function prepares the image and its scale, hands the painter to a
 * picture's own function and writes the result. The shapes are layered, later ones covering
 * earlier ones. They count on a painter without an outline pen, so a function that sets a pen for
 * its lines has to clear it before it draws further filled shapes.
 */
#include "sample_school/pictures.h"

#include "platform/failure.h"

#include <QImage>
#include <QPainter>
#include <QPainterPath>

#include <functional>
#include <numbers>

namespace sorandi::sample {
namespace {

const QColor green(0x1b6b45);
const QColor gold(0xe0b030);

/// Every picture is drawn 100 units wide.
void draw(const QString& folder, const QString& name, QSize pixels, const std::function<void(QPainter&)>& paint)
{
    // RGB32 has no transparency, and neither has JPEG; the white fill is needed because a new
    // QImage starts with undefined pixels.
    QImage image(pixels, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    // Both directions use the width, so circles stay round. A photo of 240 by 320 pixels gets 2.4
    // pixels to the unit and is about 133 units high; a logo of 480 by 600 is 125 high.
    painter.scale(pixels.width() / 100.0, pixels.width() / 100.0);
    paint(painter);
    // The painter has to let go of the image before it is saved.
    painter.end();
    const QString path = folder + "/Gambar/" + name + ".jpg";
    // Without a format name Qt goes by the suffix .jpg; 90 is the quality.
    if (!image.save(path, nullptr, 90))
        throw Failure("cannot write " + path);
}

void oval(QPainter& painter, const QColor& colour, const QRectF& frame)
{
    painter.setBrush(colour);
    painter.drawEllipse(frame);
}

void star(QPainter& painter, const QColor& colour, QPointF middle, double radius)
{
    QPolygonF points;
    for (int point = 0; point < 5; ++point) {
        // Steps of 144 degrees visit every second tip: 0, 144, 288, 72, 216. The minus before the
        // cosine points the first one up, as y grows downwards.
        const double angle = point * 0.8 * std::numbers::pi;
        points << middle + radius * QPointF(std::sin(angle), -std::cos(angle));
    }
    painter.setBrush(colour);
    // The lines cross, and the default odd-even rule would leave the pentagon in the middle empty.
    painter.drawPolygon(points, Qt::WindingFill);
}

void shield(QPainter& painter, const QColor& colour, const QRectF& frame)
{
    const QPointF tip(frame.center().x(), frame.bottom());
    // Height of the control points that round the lower sides. A frame from 8 to 118 has them at
    // 101.5.
    const double bend = frame.top() + 0.85 * frame.height();
    QPainterPath outline(frame.topLeft());
    outline.lineTo(frame.topRight());
    outline.lineTo(frame.right(), frame.center().y());
    outline.quadTo({frame.right(), bend}, tip);
    outline.quadTo({frame.left(), bend}, {frame.left(), frame.center().y()});
    outline.closeSubpath();
    painter.setBrush(colour);
    painter.setPen(QPen(gold, 3));
    painter.drawPath(outline);
    // Callers go on to draw stars and ovals, which would otherwise get a gold outline.
    painter.setPen(Qt::NoPen);
}

/// A star over an open book.
void schoolLogo(QPainter& painter)
{
    shield(painter, green, {6, 8, 88, 110});
    star(painter, gold, {50, 34}, 16);
    // The signs mirror one page into the other, and starting at 50 + side leaves a gap of two
    // units as the spine.
    for (const double side : {-1, 1}) {
        QPainterPath page({50 + side, 60});
        page.quadTo(50 + 14 * side, 52, 50 + 30 * side, 56);
        page.lineTo(50 + 30 * side, 82);
        page.quadTo(50 + 14 * side, 78, 50 + side, 86);
        painter.fillPath(page, Qt::white);
    }
}

/// The sun over two hills.
void regionLogo(QPainter& painter)
{
    shield(painter, QColor(0x2a64a8), {6, 8, 88, 110});
    oval(painter, gold, {36, 24, 28, 28});
    painter.setBrush(Qt::white);
    painter.drawPolygon(QPolygonF({{18, 84}, {40, 52}, {52, 68}, {62, 58}, {82, 84}}));
}

/// A shield between two wings.
void emblem(QPainter& painter)
{
    painter.setPen(QPen(gold, 6, Qt::SolidLine, Qt::RoundCap));
    // The feathers run from (62, 44) to (95, 14) at the top and from (62, 64) to (80, 74) at the
    // bottom, mirrored on the left. The shield is drawn afterwards to cover their inner ends.
    for (const double side : {-1, 1})
        for (int feather = 0; feather < 6; ++feather)
            painter.drawLine(
                QLineF(50 + 12 * side, 44 + 4 * feather, 50 + (45 - 3 * feather) * side, 14 + 12 * feather));
    shield(painter, QColor(0xb3202c), {31, 30, 38, 54});
    star(painter, gold, {50, 53}, 13);
}

void portrait(QPainter& painter, Dice& dice, Sex sex)
{
    const QColor background(dice.oneOf({"#b8322f", "#2f5fa8"}));
    const QColor skin(dice.oneOf({"#e8bd96", "#d9a67c", "#c58f63", "#b07a52"}));
    const QColor dark(0x26201c);
    painter.fillRect(QRectF(0, 0, 100, 134), background);
    // Reaches far below the lower edge, so only the shoulders show.
    oval(painter, QColor(0xe9edf2), {4, 96, 92, 90});
    if (sex == Sex::Female) {
        const QColor scarf(dice.oneOf({"#bfe0d0", "#f0d9a8", "#cfc4e6"}));
        painter.setBrush(scarf);
        painter.drawPolygon(QPolygonF({{23, 58}, {77, 58}, {88, 108}, {50, 130}, {12, 108}}));
        oval(painter, scarf, {23, 18, 54, 76});
        oval(painter, scarf.darker(125), {28, 28, 44, 59});
    } else {
        oval(painter, skin.darker(112), {40, 74, 20, 32});
        oval(painter, dark, {27, 20, 46, 48});
    }
    // Starts 13 units below the top of the hair, which leaves a fringe; on a girl it leaves a rim
    // of the darker scarf.
    oval(painter, skin, {30, 33, 40, 52});
    oval(painter, dark, {39, 54, 4, 4});
    oval(painter, dark, {57, 54, 4, 4});
    painter.setPen(QPen(skin.darker(170), 1.5, Qt::SolidLine, Qt::RoundCap));
    // Qt counts angles in sixteenths of a degree, anticlockwise. Going from -30 by another -120
    // follows the bottom of the oval and makes a smile.
    painter.drawArc(QRectF(42, 62, 16, 12), -30 * 16, -120 * 16);
}

} // namespace

void drawLogos(const QString& folder)
{
    draw(folder, "LogoSekolah", {480, 600}, schoolLogo);
    draw(folder, "LogoPemda", {480, 600}, regionLogo);
    draw(folder, "LogoGaruda", {400, 400}, emblem);
}

void drawPhoto(const QString& folder, const QString& key, Sex sex)
{
    // The key seeds the colours, so a person's photo comes out the same each time.
    Dice dice("photo " + key);
    draw(folder, key, {240, 320}, [&](QPainter& painter) { portrait(painter, dice, sex); });
}

} // namespace sorandi::sample
