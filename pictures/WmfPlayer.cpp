// SPDX-License-Identifier: MIT
// Copyright (c) 2026 Veltor
#include "WmfPlayer.h"

#include "ByteReader.h"
#include "DibDecoder.h"
#include "PictureDecoding.h"

#include <QFontMetricsF>
#include <QPainter>

#include <cmath>
#include <numbers>

using PictureDecoding::Failure;
using PictureDecoding::Problem;

namespace {

// Record functions.
enum Function : quint16 {
    // Each record's 16-bit function word, read right after its size, is matched against these
    // numbers. play() stops at Eof. record() offers every other number to the group functions, and
    // each group returns false for any number it does not list.
    Eof = 0x0000,
    SaveDc = 0x001E,
    RealizePalette = 0x0035,
    SetPalEntries = 0x0037,
    CreatePalette = 0x00F7,
    SetBkMode = 0x0102,
    SetMapMode = 0x0103,
    SetRop2 = 0x0104,
    SetRelAbs = 0x0105,
    SetPolyFillMode = 0x0106,
    SetStretchBltMode = 0x0107,
    SetTextCharExtra = 0x0108,
    RestoreDc = 0x0127,
    InvertRegion = 0x012A,
    PaintRegion = 0x012B,
    SelectClipRegion = 0x012C,
    SelectObject = 0x012D,
    SetTextAlign = 0x012E,
    ResizePalette = 0x0139,
    DibCreatePatternBrush = 0x0142,
    DeleteObject = 0x01F0,
    CreatePatternBrush = 0x01F9,
    SetBkColor = 0x0201,
    SetTextColor = 0x0209,
    SetTextJustification = 0x020A,
    SetWindowOrg = 0x020B,
    SetWindowExt = 0x020C,
    SetViewportOrg = 0x020D,
    SetViewportExt = 0x020E,
    OffsetWindowOrg = 0x020F,
    OffsetViewportOrg = 0x0211,
    LineTo = 0x0213,
    MoveTo = 0x0214,
    OffsetClipRgn = 0x0220,
    FillRegion = 0x0228,
    SetMapperFlags = 0x0231,
    SelectPalette = 0x0234,
    CreatePenIndirect = 0x02FA,
    CreateFontIndirect = 0x02FB,
    CreateBrushIndirect = 0x02FC,
    Polygon = 0x0324,
    Polyline = 0x0325,
    ScaleWindowExt = 0x0410,
    ScaleViewportExt = 0x0412,
    ExcludeClipRect = 0x0415,
    IntersectClipRect = 0x0416,
    Ellipse = 0x0418,
    FloodFill = 0x0419,
    Rectangle = 0x041B,
    SetPixel = 0x041F,
    FrameRegion = 0x0429,
    AnimatePalette = 0x0436,
    TextOut = 0x0521,
    PolyPolygon = 0x0538,
    ExtFloodFill = 0x0548,
    RoundRect = 0x061C,
    PatBlt = 0x061D,
    Escape = 0x0626,
    CreateRegion = 0x06FF,
    Arc = 0x0817,
    Pie = 0x081A,
    Chord = 0x0830,
    BitBlt = 0x0922,
    DibBitBlt = 0x0940,
    ExtTextOut = 0x0A32,
    StretchBlt = 0x0B23,
    DibStretchBlt = 0x0B41,
    SetDibToDev = 0x0D33,
    StretchDib = 0x0F43,
};

// Raster operations.
constexpr quint32 SrcCopy = 0x00CC0020;
// SrcPaint through SrcErase get a raster-op composition mode from compositionFor(). blit() draws
// NotSrcCopy as a copy of the inverted bitmap. patternBlit() handles the pattern and constant
// operations listed below.
constexpr quint32 SrcPaint = 0x00EE0086;
constexpr quint32 SrcAnd = 0x008800C6;
constexpr quint32 SrcInvert = 0x00660046;
constexpr quint32 SrcErase = 0x00440328;
constexpr quint32 NotSrcCopy = 0x00330008;
constexpr quint32 PatCopy = 0x00F00021;
constexpr quint32 PatInvert = 0x005A0049;
constexpr quint32 DstInvert = 0x00550009;
constexpr quint32 Blackness = 0x00000042;
constexpr quint32 Whiteness = 0x00FF0062;

// Text.
constexpr int TaUpdateCp = 0x0001;
// TaCenter includes the TaRight bit and TaBaseline includes the TaBottom bit. textOut() therefore
// masks with the wider value and compares for equality instead of testing single bits.
constexpr int TaRight = 0x0002;
constexpr int TaCenter = 0x0006;
constexpr int TaBottom = 0x0008;
constexpr int TaBaseline = 0x0018;
// Either of these ExtTextOut options makes the record carry a rectangle before its string.
constexpr int EtoOpaque = 0x0002;
constexpr int EtoClipped = 0x0004;

// A bitmap usage of 1 means its colour table holds palette indices. Palettes are not kept, so such
// bitmaps are not drawn.
constexpr int DibPalColors = 1;

// Characters 0x80 to 0x9F of the Western code page that metafile text is
// written in; the rest of it matches Latin-1.
constexpr char16_t WesternHighControls[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

/// Width and height of a packed bitmap as its header gives them (0 when
/// it cannot be read).
QSize dibSize(QByteArrayView dib)
{
    // Reads only as much of the header as the pixel allowance needs, before DibDecoder sees the
    // bitmap. A 12-byte header stores unsigned 16-bit sides; any other header size is read as a
    // signed 32-bit width and height.
    ByteReader in(dib);
    const quint32 headerSize = in.u32();
    qint64 width = 0;
    qint64 height = 0;
    if (headerSize == 12) {
        width = in.u16();
        height = in.u16();
    } else {
        width = in.i32();
        // A negative height marks top-down rows, so its magnitude is the row count. Widening to
        // qint64 before qAbs keeps the most negative 32-bit value from overflowing.
        height = qAbs(qint64(in.i32()));
    }
    // Zero, negative or oversized sides give an empty size, which decodeBitmap() treats as nothing
    // to draw. The pixel-count limit itself is enforced later, by readHeader() inside
    // decodePacked().
    if (!in.ok() || width <= 0 || height <= 0 || width > PictureDecoding::MaxDimension
        || height > PictureDecoding::MaxDimension)
        return {};
    return QSize(int(width), int(height));
}

QPainter::CompositionMode compositionFor(quint32 rop)
{
    // Only the four source-and-destination operations change the mode. SrcCopy, NotSrcCopy and
    // unlisted values all paint with source-over.
    switch (rop) {
    case SrcPaint:
        return QPainter::RasterOp_SourceOrDestination;
    case SrcAnd:
        return QPainter::RasterOp_SourceAndDestination;
    case SrcInvert:
        return QPainter::RasterOp_SourceXorDestination;
    case SrcErase:
        return QPainter::RasterOp_SourceAndNotDestination;
    default:
        return QPainter::CompositionMode_SourceOver;
    }
}

} // namespace

// The object table gets one slot per object the header announces, bounded to 0 through 65535.
// createObject() never grows it.
WmfPlayer::WmfPlayer(QPainter &painter, const QRectF &frame, double unitsPerInch, int objectCount, bool framed,
                     double pixelsPerUnit)
    : m_painter(painter)
    , m_frame(frame)
    , m_unitsPerInch(unitsPerInch)
    , m_framed(framed)
    , m_pixelsPerUnit(pixelsPerUnit)
    , m_objects(size_t(qBound(0, objectCount, 0xFFFF)))
{
    // Window and viewport both start equal to the frame, so in map modes 7 and 8 the starting
    // mapping is the identity.
    m_state.windowOrg = m_state.viewportOrg = frame.topLeft();
    m_state.windowExt = m_state.viewportExt = QPointF(frame.width(), frame.height());
    // Text drawn before any font is selected uses 12 pixels, the same size makeFont() falls back
    // to for a height of 0.
    m_state.font.font.setPixelSize(12);
}

// Each record starts with its size in 16-bit words (header included) and a function number. Its
// parameters go to record() in a reader of their own, so no record can read into the next one.
WmfPlayer::Result WmfPlayer::play(QByteArrayView records)
{
    Result result;
    ByteReader in(records);
    while (in.remaining() > 0) {
        // Records are counted before any work, so a long stream of records that draw nothing is
        // still bounded. Each record also costs one unit of the drawing budget.
        if (++result.records > MaxRecords)
            throw Failure{Problem::TooLarge};
        spend(1);
        const qint64 words = in.u32();
        const quint16 function = in.u16();
        // The six bytes just read are the size and function, so fewer than 3 words cannot be a
        // record. For example, words = 5 leaves 4 bytes of parameters. A size that runs past the
        // data is damage, not a short record.
        if (!in.ok() || words < 3 || !in.has(words * 2 - 6))
            throw Failure{Problem::Damaged};
        // Reaching the end record sets sawEnd. Running out of bytes without one leaves sawEnd
        // false for the caller to judge.
        if (function == Eof) {
            result.sawEnd = true;
            break;
        }
        ByteReader parameters(in.bytes(words * 2 - 6));
        record(function, parameters);
    }
    return result;
}

// ---------------------------------------------------------------------------
// Coordinates, state and clipping

QTransform WmfPlayer::transform() const
{
    const State &s = m_state;
    double sx = 1;
    double sy = 1;
    // The fixed modes scale logical units to the player's units per inch. For example, twips (1440
    // per inch) with m_unitsPerInch 96 give sx = 1/15. Their y axis points up, hence the negative
    // sy.
    const auto fixed = [&](double unitsPerInch, bool yUp) {
        sx = m_unitsPerInch / unitsPerInch;
        sy = yUp ? -sx : sx;
    };
    // Modes 2 to 6 are the units named beside them, and 7 and 8 take their scale from the extents.
    // Mode 1 and any other value count one unit as one pixel of a 96-per-inch device.
    switch (s.mapMode) {
    case 2: fixed(254, true); break;   // 0.1 mm
    case 3: fixed(2540, true); break;  // 0.01 mm
    case 4: fixed(100, true); break;   // 0.01 inch
    case 5: fixed(1000, true); break;  // 0.001 inch
    case 6: fixed(1440, true); break;  // twips
    case 7:                            // isotropic
    case 8:                            // anisotropic
        // A zero window extent would divide by zero, so that axis keeps scale 1. The extent
        // setters refuse zero, so this guards the starting extents, which come from a frame that
        // may have a zero side.
        sx = s.windowExt.x() != 0 ? s.viewportExt.x() / s.windowExt.x() : 1;
        sy = s.windowExt.y() != 0 ? s.viewportExt.y() / s.windowExt.y() : 1;
        // Isotropic mapping uses the smaller magnitude on both axes but keeps each axis's sign.
        // For example, sx 2 and sy -0.5 become 0.5 and -0.5.
        if (s.mapMode == 7) {
            const double scale = qMin(qAbs(sx), qAbs(sy));
            sx = std::copysign(scale, sx);
            sy = std::copysign(scale, sy);
        }
        // A zero scale, from a zero viewport extent, would make the transform singular, so that
        // axis falls back to 1.
        if (sx == 0)
            sx = 1;
        if (sy == 0)
            sy = 1;
        break;
    default: // text: one unit is a pixel
        fixed(96, false);
        break;
    }
    // The logical window origin lands on the viewport origin. For example, windowOrg (100, 0), sx
    // 2 and viewportOrg (0, 0) give dx = -200.
    return QTransform(sx, 0, 0, sy, s.viewportOrg.x() - s.windowOrg.x() * sx,
                      s.viewportOrg.y() - s.windowOrg.y() * sy);
}

// Pushes clip and transform changes to the painter only just before something is drawn, so runs of
// state records cost nothing until used. The clip is rebuilt under an identity transform because
// it is held in device space, so a clip change always forces the transform to be set again.
void WmfPlayer::sync()
{
    if (m_clipDirty) {
        m_clipDirty = false;
        m_transformDirty = true;
        // Without a frame, the painter's clip is not set here; the clip steps still gather in
        // m_state.
        if (m_framed) {
            // Clip paths are kept in device space; the frame bounds them
            // all, so a picture never draws outside its own rectangle.
            m_painter.setWorldTransform(QTransform());
            m_painter.setClipRect(m_frame);
            if (m_state.clipped) {
                // Each step is recorded, and played back, in full every
                // time the clip changes.
                for (const QPainterPath &step : std::as_const(m_state.clip)) {
                    // Each rebuild replays every step and is charged again, so a picture that
                    // changes its clip often pays for every replay.
                    spend(edgeWork(step, m_pixelsPerUnit));
                    m_painter.setClipPath(step, Qt::IntersectClip);
                }
            }
        }
    }
    if (m_transformDirty) {
        m_transformDirty = false;
        m_painter.setWorldTransform(transform());
    }
}

// Sets the painter's pen, brush, background and composition from m_state on every drawing call,
// since text and blits leave others behind. With fill false the brush is cleared, so outlines and
// lines stay unfilled.
void WmfPlayer::prepare(bool fill)
{
    sync();
    m_painter.setPen(m_state.pen);
    m_painter.setBrush(fill ? m_state.brush : QBrush(Qt::NoBrush));
    m_painter.setBackgroundMode(m_state.opaqueBackground ? Qt::OpaqueMode : Qt::TransparentMode);
    m_painter.setBackground(m_state.backgroundColor);
    // Clears any raster operation left by an earlier blit. Callers that need one set it after
    // prepare().
    m_painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
}

void WmfPlayer::drawPath(const QPainterPath &path, bool fill)
{
    // Charged before the painter is prepared, so a path over the budget throws before anything is
    // drawn.
    spendPath(path, true);
    prepare(fill);
    m_painter.drawPath(path);
}

void WmfPlayer::spend(qint64 units)
{
    // Every charge, from record counts to touched pixels, draws on this one budget. Passing
    // MaxDrawingCost throws Damaged, which ends play() with that failure.
    m_cost += units;
    if (m_cost > MaxDrawingCost)
        throw Failure{Problem::Damaged};
}

qint64 WmfPlayer::edgeWork(const QPainterPath &path, double pixelsPerUnitY) const
{
    // Filling a path visits each of its edges once on every row of pixels
    // it crosses: a zigzag of a few thousand points across the picture
    // takes the rasteriser seconds.
    double rows = 0;
    // Sums the vertical travel between consecutive elements, control points included. For example,
    // points alternating between y 0 and y 100 add 100 rows per edge, which are then scaled by the
    // pixels per unit.
    for (int i = 1; i < path.elementCount(); ++i)
        rows += qAbs(path.elementAt(i).y - path.elementAt(i - 1).y);
    // Capping at 1e15 keeps the conversion to qint64 in range, however large the coordinates or
    // the scale.
    return path.elementCount() + qint64(qMin(rows * pixelsPerUnitY, 1e15));
}

// The same measure for a polygon that has not been turned into a path.
qint64 WmfPlayer::edgeWork(const QPolygonF &points, double pixelsPerUnitY) const
{
    double rows = 0;
    for (qsizetype i = 1; i < points.size(); ++i)
        rows += qAbs(points.at(i).y() - points.at(i - 1).y());
    return points.size() + qint64(qMin(rows * pixelsPerUnitY, 1e15));
}

double WmfPlayer::logicalRowsPerPixel() const
{
    // The mapping's vertical scale, without its sign, times the device pixels per player unit.
    return qAbs(transform().m22()) * m_pixelsPerUnit;
}

// A path pays twice: for its edges crossing rows, and for the device area its control points
// cover.
void WmfPlayer::spendPath(const QPainterPath &logicalPath, bool withPen)
{
    spend(edgeWork(logicalPath, logicalRowsPerPixel()));
    spendArea(logicalPath.controlPointRect(), withPen);
}

void WmfPlayer::spendArea(const QRectF &logicalArea, bool withPen)
{
    // With no pixel scale there is no area to measure. Edge and record charges still apply.
    if (m_pixelsPerUnit <= 0)
        return;
    QRectF area = logicalArea.normalized();
    // A wide pen paints half its width outside the shape. A cosmetic pen is one device pixel wide,
    // which the one-unit margin below already covers.
    if (withPen && m_state.pen.style() != Qt::NoPen && !m_state.pen.isCosmetic()) {
        const qreal half = m_state.pen.widthF() / 2;
        area.adjust(-half, -half, half, half);
    }
    QRectF device = transform().mapRect(area).adjusted(-1, -1, 1, 1);
    // When the picture is framed, only the part inside the frame is painted, so only that part is
    // charged.
    if (m_framed)
        device &= m_frame;
    const double pixels = device.width() * device.height() * m_pixelsPerUnit * m_pixelsPerUnit;
    // Charges one unit per 256 pixels. For example, a 1000 × 1000 box at one pixel per unit,
    // widened by the margin to 1002 × 1002, costs 3921 units.
    spend(qint64(qMin(pixels, 1e15) / 256));
}

void WmfPlayer::intersectClip(const QPainterPath &deviceArea)
{
    // deviceArea is already in device space, so its rows are measured with the device scale alone.
    spend(edgeWork(deviceArea, m_pixelsPerUnit));
    // The first narrowing after an unclipped state starts a fresh list instead of adding to old
    // steps.
    if (!m_state.clipped) {
        m_state.clipped = true;
        m_state.clip.clear();
    }
    // Past the limit further narrowing is dropped: the picture may show a
    // little more than it should, but the work stays bounded.
    if (m_state.clip.size() < MaxClipSteps)
        m_state.clip.append(deviceArea);
    m_clipDirty = true;
}

// ---------------------------------------------------------------------------
// Objects

QColor WmfPlayer::color(quint32 colorRef)
{
    // A colour reference holds red in its low byte, then green, then blue. The top byte is
    // dropped.
    return QColor(int(colorRef & 0xFF), int(colorRef >> 8) & 0xFF, int(colorRef >> 16) & 0xFF);
}

QRectF WmfPlayer::box(qint16 left, qint16 top, qint16 right, qint16 bottom)
{
    // Normalised so that edges given in either order make the same rectangle, with a positive
    // size.
    return QRectF(QPointF(left, top), QPointF(right, bottom)).normalized();
}

std::optional<QPointF> WmfPlayer::readPoint(ByteReader &in)
{
    // Records keep a point as y, x.
    const qint16 y = in.i16();
    const qint16 x = in.i16();
    // A short record yields no point, and the caller skips the drawing.
    if (!in.ok())
        return std::nullopt;
    return QPointF(x, y);
}

std::optional<QRectF> WmfPlayer::readExtent(ByteReader &in)
{
    // Bitmap records keep a place and size as height, width, y, x.
    const qint16 height = in.i16();
    const qint16 width = in.i16();
    const qint16 y = in.i16();
    const qint16 x = in.i16();
    if (!in.ok())
        return std::nullopt;
    // Not normalised: a negative width or height is kept, and blit() reads it as a request to
    // mirror.
    return QRectF(x, y, width, height);
}

std::optional<QRectF> WmfPlayer::readBox(ByteReader &in)
{
    // Drawing records keep their rectangle's edges bottom first.
    const qint16 bottom = in.i16();
    const qint16 right = in.i16();
    const qint16 top = in.i16();
    const qint16 left = in.i16();
    if (!in.ok())
        return std::nullopt;
    return box(left, top, right, bottom);
}

// Bytes below 0x80, and from 0xA0 up, map to the same code point. The 32 bytes in between go
// through the table above. NUL bytes are dropped, so padding leaves no gap.
QString WmfPlayer::decodeText(QByteArrayView bytes)
{
    QString text;
    text.reserve(bytes.size());
    for (char byte : bytes) {
        const auto code = quint8(byte);
        if (code == 0)
            continue;
        text.append(code >= 0x80 && code <= 0x9F ? QChar(WesternHighControls[code - 0x80]) : QChar(code));
    }
    return text;
}

// The style word's low four bits choose the dash pattern, its bits 8 to 11 the cap, and its bits
// 12 to 15 the join. Unlisted values give a solid line, round caps and round joins.
QPen WmfPlayer::makePen(quint16 style, int width, const QColor &color)
{
    QPen pen(color);
    // Width 0 is one device pixel whatever the scale.
    pen.setWidthF(qAbs(width));
    // A negative width counts by its magnitude. Only a width of exactly zero gives a cosmetic pen.
    pen.setCosmetic(width == 0);
    switch (style & 0x0F) {
    case 1: pen.setStyle(Qt::DashLine); break;
    case 2: case 8: pen.setStyle(Qt::DotLine); break;
    case 3: pen.setStyle(Qt::DashDotLine); break;
    case 4: pen.setStyle(Qt::DashDotDotLine); break;
    // Style 5 draws no outline at all.
    case 5: pen.setStyle(Qt::NoPen); break;
    default: pen.setStyle(Qt::SolidLine); break;
    }
    switch (style & 0x0F00) {
    case 0x0100: pen.setCapStyle(Qt::SquareCap); break;
    case 0x0200: pen.setCapStyle(Qt::FlatCap); break;
    default: pen.setCapStyle(Qt::RoundCap); break;
    }
    switch (style & 0xF000) {
    case 0x1000: pen.setJoinStyle(Qt::BevelJoin); break;
    case 0x2000: pen.setJoinStyle(Qt::MiterJoin); break;
    default: pen.setJoinStyle(Qt::RoundJoin); break;
    }
    return pen;
}

QBrush WmfPlayer::makeBrush(quint16 style, const QColor &color, quint16 hatch)
{
    switch (style) {
    case 0: // solid
        return QBrush(color);
    case 1: // hollow
        return QBrush(Qt::NoBrush);
    case 2: { // hatched
        static constexpr Qt::BrushStyle hatches[] = {Qt::HorPattern,   Qt::VerPattern, Qt::FDiagPattern,
                                                     Qt::BDiagPattern, Qt::CrossPattern, Qt::DiagCrossPattern};
        // Hatch values 0 to 5 index the table. A larger value gives a solid brush of the colour
        // instead of reading past the array.
        return QBrush(color, hatch < 6 ? hatches[hatch] : Qt::SolidPattern);
    }
    default: // patterns come with their own records; anything else reads as solid
        return QBrush(color);
    }
}

// Reads the fixed 18 bytes of a font record, then up to 32 bytes of face name. faceBytes is the
// size of the whole record, so the name gets whatever is left after the fixed part.
WmfPlayer::Font WmfPlayer::makeFont(ByteReader &in, qsizetype faceBytes)
{
    const qint16 height = in.i16();
    const qint16 width = in.i16();
    const qint16 escapement = in.i16();
    in.i16(); // orientation: follows the escapement here
    const qint16 weight = in.i16();
    const quint8 italic = in.u8();
    const quint8 underline = in.u8();
    const quint8 strikeOut = in.u8();
    in.skip(5); // charset, precisions, quality, pitch and family
    // For example, faceBytes 50 gives a 32-byte name and 24 gives 6. A record of 18 bytes or fewer
    // gives no name, which keeps the default family.
    const QByteArrayView face = in.bytes(qMax<qsizetype>(0, qMin<qsizetype>(32, faceBytes - 18)));

    Font result;
    QFont &font = result.font;
    // The name ends at its first NUL. If there is none, every byte read counts.
    const qsizetype nul = face.indexOf('\0');
    const QString family = QString::fromLatin1(nul >= 0 ? face.first(nul) : face).trimmed();
    if (!family.isEmpty())
        font.setFamilies({family});
    // A weight of 0 or less keeps Qt's default. Other weights are bounded to 1 through 1000.
    if (weight > 0)
        font.setWeight(QFont::Weight(qBound(1, int(weight), 1000)));
    font.setItalic(italic != 0);
    font.setUnderline(underline != 0);
    font.setStrikeOut(strikeOut != 0);
    // A negative height is the character height, a positive one the cell
    // height (character plus internal leading); 0 asks for a default size.
    int pixels = 12;
    if (height < 0) {
        pixels = -height;
    } else if (height > 0) {
        // Setting the cell height as the pixel size lets the metrics show how much of the cell is
        // leading. Scaling by height / cell then gives a character height. For example, height 20
        // with a measured cell of 25 gives lround(400 / 25) = 16 pixels.
        font.setPixelSize(height);
        const qreal cell = QFontMetricsF(font).height();
        pixels = cell > 0 ? int(std::lround(height * height / cell)) : height;
    }
    // Bounded so that a zero or huge result still gives a usable pixel size.
    font.setPixelSize(qBound(1, pixels, 32768));
    // A positive width asks for that average character width. The stretch is the percentage that
    // gets there from the font's own average; for example, width 6 against an average of 8 gives
    // 75.
    if (width > 0) {
        const qreal average = QFontMetricsF(font).averageCharWidth();
        if (average > 0)
            font.setStretch(qBound(1, int(std::lround(100.0 * width / average)), 4000));
    }
    // Kept beside the font, in tenths of a degree; textOut() applies it as a rotation.
    result.escapement = escapement;
    return result;
}

// Each scan gives a top, a bottom and pairs of left and right edges. Every pair becomes a
// rectangle in one winding-filled path, so overlapping rectangles never cancel each other.
QPainterPath WmfPlayer::readRegion(ByteReader &in)
{
    in.skip(2 + 2 + 4 + 2); // next in chain, object type, object count, region size
    const int scanCount = in.i16();
    in.skip(2); // longest scan
    const qint16 boundsLeft = in.i16();
    const qint16 boundsTop = in.i16();
    const qint16 boundsRight = in.i16();
    const qint16 boundsBottom = in.i16();
    const QRectF bounds = box(boundsLeft, boundsTop, boundsRight, boundsBottom);
    QPainterPath path;
    path.setFillRule(Qt::WindingFill);
    int rects = 0;
    // An odd edge count reads only whole pairs. The count word at the end of each scan is read but
    // not compared with the first.
    for (int scan = 0; scan < scanCount && in.ok(); ++scan) {
        const int count = in.u16();
        const qint16 top = in.i16();
        const qint16 bottom = in.i16();
        for (int i = 0; i + 1 < count && in.ok(); i += 2) {
            const qint16 left = in.i16();
            const qint16 right = in.i16();
            // Rectangles past MaxRegionRects are counted but not added, so the check below can
            // tell that the region was cut short.
            if (in.ok() && ++rects <= MaxRegionRects)
                path.addRect(box(left, top, right, bottom));
        }
        in.u16(); // count again
    }
    // A truncated record, too many rectangles, or none at all gives the bounds rectangle, or an
    // empty path when the bounds are empty.
    if (rects == 0 || rects > MaxRegionRects || !in.ok()) {
        // No usable scans, or too many to keep: the bounds stand in.
        path = QPainterPath();
        if (!bounds.isEmpty())
            path.addRect(bounds);
    }
    return path;
}

void WmfPlayer::createObject(Object object)
{
    // The lowest free slot, as the platform's playback assigns them; with
    // none free the object is dropped, and so are later uses of it. Slots
    // from m_nextUnused on have never been used; the ones freed below it
    // are kept in order, so that finding the lowest takes no search.
    size_t slot = m_nextUnused;
    if (!m_freeSlots.empty()) {
        slot = size_t(*m_freeSlots.begin());
        m_freeSlots.erase(m_freeSlots.begin());
    } else if (m_nextUnused < m_objects.size()) {
        ++m_nextUnused;
    } else {
        return;
    }
    // For example, with slots 0 to 2 used and slot 1 deleted, the next object takes slot 1 and the
    // one after it takes slot 3.
    m_objects[slot] = std::move(object);
}

void WmfPlayer::deleteObject(int index)
{
    // Only a slot below m_nextUnused that holds an object can be freed, so deleting a slot twice
    // cannot list it as free twice.
    if (index < 0 || size_t(index) >= m_nextUnused || std::holds_alternative<std::monostate>(m_objects[size_t(index)]))
        return;
    // An emptied slot selects nothing, and the region records no longer find a region in it.
    m_objects[size_t(index)] = std::monostate{};
    m_freeSlots.insert(index);
}

void WmfPlayer::selectObject(int index)
{
    // Selecting copies the object into the current state, so deleting it afterwards leaves the
    // pen, brush, font or clip in use unchanged. Palettes and empty slots change nothing.
    if (index < 0 || size_t(index) >= m_objects.size())
        return;
    const Object &object = m_objects[size_t(index)];
    if (const auto *pen = std::get_if<QPen>(&object)) {
        m_state.pen = *pen;
    } else if (const auto *brush = std::get_if<QBrush>(&object)) {
        m_state.brush = *brush;
    } else if (const auto *font = std::get_if<Font>(&object)) {
        m_state.font = *font;
    } else if (const auto *region = std::get_if<Region>(&object)) {
        spend(region->path.elementCount());
        m_state.clipped = true;
        // A region replaces the whole clip. It is mapped through the transform in force when it is
        // selected, so later mapping changes do not move it.
        m_state.clip = {transform().map(region->path)};
        m_clipDirty = true;
    }
}

// ---------------------------------------------------------------------------
// Text and bitmaps

void WmfPlayer::textOut(QPointF at, QByteArrayView bytes, const QList<qreal> &advances, int options,
                        const QRectF *rect)
{
    const QString text = decodeText(bytes);
    // The opaque rectangle is charged separately, because the text area charged below may be much
    // smaller.
    if (rect && (options & EtoOpaque))
        spendArea(*rect, false);
    prepare(false);
    // save() and restore() bracket the rectangle clip and the upright transform, so both affect
    // this text only.
    m_painter.save();
    if (rect && (options & EtoOpaque))
        m_painter.fillRect(*rect, m_state.backgroundColor);
    if (rect && (options & EtoClipped))
        m_painter.setClipRect(*rect, Qt::IntersectClip);

    const QFont &font = m_state.font.font;
    m_painter.setFont(font);
    const QFontMetricsF metrics(font);
    qreal width = 0;
    // With advances, the text is as wide as their sum, whatever the font measures; without them,
    // the font's own width is used.
    if (advances.isEmpty()) {
        width = metrics.horizontalAdvance(text);
    } else {
        for (qreal advance : advances)
            width += advance;
    }

    // With this flag the record's own point is ignored. The text goes at the current position,
    // which is then moved on at the end.
    const bool updatePosition = m_state.textAlign & TaUpdateCp;
    const QPointF origin = updatePosition ? m_state.position : at;
    const int horizontal = m_state.textAlign & TaCenter;
    const int vertical = m_state.textAlign & TaBaseline;
    // Alignment is measured in the upright frame: centred text starts half its width to the left
    // of the point, right-aligned text a whole width.
    const qreal x = horizontal == TaCenter ? -width / 2 : horizontal == TaRight ? -width : 0;
    // With TaBaseline the baseline sits on the point. TaBottom lifts it by the descent. Top
    // alignment, the default, lowers it by the ascent.
    const qreal y = vertical == TaBaseline ? 0 : vertical == TaBottom ? -metrics.descent() : metrics.ascent();
    spendArea(QRectF(origin + QPointF(x, y - metrics.ascent()), QSizeF(qAbs(width), metrics.height())), false);
    // Spaced text is recorded one character at a time, with its font; and
    // large characters are painted as paths, at a cost that grows with
    // their area.
    const double glyphPixels = metrics.height() * qAbs(transform().m22()) * m_pixelsPerUnit;
    // Spaced characters cost more, since each one is a separate drawText. Cost also grows with the
    // square of the glyph's device height; for example, 64-pixel glyphs add 64 × 64 / 256 = 16 per
    // character.
    const qint64 perCharacter = (advances.isEmpty() ? 4 : 32) + qint64(qMin(glyphPixels * glyphPixels, 1e9) / 256);
    spend(8 + text.size() * perCharacter);

    // Text stands upright on the device whichever way the mapping turns
    // the axes, and turns by its escapement.
    const QTransform t = transform();
    m_painter.translate(origin);
    // Flipping by the sign of each scale undoes a mirrored or upward axis, so glyphs are not drawn
    // upside down. They keep the mapping's magnitude.
    m_painter.scale(t.m11() < 0 ? -1 : 1, t.m22() < 0 ? -1 : 1);
    if (m_state.font.escapement != 0)
        m_painter.rotate(-m_state.font.escapement / 10.0);

    // An opaque background mode fills behind the glyphs, unless an opaque rectangle has already
    // been painted.
    if (m_state.opaqueBackground && !(rect && (options & EtoOpaque)))
        m_painter.fillRect(QRectF(x, y - metrics.ascent(), width, metrics.ascent() + metrics.descent()),
                           m_state.backgroundColor);
    // The painter's own background mode is turned off so drawText() does not fill a second time.
    m_painter.setBackgroundMode(Qt::TransparentMode);
    m_painter.setPen(m_state.textColor);
    if (advances.isEmpty()) {
        m_painter.drawText(QPointF(x, y), text);
    } else {
        qreal offset = 0;
        for (qsizetype i = 0; i < text.size(); ++i) {
            m_painter.drawText(QPointF(x + offset, y), QString(text.at(i)));
            // value() gives 0 for a character that has no advance in the list.
            offset += advances.value(i);
        }
    }
    m_painter.restore();
    // The painter's own state came back with restore(); ours is unchanged.

    if (updatePosition) {
        // Right-aligned text moves the position back by its width, and centred text leaves it in
        // place. For example, left-aligned text 40 units wide moves it 40 to the right.
        const qreal step = horizontal == TaRight ? -width : horizontal == TaCenter ? 0 : width;
        m_state.position += QPointF(step, 0);
    }
}

QImage WmfPlayer::decodeBitmap(QByteArrayView dib)
{
    // The size from the header is checked against the picture's total bitmap allowance before any
    // pixels are made.
    const QSize size = dibSize(dib);
    if (size.isEmpty())
        return {};
    const qint64 bytes = qint64(size.width()) * size.height() * 4;
    // m_bitmapBytes grows with each decoded image, so many small bitmaps reach MaxBitmapBytes just
    // as one large one would. Going over fails the whole picture, not just this bitmap.
    if (m_bitmapBytes + bytes > MaxBitmapBytes)
        throw Failure{Problem::TooLarge};
    // Decoding, recording and painting go over every pixel at least once.
    spend(bytes / 64);
    try {
        QImage image = DibDecoder::decodePacked(dib);
        // The size of the image actually made is recorded, not the estimate above.
        m_bitmapBytes += image.sizeInBytes();
        return image;
    } catch (const Failure &) {
        // A bitmap that cannot be read is left out; the rest still draws.
        return {};
    }
}

// Fills the target with the brush, black or white, or inverts it, according to the raster
// operation. Operations not listed draw nothing.
void WmfPlayer::patternBlit(quint32 rop, const QRectF &target)
{
    spendArea(target, false);
    prepare(true);
    switch (rop) {
    case PatCopy:
        m_painter.fillRect(target, m_state.brush);
        break;
    case Blackness:
        m_painter.fillRect(target, Qt::black);
        break;
    case Whiteness:
        m_painter.fillRect(target, Qt::white);
        break;
    case DstInvert:
        // With NotDestination the fill colour is ignored and each covered pixel is inverted.
        m_painter.setCompositionMode(QPainter::RasterOp_NotDestination);
        m_painter.fillRect(target, Qt::white);
        break;
    case PatInvert:
        m_painter.setCompositionMode(QPainter::RasterOp_SourceXorDestination);
        m_painter.fillRect(target, m_state.brush);
        break;
    default: // operations that leave the destination or need a source
        break;
    }
    // Left at source-over, as prepare() would set it.
    m_painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
}

void WmfPlayer::blit(quint32 rop, const QRectF &target, QByteArrayView dib, QRectF source, bool sourceBottomUp)
{
    // A record with no bitmap bytes acts as a pattern operation over the target.
    if (dib.isEmpty())
        return patternBlit(rop, target);
    QImage image = decodeBitmap(dib);
    if (image.isNull() || target.width() == 0 || target.height() == 0)
        return;
    // Source rectangles of bottom-up bitmaps are measured from the bottom row.
    if (sourceBottomUp)
        source.moveTop(image.height() - source.top() - source.height());
    // The source is then clipped to the image. For example, in an image 10 rows high, a bottom-up
    // source with top 2 and height 3 becomes rows 5 to 7.
    source = source.normalized() & QRectF(image.rect());
    if (source.isEmpty())
        return;
    // NotSrcCopy is drawn as a plain copy of the inverted bitmap.
    if (rop == NotSrcCopy)
        image.invertPixels();
    const bool mirrorX = target.width() < 0;
    const bool mirrorY = target.height() < 0;
    // A negative target side mirrors the picture. The source is cut out and flipped first, so
    // drawImage() gets a normalised target and the whole flipped copy as its source.
    if (mirrorX || mirrorY) {
        image = image.copy(source.toAlignedRect()).mirrored(mirrorX, mirrorY);
        source = QRectF(image.rect());
    }
    spendArea(target, false);
    prepare(false);
    m_painter.setCompositionMode(compositionFor(rop));
    m_painter.drawImage(target.normalized(), image, source);
    m_painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
}

// ---------------------------------------------------------------------------
// Records

void WmfPlayer::record(quint16 function, ByteReader &in)
{
    // Each group plays the records it knows. Parameters are read first and
    // checked once: a record too short for its own parameters is passed over.
    if (stateRecord(function, in) || objectRecord(function, in) || clipRecord(function, in)
        || drawingRecord(function, in) || textRecord(function, in) || bitmapRecord(function, in))
        return;
    // Palettes, flood fills, escapes, device-dependent bitmaps, text
    // justification and the like have no effect on this picture.
}

// --- State: saved states, modes, colours, window and viewport ---------------

bool WmfPlayer::stateRecord(quint16 function, ByteReader &in)
{
    State &s = m_state;
    switch (function) {
    // Saves past MaxSavedStates are not stored but counted, so a later restore pops that count
    // before any stored state.
    case SaveDc:
        if (m_saved.size() < MaxSavedStates)
            m_saved.append(s);
        else
            ++m_unsavedDepth;
        return true;
    case RestoreDc:
        if (const int which = in.i16(); in.ok())
            restoreState(which);
        return true;
    case SetBkMode:
        // Mode 2 is opaque; any other value is transparent.
        if (const int mode = in.u16(); in.ok())
            s.opaqueBackground = mode == 2;
        return true;
    case SetMapMode:
        // Modes outside 1 to 8 are ignored, and the previous mapping stays.
        if (const int mode = in.u16(); in.ok() && mode >= 1 && mode <= 8) {
            s.mapMode = mode;
            m_transformDirty = true;
        }
        return true;
    case SetPolyFillMode:
        // Mode 2 fills by winding; any other value fills even-odd.
        if (const int mode = in.u16(); in.ok())
            s.fillRule = mode == 2 ? Qt::WindingFill : Qt::OddEvenFill;
        return true;
    case SetTextAlign:
        if (const int align = in.u16(); in.ok())
            s.textAlign = align;
        return true;
    case SetBkColor:
    case SetTextColor:
        // The colour is read before the check but stored only when the read succeeded.
        if (const QColor c = color(in.u32()); in.ok())
            (function == SetBkColor ? s.backgroundColor : s.textColor) = c;
        return true;
    case SetWindowOrg:
    case SetWindowExt:
    case SetViewportOrg:
    case SetViewportExt:
    case OffsetWindowOrg:
    case OffsetViewportOrg:
        if (const std::optional<QPointF> p = readPoint(in))
            placeWindowOrViewport(function, *p);
        return true;
    case ScaleWindowExt:
    case ScaleViewportExt:
        scaleExtent(function, in);
        return true;
    default:
        return false;
    }
}

void WmfPlayer::restoreState(int which)
{
    // A negative number counts back from the latest saved state, taking
    // the saves that did not fit first; a positive one names a state.
    if (which == 0)
        return;
    qsizetype keep = -1;
    if (which < 0) {
        // For example, with two unsaved levels and four stored states, -3 absorbs both unsaved
        // levels and one stored level. The fourth stored state becomes current and three remain.
        int levels = -which;
        const int absorbed = qMin(levels, m_unsavedDepth);
        m_unsavedDepth -= absorbed;
        levels -= absorbed;
        // A request that only pops unsaved levels keeps the current state. One deeper than the
        // stack restores nothing, though the unsaved levels it absorbed stay popped.
        if (levels == 0 || levels > m_saved.size())
            return;
        keep = m_saved.size() - levels;
    } else {
        if (which > m_saved.size())
            return;
        // Positive numbers count from the oldest save: 1 restores the first save and empties the
        // stack.
        keep = which - 1;
    }
    m_state = m_saved.at(keep);
    m_saved.resize(keep);
    // The restored state brings its own transform and clip, so both must be pushed to the painter
    // again.
    m_transformDirty = m_clipDirty = true;
}

void WmfPlayer::placeWindowOrViewport(quint16 function, QPointF p)
{
    State &s = m_state;
    // An extent of zero would make the mapping singular: it is ignored.
    const bool usableExtent = p.x() != 0 && p.y() != 0;
    switch (function) {
    case SetWindowOrg: s.windowOrg = p; break;
    case SetWindowExt: if (usableExtent) s.windowExt = p; break;
    case SetViewportOrg: s.viewportOrg = p; break;
    case SetViewportExt: if (usableExtent) s.viewportExt = p; break;
    // The offsets add to the current origin instead of replacing it.
    case OffsetWindowOrg: s.windowOrg += p; break;
    // Only OffsetViewportOrg reaches this branch, since stateRecord() sends just these six
    // functions here.
    default: s.viewportOrg += p; break;
    }
    m_transformDirty = true;
}

void WmfPlayer::scaleExtent(quint16 function, ByteReader &in)
{
    // Parameters come y denominator first. Each extent side is multiplied by its numerator and
    // divided by its denominator; for example, 100 × 3 / 2 = 150.
    const qint16 yDenominator = in.i16();
    const qint16 yNumerator = in.i16();
    const qint16 xDenominator = in.i16();
    const qint16 xNumerator = in.i16();
    // Any zero is refused: a zero denominator would divide by zero, and a zero numerator would
    // make the extent zero.
    if (!in.ok() || xDenominator == 0 || yDenominator == 0 || xNumerator == 0 || yNumerator == 0)
        return;
    QPointF &extent = function == ScaleWindowExt ? m_state.windowExt : m_state.viewportExt;
    extent = QPointF(extent.x() * xNumerator / xDenominator, extent.y() * yNumerator / yDenominator);
    m_transformDirty = true;
}

// --- Objects: pens, brushes, fonts, palettes and regions --------------------

bool WmfPlayer::objectRecord(quint16 function, ByteReader &in)
{
    // A record too short still makes its object, which keeps the table's
    // numbering for the records that select objects by number.
    switch (function) {
    // A pen record holds the style, the width, a word that is skipped, and a colour.
    case CreatePenIndirect: {
        const quint16 style = in.u16();
        const qint16 width = in.i16();
        in.i16();
        const QColor c = color(in.u32());
        createObject(in.ok() ? makePen(style, width, c) : QPen(Qt::black));
        return true;
    }
    case CreateBrushIndirect: {
        const quint16 style = in.u16();
        const QColor c = color(in.u32());
        const quint16 hatch = in.u16();
        createObject(in.ok() ? makeBrush(style, c, hatch) : QBrush(Qt::black));
        return true;
    }
    // The rest of the record is the packed bitmap. Palette-index bitmaps, and bitmaps that fail to
    // decode, become a black brush.
    case DibCreatePatternBrush: {
        in.u16(); // style
        const quint16 usage = in.u16();
        const QImage pattern = usage == DibPalColors ? QImage() : decodeBitmap(in.bytes(in.remaining()));
        createObject(pattern.isNull() ? QBrush(Qt::black) : QBrush(pattern));
        return true;
    }
    case CreatePatternBrush: // an old device-dependent bitmap: a neutral grey
        createObject(QBrush(Qt::gray));
        return true;
    case CreateFontIndirect:
        createObject(makeFont(in, in.remaining()));
        return true;
    // A palette takes a slot so that later object numbers stay right, but its entries are never
    // read.
    case CreatePalette:
        createObject(Palette{});
        return true;
    case CreateRegion:
        // The region's path stays in logical units until it is selected.
        createObject(Region{readRegion(in)});
        return true;
    case SelectObject:
        if (const int index = in.u16(); in.ok())
            selectObject(index);
        return true;
    case DeleteObject:
        if (const int index = in.u16(); in.ok())
            deleteObject(index);
        return true;
    default:
        return false;
    }
}

// --- Clipping -----------------------------------------------------------------

bool WmfPlayer::clipRecord(quint16 function, ByteReader &in)
{
    switch (function) {
    case IntersectClipRect:
    case ExcludeClipRect:
        if (const std::optional<QRectF> bounds = readBox(in))
            clipToBox(*bounds, function == ExcludeClipRect);
        return true;
    case SelectClipRegion:
        if (const int index = in.u16(); in.ok())
            selectClipRegion(index);
        return true;
    case OffsetClipRgn:
        // An offset applies only while a clip is in force; an unclipped picture stays unclipped.
        if (const std::optional<QPointF> p = readPoint(in); p && m_state.clipped)
            offsetClip(*p);
        return true;
    default:
        return false;
    }
}

void WmfPlayer::clipToBox(const QRectF &bounds, bool exclude)
{
    QPainterPath area;
    area.addRect(bounds);
    area = transform().map(area);
    // Exclusion builds an even-odd path from a rectangle just larger than the frame with the box
    // inside it. Intersecting with that path removes the box.
    if (exclude) {
        QPainterPath outside;
        outside.setFillRule(Qt::OddEvenFill);
        outside.addRect(m_frame.adjusted(-1, -1, 1, 1));
        outside.addPath(area);
        area = outside;
    }
    intersectClip(area);
}

void WmfPlayer::selectClipRegion(int index)
{
    State &s = m_state;
    // An index past the table, or a slot that holds anything but a region, removes the clip. A
    // region replaces the clip with its mapped path.
    const Object *object = size_t(index) < m_objects.size() ? &m_objects[size_t(index)] : nullptr;
    if (const auto *region = object ? std::get_if<Region>(object) : nullptr) {
        spend(region->path.elementCount());
        s.clipped = true;
        s.clip = {transform().map(region->path)};
    } else {
        s.clipped = false;
        s.clip.clear();
    }
    m_clipDirty = true;
}

void WmfPlayer::offsetClip(QPointF by)
{
    const QTransform t = transform();
    for (QPainterPath &step : m_state.clip) {
        spend(step.elementCount());
        // Clip steps are in device space, so the logical offset is scaled by the mapping first.
        // For example, with a y scale of -2, an offset of 5 moves the clip 10 units up.
        step.translate(by.x() * t.m11(), by.y() * t.m22());
    }
    m_clipDirty = true;
}

// --- Drawing: lines, shapes and regions ---------------------------------------

bool WmfPlayer::drawingRecord(quint16 function, ByteReader &in)
{
    switch (function) {
    case MoveTo:
    case LineTo:
        if (const std::optional<QPointF> p = readPoint(in))
            moveOrDrawLine(*p, function == LineTo);
        return true;
    // SetPixel's colour comes before its point. The pixel is a square one logical unit on a side.
    case SetPixel: {
        const QColor c = color(in.u32());
        if (const std::optional<QPointF> p = readPoint(in)) {
            prepare(false);
            m_painter.fillRect(QRectF(*p, QSizeF(1, 1)), c);
        }
        return true;
    }
    case Polyline:
    case Polygon:
        drawPolygon(in, function == Polygon);
        return true;
    case PolyPolygon:
        drawPolyPolygon(in);
        return true;
    case Rectangle:
    case Ellipse:
    case RoundRect:
        drawBox(function, in);
        return true;
    case Arc:
    case Pie:
    case Chord:
        drawArc(function, in);
        return true;
    case FillRegion:
    case PaintRegion:
    case FrameRegion:
        paintRegion(function, in);
        return true;
    default:
        return false;
    }
}

void WmfPlayer::moveOrDrawLine(QPointF to, bool draw)
{
    if (draw) {
        // The line's box is charged with the pen's width, since a wide pen paints beyond the
        // rectangle of the two endpoints.
        spendArea(QRectF(m_state.position, to), true);
        prepare(false);
        m_painter.drawLine(m_state.position, to);
    }
    // The position moves whether or not a line is drawn, so MoveTo and LineTo chain together.
    m_state.position = to;
}

QPolygonF WmfPlayer::readPoints(ByteReader &in, int count)
{
    // The caller has checked that the record holds `count` points.
    QPolygonF points;
    points.reserve(count);
    for (int i = 0; i < count; ++i) {
        // Unlike single points, point lists are stored x first.
        const qint16 x = in.i16();
        const qint16 y = in.i16();
        points.append(QPointF(x, y));
    }
    return points;
}

void WmfPlayer::drawPolygon(ByteReader &in, bool closed)
{
    const int count = in.i16();
    // A non-positive count, or one the record cannot hold at 4 bytes a point, skips the record.
    if (!in.ok() || count <= 0 || !in.has(qint64(count) * 4))
        return;
    const QPolygonF points = readPoints(in, count);
    spend(edgeWork(points, logicalRowsPerPixel()));
    spendArea(points.boundingRect(), true);
    // Polylines are never filled.
    prepare(closed);
    if (closed)
        m_painter.drawPolygon(points, m_state.fillRule);
    else
        m_painter.drawPolyline(points);
}

void WmfPlayer::drawPolyPolygon(ByteReader &in)
{
    const int polygons = in.u16();
    // The counts come first, one word per polygon, then all the points. Both parts are checked
    // before any point is read.
    if (!in.ok() || !in.has(qint64(polygons) * 2))
        return;
    QList<int> counts;
    qint64 total = 0;
    for (int i = 0; i < polygons; ++i) {
        counts.append(in.u16());
        total += counts.constLast();
    }
    if (!in.has(total * 4))
        return;
    QPainterPath path;
    path.setFillRule(m_state.fillRule);
    for (int count : std::as_const(counts)) {
        const QPolygonF points = readPoints(in, count);
        // A polygon with no points adds nothing. Each polygon is closed, so fills and outlines
        // join its ends.
        if (!points.isEmpty()) {
            path.addPolygon(points);
            path.closeSubpath();
        }
    }
    drawPath(path, true);
}

void WmfPlayer::drawBox(quint16 function, ByteReader &in)
{
    // A rounded rectangle's corner size comes before its rectangle.
    const qint16 cornerHeight = function == RoundRect ? in.i16() : 0;
    const qint16 cornerWidth = function == RoundRect ? in.i16() : 0;
    const std::optional<QRectF> bounds = readBox(in);
    if (!bounds)
        return;
    spendArea(*bounds, true);
    prepare(true);
    // The corner sizes are full ellipse diameters, so half of each is the radius Qt takes.
    if (function == Rectangle)
        m_painter.drawRect(*bounds);
    else if (function == Ellipse)
        m_painter.drawEllipse(*bounds);
    else
        m_painter.drawRoundedRect(*bounds, qAbs(cornerWidth) / 2.0, qAbs(cornerHeight) / 2.0, Qt::AbsoluteSize);
}

void WmfPlayer::drawArc(quint16 function, ByteReader &in)
{
    const qint16 yEnd = in.i16();
    const qint16 xEnd = in.i16();
    const qint16 yStart = in.i16();
    const qint16 xStart = in.i16();
    const std::optional<QRectF> bounds = readBox(in);
    // The arc's points come end first, then start, then the bounding box. A flat box has no
    // ellipse to cut.
    if (!bounds || bounds->width() == 0 || bounds->height() == 0)
        return;
    // The radials through the two points cut the ellipse; the figure runs
    // counter-clockwise from the first cut to the second. Qt's angles are
    // those of the unit circle before it is stretched to the ellipse, hence
    // the division by the radii.
    const QRectF &r = *bounds;
    const QPointF c = r.center();
    const auto angleOf = [&](double x, double y) {
        return std::atan2(-(y - c.y()) / (r.height() / 2), (x - c.x()) / (r.width() / 2)) * 180.0 / std::numbers::pi;
    };
    const double start = angleOf(xStart, yStart);
    double sweep = angleOf(xEnd, yEnd) - start;
    // The sweep is brought into the range just above 0 up to 360, so coinciding points draw a full
    // ellipse. For example, start 90 and end 0 sweep 270.
    while (sweep <= 0)
        sweep += 360;
    QPainterPath path;
    // A pie closes through the centre, a chord closes straight across, and an arc stays open and
    // unfilled.
    if (function == Pie) {
        path.moveTo(c);
        path.arcTo(r, start, sweep);
        path.closeSubpath();
    } else {
        path.arcMoveTo(r, start);
        path.arcTo(r, start, sweep);
        if (function == Chord)
            path.closeSubpath();
    }
    drawPath(path, function != Arc);
}

void WmfPlayer::paintRegion(quint16 function, ByteReader &in)
{
    // PaintRegion holds only a region word. FillRegion and FrameRegion follow it with a brush
    // word.
    const int regionIndex = in.u16();
    const int brushIndex = function == PaintRegion ? -1 : in.u16();
    if (!in.ok() || size_t(regionIndex) >= m_objects.size())
        return;
    const auto *region = std::get_if<Region>(&m_objects[size_t(regionIndex)]);
    if (!region)
        return;
    // PaintRegion uses the selected brush; the others name theirs.
    QBrush brush = m_state.brush;
    if (brushIndex >= 0 && size_t(brushIndex) < m_objects.size()) {
        if (const auto *chosen = std::get_if<QBrush>(&m_objects[size_t(brushIndex)]))
            brush = *chosen;
    }
    spendPath(region->path, false);
    prepare(false);
    if (function == FrameRegion)
        m_painter.strokePath(region->path, QPen(brush, 0));
    else
        m_painter.fillPath(region->path, brush);
}

// --- Text -------------------------------------------------------------------

bool WmfPlayer::textRecord(quint16 function, ByteReader &in)
{
    switch (function) {
    case TextOut: {
        const int length = in.i16();
        if (!in.ok() || length <= 0)
            return true;
        // The string is padded to whole words, so the point follows an even number of bytes. Only
        // the first length bytes are drawn.
        const QByteArrayView text = in.bytes(length + (length & 1));
        if (const std::optional<QPointF> at = readPoint(in))
            textOut(*at, text.first(length), {}, 0, nullptr);
        return true;
    }
    case ExtTextOut:
        extTextOut(in);
        return true;
    default:
        return false;
    }
}

void WmfPlayer::extTextOut(ByteReader &in)
{
    const qint16 y = in.i16();
    const qint16 x = in.i16();
    const int length = in.i16();
    const int options = in.u16();
    QRectF clip;
    // Only records with the opaque or clipped flag carry the rectangle, so the flags decide where
    // the string begins.
    const bool hasRect = options & (EtoOpaque | EtoClipped);
    if (hasRect) {
        // This record keeps its rectangle left first.
        const qint16 left = in.i16();
        const qint16 top = in.i16();
        const qint16 right = in.i16();
        const qint16 bottom = in.i16();
        clip = box(left, top, right, bottom);
    }
    if (!in.ok() || length < 0)
        return;
    const QByteArrayView text = in.bytes(length + (length & 1));
    if (!in.ok())
        return;
    QList<qreal> advances;
    // Advances are used only when the record holds one for every byte; otherwise the font's own
    // spacing applies.
    if (length > 0 && in.has(qint64(length) * 2)) {
        advances.reserve(length);
        for (int i = 0; i < length; ++i)
            advances.append(in.i16());
    }
    if (length > 0) {
        textOut(QPointF(x, y), text.first(length), advances, options, hasRect ? &clip : nullptr);
    } else if (hasRect && (options & EtoOpaque)) {
        // No text: only the opaque rectangle.
        spendArea(clip, false);
        prepare(false);
        m_painter.fillRect(clip, m_state.backgroundColor);
    }
}

// --- Bitmaps ----------------------------------------------------------------

bool WmfPlayer::bitmapRecord(quint16 function, ByteReader &in)
{
    switch (function) {
    case PatBlt: {
        // PatBlt's target is normalised, so negative sizes fill the area instead of mirroring.
        const quint32 rop = in.u32();
        if (const std::optional<QRectF> target = readExtent(in))
            patternBlit(rop, target->normalized());
        return true;
    }
    case DibBitBlt:
    case DibStretchBlt:
        dibBitBlt(function == DibStretchBlt, in);
        return true;
    case StretchDib: {
        const quint32 rop = in.u32();
        const int usage = in.u16();
        const std::optional<QRectF> source = readExtent(in);
        const std::optional<QRectF> target = readExtent(in);
        // Palette-index bitmaps are passed over. The source rectangle is measured from the bottom
        // row.
        if (source && target && usage != DibPalColors)
            blit(rop, *target, in.bytes(in.remaining()), *source, true);
        return true;
    }
    case SetDibToDev: {
        const int usage = in.u16();
        in.u16(); // scan count
        in.u16(); // start scan
        const std::optional<QPointF> from = readPoint(in);
        const std::optional<QRectF> target = readExtent(in);
        if (from && target && usage != DibPalColors)
            blit(SrcCopy, *target, in.bytes(in.remaining()), QRectF(*from, target->size()), true);
        return true;
    }
    default:
        return false;
    }
}

void WmfPlayer::dibBitBlt(bool stretch, ByteReader &in)
{
    // Without a bitmap the record has one more reserved word and acts as a
    // pattern fill.
    const bool withBitmap = in.size() != (stretch ? 22 : 18);
    const quint32 rop = in.u32();
    qint16 sourceHeight = 0;
    qint16 sourceWidth = 0;
    if (stretch) {
        sourceHeight = in.i16();
        sourceWidth = in.i16();
    }
    const std::optional<QPointF> from = readPoint(in);
    if (!withBitmap)
        in.skip(2);
    const std::optional<QRectF> target = readExtent(in);
    if (!from || !target)
        return;
    if (!stretch) {
        // A plain BitBlt copies without scaling, so the source takes the target's size.
        sourceWidth = qint16(target->width());
        sourceHeight = qint16(target->height());
    }
    const QByteArrayView dib = withBitmap ? in.bytes(in.remaining()) : QByteArrayView();
    // The sources of these records are measured from the top row.
    blit(rop, *target, dib, QRectF(from->x(), from->y(), sourceWidth, sourceHeight), false);
}
