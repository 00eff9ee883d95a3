// SPDX-License-Identifier: MIT
// Copyright (c) 2026 Veltor
#include "PictureEffects.h"

#include <QPainter>

namespace QuillonCtl::PictureEffects {
namespace {
// Pixels whose alpha reaches this threshold count as opaque in inkMask(). Fainter pixels are
// neither ink nor part of the silhouette.
constexpr int OpaqueAlpha = 128;
// This is a qGray level on the 0–255 scale. An opaque pixel darker than it counts as ink, so a
// pixel of grey 200 is too light and is left out.
constexpr int InkLightness = 192;
}

// A null image comes back unchanged. Any other image is first converted to ARGB32, so every pixel
// can be read and written as one QRgb whatever the source format.
QImage masked(const QImage &image, QRgb mask)
{
    if (image.isNull())
        return image;
    QImage result = image.convertToFormat(QImage::Format_ARGB32);
    // Only the RGB bits are compared, so a mask value that carries alpha still matches. Pixels
    // that are already fully transparent are skipped.
    const QRgb key = mask & 0x00FFFFFFu;
    for (int y = 0; y < result.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(result.scanLine(y));
        for (int x = 0; x < result.width(); ++x) {
            if (qAlpha(line[x]) != 0 && (line[x] & 0x00FFFFFFu) == key)
                line[x] = 0;
        }
    }
    return result;
}

QImage inkMask(const QImage &image)
{
    const QImage source = image.convertToFormat(QImage::Format_ARGB32);
    // Both masks are Alpha8 images in which 255 marks a chosen pixel and 0 the rest. Only `ink`
    // takes the picture's device pixel ratio; `opaque` keeps the default ratio.
    QImage ink(source.size(), QImage::Format_Alpha8);
    ink.setDevicePixelRatio(image.devicePixelRatio());
    ink.fill(0);
    QImage opaque(source.size(), QImage::Format_Alpha8);
    opaque.fill(0);
    // These counts drive the fallback below. With 100 opaque pixels and 9 dark ones, 90 < 100, so
    // the silhouette is returned. With 10 dark ones, 100 is not less than 100, so the ink stays.
    qsizetype inkCount = 0;
    qsizetype opaqueCount = 0;
    for (int y = 0; y < source.height(); ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(source.constScanLine(y));
        uchar *inkLine = ink.scanLine(y);
        uchar *opaqueLine = opaque.scanLine(y);
        for (int x = 0; x < source.width(); ++x) {
            if (qAlpha(line[x]) < OpaqueAlpha)
                continue;
            opaqueLine[x] = 255;
            ++opaqueCount;
            if (qGray(line[x]) < InkLightness) {
                inkLine[x] = 255;
                ++inkCount;
            }
        }
    }
    // A light picture would vanish; show its silhouette instead.
    if (opaqueCount > 0 && inkCount * 10 < opaqueCount)
        return opaque;
    return ink;
}

QImage embossed(const QImage &image, const QColor &highlight, const QColor &shadow)
{
    if (image.isNull())
        return image;
    const QImage ink = inkMask(image);
    // The layer is filled with the colour and then kept only where the mask has alpha.
    // DestinationIn multiplies the layer by the mask's alpha, which leaves the colour in the shape
    // of the ink.
    auto tinted = [&ink](const QColor &color) {
        QImage layer(ink.size(), QImage::Format_ARGB32_Premultiplied);
        layer.setDevicePixelRatio(ink.devicePixelRatio());
        layer.fill(color);
        QPainter painter(&layer);
        painter.setCompositionMode(QPainter::CompositionMode_DestinationIn);
        painter.drawImage(0, 0, ink);
        return layer;
    };
    // One pixel wider and taller at the picture's own scale: a double-size
    // picture gains two device pixels and keeps its device-independent size.
    const qreal ratio = image.devicePixelRatio();
    // At ratio 2 this is 2 device pixels, and at ratio 1.25 it rounds to 1. qMax keeps at least
    // one pixel for ratios below 0.5.
    const int extra = qMax(1, qRound(ratio));
    QImage result(image.width() + extra, image.height() + extra, QImage::Format_ARGB32_Premultiplied);
    result.setDevicePixelRatio(ratio);
    result.fill(Qt::transparent);
    QPainter painter(&result);
    // The highlight goes down first, one logical pixel down and right, and the shadow is drawn
    // over it at the origin. The highlight therefore shows only along the lower and right edges of
    // the ink.
    painter.drawImage(1, 1, tinted(highlight));
    painter.drawImage(0, 0, tinted(shadow));
    return result;
}

} // namespace QuillonCtl::PictureEffects
