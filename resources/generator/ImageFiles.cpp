// SPDX-License-Identifier: MIT
// Copyright (c) 2026 Veltor
#include "ImageFiles.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QImageWriter>
#include <QtEndian>

#include <map>

namespace ImageFiles {

namespace {

// Little-endian: low byte first, as BMP, ICO and GIF headers store numbers.
void put16(QByteArray &out, quint16 value)
{
    out.append(char(value & 0xff));
    out.append(char(value >> 8));
}

// Two little-endian halves, low half first, which gives a little-endian 32-bit value.
void put32(QByteArray &out, quint32 value)
{
    put16(out, quint16(value & 0xffff));
    put16(out, quint16(value >> 16));
}

// Creates every missing folder on the way to the file's folder; failing that, the program stops.
void makeFolder(const QString &path)
{
    const QString folder = QFileInfo(path).absolutePath();
    if (!QDir().mkpath(folder))
        qFatal("cannot create the folder %s", qPrintable(folder));
}

// Stops the program when the file cannot be opened or when fewer bytes are written than given.
void writeBytes(const QString &path, const QByteArray &bytes)
{
    makeFolder(path);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size())
        qFatal("cannot write %s: %s", qPrintable(path), qPrintable(file.errorString()));
}

// A negative quality leaves Qt's default setting for the format.
void writeWithQt(const QString &path, const QImage &image, const char *format, int quality)
{
    makeFolder(path);
    QImageWriter writer(path, format);
    if (quality >= 0)
        writer.setQuality(quality);
    if (!writer.write(image))
        qFatal("cannot write %s: %s", qPrintable(path), qPrintable(writer.errorString()));
}

// 96 dots per inch, in the pixels per metre that BMP headers hold.
constexpr quint32 PixelsPerMetre = 3780;

// The compression field of a bitmap header.
constexpr quint32 Uncompressed = 0;
// The RLE8 writer passes this; every other BMP uses the default.
constexpr quint32 RunLength8 = 1;

// The 40-byte BITMAPINFOHEADER: size, width, height, one plane, bit depth, compression, image
// bytes, resolution on both axes, colours used, and 0 for "all colours important". A positive
// height means rows are stored bottom-up.
QByteArray bitmapInfoHeader(int width, int height, int bits, quint32 imageBytes, quint32 colors,
                            quint32 compression = Uncompressed)
{
    QByteArray header;
    put32(header, 40);
    put32(header, quint32(width));
    put32(header, quint32(height));
    put16(header, 1);
    put16(header, quint16(bits));
    put32(header, compression);
    put32(header, imageBytes);
    put32(header, PixelsPerMetre);
    put32(header, PixelsPerMetre);
    put32(header, colors);
    put32(header, 0);
    return header;
}

// Rows are padded to whole 32-bit words. Width 5 at 24 bits gives (120 + 31) / 32 = 4 words = 16
// bytes; a 48-pixel 1-bit mask row gives 2 words = 8 bytes.
int paddedRowBytes(int width, int bits)
{
    return ((width * bits + 31) / 32) * 4;
}

} // namespace

void writeFile(const QString &path, const QByteArray &bytes)
{
    writeBytes(path, bytes);
}

void writePng(const QString &path, const QImage &image)
{
    // Converting to ARGB32 first keeps the alpha channel in the PNG.
    writeWithQt(path, image.convertToFormat(QImage::Format_ARGB32), "png", -1);
}

void writeJpeg(const QString &path, const QImage &image, int quality)
{
    // RGB32 drops the alpha, since JPEG cannot hold it.
    writeWithQt(path, image.convertToFormat(QImage::Format_RGB32), "jpeg", quality);
}

namespace {

/// The picture as 32-bit pixels; it must be opaque, as bitmaps have no alpha.
QImage opaquePixels(const QString &path, const QImage &source)
{
    // The result is ARGB32, so any picture that is not null is scanned. The first pixel found in
    // row order that is not fully opaque stops the program.
    const QImage image = source.convertToFormat(QImage::Format_ARGB32);
    if (!image.isNull() && image.hasAlphaChannel()) {
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (qAlpha(image.pixel(x, y)) != 255)
                    qFatal("BMP %s: the picture is not opaque at %d, %d", qPrintable(path), x, y);
    }
    return image;
}

/// The picture's own colours in the order they first appear, at most 256.
QList<QRgb> paletteOf(const QString &path, const QImage &image, QHash<QRgb, int> &index)
{
    // `index` is filled for the caller, which maps each pixel to its palette slot. Forcing alpha
    // to 255 makes the keys match the lookups in the writers.
    QList<QRgb> palette;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QRgb color = image.pixel(x, y) | 0xff000000u;
            if (!index.contains(color)) {
                index.insert(color, int(palette.size()));
                palette.append(color);
            }
        }
    }
    // Counting runs to the end before this check, so the message gives the full number of colours.
    if (palette.size() > 256)
        qFatal("BMP %s: %d colours do not fit a palette of 256", qPrintable(path), int(palette.size()));
    return palette;
}

// Each entry is four bytes: blue, green, red and a zero reserved byte.
QByteArray colorTableOf(const QList<QRgb> &palette)
{
    QByteArray table;
    for (const QRgb color : palette) {
        table.append(char(qBlue(color)));
        table.append(char(qGreen(color)));
        table.append(char(qRed(color)));
        table.append('\0');
    }
    return table;
}

/// A whole BMP file: the file header, then the info header, colours and pixels.
QByteArray bmpFile(const QByteArray &infoHeader, const QByteArray &colorTable, const QByteArray &pixels)
{
    // Pixel data starts after the 14-byte file header, the info header and the colour table.
    const quint32 offset = 14 + quint32(infoHeader.size() + colorTable.size());
    QByteArray file("BM");
    // The file-size field, then two zero reserved words, then the pixel offset.
    put32(file, offset + quint32(pixels.size()));
    put32(file, 0);
    put32(file, offset);
    return file + infoHeader + colorTable + pixels;
}

/// Length of the run of equal bytes that starts at `from`, at most 255.
int runLength(const QByteArray &row, int from)
{
    // Capped at 255 because an RLE8 count is a single byte.
    int length = 1;
    while (from + length < row.size() && length < 255 && row.at(from + length) == row.at(from))
        ++length;
    return length;
}

/// One row of palette indices in RLE8: runs of three or more as encoded
/// pairs, everything between them as absolute stretches (which need at
/// least three pixels and pad to a whole word), ended by end-of-line.
QByteArray encodeRle8Row(const QByteArray &row)
{
    QByteArray out;
    int x = 0;
    while (x < row.size()) {
        const int run = runLength(row, x);
        // Encoded mode: a count byte followed by the index it repeats.
        if (run >= 3) {
            out.append(char(run));
            out.append(row.at(x));
            x += run;
            continue;
        }
        int end = x;
        // The stretch grows until a run of three or more starts, the row ends, or 255 bytes are
        // gathered.
        while (end < row.size() && end - x < 255 && runLength(row, end) < 3)
            ++end;
        const int literal = end - x;
        // One or two pixels cannot go in absolute mode, because 0 followed by 1 or 2 means
        // end-of-bitmap or a jump; each pixel goes out as a run of length 1 instead.
        if (literal < 3) {
            for (int i = x; i < end; ++i) {
                out.append(char(1));
                out.append(row.at(i));
            }
        } else {
            // Absolute mode: 0, the count, then the raw indices. For A A A A B C D E E E the row
            // becomes 4 A, 0 3 B C D 0, 3 E, 0 0.
            out.append('\0');
            out.append(char(literal));
            out.append(row.mid(x, literal));
            if (literal % 2)
                out.append('\0');
        }
        x = end;
    }
    // 0, 0 ends the row.
    out.append('\0');
    out.append('\0');
    return out;
}

} // namespace

void writeBmp(const QString &path, const QImage &source, int bitsPerPixel)
{
    // Only 24 and 8 bits are supported; any other value stops the program.
    if (bitsPerPixel != 24 && bitsPerPixel != 8)
        qFatal("BMP %s: %d bits per pixel is not written here", qPrintable(path), bitsPerPixel);
    const QImage image = opaquePixels(path, source);
    QHash<QRgb, int> index;
    // 24-bit files carry no colour table, so the palette stays empty and the header's colour count
    // is 0.
    const QList<QRgb> palette = bitsPerPixel == 8 ? paletteOf(path, image, index) : QList<QRgb>();

    const int rowBytes = paddedRowBytes(image.width(), bitsPerPixel);
    QByteArray pixels;
    for (int y = image.height() - 1; y >= 0; --y) { // bottom-up
        QByteArray row;
        for (int x = 0; x < image.width(); ++x) {
            const QRgb color = image.pixel(x, y) | 0xff000000u;
            if (bitsPerPixel == 24) {
                row.append(char(qBlue(color)));
                row.append(char(qGreen(color)));
                row.append(char(qRed(color)));
            } else {
                row.append(char(index.value(color)));
            }
        }
        // Pads the row with zeros to the length from `paddedRowBytes`.
        row.append(QByteArray(rowBytes - row.size(), '\0'));
        pixels.append(row);
    }
    const QByteArray header = bitmapInfoHeader(image.width(), image.height(), bitsPerPixel, quint32(pixels.size()),
                                               quint32(palette.size()));
    writeBytes(path, bmpFile(header, colorTableOf(palette), pixels));
}

void writeRle8Bmp(const QString &path, const QImage &source)
{
    const QImage image = opaquePixels(path, source);
    QHash<QRgb, int> index;
    const QList<QRgb> palette = paletteOf(path, image, index);

    QByteArray pixels;
    for (int y = image.height() - 1; y >= 0; --y) { // bottom-up
        QByteArray row;
        for (int x = 0; x < image.width(); ++x)
            row.append(char(index.value(image.pixel(x, y) | 0xff000000u)));
        pixels.append(encodeRle8Row(row));
    }
    // The last end-of-line becomes the end of the bitmap.
    pixels[pixels.size() - 1] = char(1);
    const QByteArray header = bitmapInfoHeader(image.width(), image.height(), 8, quint32(pixels.size()),
                                               quint32(palette.size()), RunLength8);
    writeBytes(path, bmpFile(header, colorTableOf(palette), pixels));
}

// Each picture becomes a BITMAPINFOHEADER, its BGRA pixels bottom-up and a 1-bit AND mask. A
// directory entry points at each one, in the order of `sizes`.
void writeIco(const QString &path, const QList<QImage> &sizes)
{
    QList<QByteArray> entries;
    for (const QImage &source : sizes) {
        const QImage image = source.convertToFormat(QImage::Format_ARGB32);
        // The directory stores width and height in one byte each, with 0 meaning 256, so nothing
        // larger fits.
        if (image.width() > 256 || image.height() > 256)
            qFatal("ICO %s: a %dx%d image is too large for an icon", qPrintable(path), image.width(),
                   image.height());
        QByteArray color;
        QByteArray mask;
        // Mask rows are padded to 32 bits like bitmap rows: a 32-pixel width needs 4 bytes, a
        // 16-pixel width also 4.
        const int maskRowBytes = paddedRowBytes(image.width(), 1);
        for (int y = image.height() - 1; y >= 0; --y) {
            QByteArray maskRow(maskRowBytes, '\0');
            for (int x = 0; x < image.width(); ++x) {
                const QRgb pixel = image.pixel(x, y);
                color.append(char(qBlue(pixel)));
                color.append(char(qGreen(pixel)));
                color.append(char(qRed(pixel)));
                color.append(char(qAlpha(pixel)));
                // The AND mask marks the transparent pixels for readers
                // that ignore the alpha channel.
                if (qAlpha(pixel) < 128)
                    maskRow[x / 8] = char(maskRow[x / 8] | (0x80 >> (x % 8)));
            }
            // Each mask row is added only after its colour row, so the colour image and the mask
            // stay separate, both bottom-up.
            mask.append(maskRow);
        }
        // An icon's header gives twice the height: colour image and mask.
        QByteArray entry = bitmapInfoHeader(image.width(), image.height() * 2, 32,
                                            quint32(color.size() + mask.size()), 0);
        entry.append(color);
        entry.append(mask);
        entries.append(entry);
    }

    // The ICONDIR: a reserved 0, type 1 for an icon, then the number of images.
    QByteArray file;
    put16(file, 0);
    put16(file, 1); // icon
    put16(file, quint16(sizes.size()));
    // Image data begins after the 6-byte ICONDIR and one 16-byte entry per image; three images
    // start at 54.
    quint32 offset = quint32(6 + 16 * sizes.size());
    for (int i = 0; i < sizes.size(); ++i) {
        const QSize size = sizes[i].size();
        // 256 is stored as 0, as the one-byte field cannot hold it.
        file.append(char(size.width() == 256 ? 0 : size.width()));
        file.append(char(size.height() == 256 ? 0 : size.height()));
        file.append('\0'); // no palette
        file.append('\0');
        put16(file, 1);  // planes
        put16(file, 32); // bits per pixel
        // Each entry gives the byte length of its image and where that image starts. `offset`
        // moves past each image in turn, so the images follow the directory in order.
        put32(file, quint32(entries[i].size()));
        put32(file, offset);
        offset += quint32(entries[i].size());
    }
    for (const QByteArray &entry : entries)
        file.append(entry);
    writeBytes(path, file);
}

namespace {

/// Packs variable-width codes into bytes, least significant bit first, as
/// GIF's LZW stream wants them.
class CodeStream
{
public:
    // `m_buffer` holds the bits not yet written, lowest first. A new code goes above them and
    // whole bytes are sent out. Codes are at most 12 bits and fewer than 8 bits stay pending, so
    // the 32-bit buffer never overflows.
    void put(int code, int width)
    {
        m_buffer |= quint32(code) << m_bits;
        m_bits += width;
        while (m_bits >= 8) {
            m_bytes.append(char(m_buffer & 0xff));
            m_buffer >>= 8;
            m_bits -= 8;
        }
    }

    // Sends out any last partial byte, with its high bits zero.
    QByteArray finish()
    {
        if (m_bits > 0)
            m_bytes.append(char(m_buffer & 0xff));
        m_buffer = 0;
        m_bits = 0;
        return m_bytes;
    }

private:
    QByteArray m_bytes;
    quint32 m_buffer = 0;
    int m_bits = 0;
};

// Dictionary LZW as GIF uses it. Single indices are the implicit codes below `clearCode`. `table`
// maps a known string's code plus the next index to the code of the longer string. The stream
// starts with a clear code and ends with the last prefix and the end code.
QByteArray lzwCompress(const QByteArray &indexes, int minimumCodeSize)
{
    const int clearCode = 1 << minimumCodeSize;
    const int endCode = clearCode + 1;
    constexpr int MaxCode = 4095;

    CodeStream stream;
    std::map<std::pair<int, int>, int> table;
    // Codes start one bit wider than the minimum code size; with minimum 2, the clear code is 4,
    // the end code 5, the first new code 6, and codes are 3 bits wide.
    int codeSize = minimumCodeSize + 1;
    int nextCode = clearCode + 2;
    const auto reset = [&] {
        table.clear();
        codeSize = minimumCodeSize + 1;
        nextCode = clearCode + 2;
    };

    stream.put(clearCode, codeSize);
    // Reads the first index without checking, so `indexes` must hold at least one pixel.
    int prefix = quint8(indexes.at(0));
    for (int i = 1; i < indexes.size(); ++i) {
        const int symbol = quint8(indexes.at(i));
        const auto found = table.find({prefix, symbol});
        // The longer string is already known, so the encoder keeps extending it without writing
        // anything.
        if (found != table.end()) {
            prefix = found->second;
            continue;
        }
        stream.put(prefix, codeSize);
        // GIF codes stop at 12 bits, so the table holds at most 4096 codes.
        if (nextCode <= MaxCode) {
            table[{prefix, symbol}] = nextCode++;
            // The reader widens its codes one entry later than it adds
            // them, so widen once the code just added needs the next width.
            if (nextCode - 1 == (1 << codeSize) && codeSize < 12)
                ++codeSize;
        } else {
            // The table is full: a clear code (still at 12 bits) tells the reader to start over,
            // and the new string is not added.
            stream.put(clearCode, codeSize);
            reset();
        }
        prefix = symbol;
    }
    stream.put(prefix, codeSize);
    stream.put(endCode, codeSize);
    return stream.finish();
}

} // namespace

// The palette is built from the pixels in the order they first appear, after the reserved
// transparent slot. The indices are compressed with LZW and written as one global-palette frame at
// the origin.
void writeGif(const QString &path, const QImage &source)
{
    const QImage image = source.convertToFormat(QImage::Format_ARGB32);
    if (image.isNull())
        qFatal("GIF %s: no picture", qPrintable(path));

    // Index 0 is the transparent colour; the picture's colours follow.
    QList<QRgb> palette{qRgb(255, 255, 255)};
    QHash<QRgb, int> index;
    bool transparent = false;
    QByteArray indexes;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QRgb pixel = image.pixel(x, y);
            // Pixels less than half opaque map to slot 0 whatever their colour.
            if (qAlpha(pixel) < 128) {
                transparent = true;
                indexes.append('\0');
                continue;
            }
            const QRgb color = pixel | 0xff000000u;
            if (!index.contains(color)) {
                index.insert(color, int(palette.size()));
                palette.append(color);
            }
            indexes.append(char(index.value(color)));
        }
    }
    // 255 picture colours plus the reserved slot fill 256.
    if (palette.size() > 256)
        qFatal("GIF %s: %d colours do not fit a palette of 256", qPrintable(path), int(palette.size()));

    // The smallest power of two that holds the palette; 3 entries give 2 bits and are padded with
    // black to 4. LZW needs a minimum code size of at least 2, even for a 2-colour table.
    int tableBits = 1;
    while ((1 << tableBits) < palette.size())
        ++tableBits;
    while (palette.size() < (1 << tableBits))
        palette.append(qRgb(0, 0, 0));
    const int minimumCodeSize = qMax(2, tableBits);

    QByteArray file("GIF89a");
    put16(file, quint16(image.width()));
    put16(file, quint16(image.height()));
    // The flag for a global table, the colour resolution, and the table size as 2 to the power
    // (tableBits - 1 + 1).
    file.append(char(0x80 | ((tableBits - 1) << 4) | (tableBits - 1))); // global colour table
    file.append('\0'); // background colour index
    file.append('\0'); // square pixels
    for (const QRgb color : palette) {
        file.append(char(qRed(color)));
        file.append(char(qGreen(color)));
        file.append(char(qBlue(color)));
    }
    // Added only when some pixel was transparent; otherwise slot 0 stays in the palette as a white
    // that is never used.
    if (transparent) {
        // The extension introducer and label, then a 4-byte block.
        file.append("\x21\xf9\x04", 3); // graphic control extension
        file.append('\x01');            // a transparent colour is given
        put16(file, 0);                 // no delay
        file.append('\0');              // transparent index
        file.append('\0');
    }
    file.append('\x2c'); // image descriptor
    put16(file, 0);
    put16(file, 0);
    put16(file, quint16(image.width()));
    put16(file, quint16(image.height()));
    file.append('\0'); // no local table, not interlaced
    file.append(char(minimumCodeSize));
    const QByteArray data = lzwCompress(indexes, minimumCodeSize);
    // GIF image data is split into sub-blocks of at most 255 bytes, each preceded by its length;
    // an empty block ends the data.
    for (int at = 0; at < data.size(); at += 255) {
        const QByteArray block = data.mid(at, 255);
        file.append(char(block.size()));
        file.append(block);
    }
    file.append('\0');
    file.append('\x3b'); // trailer
    writeBytes(path, file);
}

} // namespace ImageFiles
