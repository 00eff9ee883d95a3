// SPDX-License-Identifier: MIT
// Copyright (c) 2026 Veltor
#pragma once

#include <QByteArray>
#include <QRect>
#include <QString>

#include <initializer_list>

/// Writes Windows metafiles record by record for the tests. Parameters go
/// in the order the file stores them (which for most records is the
/// reverse of the drawing call's); the helpers take them in call order.
class WmfBuilder
{
public:
    /// Any record with 16-bit parameters as stored.
    WmfBuilder &record(quint16 function, std::initializer_list<qint16> parameters);
    /// Any record with raw parameter bytes.
    WmfBuilder &recordBytes(quint16 function, const QByteArray &parameters);

    WmfBuilder &setMapMode(int mode) { return record(0x0103, {qint16(mode)}); }
    WmfBuilder &setWindowOrg(int x, int y) { return record(0x020B, {qint16(y), qint16(x)}); }
    WmfBuilder &setWindowExt(int x, int y) { return record(0x020C, {qint16(y), qint16(x)}); }
    WmfBuilder &createBrush(quint32 colorRef, int style = 0, int hatch = 0);
    WmfBuilder &createPen(quint32 colorRef, int width = 0, int style = 0);
    WmfBuilder &createFont(int height, const QByteArray &face, int escapement = 0);
    WmfBuilder &select(int index) { return record(0x012D, {qint16(index)}); }
    WmfBuilder &deleteObject(int index) { return record(0x01F0, {qint16(index)}); }
    WmfBuilder &saveDc() { return record(0x001E, {}); }
    WmfBuilder &restoreDc(int which) { return record(0x0127, {qint16(which)}); }
    WmfBuilder &setBkMode(int mode) { return record(0x0102, {qint16(mode)}); }
    WmfBuilder &setTextColor(quint32 colorRef);
    WmfBuilder &rectangle(int left, int top, int right, int bottom);
    WmfBuilder &ellipse(int left, int top, int right, int bottom);
    WmfBuilder &intersectClip(int left, int top, int right, int bottom);
    WmfBuilder &excludeClip(int left, int top, int right, int bottom);
    WmfBuilder &textOut(int x, int y, const QByteArray &text);
    /// Stretches a packed bitmap onto a rectangle (whole source).
    WmfBuilder &stretchDib(const QByteArray &dib, int sourceWidth, int sourceHeight, QRect target);

    /// The metafile with a standard header only, ended by the end record.
    QByteArray plain(int objects = 8) const;
    /// The metafile behind a placeable header.
    QByteArray placeable(QRect bounds, int unitsPerInch, int objects = 8) const;

private:
    QByteArray m_records;
};
