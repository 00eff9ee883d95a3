// SPDX-License-Identifier: MIT
// Copyright (c) 2026 Veltor
#pragma once

#include <QByteArrayView>
#include <QSize>

/// Tells picture formats apart by their content (never by the file's
/// extension), and checks that a GIF or JPEG stream is whole: Qt decodes
/// a cut-off stream without complaint and fills the rest with grey or
/// nothing, which would pass a damaged file off as a picture.
namespace PictureFormat {

enum class Format { Unknown, Bitmap, Icon, Gif, Jpeg, Metafile };

Format detect(QByteArrayView data);

/// The logical screen size a GIF declares; decoders make every frame
/// that large.
QSize gifScreenSize(QByteArrayView data);

/// True when the GIF holds at least one image with all of its data: a
/// valid code size (2 to 8 bits) and at least one byte of image data.
bool gifIsComplete(QByteArrayView data);

/// What a walk over a JPEG stream's markers finds out before anything is
/// decoded.
struct JpegLayout
{
    bool complete = false;    ///< runs from its start marker to its end marker
    QSize size;               ///< from the frame header; invalid without one
    bool progressive = false; ///< the decoder keeps every coefficient until the end
    bool arithmetic = false;  ///< arithmetic rather than Huffman coding
    int scans = 0;
    qint64 blocks = 0;        ///< 8 × 8 blocks of all components together
    qint64 entropyBytes = 0;  ///< coded image data in all scans
};

/// Walks the markers of a JPEG stream.
JpegLayout jpegLayout(QByteArrayView data);

/// True when the JPEG stream runs from its start marker to its end marker.
bool jpegIsComplete(QByteArrayView data);

} // namespace PictureFormat
