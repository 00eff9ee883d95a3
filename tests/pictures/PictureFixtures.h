// SPDX-License-Identifier: MIT
// Copyright (c) 2026 Veltor
#pragma once

#include <QByteArray>
#include <QImage>
#include <QList>
#include <QRgb>

/// Small picture files written byte by byte, so that each test knows
/// exactly what a file holds.
namespace PictureFixtures {

void appendLe16(QByteArray &out, quint16 value);
void appendLe32(QByteArray &out, quint32 value);

/// A bitmap file with a 40-byte header; `bits` as stored.
QByteArray bitmapFile(qint32 width, qint32 height, int bitCount, quint32 compression, const QList<QRgb> &palette,
                      const QByteArray &bits);

/// An 8 × 4 RLE8 bitmap: runs, literal pixels, a jump and early line ends
/// (see the test for the pixels it makes).
QByteArray rle8Bitmap();
/// A 6 × 2 RLE4 bitmap.
QByteArray rle4Bitmap();
/// The first 16 colours of the classic palette.
QList<QRgb> classicColors();

/// An icon file with one 4-bit image per size: the left half colour 1
/// (maroon), the right half colour 2 (green), the top quarter of rows
/// masked out (transparent).
QByteArray iconFile(const QList<int> &sizes);

/// A GIF of 20 × 10 pixels: the left half red, the right half green on top
/// and transparent below. `screen` overrides the declared screen size.
QByteArray gifFile(int screenWidth = 20, int screenHeight = 10);

/// An image written by Qt in the given format ("BMP", "JPEG").
QByteArray savedImage(const QImage &image, const char *format, int quality = -1);

} // namespace PictureFixtures
