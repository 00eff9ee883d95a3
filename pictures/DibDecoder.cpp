// SPDX-License-Identifier: MIT
// Copyright (c) 2026 Veltor
#include "DibDecoder.h"

#include "ByteReader.h"
#include "PictureDecoding.h"

#include <QBuffer>
#include <QImageReader>

#include <cstring>

using PictureDecoding::Failure;
using PictureDecoding::Problem;

namespace DibDecoder {

namespace {

constexpr qsizetype FileHeaderSize = 14;

enum Compression : quint32 { Rgb = 0, Rle8 = 1, Rle4 = 2, BitFields = 3, Jpeg = 4, Png = 5, AlphaBitFields = 6 };

struct Header
{
    quint32 headerSize = 0;
    qint64 width = 0;
    qint64 height = 0; ///< negative: rows stored top-down
    int bitCount = 0;
    quint32 compression = Rgb;
    quint32 colorsUsed = 0;
};

Header readHeader(QByteArrayView dib)
{
    ByteReader in(dib);
    Header h;
    h.headerSize = in.u32();
    if (!in.ok())
        throw Failure{Problem::Damaged};
    int planes = 0;
    if (h.headerSize == 12) {
        h.width = in.u16();
        h.height = in.u16();
        planes = in.u16();
        h.bitCount = in.u16();
    } else if (h.headerSize >= 40 && h.headerSize <= 124) {
        h.width = in.i32();
        h.height = in.i32();
        planes = in.u16();
        h.bitCount = in.u16();
        h.compression = in.u32();
        in.skip(12); // image size, resolution
        h.colorsUsed = in.u32();
    } else {
        throw Failure{Problem::NotAPicture};
    }
    if (!in.ok() || qint64(h.headerSize) > dib.size())
        throw Failure{Problem::Damaged};
    if (planes != 1)
        throw Failure{Problem::NotAPicture};
    switch (h.bitCount) {
    case 1: case 4: case 8: case 16: case 24: case 32:
        break;
    default:
        throw Failure{Problem::NotAPicture};
    }
    if (h.height == std::numeric_limits<qint32>::min())
        throw Failure{Problem::Damaged};
    PictureDecoding::checkDimensions(h.width, h.height < 0 ? -h.height : h.height);
    return h;
}

/// Colour-table entries that follow the header.
qint64 colorCount(const Header &h)
{
    if (h.headerSize == 12)
        return h.bitCount <= 8 ? qint64(1) << h.bitCount : 0;
    if (h.colorsUsed != 0)
        return h.colorsUsed;
    return h.bitCount <= 8 ? qint64(1) << h.bitCount : 0;
}

/// Bytes between the information header and the colour table: the
/// colour masks that a plain 40-byte header keeps apart.
qint64 maskBytes(const Header &h)
{
    if (h.headerSize != 40)
        return 0;
    if (h.compression == BitFields)
        return 12;
    if (h.compression == AlphaBitFields)
        return 16;
    return 0;
}

QImage decodeWithQt(QByteArrayView file)
{
    QByteArray raw = QByteArray::fromRawData(file.data(), file.size());
    QBuffer buffer(&raw);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, "bmp");
    reader.setDecideFormatFromContent(false);
    // Qt's own cap is lower than ours; the header is already checked.
    QImageReader::setAllocationLimit(int(PictureDecoding::MaxImageBytes >> 20));
    QImage image = reader.read();
    if (image.isNull())
        throw Failure{Problem::NotAPicture};
    return image;
}

/// Run-length encoded bits, bottom-up, onto a transparent image: the
/// escapes that end a line or the bitmap early, or jump ahead, leave the
/// pixels they pass over untouched.
QImage decodeRle(const Header &h, QByteArrayView bits, const QList<QRgb> &palette)
{
    const int width = int(h.width);
    const int height = int(h.height);
    QImage image(width, height, QImage::Format_ARGB32);
    if (image.isNull())
        throw Failure{Problem::TooLarge, QSize(width, height)};
    image.fill(Qt::transparent);

    const bool four = h.compression == Rle4;
    qint64 x = 0;
    qint64 y = 0; // counted from the bottom row
    const auto color = [&](int index) { return index < palette.size() ? palette.at(index) : qRgb(0, 0, 0); };
    const auto put = [&](int index) {
        if (x < width && y < height)
            reinterpret_cast<QRgb *>(image.scanLine(height - 1 - int(y)))[x] = color(index);
        ++x;
    };

    ByteReader in(bits);
    while (y < height) {
        if (!in.has(2))
            throw Failure{Problem::Damaged};
        const int count = in.u8();
        const int value = in.u8();
        if (count > 0) {
            // A run of one colour (two alternating ones for RLE4); only the
            // part inside the row is written.
            const qint64 inside = qBound(qint64(0), width - x, qint64(count));
            for (int i = 0; i < inside; ++i)
                put(four ? ((i & 1) ? value & 0x0F : value >> 4) : value);
            x += count - inside;
            continue;
        }
        switch (value) {
        case 0: // end of line
            x = 0;
            ++y;
            break;
        case 1: // end of bitmap
            return image;
        case 2: // jump ahead
            if (!in.has(2))
                throw Failure{Problem::Damaged};
            x += in.u8();
            y += in.u8();
            break;
        default: { // literal pixels, padded to a whole word
            const qint64 bytes = four ? (value + 1) / 2 : value;
            const QByteArrayView literal = in.bytes(bytes + (bytes & 1));
            if (!in.ok())
                throw Failure{Problem::Damaged};
            const qint64 inside = qBound(qint64(0), width - x, qint64(value));
            for (int i = 0; i < inside; ++i) {
                const auto byte = quint8(literal[four ? i / 2 : i]);
                put(four ? ((i & 1) ? byte & 0x0F : byte >> 4) : byte);
            }
            x += value - inside;
            break;
        }
        }
    }
    return image;
}

QImage decode(QByteArrayView file, qint64 bitsOffset)
{
    const QByteArrayView dib = file.sliced(FileHeaderSize);
    const Header h = readHeader(dib);
    const qint64 rows = h.height < 0 ? -h.height : h.height;
    const qint64 tableStart = FileHeaderSize + h.headerSize + maskBytes(h);
    if (bitsOffset < tableStart || bitsOffset > file.size())
        throw Failure{Problem::Damaged};

    switch (h.compression) {
    case Rgb:
    case BitFields:
    case AlphaBitFields: {
        if ((h.compression != Rgb && h.bitCount != 16 && h.bitCount != 32))
            throw Failure{Problem::NotAPicture};
        const qint64 stride = ((h.width * h.bitCount + 31) / 32) * 4;
        // Qt would read what is there and leave the rest blank; a bitmap
        // whose rows are not all present is incomplete.
        if (bitsOffset + stride * rows > file.size())
            throw Failure{Problem::Damaged};
        return decodeWithQt(file);
    }
    case Rle8:
    case Rle4: {
        if (h.bitCount != (h.compression == Rle8 ? 8 : 4) || h.height < 0)
            throw Failure{Problem::NotAPicture};
        const qint64 entries = qMin<qint64>(colorCount(h), qint64(1) << h.bitCount);
        ByteReader table(file, qsizetype(tableStart));
        QList<QRgb> palette;
        palette.reserve(entries);
        for (qint64 i = 0; i < entries; ++i) {
            const quint32 bgr = table.u32();
            palette.append(qRgb(int(bgr >> 16) & 0xFF, int(bgr >> 8) & 0xFF, int(bgr) & 0xFF));
        }
        if (!table.ok() || table.position() > bitsOffset)
            throw Failure{Problem::Damaged};
        return decodeRle(h, file.sliced(qsizetype(bitsOffset)), palette);
    }
    default: // JPEG or PNG inside a bitmap, or unknown
        throw Failure{Problem::NotAPicture};
    }
}

} // namespace

QImage decodeFile(QByteArrayView file)
{
    ByteReader in(file);
    const bool magic = in.u8() == 'B' && in.u8() == 'M';
    in.skip(8); // file size and reserved words, often wrong
    const quint32 bitsOffset = in.u32();
    if (!magic)
        throw Failure{Problem::NotAPicture};
    if (!in.ok())
        throw Failure{Problem::Damaged};
    return decode(file, bitsOffset);
}

QImage decodePacked(QByteArrayView dib)
{
    const Header h = readHeader(dib);
    const qint64 colorBytes = colorCount(h) * (h.headerSize == 12 ? 3 : 4);
    const qint64 bitsOffset = FileHeaderSize + h.headerSize + maskBytes(h) + colorBytes;
    if (bitsOffset > FileHeaderSize + dib.size())
        throw Failure{Problem::Damaged};

    // A file header in front makes it a bitmap file.
    QByteArray file(FileHeaderSize, '\0');
    file[0] = 'B';
    file[1] = 'M';
    const quint32 total = quint32(FileHeaderSize + dib.size());
    const quint32 offset = quint32(bitsOffset);
    for (int i = 0; i < 4; ++i) {
        file[2 + i] = char(total >> (8 * i));
        file[10 + i] = char(offset >> (8 * i));
    }
    file.append(dib.data(), dib.size());
    return decode(file, bitsOffset);
}

} // namespace DibDecoder
