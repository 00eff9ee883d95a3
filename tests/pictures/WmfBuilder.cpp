// SPDX-License-Identifier: MIT
// Copyright (c) 2026 Veltor
#include "WmfBuilder.h"

#include "PictureFixtures.h"

using PictureFixtures::appendLe16;
using PictureFixtures::appendLe32;

// Each value is stored as its 16-bit pattern in little-endian order, so -1 becomes FF FF.
WmfBuilder &WmfBuilder::record(quint16 function, std::initializer_list<qint16> parameters)
{
    QByteArray bytes;
    for (qint16 p : parameters)
        appendLe16(bytes, quint16(p));
    return recordBytes(function, bytes);
}

WmfBuilder &WmfBuilder::recordBytes(quint16 function, const QByteArray &parameters)
{
    // An odd byte count is padded with a zero, because the record size counts 16-bit words.
    QByteArray padded = parameters;
    if (padded.size() % 2)
        padded.append('\0');
    // The size includes the three header words: the 4-byte size and the 2-byte function. For
    // example, four parameters give a size of 7.
    appendLe32(m_records, quint32(3 + padded.size() / 2));
    appendLe16(m_records, function);
    m_records += padded;
    return *this;
}

WmfBuilder &WmfBuilder::createBrush(quint32 colorRef, int style, int hatch)
{
    // The parameters are the style word, the 32-bit colour and the hatch word.
    QByteArray p;
    appendLe16(p, quint16(style));
    appendLe32(p, colorRef);
    appendLe16(p, quint16(hatch));
    return recordBytes(0x02FC, p);
}

WmfBuilder &WmfBuilder::createPen(quint32 colorRef, int width, int style)
{
    QByteArray p;
    // The parameters are the style, the width, a zero word, and then the 32-bit colour.
    appendLe16(p, quint16(style));
    appendLe16(p, quint16(width));
    appendLe16(p, 0);
    appendLe32(p, colorRef);
    return recordBytes(0x02FA, p);
}

WmfBuilder &WmfBuilder::createFont(int height, const QByteArray &face, int escapement)
{
    QByteArray p;
    // The fields are the height, a zero word, the escapement twice, 700, and eight zero bytes.
    // After them comes the face name, cut to 31 bytes and ended with a zero; recordBytes pads the
    // total to an even length.
    appendLe16(p, quint16(height));
    appendLe16(p, 0);
    appendLe16(p, quint16(escapement));
    appendLe16(p, quint16(escapement));
    appendLe16(p, 700);
    p += QByteArray(8, '\0');
    p += face.left(31);
    p.append('\0');
    return recordBytes(0x02FB, p);
}

WmfBuilder &WmfBuilder::setTextColor(quint32 colorRef)
{
    QByteArray p;
    appendLe32(p, colorRef);
    return recordBytes(0x0209, p);
}

WmfBuilder &WmfBuilder::rectangle(int left, int top, int right, int bottom)
{
    // The fields are stored in reverse order: bottom, right, top, left.
    return record(0x041B, {qint16(bottom), qint16(right), qint16(top), qint16(left)});
}

WmfBuilder &WmfBuilder::ellipse(int left, int top, int right, int bottom)
{
    return record(0x0418, {qint16(bottom), qint16(right), qint16(top), qint16(left)});
}

WmfBuilder &WmfBuilder::intersectClip(int left, int top, int right, int bottom)
{
    return record(0x0416, {qint16(bottom), qint16(right), qint16(top), qint16(left)});
}

WmfBuilder &WmfBuilder::excludeClip(int left, int top, int right, int bottom)
{
    return record(0x0415, {qint16(bottom), qint16(right), qint16(top), qint16(left)});
}

WmfBuilder &WmfBuilder::textOut(int x, int y, const QByteArray &text)
{
    QByteArray p;
    // The fields are the length, the text padded to an even length, and then y before x.
    appendLe16(p, quint16(text.size()));
    p += text;
    if (text.size() % 2)
        p.append('\0');
    appendLe16(p, quint16(y));
    appendLe16(p, quint16(x));
    return recordBytes(0x0521, p);
}

WmfBuilder &WmfBuilder::stretchDib(const QByteArray &dib, int sourceWidth, int sourceHeight, QRect target)
{
    QByteArray p;
    appendLe32(p, 0x00CC0020); // copy
    appendLe16(p, 0);          // colours are RGB
    // The source height and width come first, then two zero words, then the target height, width,
    // y and x, and finally the packed bitmap.
    appendLe16(p, quint16(sourceHeight));
    appendLe16(p, quint16(sourceWidth));
    appendLe16(p, 0);
    appendLe16(p, 0);
    appendLe16(p, quint16(target.height()));
    appendLe16(p, quint16(target.width()));
    appendLe16(p, quint16(target.y()));
    appendLe16(p, quint16(target.x()));
    p += dib;
    return recordBytes(0x0F43, p);
}

QByteArray WmfBuilder::plain(int objects) const
{
    // The end record is appended to a copy, so the builder itself can be written out more than
    // once.
    const QByteArray records = m_records + QByteArray::fromHex("030000000000");
    QByteArray out;
    // The header fields are 1, a header size of 9 words, version 0x0300, the total size, the
    // object count, a zero 32-bit field and a zero word.
    appendLe16(out, 1);
    appendLe16(out, 9);
    appendLe16(out, 0x0300);
    // The total size counts words across the 18-byte header and all records. An empty builder
    // gives (18 + 6) / 2 = 12.
    appendLe32(out, quint32((18 + records.size()) / 2));
    appendLe16(out, quint16(objects));
    appendLe32(out, 0);
    appendLe16(out, 0);
    return out + records;
}

QByteArray WmfBuilder::placeable(QRect bounds, int unitsPerInch, int objects) const
{
    QByteArray header;
    appendLe32(header, 0x9AC6CDD7);
    appendLe16(header, 0);
    appendLe16(header, quint16(bounds.left()));
    appendLe16(header, quint16(bounds.top()));
    // The edges are computed as left + width and top + height, because QRect::right() and
    // QRect::bottom() are one less than those values.
    appendLe16(header, quint16(bounds.left() + bounds.width()));
    appendLe16(header, quint16(bounds.top() + bounds.height()));
    appendLe16(header, quint16(unitsPerInch));
    appendLe32(header, 0);
    quint16 checksum = 0;
    // The checksum XORs the ten little-endian words that precede it, which are the first 20 bytes.
    for (int i = 0; i < 20; i += 2)
        checksum ^= quint16(quint8(header[i]) | quint8(header[i + 1]) << 8);
    appendLe16(header, checksum);
    // The 22-byte placeable header goes directly in front of the plain metafile.
    return header + plain(objects);
}
