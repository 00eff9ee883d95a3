// SPDX-License-Identifier: MIT
// Copyright (c) 2026 Veltor
#include "WmfReader.h"

#include "ByteReader.h"
#include "PictureDecoding.h"
#include "WmfPlayer.h"

#include <QPainter>
#include <QPicture>

#include <cmath>

using PictureDecoding::Failure;
using PictureDecoding::Problem;

namespace {

constexpr quint32 PlaceableKey = 0x9AC6CDD7;
constexpr qsizetype PlaceableHeaderSize = 22;
constexpr qsizetype StandardHeaderSize = 18;
constexpr double HimetricPerInch = 2540.0;

bool standardHeaderAt(QByteArrayView data, qsizetype offset)
{
    ByteReader in(data, offset);
    const quint16 type = in.u16();
    const quint16 headerWords = in.u16();
    const quint16 version = in.u16();
    return in.ok() && (type == 1 || type == 2) && headerWords == 9 && (version == 0x0100 || version == 0x0300);
}

/// The window a plain metafile sets up before it draws, if any.
std::optional<QRectF> plainMetafileWindow(QByteArrayView records)
{
    ByteReader in(records);
    QPointF origin;
    std::optional<QPointF> extent;
    for (int count = 0; count < WmfPlayer::MaxRecords && in.has(6); ++count) {
        const qint64 start = in.position();
        const qint64 words = in.u32();
        const quint16 function = in.u16();
        if (words < 3 || !in.has(words * 2 - 6) || function == 0)
            break;
        if (function == 0x020B || function == 0x020C) { // SetWindowOrg, SetWindowExt: y, x
            const qint16 y = in.i16();
            const qint16 x = in.i16();
            if (function == 0x020B)
                origin = QPointF(x, y);
            else if (!extent && x != 0 && y != 0)
                extent = QPointF(x, y);
        }
        in.seek(start + words * 2);
    }
    if (!extent)
        return std::nullopt;
    return QRectF(origin, QSizeF(extent->x(), extent->y())).normalized();
}

} // namespace

bool WmfReader::looksLikeMetafile(QByteArrayView data)
{
    ByteReader in(data);
    if (in.u32() == PlaceableKey)
        return true;
    return standardHeaderAt(data, 0);
}

Picture WmfReader::read(QByteArrayView data)
{
    if (data.size() > MaxBytes)
        throw Failure{Problem::TooLarge};

    ByteReader in(data);
    const bool placeable = in.u32() == PlaceableKey;
    QRectF frame;
    double unitsPerInch = 96.0;
    qsizetype headerAt = 0;
    if (placeable) {
        in.skip(2); // handle
        const qint16 left = in.i16();
        const qint16 top = in.i16();
        const qint16 right = in.i16();
        const qint16 bottom = in.i16();
        const quint16 inch = in.u16();
        if (!in.ok())
            throw Failure{Problem::Damaged};
        frame = QRectF(QPointF(left, top), QPointF(right, bottom)).normalized();
        // A zero resolution is common in careless writers; the usual one is twips.
        unitsPerInch = inch != 0 ? inch : 1440.0;
        headerAt = PlaceableHeaderSize;
    }
    if (!standardHeaderAt(data, headerAt))
        throw Failure{placeable ? Problem::Damaged : Problem::NotAPicture};

    ByteReader header(data, headerAt + 6);
    const qint64 declaredBytes = qint64(header.u32()) * 2;
    const int objectCount = header.u16();
    if (!header.ok() || data.size() < headerAt + StandardHeaderSize)
        throw Failure{Problem::Damaged};
    const QByteArrayView records = data.sliced(headerAt + StandardHeaderSize);

    if (!placeable) {
        if (const auto window = plainMetafileWindow(records))
            frame = *window;
    }
    if (placeable && (frame.width() == 0 || frame.height() == 0))
        throw Failure{Problem::Damaged};

    if (!placeable && frame.isEmpty()) {
        // A plain metafile that sets up no window is framed by what it
        // draws: a first playing finds that out.
        QPicture probe;
        {
            QPainter painter(&probe);
            WmfPlayer(painter, QRectF(0, 0, 1, 1), unitsPerInch, objectCount).play(records);
        }
        frame = probe.boundingRect();
        if (frame.isEmpty())
            throw Failure{Problem::NotAPicture};
    }

    // The size it is shown at is known from the frame; a picture too large
    // to show is refused before any of it is played.
    double pixelsWide = frame.width() * Picture::ScreenDpi / unitsPerInch;
    double pixelsHigh = frame.height() * Picture::ScreenDpi / unitsPerInch;
    if (!placeable) {
        const double longer = qMax(pixelsWide, pixelsHigh);
        if (longer > PlainMetafileMaxSide) {
            pixelsWide = pixelsWide * PlainMetafileMaxSide / longer;
            pixelsHigh = pixelsHigh * PlainMetafileMaxSide / longer;
        }
    }
    // Even a sliver of a picture is at least one pixel each way.
    pixelsWide = qMax(1.0, pixelsWide);
    pixelsHigh = qMax(1.0, pixelsHigh);
    PictureDecoding::checkDimensions(std::llround(pixelsWide), std::llround(pixelsHigh));

    QPicture recording;
    WmfPlayer::Result result;
    {
        QPainter painter(&recording);
        const double pixelsPerUnit = qMax(pixelsWide / frame.width(), pixelsHigh / frame.height());
        result = WmfPlayer(painter, frame, unitsPerInch, objectCount, true, pixelsPerUnit).play(records);
    }
    // A metafile cut short before its end record, and shorter than its
    // header says it is, is incomplete.
    if (!result.sawEnd && headerAt + declaredBytes > data.size())
        throw Failure{Problem::Damaged};

    const QSize himetric(int(std::lround(pixelsWide * HimetricPerInch / Picture::ScreenDpi)),
                         int(std::lround(pixelsHigh * HimetricPerInch / Picture::ScreenDpi)));
    return Picture::fromRecording(recording, frame, himetric.expandedTo(QSize(1, 1)));
}
