// SPDX-License-Identifier: MIT
// Copyright (c) 2026 Veltor. All rights reserved.
#include "SamplePictures.h"

#include "PixelArt.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <cmath>

namespace {

QImage blank(int width, int height)
{
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    return image;
}

// A cottage under a blue sky, in a few flat colours: a 256-colour bitmap.
QImage house()
{
    QImage image(32, 32, QImage::Format_RGB32);
    QPainter painter(&image);
    painter.fillRect(0, 0, 32, 24, QColor(0x9c, 0xcc, 0xf4));
    painter.fillRect(0, 24, 32, 8, QColor(0x48, 0xa0, 0x3c));
    painter.fillRect(0, 24, 32, 1, QColor(0x70, 0xc0, 0x50));
    painter.end();
    const PixelArt::Palette palette = PixelArt::extended(PixelArt::classic16(), {
        {'R', qRgb(0xc0, 0x38, 0x28)}, {'S', qRgb(0x80, 0x20, 0x18)}, {'W', qRgb(0xf4, 0xe8, 0xcc)},
        {'V', qRgb(0xc8, 0xb4, 0x90)}, {'D', qRgb(0x7a, 0x4a, 0x22)}, {'C', qRgb(0x8c, 0x8c, 0x94)},
        {'G', qRgb(0xff, 0xf0, 0x90)}, {'Y', qRgb(0xff, 0xd8, 0x30)},
    });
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
    QImage image = blank(size, size);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(size / 32.0, size / 32.0);
    QPainterPath path;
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
    QRadialGradient gold(QPointF(13.0, 12.0), 16.0);
    gold.setColorAt(0.0, QColor(0xff, 0xf6, 0xb0));
    gold.setColorAt(0.5, QColor(0xff, 0xcc, 0x20));
    gold.setColorAt(1.0, QColor(0xe0, 0x88, 0x00));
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
            if (std::hypot(u, v - 9.0) > 17.5 || std::hypot(u, v + 9.0) > 17.5)
                continue;
            const double shade = v / 8.5; // lit from the top left
            const int green = qBound(0, int(std::lround(170 - 50 * shade)), 255);
            image.setPixel(x, y, qRgb(qBound(0, int(std::lround(60 - 25 * shade)), 255), green, 40));
            if (std::abs(v) < 0.75 && std::abs(u) < 13.0) // the midrib
                image.setPixel(x, y, vein);
        }
    }
    PixelArt::addOutline(image, outline, false);
    // The stalk, from the leaf's lower end towards the corner.
    for (int i = 0; i < 5; ++i)
        image.setPixel(5 - i, 26 + i, outline);
    return image;
}

// An evening over the sea: sky, sun, water and a headland.
QImage sunset()
{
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
    painter.drawEllipse(QPointF(40, 28), 7, 7);
    QLinearGradient sea(0, 30, 0, 48);
    sea.setColorAt(0.0, QColor(0xc0, 0x70, 0x60));
    sea.setColorAt(1.0, QColor(0x28, 0x30, 0x60));
    painter.fillRect(0, 30, 64, 18, sea);
    painter.setBrush(QColor(0xff, 0xe0, 0x90, 160));
    for (int i = 0; i < 6; ++i)
        painter.drawRect(QRectF(35 + (i % 2) * 2 - i * 0.4, 31.5 + i * 2.4, 10 - i * 1.2 + (i % 2), 0.9));
    QPainterPath land;
    land.moveTo(0, 31);
    land.cubicTo(6, 18, 14, 17, 20, 24);
    land.cubicTo(23, 27, 26, 29, 30, 31);
    land.closeSubpath();
    painter.setBrush(QColor(0x24, 0x16, 0x30));
    painter.drawPath(land);
    painter.fillRect(QRectF(0, 30, 31, 1.2), QColor(0x24, 0x16, 0x30));
    painter.end();
    return image;
}

Asset sample(const QString &path, const QImage &image, Asset::Format format)
{
    Asset asset;
    asset.path = path;
    asset.image = image;
    asset.format = format;
    asset.compiledIn = false;
    return asset;
}

} // namespace

QList<Asset> samplePictures()
{
    Asset icon = sample(QStringLiteral("samples/star.ico"), star(16), Asset::Format::Ico);
    icon.iconSizes = {star(32)};
    return {
        sample(QStringLiteral("samples/house.bmp"), house(), Asset::Format::Bmp8),
        icon,
        sample(QStringLiteral("samples/leaf.gif"), leaf(), Asset::Format::Gif),
        sample(QStringLiteral("samples/sunset.jpg"), sunset(), Asset::Format::Jpeg),
    };
}
