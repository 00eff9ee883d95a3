// SPDX-License-Identifier: MIT
// Copyright (c) 2026 Veltor
#include "Picture.h"

#include "PackedArtwork.h"

#include <QGuiApplication>
#include <QPainter>

#include <cmath>
#include <utility>
#include <vector>

namespace {
// Hundredths of a millimetre: 25.4 mm to the inch gives 2540 units.
constexpr double HimetricPerInch = 2540.0;
}

int Picture::himetricToPixels(double himetric)
{
    // At 96 pixels per inch, 100 pixels become 100 × 2540 / 96 = 2645.83, rounded to 2646;
    // converting back gives 100.01, rounded to 100.
    return int(std::lround(himetric * ScreenDpi / HimetricPerInch));
}

int Picture::pixelsToHimetric(int pixels)
{
    return int(std::lround(pixels * HimetricPerInch / ScreenDpi));
}

Picture Picture::fromImage(const QImage &image, Kind kind)
{
    if (image.isNull())
        return {};
    auto data = std::make_shared<Data>();
    data->kind = kind;
    data->image = image;
    // The device-independent size is used, so a 64-pixel image marked 2x counts as 32 pixels and
    // gets 847 HIMETRIC.
    const QSize pixels = image.deviceIndependentSize().toSize();
    data->himetric = QSize(pixelsToHimetric(pixels.width()), pixelsToHimetric(pixels.height()));
    Picture picture;
    picture.d = std::move(data);
    return picture;
}

Picture Picture::fromRecording(const QPicture &recording, const QRectF &frame, QSize sizeHimetric)
{
    auto data = std::make_shared<Data>();
    data->kind = Kind::Metafile;
    data->recording = recording;
    data->frame = frame;
    data->himetric = sizeHimetric;
    Picture picture;
    picture.d = std::move(data);
    return picture;
}

Picture Picture::fromResource(const QString &path, Kind kind)
{
    // Without a GUI application the ratio is taken as 1, so no double-size artwork is looked for.
    const qreal ratio = qobject_cast<QGuiApplication *>(QCoreApplication::instance()) ? qApp->devicePixelRatio() : 1.0;
    // Artwork never changes while the program runs: each is decoded once
    // and every window that shows it shares the one copy. Pictures hold no
    // Qt resources that need the application, so the cache may outlive it.
    struct Key
    {
        QString path;
        Kind kind;
        qreal ratio;
        bool operator==(const Key &) const = default;
    };
    // A linear search over every decoded entry; the ratio is part of the key, so a new device
    // pixel ratio decodes the artwork afresh, and a path that decodes to nothing is remembered as
    // a null Picture.
    static std::vector<std::pair<Key, Picture>> decoded;
    const Key key{path, kind, ratio};
    for (const auto &[known, picture] : decoded) {
        if (known == key)
            return picture;
    }
    Picture picture = decodeResource(path, kind, ratio);
    decoded.emplace_back(key, picture);
    return picture;
}

Picture Picture::decodeResource(const QString &path, Kind kind, qreal ratio)
{
    // On a high-DPI screen the artwork's double-size rendering keeps it crisp.
    const qsizetype dot = path.lastIndexOf(u'.');
    if (ratio > 1.0 && dot > 0) {
        const QString doubleSize = path.left(dot) + QStringLiteral("@2x") + path.mid(dot);
        QImage image = PackedArtwork::image(doubleSize);
        if (!image.isNull()) {
            // Marking it 2x halves its device-independent size, so it takes the same room in
            // layout as half its pixel size.
            image.setDevicePixelRatio(2.0);
            return fromImage(image, kind);
        }
    }
    return fromImage(PackedArtwork::image(path), kind);
}

QSize Picture::pixelSize() const
{
    if (!d)
        return QSize(0, 0); // no picture takes no room
    if (!d->image.isNull())
        return d->image.deviceIndependentSize().toSize();
    // A vector picture has no pixels of its own; its size comes from the HIMETRIC size at 96
    // pixels per inch.
    return QSize(himetricToPixels(d->himetric.width()), himetricToPixels(d->himetric.height()));
}

qint64 Picture::cacheKey() const
{
    return d && !d->image.isNull() ? d->image.cacheKey() : 0;
}

QImage Picture::image() const
{
    if (!d)
        return {};
    if (!d->image.isNull())
        return d->image;
    const QSize size = pixelSize();
    if (size.isEmpty())
        return {};
    // Vector pictures are rendered anew on each call, at their pixel size on a transparent ground.
    QImage rendered(size, QImage::Format_ARGB32_Premultiplied);
    rendered.fill(Qt::transparent);
    QPainter painter(&rendered);
    draw(painter, QPoint(0, 0));
    painter.end();
    return rendered;
}

void Picture::draw(QPainter &painter, QPoint topLeft) const
{
    if (!d)
        return;
    if (!d->image.isNull()) {
        painter.drawImage(topLeft, d->image);
        return;
    }
    const QSize size = pixelSize();
    // A frame of zero width or height would divide by zero in the scale below, so nothing is
    // drawn.
    if (size.isEmpty() || d->frame.width() == 0 || d->frame.height() == 0)
        return;
    // save() and restore() hand the painter back to the caller with its clip and transform as they
    // were.
    painter.save();
    painter.setClipRect(QRect(topLeft, size), Qt::IntersectClip);
    painter.translate(topLeft);
    // Frame coordinates are mapped onto the pixel rectangle: a 1000 × 500 frame shown at 100 × 50
    // pixels scales by 0.1 both ways, and the shift by -frame.topLeft() puts the frame's corner at
    // topLeft.
    painter.scale(size.width() / d->frame.width(), size.height() / d->frame.height());
    painter.translate(-d->frame.topLeft());
    painter.drawPicture(0, 0, d->recording);
    painter.restore();
}
