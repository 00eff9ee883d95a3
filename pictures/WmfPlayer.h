// SPDX-License-Identifier: MIT
// Copyright (c) 2026 Veltor
#pragma once

#include <QBrush>
#include <QByteArrayView>
#include <QColor>
#include <QFont>
#include <QList>
#include <QPainterPath>
#include <QPen>
#include <QRectF>
#include <QTransform>

#include <optional>
#include <set>
#include <variant>
#include <vector>

class ByteReader;
class QPainter;

/// Plays the records of a Windows metafile onto a painter: window,
/// viewport and map mode, saved states, the object table (pens, brushes,
/// fonts, regions, palettes), lines, polygons, rectangles, rounded
/// rectangles, ellipses, arcs, pies, chords, text, device-independent
/// bitmaps and clipping. Records it does not know, and records too short
/// for their parameters, are passed over.
///
/// Every parameter is read through a bounds-checked reader, nothing is
/// recursive, and the work is bounded: the number of records, saved
/// states, clipping steps, region rectangles and the bitmap memory of one
/// metafile all have limits, and so has the drawing work. Each record is
/// charged for what it costs to record and later to paint: the points of
/// its shapes, the clip paths it makes the painter set again, its
/// characters, the bitmap pixels it decodes and the picture pixels it
/// covers. A metafile that spends more than MaxDrawingCost is damaged
/// (no real drawing comes near it); a record whose size runs past the
/// data is damage too, and a bitmap beyond the memory limit is "too
/// large" (all thrown as PictureDecoding::Failure).
///
/// The painter receives coordinates in the metafile's device space, in
/// which `frame` is the picture's extent; drawing is clipped to the frame
/// unless the player runs unframed to find out what a metafile covers.
class WmfPlayer
{
public:
    static constexpr int MaxRecords = 1'000'000;
    static constexpr int MaxSavedStates = 1024;
    static constexpr int MaxClipSteps = 64;
    static constexpr int MaxRegionRects = 4096;
    static constexpr qint64 MaxBitmapBytes = qint64(16) << 20;
    /// Drawing work one metafile may take, in units of about one path
    /// element recorded and played back; 256 picture pixels painted cost
    /// one unit.
    static constexpr qint64 MaxDrawingCost = 1'000'000;

    struct Result
    {
        bool sawEnd = false; ///< the end record was reached
        int records = 0;
    };

    /// `unitsPerInch` is the resolution of the device space (the placeable
    /// header's, or 96). `objectCount` is the size of the object table.
    /// `pixelsPerUnit` is the scale at which the picture is painted, from
    /// device units to pixels (0 when it is not painted, as when only
    /// finding out what a metafile covers).
    WmfPlayer(QPainter &painter, const QRectF &frame, double unitsPerInch, int objectCount, bool framed = true,
              double pixelsPerUnit = 0);

    /// Plays the records that follow the metafile header.
    Result play(QByteArrayView records);

private:
    struct Font
    {
        QFont font;
        int escapement = 0; ///< tenths of a degree, counter-clockwise
    };
    struct Region
    {
        QPainterPath path; ///< logical coordinates
    };
    struct Palette
    {
    };
    using Object = std::variant<std::monostate, QPen, QBrush, Font, Region, Palette>;

    struct State
    {
        QPen pen{QBrush(Qt::black), 0};
        QBrush brush{Qt::white};
        Font font;
        QColor textColor{Qt::black};
        QColor backgroundColor{Qt::white};
        bool opaqueBackground = true;
        Qt::FillRule fillRule = Qt::OddEvenFill;
        int textAlign = 0;
        int mapMode = 8; // anisotropic: window and viewport start out equal
        QPointF windowOrg, windowExt, viewportOrg, viewportExt;
        QPointF position;
        bool clipped = false;
        QList<QPainterPath> clip; ///< device space, each one intersected
    };

    // The records, by group; each group function says whether the record
    // was one of its own.
    void record(quint16 function, ByteReader &in);
    bool stateRecord(quint16 function, ByteReader &in);
    bool objectRecord(quint16 function, ByteReader &in);
    bool clipRecord(quint16 function, ByteReader &in);
    bool drawingRecord(quint16 function, ByteReader &in);
    bool textRecord(quint16 function, ByteReader &in);
    bool bitmapRecord(quint16 function, ByteReader &in);

    void restoreState(int which);
    void placeWindowOrViewport(quint16 function, QPointF p);
    void scaleExtent(quint16 function, ByteReader &in);
    void clipToBox(const QRectF &bounds, bool exclude);
    void selectClipRegion(int index);
    void offsetClip(QPointF by);
    void moveOrDrawLine(QPointF to, bool draw);
    void drawPolygon(ByteReader &in, bool closed);
    void drawPolyPolygon(ByteReader &in);
    void drawBox(quint16 function, ByteReader &in);
    void drawArc(quint16 function, ByteReader &in);
    void paintRegion(quint16 function, ByteReader &in);
    void extTextOut(ByteReader &in);
    void dibBitBlt(bool stretch, ByteReader &in);

    void spend(qint64 units);
    qint64 edgeWork(const QPainterPath &path, double pixelsPerUnitY) const;
    qint64 edgeWork(const QPolygonF &points, double pixelsPerUnitY) const;
    double logicalRowsPerPixel() const;
    void spendPath(const QPainterPath &logicalPath, bool withPen);
    void spendArea(const QRectF &logicalArea, bool withPen);
    void createObject(Object object);
    void deleteObject(int index);
    void selectObject(int index);

    QTransform transform() const;
    void sync();
    void prepare(bool fill);
    void drawPath(const QPainterPath &path, bool fill);

    void intersectClip(const QPainterPath &deviceArea);
    void textOut(QPointF at, QByteArrayView text, const QList<qreal> &advances, int options, const QRectF *box);
    void blit(quint32 rop, const QRectF &target, QByteArrayView dib, QRectF source, bool sourceBottomUp);
    void patternBlit(quint32 rop, const QRectF &target);
    QImage decodeBitmap(QByteArrayView dib);

    static QColor color(quint32 colorRef);
    static QRectF box(qint16 left, qint16 top, qint16 right, qint16 bottom);
    /// Reads a record's point, stored y, x; nothing when the record is
    /// too short for it.
    static std::optional<QPointF> readPoint(ByteReader &in);
    /// Reads a record's rectangle, stored bottom, right, top, left;
    /// nothing when the record is too short for it.
    static std::optional<QRectF> readBox(ByteReader &in);
    /// Reads a bitmap record's place and size, stored height, width, y, x;
    /// nothing when the record is too short for it.
    static std::optional<QRectF> readExtent(ByteReader &in);
    /// Reads `count` points, stored x, y, that the record is known to hold.
    static QPolygonF readPoints(ByteReader &in, int count);
    static QString decodeText(QByteArrayView bytes);
    static Font makeFont(ByteReader &in, qsizetype faceBytes);
    static QPen makePen(quint16 style, int width, const QColor &color);
    static QBrush makeBrush(quint16 style, const QColor &color, quint16 hatch);
    static QPainterPath readRegion(ByteReader &in);

    QPainter &m_painter;
    QRectF m_frame;
    double m_unitsPerInch;
    bool m_framed;
    double m_pixelsPerUnit;
    std::vector<Object> m_objects;
    std::set<int> m_freeSlots; ///< freed slots below m_nextUnused, in order
    size_t m_nextUnused = 0;   ///< slots from here on have never held an object
    qint64 m_cost = 0;
    State m_state;
    QList<State> m_saved;
    int m_unsavedDepth = 0;
    qint64 m_bitmapBytes = 0;
    bool m_transformDirty = true;
    bool m_clipDirty = true;
};
