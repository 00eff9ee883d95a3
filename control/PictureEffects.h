// SPDX-License-Identifier: MIT
// Copyright (c) 2026 Veltor
#pragma once

#include <QColor>
#include <QImage>

namespace QuillonCtl {

/// Image treatments the button applies to its pictures.
namespace PictureEffects {

/// The image with every opaque pixel of colour `mask` (alpha ignored)
/// made fully transparent.
QImage masked(const QImage &image, QRgb mask);

/// The classic embossed look of a disabled picture: the picture's ink (its
/// opaque pixels that are not light) drawn once in `highlight` one pixel
/// down and to the right, and again in `shadow` on top. The result is one
/// pixel wider and taller than the image, in its device-independent pixels,
/// and keeps its device pixel ratio.
QImage embossed(const QImage &image, const QColor &highlight, const QColor &shadow);

/// Which pixels count as ink for embossed(): opaque and darker than a
/// light grey; when a picture has almost none (a light picture), every
/// opaque pixel counts.
QImage inkMask(const QImage &image);

} // namespace PictureEffects
} // namespace QuillonCtl
