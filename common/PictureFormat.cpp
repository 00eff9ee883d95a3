// SPDX-License-Identifier: MIT
// Copyright (c) 2026 Veltor. All rights reserved.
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
            in.u8();
            return skipSubBlocks(in);
        }
        default: // the trailer before any image, or garbage
            return false;
        }
    }
    return false;
}

bool jpegIsComplete(QByteArrayView data)
{
    const auto byte = [&](qsizetype i) { return quint8(data[i]); };
    if (data.size() < 4 || byte(0) != 0xFF || byte(1) != 0xD8)
        return false;
    qsizetype pos = 2;
    while (pos < data.size()) {
        // Find the next marker; decoders skip stray bytes between segments.
        while (pos < data.size() && byte(pos) != 0xFF)
            ++pos;
        while (pos < data.size() && byte(pos) == 0xFF)
            ++pos;
        if (pos >= data.size())
            return false;
        const quint8 marker = byte(pos++);
        if (marker == 0xD9)
            return true;
        if (marker == 0x01 || marker == 0xD8 || (marker >= 0xD0 && marker <= 0xD7))
            continue;
        if (pos + 2 > data.size())
            return false;
        const qsizetype length = byte(pos) << 8 | byte(pos + 1);
        if (length < 2)
            return false;
        pos += length;
        if (pos > data.size())
            return false;
        if (marker == 0xDA) {
            // Entropy-coded data: runs until a marker other than a stuffed
            // zero or a restart.
            while (pos + 1 < data.size()) {
                if (byte(pos) == 0xFF && byte(pos + 1) != 0 && !(byte(pos + 1) >= 0xD0 && byte(pos + 1) <= 0xD7))
                    break;
                ++pos;
            }
            if (pos + 1 >= data.size())
                return false;
        }
    }
    return false;
}

} // namespace PictureFormat
