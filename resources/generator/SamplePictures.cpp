// SPDX-License-Identifier: MIT
// Copyright (c) 2026 Veltor
#include "SamplePictures.h"

#include "MetafileDrawing.h"
#include "PixelArt.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <cmath>

namespace {

// Gives a fully transparent canvas in premultiplied ARGB, which the antialiased star is painted on
// before it is converted to plain ARGB32.
QImage blank(int width, int height)
{
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    return image;
}

// A cottage under a blue sky, in a few flat colours: a 256-colour bitmap.
QImage house()
{
    // RGB32 has no alpha, so every pixel must be painted. The sky fills rows 0 to 23, the grass
    // rows 24 to 31, and row 24 is then relit as the brighter top edge of the grass.
    QImage image(32, 32, QImage::Format_RGB32);
    QPainter painter(&image);
    painter.fillRect(0, 0, 32, 24, QColor(0x9c, 0xcc, 0xf4));
    painter.fillRect(0, 24, 32, 8, QColor(0x48, 0xa0, 0x3c));
    painter.fillRect(0, 24, 32, 1, QColor(0x70, 0xc0, 0x50));
    painter.end();
    // The letters R, S, W, V, D, C, G and Y are added to those of the classic sixteen for the
    // cottage's roof, walls, door, chimney, window and sun.
    const PixelArt::Palette palette = PixelArt::extended(PixelArt::classic16(), {
        {'R', qRgb(0xc0, 0x38, 0x28)}, {'S', qRgb(0x80, 0x20, 0x18)}, {'W', qRgb(0xf4, 0xe8, 0xcc)},
        {'V', qRgb(0xc8, 0xb4, 0x90)}, {'D', qRgb(0x7a, 0x4a, 0x22)}, {'C', qRgb(0x8c, 0x8c, 0x94)},
        {'G', qRgb(0xff, 0xf0, 0x90)}, {'Y', qRgb(0xff, 0xd8, 0x30)},
    });
    // The 25 × 24 pattern is placed at column 3, row 2. It covers rows 2 to 25, so the bottom two
    // rows of the cottage stand on the grass that starts at row 24.
    PixelArt::overlay(image, 3, 2, "house", R"(
        ................Y.....Y..
        .............Y...........
        ..................YYY....
        ..............YYYYYYYYY..
        ...............YYYYYYY...
        .............YYYYYYYYYY.Y
        ...............YYYYYYY...
        ..................YYY....
        ...kkk.........Y......Y..
        ...kCk.....kk............
        ...kCk...kkRRkk..........
        ...kCk.kkRRRRRRkk........
        ...kCkkRRRRRRRRRRkk......
        ...kkRRRRRRRRRRRRRRkk....
        ..kkRRRRRRRRRRRRRRRRRkk..
        .kSSSSSSSSSSSSSSSSSSSSSk.
        ..kWWWWWWWWWWWWWWWWWWVk..
        ..kWkkkkWWWWWkkkkkWWWVk..
        ..kWkGGkWWWWWkDDDkWWWVk..
        ..kWkGGkWWWWWkDDDkWWWVk..
        ..kWkkkkWWWWWkDDDkWWWVk..
        ..kWWWWWWWWWWkDYDkWWWVk..
        ..kVVVVVVVVVVkDDDkVVVVk..
        ..kkkkkkkkkkkkkkkkkkkkk..
    )", palette);
    return image;
}

// A gold star with a soft edge, for an icon file of two sizes.
QImage star(int size)
{
    // All geometry below is in a 32-unit square. The scale maps it to the requested size, for
    // example 0.5 for 16.
    QImage image = blank(size, size);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(size / 32.0, size / 32.0);
    QPainterPath path;
    // Ten points alternate between the outer radius 15 and the inner radius 6.4, 36° apart,
    // starting straight up from the centre (16, 17). Point 0 is (16, 2). Point 1, at −54°, is
    // about (19.76, 11.82).
    for (int i = 0; i < 10; ++i) {
        const double radius = i % 2 == 0 ? 15.0 : 6.4;
        const double angle = -M_PI / 2.0 + i * M_PI / 5.0;
        const QPointF point(16.0 + radius * std::cos(angle), 17.0 + radius * std::sin(angle));
        if (i == 0)
            path.moveTo(point);
        else
            path.lineTo(point);
    }
    path.closeSubpath();
    // The gradient's centre lies up and to the left of the star's centre, so the light part falls
    // towards the top left.
    QRadialGradient gold(QPointF(13.0, 12.0), 16.0);
    gold.setColorAt(0.0, QColor(0xff, 0xf6, 0xb0));
    gold.setColorAt(0.5, QColor(0xff, 0xcc, 0x20));
    gold.setColorAt(1.0, QColor(0xe0, 0x88, 0x00));
    // A width of 32 / size units comes to one device pixel after the scale. At size 16 it is 2
    // units × 0.5.
    painter.setPen(QPen(QColor(0x7a, 0x48, 0x00), 32.0 / size, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(gold);
    painter.drawPath(path);
    painter.end();
    return image.convertToFormat(QImage::Format_ARGB32);
}

// A green leaf with its stalk, crisp edged for the one transparent colour
// that GIF offers.
QImage leaf()
{
    QImage image(32, 32, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    const QRgb outline = qRgb(0x1c, 0x48, 0x14);
    const QRgb vein = qRgb(0xc8, 0xf0, 0x90);
    for (int y = 0; y < 32; ++y) {
        for (int x = 0; x < 32; ++x) {
            // The leaf is where two discs overlap: a lens whose long axis
            // u runs from the lower left to the upper right.
            const double dx = x + 0.5 - 16.0, dy = y + 0.5 - 16.0;
            const double u = (dx - dy) / std::sqrt(2.0);
            const double v = (dx + dy) / std::sqrt(2.0);
            // A pixel is in the leaf only if it lies within 17.5 of both disc centres, at v = 9
            // and v = −9. That limits v to −8.5 … 8.5 and u to about ±15.
            if (std::hypot(u, v - 9.0) > 17.5 || std::hypot(u, v + 9.0) > 17.5)
                continue;
            // Because |v| ≤ 8.5, shade runs from −1 to 1. Green then runs from 220 down to 120 and
            // red from 85 down to 35, so the qBound clamps never cut in.
            const double shade = v / 8.5; // lit from the top left
            const int green = qBound(0, int(std::lround(170 - 50 * shade)), 255);
            image.setPixel(x, y, qRgb(qBound(0, int(std::lround(60 - 25 * shade)), 255), green, 40));
            // Stopping the midrib at |u| < 13 keeps it about two pixels short of each tip, at u ≈
            // ±15.
            if (std::abs(v) < 0.75 && std::abs(u) < 13.0) // the midrib
                image.setPixel(x, y, vein);
        }
    }
    // The outline is added after the fill and the midrib, so it follows the finished lens shape.
    // The stalk is drawn after the outline so that it is not outlined itself.
    PixelArt::addOutline(image, outline, false);
    // The stalk, from the leaf's lower end towards the corner.
    for (int i = 0; i < 5; ++i)
        image.setPixel(5 - i, 26 + i, outline);
    return image;
}

// An evening over the sea: sky, sun, water and a headland.
QImage sunset()
{
    // The horizon is at row 30. The sky gradient and the sun's glow cover rows 0 to 29, and the
    // glow fades to alpha 0 at radius 16 from (40, 27).
    QImage image(64, 48, QImage::Format_RGB32);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    QLinearGradient sky(0, 0, 0, 30);
    sky.setColorAt(0.0, QColor(0x3a, 0x2a, 0x78));
    sky.setColorAt(0.55, QColor(0xd8, 0x5a, 0x5a));
    sky.setColorAt(1.0, QColor(0xff, 0xb8, 0x50));
    painter.fillRect(0, 0, 64, 30, sky);
    QRadialGradient glow(QPointF(40, 27), 16);
    glow.setColorAt(0.0, QColor(0xff, 0xf0, 0xa0, 220));
    glow.setColorAt(1.0, QColor(0xff, 0xc0, 0x60, 0));
    painter.fillRect(0, 0, 64, 30, glow);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0xff, 0xf4, 0xc0));
    // The sun disc reaches row 35. The sea, painted next, covers everything below row 30, which
    // leaves the sun half set.
    painter.drawEllipse(QPointF(40, 28), 7, 7);
    QLinearGradient sea(0, 30, 0, 48);
    sea.setColorAt(0.0, QColor(0xc0, 0x70, 0x60));
    sea.setColorAt(1.0, QColor(0x28, 0x30, 0x60));
    painter.fillRect(0, 30, 64, 18, sea);
    painter.setBrush(QColor(0xff, 0xe0, 0x90, 160));
    // Six reflection bars step down 2.4 rows at a time and narrow by 1.2, with a 2-pixel shift on
    // odd rows. Bar 0 is at (35, 31.5), 10 wide; bar 5 is at (35, 43.5), 5 wide.
    for (int i = 0; i < 6; ++i)
        painter.drawRect(QRectF(35 + (i % 2) * 2 - i * 0.4, 31.5 + i * 2.4, 10 - i * 1.2 + (i % 2), 0.9));
    // The headland rises from (0, 31), peaks near row 19 and comes down to (30, 31), then closes
    // along row 31.
    QPainterPath land;
    land.moveTo(0, 31);
    land.cubicTo(6, 18, 14, 17, 20, 24);
    land.cubicTo(23, 27, 26, 29, 30, 31);
    land.closeSubpath();
    painter.setBrush(QColor(0x24, 0x16, 0x30));
    painter.drawPath(land);
    // The strip from row 30 to 31.2 under the headland paints over the sea row between the path's
    // base at 31 and the horizon at 30.
    painter.fillRect(QRectF(0, 30, 31, 1.2), QColor(0x24, 0x16, 0x30));
    painter.end();
    return image;
}

// A red apple with a leaf on a pale ground, shaded smoothly: a true-colour
// device-independent bitmap.
QImage apple()
{
    QImage image(32, 32, QImage::Format_RGB32);
    image.fill(QColor(0xf4, 0xf0, 0xe6));
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0xd8, 0xd0, 0xc0));
    // The shadow is drawn first so that the apple's body is painted over most of it.
    painter.drawEllipse(QRectF(7, 26, 20, 4)); // its shadow on the table
    // Four curves meet in a notch at the top, (16, 9), and a dip at the bottom, (16, 27).
    QPainterPath body;
    body.moveTo(16, 9);
    body.cubicTo(22, 5, 29, 9, 28, 17);
    body.cubicTo(27, 25, 21, 29, 16, 27);
    body.cubicTo(11, 29, 5, 25, 4, 17);
    body.cubicTo(3, 9, 10, 5, 16, 9);
    QRadialGradient red(QPointF(11, 13), 17);
    red.setColorAt(0.0, QColor(0xff, 0x9c, 0x80));
    red.setColorAt(0.3, QColor(0xe8, 0x30, 0x28));
    red.setColorAt(1.0, QColor(0x80, 0x10, 0x10));
    painter.setPen(QPen(QColor(0x50, 0x08, 0x08), 1.0));
    painter.setBrush(red);
    painter.drawPath(body);
    painter.setPen(QPen(QColor(0x5a, 0x3a, 0x1a), 1.6, Qt::SolidLine, Qt::RoundCap));
    // The stalk starts at the notch, and the leaf starts on the stalk at (17.5, 5.5).
    painter.drawLine(QPointF(16, 9), QPointF(17.5, 3.5));
    QPainterPath leaf;
    leaf.moveTo(17.5, 5.5);
    leaf.cubicTo(20, 1.5, 25, 2, 27, 3.5);
    leaf.cubicTo(24, 7, 20, 7.5, 17.5, 5.5);
    painter.setPen(QPen(QColor(0x1c, 0x48, 0x14), 0.8));
    painter.setBrush(QColor(0x58, 0xb0, 0x38));
    painter.drawPath(leaf);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0xff, 0xff, 0xff, 170));
    painter.drawEllipse(QRectF(8.5, 11, 3, 5)); // the glint, lit from the top left
    painter.end();
    return image;
}

// Snowy mountains over green hills in flat colours, in long runs of one
// colour as run-length bitmaps like them.
QImage mountains()
{
    // No antialiasing is enabled, so each shape has hard edges and the picture keeps a handful of
    // exact colours in long horizontal runs.
    QImage image(32, 32, QImage::Format_RGB32);
    QPainter painter(&image);
    painter.fillRect(0, 0, 32, 32, QColor(0x8c, 0xc4, 0xf0));
    // Rows 0 to 5 are a deeper blue band across the top of the sky.
    painter.fillRect(0, 0, 32, 6, QColor(0x6c, 0xac, 0xe8));
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0xff, 0xe0, 0x40));
    painter.drawRect(24, 3, 4, 4); // the sun, square as pixels are
    painter.setBrush(QColor(0x6a, 0x6c, 0x88));
    // The vertices at x −2 and 34 lie off the canvas, so the range reaches both edges. The peaks
    // are at (11, 8) and (22, 12), which the snow caps reuse.
    painter.drawPolygon(QPolygon({QPoint(-2, 26), QPoint(11, 8), QPoint(18, 17), QPoint(22, 12), QPoint(34, 26)}));
    painter.setBrush(QColor(0xf8, 0xf8, 0xff));
    painter.drawPolygon(QPolygon({QPoint(7, 14), QPoint(11, 8), QPoint(15, 13), QPoint(13, 12), QPoint(11, 14),
                                  QPoint(9, 13)}));
    painter.drawPolygon(QPolygon({QPoint(20, 15), QPoint(22, 12), QPoint(25, 16), QPoint(22, 15)}));
    painter.setBrush(QColor(0x48, 0xa0, 0x3c));
    painter.drawPolygon(QPolygon({QPoint(-1, 24), QPoint(8, 21), QPoint(18, 23), QPoint(26, 20), QPoint(33, 22),
                                  QPoint(33, 33), QPoint(-1, 33)}));
    // Rows 28 to 31 are repainted as a darker green strip along the bottom of the hills.
    painter.fillRect(0, 28, 32, 4, QColor(0x30, 0x80, 0x2c));
    painter.end();
    return image;
}

// A sailing boat on the sea under the sun, drawn in shapes: a metafile
// that stays sharp at any size. 20 units a pixel, 32 × 32 pixels at the
// screen's 96 dots per inch.
MetafileDrawing sailingBoat()
{
    // One pixel is u = 20 units. Every coordinate below is a pixel position times u, so the pen
    // width u is one pixel.
    constexpr int u = 20;
    MetafileDrawing drawing(QSize(32 * u, 32 * u), 96 * u);
    const QColor ink(0x20, 0x28, 0x40);
    drawing.pen(ink, u);
    drawing.brush(QColor(0xff, 0xd0, 0x30));
    // The shapes are listed from back to front: sun, sea, hull, mast, then the two sails either
    // side of the mast.
    drawing.ellipse(QRect(21 * u, 2 * u, 8 * u, 8 * u));
    drawing.brush(QColor(0x30, 0x78, 0xc8));
    drawing.polygon(QPolygon({QPoint(1 * u, 24 * u), QPoint(6 * u, 23 * u), QPoint(11 * u, 24 * u),
                              QPoint(16 * u, 23 * u), QPoint(21 * u, 24 * u), QPoint(26 * u, 23 * u),
                              QPoint(31 * u, 24 * u), QPoint(31 * u, 31 * u), QPoint(1 * u, 31 * u)}));
    drawing.brush(QColor(0x8a, 0x4a, 0x1c));
    drawing.polygon(QPolygon({QPoint(4 * u, 20 * u), QPoint(28 * u, 20 * u), QPoint(24 * u, 25 * u),
                              QPoint(8 * u, 25 * u)}));
    drawing.brush(ink);
    drawing.rectangle(QRect(15 * u, 3 * u, 1 * u, 17 * u));
    drawing.brush(QColor(0xff, 0xff, 0xff));
    drawing.polygon(QPolygon({QPoint(17 * u, 4 * u), QPoint(17 * u, 18 * u), QPoint(26 * u, 18 * u)}));
    drawing.brush(QColor(0xf0, 0x60, 0x50));
    drawing.polygon(QPolygon({QPoint(14 * u, 6 * u), QPoint(14 * u, 18 * u), QPoint(7 * u, 18 * u)}));
    return drawing;
}

Asset sample(const QString &path, const QImage &image, Asset::Format format)
{
    Asset asset;
    asset.path = path;
    asset.image = image;
    asset.format = format;
    // Sample pictures are written as files on disk rather than compiled in. The fields not set
    // here keep their defaults.
    asset.compiledIn = false;
    return asset;
}

} // namespace

QList<Asset> samplePictures()
{
    // The 16 × 16 star is the icon's main image, and the 32 × 32 star goes in iconSizes. In main,
    // write puts the main image first and the others after it, and verify checks for 1 +
    // iconSizes.size() images.
    Asset icon = sample(QStringLiteral("samples/star.ico"), star(16), Asset::Format::Ico);
    icon.iconSizes = {star(32)};
    const MetafileDrawing drawing = sailingBoat();
    // The image is only a 32 × 32 raster preview. For the Metafile format, write and verify in
    // main use only the bytes in asset.metafile.
    Asset boat = sample(QStringLiteral("samples/boat.wmf"), drawing.preview(QSize(32, 32)), Asset::Format::Metafile);
    boat.metafile = drawing.placeableFile();
    // main writes and verifies the assets in the order of this list.
    return {
        sample(QStringLiteral("samples/house.bmp"), house(), Asset::Format::Bmp8),
        icon,
        sample(QStringLiteral("samples/leaf.gif"), leaf(), Asset::Format::Gif),
        sample(QStringLiteral("samples/sunset.jpg"), sunset(), Asset::Format::Jpeg),
        sample(QStringLiteral("samples/apple.dib"), apple(), Asset::Format::Bmp24),
        sample(QStringLiteral("samples/mountains.rle"), mountains(), Asset::Format::Rle8),
        boat,
    };
}
