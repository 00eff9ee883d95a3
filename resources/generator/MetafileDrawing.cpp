// SPDX-License-Identifier: MIT
// Copyright (c) 2026 Veltor
#include "MetafileDrawing.h"

#include <QPainter>

namespace {

// Record functions of a Windows metafile.
constexpr quint16 SetBkMode = 0x0102;
constexpr quint16 SetMapMode = 0x0103;
constexpr quint16 SetPolyFillMode = 0x0106;
constexpr quint16 SelectObject = 0x012D;
constexpr quint16 DeleteObject = 0x01F0;
constexpr quint16 SetWindowOrg = 0x020B;
constexpr quint16 SetWindowExt = 0x020C;
constexpr quint16 CreatePenIndirect = 0x02FA;
constexpr quint16 CreateBrushIndirect = 0x02FC;
constexpr quint16 Polygon = 0x0324;
constexpr quint16 Ellipse = 0x0418;
constexpr quint16 Rectangle = 0x041B;

// Parameter values for those records: the anisotropic map mode, a transparent background,
// alternate polygon filling, and the solid and null styles of pens and brushes.
constexpr qint16 MapAnisotropic = 8;
constexpr qint16 Transparent = 1;
constexpr qint16 Alternate = 1;
constexpr quint16 PenSolid = 0;
constexpr quint16 PenNull = 5;
constexpr quint16 BrushSolid = 0;
constexpr quint16 BrushNull = 1;

// Metafiles store numbers little-endian, with the low byte first, so 0x0103 is written as 03 01.
void put16(QByteArray &out, quint16 value)
{
    out.append(char(value & 0xff));
    out.append(char(value >> 8));
}

// A 32-bit value is written as two 16-bit halves, low half first.
void put32(QByteArray &out, quint32 value)
{
    put16(out, quint16(value & 0xffff));
    put16(out, quint16(value >> 16));
}

/// A colour as the metafile stores it: red in the low byte.
quint32 colorRef(QColor color)
{
    // Pure red (255, 0, 0) gives 0x000000FF and pure blue gives 0x00FF0000; the top byte stays 0.
    return quint32(color.red()) | quint32(color.green()) << 8 | quint32(color.blue()) << 16;
}

/// Rectangle and Ellipse store their corners bottom, right, top, left.
QByteArray boxParameters(const QRect &box)
{
    // The first pair is the exclusive bottom-right corner. QRect(2, 3, 10, 4) writes 7, 12, 3, 2,
    // the same extent as the QRectF the preview draws.
    QByteArray p;
    put16(p, quint16(box.top() + box.height()));
    put16(p, quint16(box.left() + box.width()));
    put16(p, quint16(box.top()));
    put16(p, quint16(box.left()));
    return p;
}

} // namespace

MetafileDrawing::MetafileDrawing(QSize units, int unitsPerInch)
    : m_units(units)
    , m_unitsPerInch(unitsPerInch)
{
    // The anisotropic mode lets a player stretch the window extent to any frame in both
    // directions. The extent goes height first because record parameters run in reverse order.
    // Alternate filling matches the odd-even fill of the preview's polygons.
    recordWords(SetMapMode, {MapAnisotropic});
    recordWords(SetWindowOrg, {0, 0});
    recordWords(SetWindowExt, {qint16(units.height()), qint16(units.width())});
    recordWords(SetBkMode, {Transparent});
    recordWords(SetPolyFillMode, {Alternate});
}

void MetafileDrawing::record(quint16 function, const QByteArray &parameters)
{
    // Records are counted in 16-bit words, so an odd parameter block gets one zero byte.
    QByteArray padded = parameters;
    if (padded.size() % 2)
        padded.append('\0');
    // The size counts the 4-byte size field and the 2-byte function as 3 words. SetMapMode, with
    // its one parameter word, is 4 words long.
    put32(m_records, quint32(3 + padded.size() / 2));
    put16(m_records, function);
    m_records += padded;
}

void MetafileDrawing::recordWords(quint16 function, std::initializer_list<qint16> words)
{
    QByteArray p;
    for (const qint16 word : words)
        put16(p, quint16(word));
    record(function, p);
}

void MetafileDrawing::replaceObject(Kind kind, quint16 createFunction, const QByteArray &parameters)
{
    // Takes the lowest free slot. The slot being replaced is still marked used here, so the new
    // object never lands on it. Used slots are exactly the selected ones, so with two kinds at
    // most three are taken at once and the table of four does not fill.
    int slot = 0;
    while (slot < int(m_slotUsed.size()) && m_slotUsed[slot])
        ++slot;
    if (slot == int(m_slotUsed.size()))
        qFatal("metafile drawing: the object table is full");
    record(createFunction, parameters);
    m_slotUsed[slot] = true;
    recordWords(SelectObject, {qint16(slot)});
    // The new object is selected before the old one is deleted, so the object deleted is never the
    // one selected.
    if (const int previous = m_selected[kind]; previous >= 0) {
        recordWords(DeleteObject, {qint16(previous)});
        m_slotUsed[previous] = false;
    }
    m_selected[kind] = slot;
}

void MetafileDrawing::paintStep(std::function<void(QPainter &)> step)
{
    m_steps.push_back(std::move(step));
}

void MetafileDrawing::pen(QColor color, int width)
{
    QByteArray p;
    // Pen parameters: style, then the width as a point whose y is 0, then the colour.
    put16(p, PenSolid);
    put16(p, quint16(width));
    put16(p, 0);
    put32(p, colorRef(color));
    replaceObject(PenObject, CreatePenIndirect, p);
    paintStep([color, width](QPainter &painter) {
        QPen pen(color, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
        // A width of 0 becomes a cosmetic pen, one device pixel wide at any preview scale.
        pen.setCosmetic(width == 0);
        painter.setPen(pen);
    });
}

void MetafileDrawing::noPen()
{
    QByteArray p;
    // A null pen still takes an object slot; its width and colour are zero.
    put16(p, PenNull);
    put16(p, 0);
    put16(p, 0);
    put32(p, 0);
    replaceObject(PenObject, CreatePenIndirect, p);
    paintStep([](QPainter &painter) { painter.setPen(Qt::NoPen); });
}

void MetafileDrawing::brush(QColor color)
{
    QByteArray p;
    // Brush parameters: style, then colour, then a hatch word that solid and null brushes leave at
    // 0.
    put16(p, BrushSolid);
    put32(p, colorRef(color));
    put16(p, 0);
    replaceObject(BrushObject, CreateBrushIndirect, p);
    paintStep([color](QPainter &painter) { painter.setBrush(color); });
}

void MetafileDrawing::noBrush()
{
    QByteArray p;
    put16(p, BrushNull);
    put32(p, 0);
    put16(p, 0);
    replaceObject(BrushObject, CreateBrushIndirect, p);
    paintStep([](QPainter &painter) { painter.setBrush(Qt::NoBrush); });
}

void MetafileDrawing::polygon(const QPolygon &points)
{
    QByteArray p;
    // A point count, then x, y pairs. Negative coordinates wrap to their 16-bit two's-complement
    // form.
    put16(p, quint16(points.size()));
    for (const QPoint &point : points) {
        put16(p, quint16(point.x()));
        put16(p, quint16(point.y()));
    }
    record(Polygon, p);
    // Odd-even filling matches the alternate fill mode set in the constructor.
    paintStep([points](QPainter &painter) { painter.drawPolygon(points, Qt::OddEvenFill); });
}

void MetafileDrawing::rectangle(const QRect &box)
{
    record(Rectangle, boxParameters(box));
    paintStep([box](QPainter &painter) { painter.drawRect(QRectF(box)); });
}

void MetafileDrawing::ellipse(const QRect &box)
{
    record(Ellipse, boxParameters(box));
    paintStep([box](QPainter &painter) { painter.drawEllipse(QRectF(box)); });
}

QByteArray MetafileDrawing::placeableFile() const
{
    // Objects still selected at the end are deleted, as a tidy drawing does.
    MetafileDrawing tail = *this;
    // Works on a copy, so the method stays const and the drawing can still grow after a file is
    // taken.
    for (const int slot : m_selected) {
        if (slot >= 0)
            tail.recordWords(DeleteObject, {qint16(slot)});
    }
    // The three-word record with function 0 closes the record list.
    const QByteArray records = tail.m_records + QByteArray::fromHex("030000000000");

    QByteArray placeable;
    // Placeable header fields in order: key, a zero handle, the bounding box from 0, 0 to width,
    // height in units, units per inch, and a reserved zero.
    put32(placeable, 0x9AC6CDD7);
    put16(placeable, 0);
    put16(placeable, 0);
    put16(placeable, 0);
    put16(placeable, quint16(m_units.width()));
    put16(placeable, quint16(m_units.height()));
    put16(placeable, quint16(m_unitsPerInch));
    put32(placeable, 0);
    // The checksum XORs the ten words written so far, each read low byte first.
    quint16 checksum = 0;
    for (int i = 0; i < placeable.size(); i += 2)
        checksum ^= quint16(quint8(placeable[i]) | quint8(placeable[i + 1]) << 8);
    put16(placeable, checksum);

    // The largest record, in words, is part of the standard header.
    quint32 largest = 3;
    // Each step jumps by the record's own size field, in words times two bytes.
    for (int at = 0; at + 4 <= records.size();) {
        const quint32 words = quint8(records[at]) | quint8(records[at + 1]) << 8 | quint8(records[at + 2]) << 16
                              | quint32(quint8(records[at + 3])) << 24;
        largest = qMax(largest, words);
        at += int(words) * 2;
    }
    QByteArray header;
    put16(header, 1);      // in memory
    put16(header, 9);      // header words
    put16(header, 0x0300); // version
    // The file size in words includes this 18-byte header, which is 9 words.
    put32(header, quint32((18 + records.size()) / 2));
    // The object count is the table size, 4, whether or not every slot was used.
    put16(header, quint16(m_slotUsed.size()));
    put32(header, largest);
    put16(header, 0);
    return placeable + header + records;
}

QImage MetafileDrawing::preview(QSize pixels) const
{
    QImage image(pixels, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    // Maps the logical frame onto the pixels; for example, a frame 64 units wide shown at 32
    // pixels halves every coordinate.
    painter.scale(double(pixels.width()) / m_units.width(), double(pixels.height()) / m_units.height());
    // A device context starts with a black pen and a white brush.
    painter.setPen(QPen(Qt::black, 0));
    painter.setBrush(Qt::white);
    for (const auto &step : m_steps)
        step(painter);
    painter.end();
    // Painting happens premultiplied, and the result is converted to plain ARGB32 for the caller.
    return image.convertToFormat(QImage::Format_ARGB32);
}
