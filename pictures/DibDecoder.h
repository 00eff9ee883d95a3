// SPDX-License-Identifier: MIT
// Copyright (c) 2026 Veltor
#pragma once

#include <QByteArrayView>
#include <QImage>

/// Device-independent bitmaps: BMP, DIB and RLE files, and the packed
/// bitmaps that metafiles carry. The headers are checked against the data
/// and the picture limits before anything is decoded; uncompressed
/// bitmaps are then decoded by Qt, run-length encoded ones (RLE8, RLE4)
/// here, with the pixels that the encoding skips left transparent.
/// Failures are thrown as PictureDecoding::Failure.
namespace DibDecoder {

/// Decodes a bitmap file, starting with its 14-byte "BM" file header.
QImage decodeFile(QByteArrayView file);

/// Decodes a packed bitmap: information header, colour table and bits,
/// with no file header.
QImage decodePacked(QByteArrayView dib);

} // namespace DibDecoder
