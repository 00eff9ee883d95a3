// SPDX-License-Identifier: MIT
// Copyright (c) 2026 Veltor
#include "PictureFixtures.h"

#include <QBuffer>

namespace PictureFixtures {

// Writes the low byte first, so 0x1234 appends 0x34 and then 0x12.
void appendLe16(QByteArray &out, quint16 value)
{
    out.append(char(value & 0xFF));
    out.append(char(value >> 8));
}

void appendLe32(QByteArray &out, quint32 value)
{
    // Writing the low half first keeps the whole 32-bit value little-endian.
    appendLe16(out, quint16(value & 0xFFFF));
    appendLe16(out, quint16(value >> 16));
}

// Builds a 40-byte info header. The fields are the header size, width, height, one plane, the bit
// count, the compression, the size of the bits, 3780 written twice, the colour count and a final
// zero.
static QByteArray infoHeader(qint32 width, qint32 height, int bitCount, quint32 compression, qsizetype colors,
                             qsizetype bitsSize)
{
    QByteArray out;
    appendLe32(out, 40);
    appendLe32(out, quint32(width));
    appendLe32(out, quint32(height));
    appendLe16(out, 1);
    appendLe16(out, quint16(bitCount));
    appendLe32(out, compression);
    appendLe32(out, quint32(bitsSize));
    appendLe32(out, 3780);
    appendLe32(out, 3780);
    appendLe32(out, quint32(colors));
    appendLe32(out, 0);
    return out;
}

// Each palette entry takes four bytes: blue, green, red, then a zero byte.
static void appendPalette(QByteArray &out, const QList<QRgb> &palette)
{
    for (QRgb c : palette) {
        out.append(char(qBlue(c)));
        out.append(char(qGreen(c)));
        out.append(char(qRed(c)));
        out.append('\0');
    }
}

QByteArray bitmapFile(qint32 width, qint32 height, int bitCount, quint32 compression, const QList<QRgb> &palette,
                      const QByteArray &bits)
{
    // The colour count in the header is the palette size, so it matches the entries appended right
    // after it.
    QByteArray body = infoHeader(width, height, bitCount, compression, palette.size(), bits.size());
    appendPalette(body, palette);
    // The 14-byte file header holds "BM", the total size, four zero bytes, and the offset where
    // the pixel bits start.
    QByteArray file("BM");
    appendLe32(file, quint32(14 + body.size() + bits.size()));
    appendLe32(file, 0);
    appendLe32(file, quint32(14 + body.size()));
    return file + body + bits;
}

QList<QRgb> classicColors()
{
    return {qRgb(0, 0, 0),     qRgb(128, 0, 0),   qRgb(0, 128, 0),     qRgb(128, 128, 0),
            qRgb(0, 0, 128),   qRgb(128, 0, 128), qRgb(0, 128, 128),   qRgb(192, 192, 192),
            qRgb(128, 128, 128), qRgb(255, 0, 0), qRgb(0, 255, 0),     qRgb(255, 255, 0),
            qRgb(0, 0, 255),   qRgb(255, 0, 255), qRgb(0, 255, 255),   qRgb(255, 255, 255)};
}

QByteArray rle8Bitmap()
{
    const QList<QRgb> palette{qRgb(255, 0, 0), qRgb(0, 255, 0), qRgb(0, 0, 255), qRgb(255, 255, 255)};
    const QByteArray bits = QByteArray::fromHex(
        "0400"       // bottom row: four of colour 0
        "0003010201" // three literal pixels 1 2 1
        "00"         // padding to a whole word
        "0000"       // end of line: the last pixel stays untouched
        "00020001"   // jump 0 across, 1 up: the second row is skipped
        "00020200"   // jump 2 across, 0 up
        "0202"       // two of colour 2
        "0000"       // end of line
        "0803"       // top row: eight of colour 3
        "0001");     // end of bitmap
    // With 4 palette colours the bits start at 14 + 40 + 16 = 70. The 26 bytes of RLE data make
    // the file 96 bytes.
    return bitmapFile(8, 4, 8, 1, palette, bits);
}

QByteArray rle4Bitmap()
{
    const QByteArray bits = QByteArray::fromHex(
        "0512"     // five pixels alternating 1 and 2
        "0000"     // end of line
        "00033450" // three literal pixels 3 4 5
        "0001");   // end of bitmap
    // With the 16 classic colours the bits start at 14 + 40 + 64 = 118. The 10 data bytes make the
    // file 128 bytes.
    return bitmapFile(6, 2, 4, 2, classicColors(), bits);
}

QByteArray iconFile(const QList<int> &sizes)
{
    QList<QByteArray> images;
    for (int size : sizes) {
        // The declared height is twice the size because the colour rows and the mask rows follow
        // one another. The bits size is left at 0.
        QByteArray image = infoHeader(size, size * 2, 4, 0, 16, 0);
        appendPalette(image, classicColors());
        // Rows are padded to whole 32-bit words. For size 16, the colour rows take ((64 + 31) /
        // 32) * 4 = 8 bytes and the mask rows take ((16 + 31) / 32) * 4 = 4 bytes.
        const int xorStride = ((size * 4 + 31) / 32) * 4;
        const int andStride = ((size + 31) / 32) * 4;
        // Rows are stored bottom-up.
        for (int row = size - 1; row >= 0; --row) {
            QByteArray line(xorStride, '\0');
            for (int x = 0; x < size; ++x) {
                // Two pixels share each byte, with even x in the high nibble; for example, x = 0
                // with index 1 gives 0x10.
                const int index = x < size / 2 ? 1 : 2;
                line[x / 2] = char(quint8(line[x / 2]) | (x % 2 ? index : index << 4));
            }
            image += line;
        }
        for (int row = size - 1; row >= 0; --row) {
            QByteArray line(andStride, '\0');
            // Only rows numbered below size / 4 get their bits set. Because rows are written from
            // size - 1 down, these rows come last. Pixel x maps to bit 0x80 >> (x % 8) of byte x /
            // 8.
            if (row < size / 4) {
                for (int x = 0; x < size; ++x)
                    line[x / 8] = char(quint8(line[x / 8]) | (0x80 >> (x % 8)));
            }
            image += line;
        }
        images.append(image);
    }
    QByteArray file;
    // The directory starts with a zero word, type 1 and the image count.
    appendLe16(file, 0);
    appendLe16(file, 1);
    appendLe16(file, quint16(sizes.size()));
    // Image data starts after the 6-byte header and one 16-byte entry per image. Each offset
    // advances by the previous image's size, so the first of two images sits at 38.
    quint32 offset = quint32(6 + 16 * sizes.size());
    for (qsizetype i = 0; i < sizes.size(); ++i) {
        // Only the low 8 bits of the size are stored, so a size of 256 is written as 0.
        file.append(char(sizes[i] & 0xFF));
        file.append(char(sizes[i] & 0xFF));
        // Each entry holds 16 colours, a zero byte, one plane, a bit count of 4, and then the
        // image's size and offset.
        file.append(char(16));
        file.append('\0');
        appendLe16(file, 1);
        appendLe16(file, 4);
        appendLe32(file, quint32(images[i].size()));
        appendLe32(file, offset);
        offset += quint32(images[i].size());
    }
    for (const QByteArray &image : images)
        file += image;
    return file;
}

/// LZW data that only ever uses literal codes, clearing the table before
/// the code width would grow: valid for any decoder, and simple.
static QByteArray lzwLiterals(const QByteArray &indices, int minimumCodeSize)
{
    const int clear = 1 << minimumCodeSize;
    const int end = clear + 1;
    const int width = minimumCodeSize + 1;
    // For minimumCodeSize 2, clear is 4, the width is 3 bits and perClear is 8 - 4 - 3 = 1. A
    // clear code therefore comes before every literal after the first, and all codes stay 3 bits
    // wide.
    const int perClear = (1 << width) - clear - 3;
    QByteArray packed;
    quint32 accumulator = 0;
    int bits = 0;
    // Packs each code least significant bit first and flushes whole bytes. Any leftover bits wait
    // in the accumulator for the next code.
    const auto put = [&](int code) {
        accumulator |= quint32(code) << bits;
        bits += width;
        while (bits >= 8) {
            packed.append(char(accumulator & 0xFF));
            accumulator >>= 8;
            bits -= 8;
        }
    };
    // The data opens with a clear code, so the decoder starts from a fresh table.
    put(clear);
    int sinceClear = 0;
    for (char index : indices) {
        if (sinceClear == perClear) {
            put(clear);
            sinceClear = 0;
        }
        put(quint8(index));
        ++sinceClear;
    }
    put(end);
    // The final partial byte is written with its unused high bits left at zero.
    if (bits > 0)
        packed.append(char(accumulator & 0xFF));
    QByteArray blocks;
    // The data is split into sub-blocks of at most 255 bytes, each preceded by its length. A
    // zero-length block ends the data.
    for (qsizetype i = 0; i < packed.size(); i += 255) {
        const QByteArray chunk = packed.mid(i, 255);
        blocks.append(char(chunk.size()));
        blocks += chunk;
    }
    blocks.append('\0');
    return blocks;
}

QByteArray gifFile(int screenWidth, int screenHeight)
{
    const int width = 20;
    const int height = 10;
    QByteArray gif("GIF89a");
    appendLe16(gif, quint16(screenWidth));
    appendLe16(gif, quint16(screenHeight));
    gif.append(char(0x81)); // global colours, 4 entries
    gif.append('\0');
    gif.append('\0');
    gif += QByteArray::fromHex("ff0000" "00ff00" "0000ff" "ffffff");
    gif += QByteArray::fromHex("21f904" "01" "0000" "03" "00"); // colour 3 is transparent
    // The image descriptor places the 20 × 10 image at 0, 0, and a zero flags byte follows.
    gif.append(char(0x2C));
    appendLe16(gif, 0);
    appendLe16(gif, 0);
    appendLe16(gif, width);
    appendLe16(gif, height);
    gif.append('\0');
    QByteArray indices;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x)
            indices.append(char(x < width / 2 ? 0 : (y < height / 2 ? 1 : 3)));
    }
    // The LZW minimum code size comes first, then the sub-blocks, and then the trailer byte ';'.
    gif.append(char(2));
    gif += lzwLiterals(indices, 2);
    gif.append(';');
    return gif;
}

// Returns whatever the writer put into the buffer; if nothing was written, the result is empty.
QByteArray savedImage(const QImage &image, const char *format, int quality)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format, quality);
    return bytes;
}

} // namespace PictureFixtures
