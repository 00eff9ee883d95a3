// SPDX-License-Identifier: MIT
// Copyright (c) 2026 Veltor
#pragma once

#include <QImage>
#include <QList>
#include <QString>

/// Writers for the file formats the artwork ships in. PNG and JPEG go
/// through Qt; BMP (plain and RLE8), ICO and GIF are written here so that
/// their exact layout (bit depth, compression, icon sizes, transparent
/// colour) is the one asked for. Every writer stops the generator with a
/// message when it cannot write.
namespace ImageFiles {

/// A PNG with an alpha channel.
void writePng(const QString &path, const QImage &image);

/// A JPEG of the given quality (0 to 100).
void writeJpeg(const QString &path, const QImage &image, int quality);

/// An uncompressed bottom-up BMP. `bitsPerPixel` is 24 (true colour) or 8
/// (a palette of the picture's own colours, at most 256). The picture must
/// be opaque.
void writeBmp(const QString &path, const QImage &image, int bitsPerPixel);

/// A bottom-up 8-bit BMP compressed by run length (RLE8), with a palette of
/// the picture's own colours (at most 256). The picture must be opaque.
void writeRle8Bmp(const QString &path, const QImage &image);

/// Bytes written as they are (formats drawn record by record elsewhere).
void writeFile(const QString &path, const QByteArray &bytes);

/// An icon file holding one 32-bit image (with its alpha channel and the
/// matching AND mask) for each picture of `sizes`, smallest first.
void writeIco(const QString &path, const QList<QImage> &sizes);

/// A GIF89a of one frame. Pixels less than half opaque become the
/// transparent colour; the other colours (at most 255) form the palette.
void writeGif(const QString &path, const QImage &image);

} // namespace ImageFiles
