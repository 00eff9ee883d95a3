// SPDX-License-Identifier: MIT
// Copyright (c) 2026 Veltor
#include "LargeIcons.h"

#include "PixelArt.h"

#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <cmath>
#include <functional>

using namespace PixelArt;

namespace {

// The RGB value of a colour from the 16-colour table, chosen by its letter.
QRgb classic(char letter)
{
    return classic16().at(letter);
}

/// A region given by a test of points in pixel coordinates.
using Shape = std::function<bool(double x, double y)>;

/// Rasterises `shape` without blending: a pixel belongs to the shape when
/// at least half of its 4 x 4 sample points do. Its rim (pixels with a
/// side neighbour outside) becomes the outline, the rest the body, edges
/// shaded from the top left.
QImage crispShape(const Shape &shape, int size, QRgb body, QRgb outline, QRgb light, QRgb shadow)
{
    // The first pass marks every pixel in the shape with the body colour. The test uses 16 sample
    // points at pixel offsets 0.125, 0.375, 0.625 and 0.875, and 8 hits are enough.
    QImage mask(size, size, QImage::Format_ARGB32);
    mask.fill(Qt::transparent);
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            int hits = 0;
            for (int sy = 0; sy < 4; ++sy)
                for (int sx = 0; sx < 4; ++sx)
                    hits += shape(x + (sx + 0.5) / 4.0, y + (sy + 0.5) / 4.0) ? 1 : 0;
            if (hits >= 8)
                mask.setPixel(x, y, body);
        }
    }
    // The outline test reads `mask`, not `image`, so pixels already turned into outline do not
    // make their neighbours look outside.
    QImage image = mask.copy();
    // Points off the picture count as outside, so shape pixels on the border become outline.
    const auto inside = [&](int x, int y) { return mask.rect().contains(x, y) && qAlpha(mask.pixel(x, y)) != 0; };
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x)
            if (inside(x, y) && (!inside(x - 1, y) || !inside(x + 1, y) || !inside(x, y - 1) || !inside(x, y + 1)))
                image.setPixel(x, y, outline);
    shadeEdges(image, body, light, shadow);
    return image;
}

// The QPainter finishes its work when it goes out of scope at the end of this function.
void stamp(QImage &image, const QImage &over)
{
    QPainter painter(&image);
    painter.drawImage(0, 0, over);
}

bool inEllipse(double x, double y, double cx, double cy, double rx, double ry)
{
    // Scaling each axis by its radius turns the ellipse into a unit circle; points on the rim
    // count as inside.
    const double dx = (x - cx) / rx, dy = (y - cy) / ry;
    return dx * dx + dy * dy <= 1.0;
}

// Which side of the line from a to b the point lies on.
double side(double x, double y, double ax, double ay, double bx, double by)
{
    // The sign of the cross product of a to b with a to the point: positive on one side, negative
    // on the other, zero on the line.
    return (bx - ax) * (y - ay) - (by - ay) * (x - ax);
}

bool inTriangle(double x, double y, const QPointF &a, const QPointF &b, const QPointF &c)
{
    const double d1 = side(x, y, a.x(), a.y(), b.x(), b.y());
    const double d2 = side(x, y, b.x(), b.y(), c.x(), c.y());
    const double d3 = side(x, y, c.x(), c.y(), a.x(), a.y());
    // All three signs must agree, so either winding order works; points on an edge count as
    // inside.
    return (d1 >= 0 && d2 >= 0 && d3 >= 0) || (d1 <= 0 && d2 <= 0 && d3 <= 0);
}

// A white speech balloon with its tail to the bottom left, shaded grey
// along the lower right of its round part.
QImage balloon()
{
    // The round part is kept separate so the grey shading below can test it alone, leaving out the
    // tail.
    const auto round = [](double x, double y) { return inEllipse(x, y, 16.0, 12.5, 14.9, 11.4); };
    const Shape shape = [round](double x, double y) {
        return round(x, y) || inTriangle(x, y, QPointF(7.0, 17.0), QPointF(15.5, 21.0), QPointF(3.6, 30.2));
    };
    QImage image = crispShape(shape, 32, classic('w'), classic('k'), 0, 0);
    // Reads from an unshaded copy, so grey pixels added in this loop do not change later tests.
    const QImage plain = image.copy();
    // The loops stop at 30, so `x + 1` and `y + 1` stay inside the 32 x 32 picture.
    for (int y = 0; y < 31; ++y)
        for (int x = 0; x < 31; ++x)
            if (plain.pixel(x, y) == classic('w') && round(x + 0.5, y - 1.5)
                && (plain.pixel(x + 1, y) == classic('k') || plain.pixel(x, y + 1) == classic('k')))
                image.setPixel(x, y, classic('s'));
    return image;
}

// The map is placed on a transparent 32 x 32 layer with its top-left corner at (`x`, `y`), then
// shaded with a navy shadow. The caller lays the layer over the balloon.
QImage blueGlyph(const char *name, const char *map, int x, int y)
{
    QImage glyph(32, 32, QImage::Format_ARGB32);
    glyph.fill(Qt::transparent);
    overlay(glyph, x, y, name, map, classic16());
    shadeEdges(glyph, classic('b'), 0, classic('n'));
    return glyph;
}

QImage information()
{
    QImage image = balloon();
    stamp(image, blueGlyph("information glyph", R"(
        ..bbbb..
        ..bbbb..
        ..bbbb..
        ........
        bbbbbb..
        ..bbbb..
        ..bbbb..
        ..bbbb..
        ..bbbb..
        ..bbbb..
        ..bbbb..
        bbbbbbbb
        bbbbbbbb
    )", 12, 5));
    return image;
}

QImage question()
{
    QImage image = balloon();
    stamp(image, blueGlyph("question glyph", R"(
        ...bbbbbb...
        ..bbbbbbbb..
        .bbbb..bbbb.
        .bbb....bbb.
        .bbb....bbb.
        ........bbb.
        .......bbbb.
        ......bbbb..
        .....bbbb...
        .....bbb....
        .....bbb....
        ............
        .....bbb....
        .....bbb....
        .....bbb....
    )", 10, 5));
    return image;
}

QImage warning()
{
    // Slightly rounded corners keep the triangle from ending in spikes.
    const Shape shape = [](double x, double y) {
        // The triangle nearly fills the square: its apex is at the top centre, and its base runs
        // 0.6 pixels from the left and right edges at y = 29.6.
        const QPointF apex(16.0, 1.0), left(0.6, 29.6), right(31.4, 29.6);
        if (!inTriangle(x, y, apex, left, right))
            return false;
        // Above y = 3 only a band 1.6 pixels each side of the centre line is kept, and the bottom
        // two rows are trimmed within 2 pixels of the sides.
        return !(y < 3.0 && std::abs(x - 16.0) > 1.6) && !(y > 28.6 && (x < 2.0 || x > 30.0));
    };
    QImage image = crispShape(shape, 32, classic('y'), classic('k'), 0, classic('o'));
    overlay(image, 14, 10, "warning glyph", R"(
        kkkk
        kkkk
        kkkk
        kkkk
        kkkk
        kkkk
        kkkk
        .kk.
        .kk.
        .kk.
        ....
        ....
        .kk.
        kkkk
        kkkk
        .kk.
    )", classic16());
    return image;
}

QImage error()
{
    // A circle of radius 15 centred in the 32 x 32 square.
    const Shape disc = [](double x, double y) { return inEllipse(x, y, 16.0, 16.0, 15.0, 15.0); };
    QImage image = crispShape(disc, 32, classic('r'), classic('k'), 0, classic('m'));
    // A second shadow pixel along the lower right rim rounds the disc.
    const QImage ring = image.copy();
    // `x + y > 36` keeps this to the lower right; the centre's sum is 32. The test reads the copy
    // `ring`, so the added shadow does not spread inward row by row.
    for (int y = 1; y < 31; ++y)
        for (int x = 1; x < 31; ++x)
            if (ring.pixel(x, y) == classic('r') && (ring.pixel(x + 1, y + 1) == classic('m')) && x + y > 36)
                image.setPixel(x, y, classic('m'));
    // The cross: two bars at right angles, its shadow one pixel lower right.
    const auto onCross = [](int x, int y) {
        // The pixel centre relative to the middle of the icon.
        const double dx = x + 0.5 - 16.0, dy = y + 0.5 - 16.0;
        if (std::abs(dx) > 7.0 || std::abs(dy) > 7.0)
            return false;
        // Bars 2.2 wide along both diagonals, clipped to a square 7 pixels from the centre on each
        // side, make an X.
        return std::abs(dx - dy) <= 2.2 || std::abs(dx + dy) <= 2.2;
    };
    // The shadow pass runs before the white pass, so only the offset part of the shadow that no
    // bar covers stays red-brown.
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x)
            if (!onCross(x, y) && onCross(x - 1, y - 1))
                image.setPixel(x, y, classic('m'));
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x)
            if (onCross(x, y))
                image.setPixel(x, y, classic('w'));
    return image;
}

/// The light bulb of the Pictures window, drawn in a 32-unit square at any
/// pixel size; lit, it glows and sends out rays.
QImage bulb(int size, bool lit)
{
    // Painting is done in premultiplied form and converted to plain ARGB32 on return.
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    const double unit = size / 32.0;
    // Every coordinate below is in 32 units, so the 64-pixel picture is the same drawing at twice
    // the scale rather than an enlarged bitmap.
    painter.scale(unit, unit);
    const double line = 1.0; // one pixel at 32 x 32, two at 64 x 64

    const QPointF centre(16.0, 13.0);
    if (lit) {
        QPen ray(QColor(0xf0, 0xa8, 0x00), 1.6, Qt::SolidLine, Qt::RoundCap);
        painter.setPen(ray);
        // In Qt's y-down coordinates negative angles point upward, so the rays fan across the top
        // half. The four angles that are not multiples of 45 give the shorter rays, from 11 to
        // 12.4 units; the rest run from 10.5 to 13.4.
        for (const double degrees : {180.0, 0.0, -90.0, -45.0, -135.0, -157.5, -22.5, -67.5, -112.5}) {
            const double radians = degrees * M_PI / 180.0;
            const bool shortRay = std::fmod(std::abs(degrees), 45.0) != 0.0;
            const double from = shortRay ? 11.0 : 10.5, to = shortRay ? 12.4 : 13.4;
            painter.drawLine(centre + QPointF(std::cos(radians), std::sin(radians)) * from,
                             centre + QPointF(std::cos(radians), std::sin(radians)) * to);
        }
    }

    QPainterPath glass;
    glass.moveTo(12.0, 22.0);
    glass.lineTo(12.0, 20.0);
    // The glass is a neck 8 units wide that swells out to the left of an arc of radius 8.5 centred
    // on (16, 13).
    glass.cubicTo(12.0, 18.4, 7.5, 16.8, 7.5, 13.0);
    // From the leftmost point, a sweep of -180 degrees goes clockwise over the top to the
    // rightmost point.
    glass.arcTo(QRectF(7.5, 4.5, 17.0, 17.0), 180.0, -180.0);
    glass.cubicTo(24.5, 16.8, 20.0, 18.4, 20.0, 20.0);
    glass.lineTo(20.0, 22.0);
    glass.closeSubpath();

    // Both the focal point and the centre sit above and to the left of the middle of the bulb, so
    // the bright part faces the light.
    QRadialGradient fill(QPointF(14.0, 10.0), 11.0, QPointF(13.0, 9.0));
    if (lit) {
        fill.setColorAt(0.0, QColor(0xff, 0xff, 0xf0));
        fill.setColorAt(0.35, QColor(0xff, 0xf0, 0x80));
        fill.setColorAt(0.8, QColor(0xff, 0xc8, 0x30));
        fill.setColorAt(1.0, QColor(0xf0, 0x98, 0x10));
    } else {
        fill.setColorAt(0.0, QColor(0xff, 0xff, 0xff));
        fill.setColorAt(0.45, QColor(0xe4, 0xea, 0xf0));
        fill.setColorAt(1.0, QColor(0xa8, 0xb4, 0xc4));
    }
    painter.setPen(QPen(lit ? QColor(0x8a, 0x52, 0x00) : QColor(0x40, 0x48, 0x58), line));
    painter.setBrush(fill);
    painter.drawPath(glass);

    // Filament: two supports and a coil between them.
    QPainterPath filament;
    filament.moveTo(14.0, 21.5);
    filament.lineTo(14.0, 15.5);
    filament.lineTo(13.0, 13.5);
    for (int i = 0; i < 3; ++i) {
        filament.lineTo(14.2 + 2.0 * i, 12.0);
        filament.lineTo(15.2 + 2.0 * i, 13.5);
    }
    filament.lineTo(18.0, 15.5);
    filament.lineTo(18.0, 21.5);
    painter.setBrush(Qt::NoBrush);
    // When lit, the filament is drawn twice: a wide, partly see-through white glow and then a thin
    // orange wire on top.
    if (lit) {
        painter.setPen(QPen(QColor(0xff, 0xff, 0xff, 200), 2.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        painter.drawPath(filament);
        painter.setPen(QPen(QColor(0xe0, 0x60, 0x00), 0.9, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    } else {
        painter.setPen(QPen(QColor(0x70, 0x70, 0x78), 0.9, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    }
    painter.drawPath(filament);

    // A glint on the glass, where the light from the top left strikes it.
    if (!lit) {
        painter.setPen(QPen(QColor(0xff, 0xff, 0xff), 1.4, Qt::SolidLine, Qt::RoundCap));
        // `drawArc` takes angles in 1/16 degree: a 60-degree arc from 110 to 170 degrees, the
        // upper left of a 9-unit circle.
        painter.drawArc(QRectF(10.0, 7.0, 9.0, 9.0), 110 * 16, 60 * 16);
    }

    // Screw base: three threads and the contact below.
    QLinearGradient metal(11.5, 0.0, 20.5, 0.0);
    metal.setColorAt(0.0, QColor(0xf4, 0xf4, 0xf4));
    metal.setColorAt(0.45, QColor(0xc8, 0xc8, 0xc8));
    metal.setColorAt(1.0, QColor(0x80, 0x80, 0x80));
    painter.setPen(QPen(QColor(0x40, 0x40, 0x40), line));
    painter.setBrush(metal);
    // Three threads 2.3 units high stacked from y = 21.5 to 28.4, where the contact begins.
    for (int i = 0; i < 3; ++i)
        painter.drawRoundedRect(QRectF(11.5, 21.5 + 2.3 * i, 9.0, 2.3), 1.0, 1.0);
    painter.setBrush(QColor(0x50, 0x50, 0x50));
    painter.drawRoundedRect(QRectF(14.0, 28.4, 4.0, 2.1), 0.8, 0.8);
    painter.end();
    return image.convertToFormat(QImage::Format_ARGB32);
}

// Classic icons get a separate @2x picture made by `scale2x` and are marked as using the classic
// colours.
Asset classicIcon(const QString &path, const QImage &image)
{
    Asset asset;
    asset.path = path;
    asset.image = image;
    asset.doubled = scale2x(image);
    asset.classicColors = true;
    return asset;
}

Asset bulbIcon(const QString &path, bool lit)
{
    Asset asset;
    asset.path = path;
    // The design pictures of the Pictures window are 256-colour icons.
    asset.image = limitedColors(bulb(32, lit), 256);
    asset.doubled = limitedColors(bulb(64, lit), 256);
    return asset;
}

} // namespace

// The four message icons, then the unlit and lit bulbs for the two states of the Pictures window's
// design pictures.
QList<Asset> largeIcons()
{
    return {
        classicIcon(QStringLiteral("icons32/information.png"), information()),
        classicIcon(QStringLiteral("icons32/warning.png"), warning()),
        classicIcon(QStringLiteral("icons32/error.png"), error()),
        classicIcon(QStringLiteral("icons32/question.png"), question()),
        bulbIcon(QStringLiteral("icons32/picture_normal.png"), false),
        bulbIcon(QStringLiteral("icons32/picture_hover.png"), true),
    };
}
