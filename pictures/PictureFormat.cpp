// SPDX-License-Identifier: MIT
// Copyright (c) 2026 Veltor
#include "PictureFormat.h"

#include "ByteReader.h"
#include "WmfReader.h"

namespace PictureFormat {

Format detect(QByteArrayView data)
{
    if (data.startsWith("BM"))
        return Format::Bitmap;
    if (data.startsWith("GIF87a") || data.startsWith("GIF89a"))
        return Format::Gif;
    if (data.size() >= 3 && data.startsWith("\xFF\xD8\xFF"))
        return Format::Jpeg;
    // Icon directory: reserved 0, type 1 (icon; 2 would be a cursor), at
    // least one image.
    if (data.size() >= 6 && data[0] == 0 && data[1] == 0 && data[2] == 1 && data[3] == 0
        && (data[4] != 0 || data[5] != 0))
        return Format::Icon;
    if (WmfReader::looksLikeMetafile(data))
        return Format::Metafile;
    return Format::Unknown;
}

namespace {
/// Skips a chain of GIF data sub-blocks up to its empty terminator.
bool skipSubBlocks(ByteReader &in)
{
    while (in.ok()) {
        const int length = in.u8();
        if (length == 0)
            return in.ok();
        in.skip(length);
    }
    return false;
}
} // namespace

QSize gifScreenSize(QByteArrayView data)
{
    ByteReader in(data, 6);
    const int width = in.u16();
    const int height = in.u16();
    return in.ok() ? QSize(width, height) : QSize();
}

bool gifIsComplete(QByteArrayView data)
{
    ByteReader in(data, 6);
    in.skip(4); // logical screen size
    const int flags = in.u8();
    in.skip(2);
    if (flags & 0x80)
        in.skip(3 * (2 << (flags & 7)));
    while (in.ok()) {
        switch (in.u8()) {
        case 0x21: // extension: label, then sub-blocks
            in.u8();
            if (!skipSubBlocks(in))
                return false;
            break;
        case 0x2C: { // image: descriptor, local colours, code size, data
            in.skip(8);
            const int imageFlags = in.u8();
            if (imageFlags & 0x80)
                in.skip(3 * (2 << (imageFlags & 7)));
            // Decoders accept code sizes that no encoder writes and make
            // a picture of nothing from them.
            const int codeSize = in.u8();
            if (codeSize < 2 || codeSize > 8)
                return false;
            const qsizetype dataStart = in.position();
            return skipSubBlocks(in) && in.position() > dataStart + 1;
        }
        default: // the trailer before any image, or garbage
            return false;
        }
    }
    return false;
}

namespace {

bool isRestart(quint8 marker)
{
    return marker >= 0xD0 && marker <= 0xD7;
}

/// Frame header: precision, height, width, then per component its
/// number, sampling factors and table.
void readFrame(QByteArrayView segment, JpegLayout &layout)
{
    ByteReader in(segment);
    in.u8(); // precision
    const int height = in.u16BigEndian();
    const int width = in.u16BigEndian();
    const int count = in.u8();
    QList<QPair<int, int>> sampling;
    int hMax = 1;
    int vMax = 1;
    for (int i = 0; i < count && in.ok(); ++i) {
        in.u8();
        const int factors = in.u8();
        in.u8();
        const int h = qMax(1, factors >> 4);
        const int v = qMax(1, factors & 0x0F);
        sampling.append({h, v});
        hMax = qMax(hMax, h);
        vMax = qMax(vMax, v);
    }
    if (!in.ok())
        return;
    layout.size = QSize(width, height);
    // Each component covers the image at its own sampling, in whole
    // blocks, padded to whole units of the largest sampling.
    const qint64 unitsWide = (qint64(width) + 8 * hMax - 1) / (8 * hMax);
    const qint64 unitsHigh = (qint64(height) + 8 * vMax - 1) / (8 * vMax);
    layout.blocks = 0;
    for (const auto &[h, v] : std::as_const(sampling))
        layout.blocks += unitsWide * h * unitsHigh * v;
}

} // namespace

JpegLayout jpegLayout(QByteArrayView data)
{
    JpegLayout layout;
    const auto byte = [&](qsizetype i) { return quint8(data[i]); };
    if (data.size() < 4 || byte(0) != 0xFF || byte(1) != 0xD8)
        return layout;
    qsizetype pos = 2;
    while (pos < data.size()) {
        // Find the next marker; decoders skip stray bytes between segments.
        while (pos < data.size() && byte(pos) != 0xFF)
            ++pos;
        while (pos < data.size() && byte(pos) == 0xFF)
            ++pos;
        if (pos >= data.size())
            return layout;
        const quint8 marker = byte(pos++);
        if (marker == 0xD9) {
            layout.complete = true;
            return layout;
        }
        if (marker == 0x01 || marker == 0xD8 || isRestart(marker))
            continue;
        if (pos + 2 > data.size())
            return layout;
        const qsizetype length = byte(pos) << 8 | byte(pos + 1);
        if (length < 2 || pos + length > data.size())
            return layout;
        const QByteArrayView segment = data.sliced(pos + 2, length - 2);
        pos += length;
        // Start of frame: every kind but the table and restart markers
        // that share the range.
        if (marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC) {
            layout.progressive = marker == 0xC2 || marker == 0xC6 || marker == 0xCA || marker == 0xCE;
            layout.arithmetic = marker >= 0xC9;
            readFrame(segment, layout);
        }
        if (marker == 0xDA) {
            ++layout.scans;
            // Entropy-coded data: runs until a marker other than a stuffed
            // zero or a restart.
            const qsizetype dataStart = pos;
            while (pos + 1 < data.size()) {
                if (byte(pos) == 0xFF && byte(pos + 1) != 0 && !isRestart(byte(pos + 1)))
                    break;
                ++pos;
            }
            if (pos + 1 >= data.size())
                return layout;
            layout.entropyBytes += pos - dataStart;
        }
    }
    return layout;
}

bool jpegIsComplete(QByteArrayView data)
{
    return jpegLayout(data).complete;
}

} // namespace PictureFormat
