// SPDX-License-Identifier: MIT
// Copyright (c) 2026 Veltor
#pragma once

#include <QImage>
#include <QMetaType>
#include <QPicture>
#include <QRectF>
#include <QSize>

#include <memory>

class QPainter;

/// A shared reference to a loaded picture: a bitmap, icon, GIF or JPEG
/// held as an image, or a metafile held as a vector recording. Its size is
/// kept in hundredths of a millimetre (HIMETRIC) and converted to pixels at
/// the screen's resolution. A default-constructed Picture is "no picture".
/// Copies share the same picture; two Pictures are equal when they refer
/// to the same loaded picture.
class Picture
{
public:
    enum class Kind { None, Bitmap, Icon, Metafile, Gif, Jpeg };

    /// Layout resolution of the program: pixels per inch.
    static constexpr double ScreenDpi = 96.0;

    Picture() = default;

    /// A raster picture. Its size in HIMETRIC is the image's own pixel size
    /// at the screen's resolution.
    static Picture fromImage(const QImage &image, Kind kind);

    /// A vector picture: `recording` is drawn in the logical coordinates of
    /// `frame` and is shown scaled to `sizeHimetric`.
    static Picture fromRecording(const QPicture &recording, const QRectF &frame, QSize sizeHimetric);

    /// Bundled artwork from the program's resources (trusted files),
    /// decoded at its first use; later calls with the same path and kind
    /// return the same picture.
    static Picture fromResource(const QString &path, Kind kind = Kind::Icon);

    bool isNull() const { return !d; }
    Kind kind() const { return d ? d->kind : Kind::None; }

    /// Width and height in hundredths of a millimetre.
    qint32 width() const { return d ? d->himetric.width() : 0; }
    qint32 height() const { return d ? d->himetric.height() : 0; }

    /// Size in pixels at the screen's resolution; 0 × 0 for no picture.
    QSize pixelSize() const;

    static int himetricToPixels(double himetric);
    static int pixelsToHimetric(int pixels);

    /// Raster pictures: the image itself. Vector pictures: the recording
    /// rendered at pixelSize() on a transparent ground.
    QImage image() const;

    /// A key for caches of drawings made from this picture: the same for
    /// every copy of one raster picture and never given to another; 0 for
    /// no picture and for vector pictures, which have no fixed image to
    /// name.
    qint64 cacheKey() const;

    /// Draws the picture at its own pixel size with its top-left corner at
    /// `topLeft`.
    void draw(QPainter &painter, QPoint topLeft) const;

    bool operator==(const Picture &other) const { return d == other.d; }
    bool operator!=(const Picture &other) const { return d != other.d; }

private:
    static Picture decodeResource(const QString &path, Kind kind, qreal ratio);

    struct Data
    {
        Kind kind = Kind::None;
        QSize himetric;
        QImage image;
        QPicture recording;
        QRectF frame;
    };
    std::shared_ptr<const Data> d;
};

Q_DECLARE_METATYPE(Picture)
