// SPDX-License-Identifier: MIT
// Copyright (c) 2026 Veltor
#include "ButtonRenderer.h"

#include "CaptionLayout.h"
#include "OleColor.h"
#include "PictureEffects.h"
#include "Quillon.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmapCache>

#include <cmath>

namespace QuillonCtl {
namespace {

/// Room between the border and what the face shows.
constexpr int Padding = 2;
/// Gap between a picture and the caption laid out beside or below it.
constexpr int PictureGap = 4;

// Places a box of `size` in `area` by a nine-way alignment read as a 3×3 grid. The value modulo 3
// picks the column (left, centre, right) and the value divided by 3 picks the row (top, middle,
// bottom). For a value of 5 that is column 2, row 1: right edge, vertically centred. A box larger
// than the area ends up above or left of it when centred or end-aligned.
QPoint alignedIn(QSize size, const QRect &area, Quillon::AlignmentExConstants alignment)
{
    const int column = int(alignment) % 3;
    const int row = int(alignment) / 3;
    int x = area.left();
    // QRect::right() is inclusive, hence the +1. An area at x 10 that is 100 wide has right() 109,
    // so a 20-wide box gets x 90 and ends flush at 109.
    if (column == 1)
        x = area.left() + (area.width() - size.width()) / 2;
    else if (column == 2)
        x = area.right() + 1 - size.width();
    int y = area.top();
    if (row == 1)
        y = area.top() + (area.height() - size.height()) / 2;
    else if (row == 2)
        y = area.bottom() + 1 - size.height();
    return {x, y};
}

// Maps the caption's horizontal alignment to the Qt flag CaptionLayout takes. qlxaCenter, and any
// value outside the three listed, falls through to AlignHCenter.
Qt::Alignment justification(Quillon::AlignmentConstants alignment)
{
    switch (alignment) {
    case Quillon::qlxaLeft:
        return Qt::AlignLeft;
    case Quillon::qlxaRight:
        return Qt::AlignRight;
    case Quillon::qlxaCenter:
        break;
    }
    return Qt::AlignHCenter;
}

/// One ring of a bevel: top and left edges in one colour, bottom and right
/// in the other, the corners going to the bottom-right colour as classic
/// bevels do.
void bevelRing(QPainter &painter, const QRect &r, const QColor &topLeft, const QColor &bottomRight)
{
    // The top row stops one pixel short of the right end and the left column one short of the
    // bottom, so the bottom and right strokes paint the top-right and bottom-left corners. For a
    // 10×6 rect at the origin: top row is x 0–8, left column y 0–4, bottom row y 5 over x 0–9,
    // right column x 9 over y 0–5.
    if (r.width() <= 0 || r.height() <= 0)
        return;
    painter.fillRect(QRect(r.left(), r.top(), r.width() - 1, 1), topLeft);
    painter.fillRect(QRect(r.left(), r.top(), 1, r.height() - 1), topLeft);
    painter.fillRect(QRect(r.left(), r.bottom(), r.width(), 1), bottomRight);
    painter.fillRect(QRect(r.right(), r.top(), 1, r.height()), bottomRight);
}

/// A bevel `width` rings deep, each ring inside the one before.
void bevelBand(QPainter &painter, const QRect &r, int width, const QColor &topLeft, const QColor &bottomRight)
{
    // Ring n is inset n pixels on every side, so a width of 2 gives two nested rings. Once the
    // insets swallow the rectangle, bevelRing's empty check turns the remaining rings into no-ops.
    for (int ring = 0; ring < width; ++ring)
        bevelRing(painter, r.adjusted(ring, ring, -ring, -ring), topLeft, bottomRight);
}

// Draws a solid frame `width` pixels deep inside r, as four overlapping strips in one colour.
void frameRing(QPainter &painter, const QRect &r, int width, const QColor &color)
{
    if (width <= 0 || r.width() <= 0 || r.height() <= 0)
        return;
    // Clamps the depth to half the shorter side, rounded up, so opposite strips meet instead of
    // spilling past the far edge. A 5×3 rect asked for width 4 gets 2.
    width = qMin(width, (qMin(r.width(), r.height()) + 1) / 2);
    painter.fillRect(QRect(r.left(), r.top(), r.width(), width), color);
    painter.fillRect(QRect(r.left(), r.bottom() - width + 1, r.width(), width), color);
    painter.fillRect(QRect(r.left(), r.top(), width, r.height()), color);
    painter.fillRect(QRect(r.right() - width + 1, r.top(), width, r.height()), color);
}

// Draws the dotted focus outline of r in one colour. Rectangles narrower or shorter than 2 draw
// nothing.
void dottedRect(QPainter &painter, const QRect &r, const QColor &color)
{
    if (r.width() < 2 || r.height() < 2)
        return;
    // Every other pixel, starting at the corner, as the classic focus
    // rectangle is drawn.
    QPolygon dots;
    auto dot = [&](int x, int y) {
        // A dot goes wherever the x+y distance from the top-left corner is even. This makes a
        // checkerboard, so the dots on adjacent edges stay in step around the corners.
        if ((x - r.left() + y - r.top()) % 2 == 0)
            dots.append(QPoint(x, y));
    };
    for (int x = r.left(); x <= r.right(); ++x) {
        dot(x, r.top());
        dot(x, r.bottom());
    }
    // The vertical sides skip the first and last rows, which the horizontal pass already covered.
    for (int y = r.top() + 1; y < r.bottom(); ++y) {
        dot(r.left(), y);
        dot(r.right(), y);
    }
    painter.save();
    // With antialiasing off and a cosmetic zero-width pen, each point lands on exactly one device
    // pixel. Save and restore hand the caller's hints and pen back.
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setPen(QPen(color, 0));
    painter.drawPoints(dots);
    painter.restore();
}

} // namespace

// Splits a button's rect into the main part and, for the drop-down style, a drop-down part: the
// rightmost dropDownSize columns, clamped to 0..width. Without a separator the mode is Whole:
// mainPart stays the full rect and dropDownPart only marks where the arrow goes. Otherwise the
// mode is Split and mainPart loses those columns. For a rect 80 wide and a size of 16,
// dropDownPart starts at x 64 and a Split mainPart is 64 wide. On the early return, dropDown keeps
// the struct's default.
ButtonGeometry ButtonGeometry::of(const Quillon &button, const QRect &rect)
{
    ButtonGeometry geometry;
    geometry.ellipse = button.borderStyle() == Quillon::qlxbyEllipse;
    geometry.mainPart = rect;
    // An elliptical button has no drop-down part.
    if (button.style() != Quillon::qlxbsDropDown || geometry.ellipse)
        return geometry;
    const int size = qBound(0, int(button.dropDownSize()), rect.width());
    geometry.dropDownPart = QRect(rect.right() + 1 - size, rect.top(), size, rect.height());
    if (button.dropDownStyle() == Quillon::qlxddsNoSeparator) {
        geometry.dropDown = DropDown::Whole;
        return geometry;
    }
    geometry.dropDown = DropDown::Split;
    geometry.mainPart = QRect(rect.left(), rect.top(), rect.width() - size, rect.height());
    return geometry;
}

// Hit test. For elliptical buttons the pixel's centre (+0.5) is normalised against the ellipse
// inscribed in rect and accepted when the squared distance is at most 1. For rect 0,0,20×10, pixel
// (0,0) gives dx −0.95 and dy −0.9, a sum of 1.71, so it is outside. Pixel (10,5) gives 0.05 and
// 0.1, so it is inside.
bool ButtonGeometry::contains(QPoint point, const QRect &rect) const
{
    if (!rect.contains(point))
        return false;
    if (!ellipse)
        return true;
    const double rx = rect.width() / 2.0;
    const double ry = rect.height() / 2.0;
    const double dx = (point.x() + 0.5 - rect.left() - rx) / rx;
    const double dy = (point.y() + 0.5 - rect.top() - ry) / ry;
    return dx * dx + dy * dy <= 1.0;
}

ButtonRenderer::ButtonRenderer() = default;
ButtonRenderer::~ButtonRenderer() = default;

// Small cache of caption layouts keyed on text, font, wrap width and alignment; the cheap integer
// fields are compared before the string and the font. A miss builds a CaptionLayout with an empty
// stamp list and appends it. Past four entries the oldest, at the front, is dropped. The returned
// reference points at the entry inside m_captions.
ButtonRenderer::CachedCaption &ButtonRenderer::captionLayout(const QString &caption, const QFont &font, int wrapWidth,
                                                             Qt::Alignment alignment)
{
    for (CachedCaption &cached : m_captions) {
        if (cached.wrapWidth == wrapWidth && cached.alignment == alignment && cached.caption == caption
            && cached.font == font)
            return cached;
    }
    m_captions.push_back({caption, font, wrapWidth, alignment,
                          std::make_unique<CaptionLayout>(caption, font, wrapWidth, alignment), {}});
    // A paint asks for at most two layouts; the oldest ones are stale.
    if (m_captions.size() > 4)
        m_captions.erase(m_captions.begin());
    return m_captions.back();
}

// Draws the caption at topLeft. It first offers the job to paintCaptionStamp and draws the
// layout's glyphs only when that declines.
void ButtonRenderer::paintCaption(QPainter &painter, const Quillon &button, CachedCaption &caption, QPoint topLeft,
                                  const VisualState &state)
{
    const CaptionLayout &layout = *caption.layout;
    if (state.enabled) {
        const QColor foreground = color(button.foreColor());
        if (paintCaptionStamp(painter, caption, topLeft, true, foreground, QColor()))
            return;
        painter.setPen(foreground);
        layout.draw(painter, topLeft);
        return;
    }
    // Classic disabled text: highlight under shadow, embossed.
    const QColor highlight = color(button.highlightColor());
    const QColor shadow = color(button.shadowColor());
    if (paintCaptionStamp(painter, caption, topLeft, false, shadow, highlight))
        return;
    // These are the same two passes, with the same one-pixel offset and the same colours, that
    // makeCaptionStamp renders, so a stamp and a direct draw give the same pixels.
    painter.setPen(highlight);
    layout.draw(painter, topLeft + QPoint(1, 1));
    painter.setPen(shadow);
    layout.draw(painter, topLeft);
}

namespace {

/// The smallest rectangle holding every pixel of `image` that is not
/// `background`; null when the ink reaches the image's edge (it may go on
/// beyond it) or there is none.
QRect inkBounds(const QImage &image, QRgb background)
{
    // Bounds start inverted (left at the width, right at −1) so the first ink pixel sets all four;
    // right staying at −1 means there is no ink. Rows are read as 32-bit QRgb, which holds for the
    // ARGB32 premultiplied canvas that makeCaptionStamp passes in.
    int left = image.width();
    int right = -1;
    int top = image.height();
    int bottom = -1;
    for (int y = 0; y < image.height(); ++y) {
        const auto *row = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            if (row[x] == background)
                continue;
            left = qMin(left, x);
            right = qMax(right, x);
            top = qMin(top, y);
            bottom = qMax(bottom, y);
        }
    }
    // Ink on any border row or column may have been cut off by the canvas, so no box is returned
    // rather than a clipped one.
    if (right < 0 || left == 0 || top == 0 || right == image.width() - 1 || bottom == image.height() - 1)
        return {};
    return QRect(QPoint(left, top), QPoint(right, bottom));
}

} // namespace

// Draws the caption by copying a prerendered image straight to device pixels, and returns true
// only when it did so. The image carries the face colour as its background. It is therefore used
// only where that background cannot be told from what lies beneath: an opaque flat face recorded
// in m_plainFace, opaque ink and highlight, and plain SourceOver at full opacity. A false return
// leaves the drawing to the caller.
bool ButtonRenderer::paintCaptionStamp(QPainter &painter, CachedCaption &caption, QPoint topLeft, bool enabled,
                                       const QColor &foreground, const QColor &highlight)
{
    if (m_plainFace.isEmpty() || m_plainFaceColor.alpha() != 255 || foreground.alpha() != 255
        || (!enabled && highlight.alpha() != 255))
        return false;
    if (painter.compositionMode() != QPainter::CompositionMode_SourceOver || painter.opacity() != 1.0
        || painter.device() == nullptr)
        return false;
    // Only where the stamp's pixels land on whole device pixels at a whole
    // scale are they the very pixels drawing the glyphs there gives.
    const QTransform device = painter.deviceTransform();
    // Only translation and scaling are accepted. The scale must be equal on both axes and a whole
    // number from 1 to 8, and the caption origin must map to a whole device pixel. At a scale of
    // 1.5, or with an origin at 10.5, the glyphs would rasterise differently from the stamp.
    if (device.type() > QTransform::TxScale)
        return false;
    const qreal factor = device.m11();
    if (device.m22() != factor || factor < 1 || factor > 8 || factor != std::floor(factor))
        return false;
    const QPointF origin = device.map(QPointF(topLeft));
    if (origin.x() != std::floor(origin.x()) || origin.y() != std::floor(origin.y()))
        return false;
    const int scale = int(factor);
    const int dpi = painter.device()->logicalDpiY();
    // The face is opaque here, so its premultiplied and plain values coincide and match the canvas
    // pixels that inkBounds compares against.
    const QRgb face = m_plainFaceColor.rgba();
    const QRgb ink = foreground.rgba();
    // An enabled stamp never uses the highlight, so it is keyed as 0; otherwise each unused
    // highlight colour would create another stamp.
    const QRgb under = enabled ? 0 : highlight.rgba();

    // A stamp is reused only for the same enabled state, face, ink, highlight, integer scale and
    // DPI. At most four are kept per caption, and the oldest is dropped first.
    CaptionStamp *stamp = nullptr;
    for (CaptionStamp &kept : caption.stamps) {
        if (kept.enabled == enabled && kept.face == face && kept.foreground == ink && kept.highlight == under
            && kept.scale == scale && kept.dpi == dpi) {
            stamp = &kept;
            break;
        }
    }
    if (stamp == nullptr) {
        // The first paint of a look draws its glyphs; a stamp pays off
        // only when the same look comes back (a press, the pointer
        // passing by), so it is made the second time.
        if (caption.stamps.size() >= 4)
            caption.stamps.erase(caption.stamps.begin());
        // This entry, with made false and a null image, records that the look has been seen once.
        caption.stamps.push_back({enabled, face, ink, under, scale, dpi, QImage(), QPoint(), false});
        return false;
    }
    // A stamp is rendered at most once. If rendering produced no image (no ink, ink touching the
    // canvas edge, or a failed allocation), made stays true and later paints of this look draw
    // glyphs without retrying.
    if (!stamp->made) {
        stamp->made = true;
        makeCaptionStamp(*stamp, *caption.layout, painter.renderHints(), foreground, highlight);
    }
    if (stamp->image.isNull())
        return false;

    // Device-space rectangle the stamp will cover: the mapped caption origin plus the offset from
    // the layout origin to the ink box.
    const QRect target(origin.toPoint() + stamp->offset, stamp->image.size());
    // The whole stamp must sit on the plain face, because its opaque background replaces whatever
    // is beneath it. It must also stay off the picture, which is already drawn and would be
    // covered.
    if (!device.mapRect(QRectF(m_plainFace)).toRect().contains(target))
        return false;
    if (!m_pictureRect.isEmpty() && device.mapRect(QRectF(m_pictureRect)).toAlignedRect().intersects(target))
        return false;
    painter.save();
    // The device transform is the world transform times the device's own scaling, so prefixing its
    // inverse makes the new device transform the identity. The check that follows catches an
    // inverse that leaves rounding residue; in that case nothing is drawn and false is returned.
    painter.setWorldTransform(device.inverted() * painter.worldTransform());
    const bool devicePixels = painter.deviceTransform().type() == QTransform::TxNone;
    if (devicePixels)
        painter.drawImage(target.topLeft(), stamp->image);
    painter.restore();
    return devicePixels;
}

// Renders the caption once onto a canvas filled with the face colour at the stamp's scale and DPI,
// then keeps only the ink's bounding box. The margin is at least 8, or half the layout height plus
// 4. A layout 30 high gets 19, so the canvas is the layout size plus 38 each way, doubled in
// pixels at scale 2.
void ButtonRenderer::makeCaptionStamp(CaptionStamp &stamp, const CaptionLayout &layout, QPainter::RenderHints hints,
                                      const QColor &foreground, const QColor &highlight)
{
    // Room around the block for glyphs that reach out of it (overhangs,
    // the underline, the disabled text's offset).
    const int margin = qMax(8, layout.size().height() / 2 + 4);
    const QSize logical = layout.size() + QSize(2 * margin, 2 * margin);
    QImage canvas(logical * stamp.scale, QImage::Format_ARGB32_Premultiplied);
    if (canvas.isNull())
        return;
    // The device pixel ratio lets the layout draw in logical coordinates while the canvas holds
    // scale-times as many pixels, as on the target device.
    canvas.setDevicePixelRatio(stamp.scale);
    // Matching the device's DPI makes point-sized fonts resolve to the same pixel size as on the
    // button. 96 dpi becomes 96 / 0.0254 ≈ 3780 dots per metre.
    const int dotsPerMeter = qRound(stamp.dpi / 0.0254);
    canvas.setDotsPerMeterX(dotsPerMeter);
    canvas.setDotsPerMeterY(dotsPerMeter);
    // The face colour underneath makes antialiased glyph edges blend with the same colour they
    // would meet on the button.
    canvas.fill(QColor::fromRgba(stamp.face));
    {
        // The painter's scope closes before inkBounds reads the pixels, so painting has finished
        // by then.
        QPainter painter(&canvas);
        painter.setRenderHints(hints);
        const QPoint at(margin, margin);
        if (!stamp.enabled) {
            painter.setPen(highlight);
            layout.draw(painter, at + QPoint(1, 1));
        }
        painter.setPen(foreground);
        layout.draw(painter, at);
    }
    // The bounds are in canvas pixels, so they already include the scale.
    const QRect bounds = inkBounds(canvas, stamp.face);
    if (bounds.isNull())
        return;
    stamp.image = canvas.copy(bounds);
    // The ratio is 1 because the stamp is drawn under an identity device transform, one image
    // pixel per device pixel.
    stamp.image.setDevicePixelRatio(1);
    // Offset from the layout origin to the ink box, in device pixels. With a margin of 19 at scale
    // 2, ink starting at (40, 36) gives (2, −2).
    stamp.offset = bounds.topLeft() - QPoint(margin, margin) * stamp.scale;
}

// Depth in pixels from the rect's edge to the inside of the border, by style. Standard is two
// bands; Heavy is a double outer band plus an inner one; Ellipse adds the two one-pixel bevel
// rings drawn inside its edge. A BorderWidth of 2 gives 4 for Standard and 6 for Heavy. An
// unlisted style counts as 0.
int ButtonRenderer::borderThickness(const Quillon &button)
{
    switch (button.borderStyle()) {
    case Quillon::qlxbyNone:
        return 0;
    case Quillon::qlxbySingle:
        return button.borderWidth();
    case Quillon::qlxbyStandard:
        return 2 * button.borderWidth();
    case Quillon::qlxbyHeavy:
        return 3 * button.borderWidth();
    case Quillon::qlxbyLight:
        return button.borderWidth();
    case Quillon::qlxbyEllipse:
        return button.borderWidth() + 2;
    }
    return 0;
}

// Resolves an OLE colour against m_palette, which paint sets from the button at the start of each
// paint.
QColor ButtonRenderer::color(quint32 value) const
{
    return OleColor::toQColor(value, m_palette);
}


// Returns the picture as it is drawn. Bitmaps get their mask colour made transparent, and embossed
// pictures are recoloured in highlight and shadow. Results are cached per picture and per resolved
// colour, so a palette change that alters a system colour makes a new entry. Colours a case does
// not use are keyed as 0 so they do not split the cache.
QImage ButtonRenderer::pictureImage(const Quillon &button, const ::Picture &picture, bool embossed)
{
    if (picture.isNull())
        return {};
    // Only bitmaps have a mask colour; icons, GIFs and metafiles carry
    // their own transparency.
    const bool bitmap = picture.kind() == ::Picture::Kind::Bitmap;
    const QRgb mask = bitmap ? color(button.maskColor()).rgb() : 0;
    const QRgb highlight = embossed ? color(button.highlightColor()).rgb() : 0;
    const QRgb shadow = embossed ? color(button.shadowColor()).rgb() : 0;
    for (const CachedPicture &cached : m_pictures) {
        if (cached.source == picture && cached.embossed == embossed && cached.mask == mask
            && cached.highlight == highlight && cached.shadow == shadow)
            return cached.image;
    }
    QImage image = picture.image();
    if (bitmap)
        image = PictureEffects::masked(image, mask);
    if (embossed)
        image = PictureEffects::embossed(image, QColor::fromRgb(highlight), QColor::fromRgb(shadow));
    // A handful of pictures per button; start afresh rather than grow.
    if (m_pictures.size() >= 12)
        m_pictures.clear();
    m_pictures.push_back({picture, embossed, mask, highlight, shadow, image});
    return image;
}

// Chooses the picture for the state. A 1×1 rect is enough because only the drop-down mode is
// wanted. When disabled: disabledPicture, otherwise the normal picture embossed. When pushed:
// downPicture. When hovered and not pushed: hoverPicture. Anything missing falls back to the
// normal picture, so a pushed button without a downPicture never shows its hover picture.
QImage ButtonRenderer::currentPicture(const Quillon &button, const VisualState &state)
{
    const ButtonGeometry::DropDown dropDown = ButtonGeometry::of(button, QRect(0, 0, 1, 1)).dropDown;
    // dropDownPressed counts as pushing only in Whole mode, where the whole button is the
    // drop-down. In Split mode it sinks only the drop-down part.
    const bool pushed = state.pressed || state.checked
        || (dropDown == ButtonGeometry::DropDown::Whole && state.dropDownPressed);
    if (!state.enabled) {
        if (!button.disabledPicture().isNull())
            return pictureImage(button, button.disabledPicture(), false);
        return pictureImage(button, button.picture(), true);
    }
    if (pushed && !button.downPicture().isNull())
        return pictureImage(button, button.downPicture(), false);
    if (!pushed && state.hovered && !button.hoverPicture().isNull())
        return pictureImage(button, button.hoverPicture(), false);
    return pictureImage(button, button.picture(), false);
}

// Records from the previous paint are cleared, so focus placement and caption stamps rely only on
// what this paint draws.
void ButtonRenderer::paint(QPainter &painter, const Quillon &button, const QRect &rect, const VisualState &state)
{
    m_palette = button.palette();
    // The disabled look is drawn from the button's own colours (embossed
    // caption and picture); a disabled or inactive palette group would
    // grey out borders that a classic button keeps.
    m_palette.setCurrentColorGroup(QPalette::Active);
    m_captionRect = QRect();
    m_pictureRect = QRect();
    m_plainFace = QRect();
    painter.save();
    if (button.borderStyle() == Quillon::qlxbyEllipse)
        paintEllipse(painter, button, rect, state);
    else
        paintRectangular(painter, button, rect, state);
    painter.restore();
}

// Fills the face. It draws nothing for a transparent button or an empty rect. A pressed Single
// border gets the alternate back colour, a checked-but-not-pressed button gets a 2×2 dither of
// back and highlight, and every other case gets the back colour.
void ButtonRenderer::paintFace(QPainter &painter, const Quillon &button, const QRect &face, bool sunken,
                               bool checkedOnly)
{
    if (button.isTransparent() || face.isEmpty())
        return;
    if (button.borderStyle() == Quillon::qlxbySingle && sunken) {
        painter.fillRect(face, color(button.alternateBackColor()));
        return;
    }
    if (checkedOnly) {
        // The classic checked face: button face and highlight in a fine
        // checkerboard.
        QImage pattern(2, 2, QImage::Format_RGB32);
        const QRgb back = color(button.backColor()).rgb();
        const QRgb light = color(button.highlightColor()).rgb();
        pattern.setPixel(0, 0, light);
        pattern.setPixel(1, 1, light);
        pattern.setPixel(1, 0, back);
        pattern.setPixel(0, 1, back);
        // Anchoring the brush at 0,0 ties the dither to painter coordinates rather than to the
        // face, so the main and drop-down faces line up pixel for pixel.
        painter.setBrushOrigin(0, 0);
        painter.fillRect(face, QBrush(pattern));
        return;
    }
    painter.fillRect(face, color(button.backColor()));
}

// Draws the border of a rectangular style into part; elliptical buttons draw their own frame.
// Single is a flat frame in the border colour whether sunken or not; its pressed look comes from
// paintFace. The bevel styles swap colour pairs when sunken, so the light edge moves to the
// bottom-right.
void ButtonRenderer::paintBorder(QPainter &painter, const Quillon &button, const QRect &part, bool sunken)
{
    const QColor highlight = color(button.highlightColor());
    const QColor highlightDk = color(button.highlightDkColor());
    const QColor shadow = color(button.shadowColor());
    const QColor shadowDk = color(button.shadowDkColor());
    const int width = button.borderWidth();
    switch (button.borderStyle()) {
    case Quillon::qlxbyNone:
    case Quillon::qlxbyEllipse:
        return;
    case Quillon::qlxbySingle:
        frameRing(painter, part, width, color(button.borderColor()));
        return;
    case Quillon::qlxbyStandard:
        // An outer and an inner band, each BorderWidth deep.
        if (sunken) {
            bevelBand(painter, part, width, shadowDk, highlight);
            bevelBand(painter, part.adjusted(width, width, -width, -width), width, shadow, highlightDk);
        } else {
            bevelBand(painter, part, width, highlight, shadowDk);
            bevelBand(painter, part.adjusted(width, width, -width, -width), width, highlightDk, shadow);
        }
        return;
    case Quillon::qlxbyHeavy:
        // The outer band twice as deep as the inner one.
        if (sunken) {
            bevelBand(painter, part, 2 * width, shadowDk, highlight);
            bevelBand(painter, part.adjusted(2 * width, 2 * width, -2 * width, -2 * width), width, shadow,
                      highlightDk);
        } else {
            bevelBand(painter, part, 2 * width, highlight, shadowDk);
            bevelBand(painter, part.adjusted(2 * width, 2 * width, -2 * width, -2 * width), width, highlightDk,
                      shadow);
        }
        return;
    // Light is one band of highlight and shadow, without the dark pair.
    case Quillon::qlxbyLight:
        if (sunken)
            bevelBand(painter, part, width, shadow, highlight);
        else
            bevelBand(painter, part, width, highlight, shadow);
        return;
    }
}

// Paints a rectangular button in layers: default frame, main face and border, drop-down part and
// arrow, content clipped inside the border, then the focus rectangle on top. With activeBorder
// set, borders show only while the button is hovered, pressed, checked or focused.
void ButtonRenderer::paintRectangular(QPainter &painter, const Quillon &button, const QRect &rect,
                                      const VisualState &state)
{
    using DropDown = ButtonGeometry::DropDown;
    const ButtonGeometry geometry = ButtonGeometry::of(button, rect);
    const int thickness = borderThickness(button);
    const bool borderShown = !button.activeBorder() || state.hovered || state.pressed || state.dropDownPressed
        || state.checked || state.focused;

    // The default frame takes the outermost pixel; what the face shows
    // stays where it is, so taking the focus moves nothing.
    QRect frame = rect;
    if (state.focused && state.enabled && button.defaultHighlight()) {
        frameRing(painter, rect, 1, color(button.shadowDkColor()));
        // The face and border shrink inside the one-pixel frame. Content is measured from
        // geometry.mainPart, which the frame does not change, so the caption and picture keep
        // their place.
        frame = rect.adjusted(1, 1, -1, -1);
    }

    const bool mainSunken = state.pressed || state.checked
        || (geometry.dropDown == DropDown::Whole && state.dropDownPressed);
    // A checked button that is not being pressed shows the dither; pressing it replaces the dither
    // with the sunken plain face.
    const bool checkedOnly = state.checked && !state.pressed;
    const QRect mainPart = geometry.mainPart.intersected(frame);
    paintFace(painter, button, mainPart, mainSunken, checkedOnly);
    if (borderShown)
        paintBorder(painter, button, mainPart, mainSunken);

    // Content is inset by the border and Padding on each side. A 100×30 rect with a Standard
    // border of width 1 has a thickness of 2 and content of 92×22 at (4,4).
    QRect content = geometry.mainPart.adjusted(thickness + Padding, thickness + Padding, -(thickness + Padding),
                                               -(thickness + Padding));
    const QRect faceClip = mainPart.adjusted(thickness, thickness, -thickness, -thickness);
    // Caption stamps need a flat opaque face, so transparent and dithered faces leave m_plainFace
    // empty and paintCaptionStamp declines.
    if (!button.isTransparent() && !checkedOnly) {
        // Plain inside the border, short of the drop-down part and the
        // line that may set it apart.
        m_plainFace = faceClip.intersected(mainPart);
        // The plain face stops two columns short of the drop-down part, clear of the etched line
        // drawn at its left edge and in the column before it.
        if (geometry.dropDown != DropDown::None && !geometry.dropDownPart.isEmpty())
            m_plainFace.setRight(qMin(m_plainFace.right(), geometry.dropDownPart.left() - 2));
        // Uses the same colour choice as paintFace, so the stamp's background matches the face
        // pixels.
        m_plainFaceColor = color(button.borderStyle() == Quillon::qlxbySingle && mainSunken
                                       ? button.alternateBackColor()
                                       : button.backColor());
    }

    if (geometry.dropDown == DropDown::Split && !geometry.dropDownPart.isEmpty()) {
        // For Single borders, the drop-down part's left frame is pulled left by the border width
        // so that it overlays the main part's right frame as one shared line.
        QRect dropPart = geometry.dropDownPart.intersected(frame);
        // Single borders share the line between the two parts.
        if (button.borderStyle() == Quillon::qlxbySingle)
            dropPart.setLeft(dropPart.left() - button.borderWidth());
        paintFace(painter, button, dropPart, state.dropDownPressed, false);
        if (borderShown)
            paintBorder(painter, button, dropPart, state.dropDownPressed);
        if (button.borderStyle() == Quillon::qlxbyNone || !borderShown) {
            // Without borders an etched line tells the two parts apart.
            const int x = geometry.dropDownPart.left();
            // The line is inset from the top and bottom by min(3, height/4): 3 for a button 20
            // high, 2 for one 8 high.
            const int inset = qMin(3, rect.height() / 4);
            painter.fillRect(QRect(x - 1, rect.top() + inset, 1, rect.height() - 2 * inset),
                             color(button.shadowColor()));
            painter.fillRect(QRect(x, rect.top() + inset, 1, rect.height() - 2 * inset),
                             color(button.highlightColor()));
        }
        // The arrow zone lies inside the drop-down part's border, and the arrow is clipped to it.
        // The arrow sinks with dropDownPressed alone.
        const QRect zone = dropPart.adjusted(thickness, thickness, -thickness, -thickness);
        painter.save();
        painter.setClipRect(zone);
        paintDropDownArrow(painter, button, zone, state, state.dropDownPressed);
        painter.restore();
    } else if (geometry.dropDown == DropDown::Whole && !geometry.dropDownPart.isEmpty()) {
        // In Whole mode the arrow zone runs from dropDownPart's left edge to the face's right
        // edge, inside the border, and sinks with the whole button.
        const QRect zone = QRect(geometry.dropDownPart.left(), faceClip.top(),
                                 faceClip.right() + 1 - geometry.dropDownPart.left(), faceClip.height());
        painter.save();
        painter.setClipRect(faceClip);
        paintDropDownArrow(painter, button, zone, state, mainSunken);
        painter.restore();
        // Content stops before the arrow so the caption and picture do not land under it.
        content.setRight(qMin(content.right(), geometry.dropDownPart.left() - 1));
    }

    painter.save();
    // Clipping to the face keeps overhanging content off the border.
    painter.setClipRect(faceClip);
    paintContent(painter, button, content, state, mainSunken);
    painter.restore();

    if (state.focused && button.focusStyle() != Quillon::qlxfsNone) {
        // The focus rectangle lies one pixel inside the face and is clipped to the face.
        const QRect around = faceClip.adjusted(1, 1, -1, -1);
        paintFocus(painter, button, around, faceClip);
    }
}

// The edge is limited to a quarter of the shorter side: a 40×20 button with a border width of 8
// gets 5. m_plainFace stays empty on this path, so elliptical captions never use stamps.
void ButtonRenderer::paintEllipse(QPainter &painter, const Quillon &button, const QRect &rect,
                                  const VisualState &state)
{
    const bool sunken = state.pressed || state.checked;
    const int shortSide = qMin(rect.width(), rect.height());
    const int edge = qMin(int(button.borderWidth()), shortSide / 4);
    paintEllipseFrame(painter, button, rect, state, edge);
    // Content is drawn without antialiasing. The frame's antialiased drawing happens inside its
    // own save/restore or its cached pixmap.
    painter.setRenderHint(QPainter::Antialiasing, false);

    // What the face shows stays within the rectangle inscribed in the
    // inner ellipse.
    const QRectF inner = QRectF(rect).adjusted(edge + 2, edge + 2, -(edge + 2), -(edge + 2));
    const qreal w = inner.width() / std::sqrt(2.0);
    const qreal h = inner.height() / std::sqrt(2.0);
    const QRect content = QRectF(inner.center().x() - w / 2, inner.center().y() - h / 2, w, h).toAlignedRect();

    QPainterPath clip;
    // Clipping to the inner ellipse keeps content larger than the inscribed rectangle on the face.
    clip.addEllipse(inner);
    painter.save();
    painter.setClipPath(clip);
    paintContent(painter, button, content, state, sunken);
    painter.restore();

    if (state.focused && button.focusStyle() != Quillon::qlxfsNone) {
        // A dotted ellipse is drawn when the style asks for the whole button or nothing was drawn
        // to surround. The 1.5 inset puts the cosmetic pen on pixel centres just inside the rings.
        // Otherwise paintFocus falls back to the content rect, clipped to the inner ellipse's
        // bounds.
        if (button.focusStyle() == Quillon::qlxfsAroundButton
            || (m_captionRect.isEmpty() && m_pictureRect.isEmpty())) {
            painter.save();
            QPen pen(color(button.foreColor()), 0, Qt::CustomDashLine);
            pen.setDashPattern({1.0, 1.0});
            painter.setPen(pen);
            painter.setBrush(Qt::NoBrush);
            painter.drawEllipse(inner.adjusted(1.5, 1.5, -1.5, -1.5));
            painter.restore();
        } else {
            paintFocus(painter, button, content, inner.toAlignedRect());
        }
    }
}

void ButtonRenderer::paintEllipseFrame(QPainter &painter, const Quillon &button, const QRect &rect,
                                       const VisualState &state, int edge)
{
    // The antialiased face and rings are the dearest part of an elliptical
    // button, and buttons in the same state and colours look the same: the
    // frame is drawn once per look and shared through the pixmap cache.
    // A painter that scales or turns draws it afresh.
    if (painter.transform().type() > QTransform::TxTranslate || rect.isEmpty()) {
        painter.save();
        drawEllipseFrame(painter, button, rect, state, edge);
        painter.restore();
        return;
    }
    // The pixmap holds the rect's size times the device ratio in pixels; setting its ratio makes
    // drawPixmap place it at logical size.
    const qreal ratio = painter.device()->devicePixelRatioF();
    const QString key = ellipseFrameKey(button, rect, state, edge, ratio);
    QPixmap frame;
    if (!QPixmapCache::find(key, &frame)) {
        frame = QPixmap((QSizeF(rect.size()) * ratio).toSize());
        frame.setDevicePixelRatio(ratio);
        frame.fill(Qt::transparent);
        QPainter framePainter(&frame);
        // Drawn where it stands, so that the checked face's dither lines
        // up with the painter's as it would drawn directly.
        framePainter.translate(-rect.topLeft());
        drawEllipseFrame(framePainter, button, rect, state, edge);
        framePainter.end();
        // QPixmapCache may evict the entry at any time; a later miss simply draws the frame again.
        QPixmapCache::insert(key, frame);
    }
    painter.drawPixmap(rect.topLeft(), frame);
}

// The key covers every input drawEllipseFrame reads: position and size (position because the
// dither follows painter coordinates), device ratio, edge, five state bits and the six resolved
// colours. Any colour or flag added to drawEllipseFrame must be added here too, or a cached frame
// with the old look is reused.
QString ButtonRenderer::ellipseFrameKey(const Quillon &button, const QRect &rect, const VisualState &state, int edge,
                                        qreal ratio) const
{
    const bool borderShown = !button.activeBorder() || state.hovered || state.pressed || state.checked
        || state.focused;
    const bool outlined = state.focused && state.enabled && button.defaultHighlight();
    const bool dithered = state.checked && !state.pressed;
    // The bits are: border shown, default outline, dither, sunken, transparent. A focused, enabled
    // default button that is neither pressed nor checked, opaque and without activeBorder gives
    // 1|2 = 3.
    const int flags = int(borderShown) | int(outlined) << 1 | int(dithered) << 2 | int(state.pressed || state.checked) << 3
        | int(button.isTransparent()) << 4;
    QString key = QStringLiteral("QuillonEllipse:%1,%2,%3x%4@%5:%6:%7")
                      .arg(rect.x())
                      .arg(rect.y())
                      .arg(rect.width())
                      .arg(rect.height())
                      .arg(ratio)
                      .arg(flags)
                      .arg(edge);
    for (const quint32 value : {button.backColor(), button.highlightColor(), button.highlightDkColor(),
                                button.shadowColor(), button.shadowDkColor(), button.alternateBackColor()})
        key += QLatin1Char(':') + QString::number(color(value).rgba(), 16);
    return key;
}

// Draws, in order: the optional default outline, the face fill, the edge band, then two one-pixel
// bevel rings.
void ButtonRenderer::drawEllipseFrame(QPainter &painter, const Quillon &button, const QRect &rect,
                                      const VisualState &state, int edge)
{
    painter.setRenderHint(QPainter::Antialiasing, true);
    const bool borderShown = !button.activeBorder() || state.hovered || state.pressed || state.checked
        || state.focused;
    const bool sunken = state.pressed || state.checked;

    // The half-pixel inset centres a one-pixel pen on the outermost pixels.
    QRectF outer = QRectF(rect).adjusted(0.5, 0.5, -0.5, -0.5);
    if (state.focused && state.enabled && button.defaultHighlight()) {
        painter.setPen(QPen(color(button.shadowDkColor()), 1));
        painter.setBrush(Qt::NoBrush);
        painter.drawEllipse(outer);
        // Shrinks the rest of the frame inside the outline.
        outer.adjust(1, 1, -1, -1);
    }

    if (!button.isTransparent()) {
        QPainterPath face;
        face.addEllipse(outer);
        QImage pattern;
        if (state.checked && !state.pressed) {
            pattern = QImage(2, 2, QImage::Format_RGB32);
            const QRgb back = color(button.backColor()).rgb();
            const QRgb light = color(button.highlightColor()).rgb();
            pattern.setPixel(0, 0, light);
            pattern.setPixel(1, 1, light);
            pattern.setPixel(1, 0, back);
            pattern.setPixel(0, 1, back);
            painter.fillPath(face, QBrush(pattern));
        } else {
            painter.fillPath(face, color(button.backColor()));
        }
    }

    if (borderShown) {
        if (edge > 0) {
            // The bounding edge of the ellipse.
            painter.setPen(QPen(color(button.alternateBackColor()), edge));
            painter.setBrush(Qt::NoBrush);
            // Insetting by (edge−1)/2 puts the wide pen's outer side on the rect boundary. For an
            // edge of 3, the stroke is centred one pixel inside `outer` and spans 1.5 either way,
            // from the rect edge to 3 pixels in.
            const qreal half = (edge - 1) / 2.0;
            painter.drawEllipse(outer.adjusted(half, half, -half, -half));
        }
        const QColor highlight = color(button.highlightColor());
        const QColor highlightDk = color(button.highlightDkColor());
        const QColor shadow = color(button.shadowColor());
        const QColor shadowDk = color(button.shadowDkColor());
        // Same pairing as the Standard rectangular bevel. Raised: outer ring highlight/shadowDk,
        // inner ring highlightDk/shadow. Sunken swaps each pair.
        const QColor ringTopLeft[2] = {sunken ? shadow : highlight, sunken ? shadowDk : highlightDk};
        const QColor ringBottomRight[2] = {sunken ? highlight : shadowDk, sunken ? highlightDk : shadow};
        for (int ring = 0; ring < 2; ++ring) {
            const qreal inset = edge + ring;
            const QRectF r = outer.adjusted(inset, inset, -inset, -inset);
            painter.setBrush(Qt::NoBrush);
            painter.setPen(QPen(ringTopLeft[ring], 1.0, Qt::SolidLine, Qt::FlatCap));
            // Qt arc angles are sixteenths of a degree, counter-clockwise from three o'clock, so
            // 45° through 225° is the upper-left half and 225° through 405° the lower-right. Flat
            // caps keep the halves from overlapping where they meet.
            painter.drawArc(r, 45 * 16, 180 * 16);
            painter.setPen(QPen(ringBottomRight[ring], 1.0, Qt::SolidLine, Qt::FlatCap));
            painter.drawArc(r, 225 * 16, 180 * 16);
        }
    }
}

// Lays out the picture and caption in content, draws them, and records where they landed in
// m_pictureRect and m_captionRect for the focus rectangle and the stamp check.
void ButtonRenderer::paintContent(QPainter &painter, const Quillon &button, const QRect &content,
                                  const VisualState &state, bool sunken)
{
    const QImage picture = currentPicture(button, state);
    const QString caption = button.caption();
    const bool hasPicture = !picture.isNull();
    const bool hasCaption = !caption.isEmpty();
    const bool graphical = button.style() == Quillon::qlxbsGraphical;
    // A picture and a caption that share a place are laid out as one
    // block: side by side, or the picture above the caption in the
    // picture-led Graphical style.
    const bool together = hasPicture && hasCaption
        && (graphical || button.captionAlignment() == button.pictureAlignment());
    // Laid out in device-independent pixels: double-size artwork on a
    // high-DPI screen takes the room of its ordinary size.
    const QSize pictureSize = hasPicture ? picture.deviceIndependentSize().toSize() : QSize();

    // A wrap width of 0 asks for no wrapping. Beside a picture, the picture and the gap are
    // subtracted: content 80 wide with a 16-wide picture wraps at 60. The result is kept at least
    // 1 so a cramped face still wraps rather than reaching the no-wrap 0.
    int wrapWidth = 0;
    if (button.wordWrap()) {
        wrapWidth = content.width();
        if (together && !graphical)
            wrapWidth -= pictureSize.width() + PictureGap;
        wrapWidth = qMax(1, wrapWidth);
    }
    CachedCaption *cached = &captionLayout(caption, button.font(), wrapWidth, justification(button.alignment()));
    const CaptionLayout *layout = cached->layout.get();
    QSize captionSize = layout->size();

    const QPoint pictureOffset(button.pictureOffsetX(), button.pictureOffsetY());
    const QPoint captionOffset(button.captionOffsetX(), button.captionOffsetY());
    QPoint picturePos;
    QPoint captionPos;
    // In the Graphical style the block is as wide as the wider item, with both items centred
    // across it, and pictureAlignment places the block. A 32×32 picture with a 50×14 caption gives
    // a 50×50 block, the picture indented 9 and the caption at y 36.
    if (together && graphical) {
        const QSize block(qMax(pictureSize.width(), captionSize.width()),
                          pictureSize.height() + PictureGap + captionSize.height());
        const QPoint origin = alignedIn(block, content, button.pictureAlignment());
        picturePos = origin + QPoint((block.width() - pictureSize.width()) / 2, 0) + pictureOffset;
        captionPos = origin + QPoint((block.width() - captionSize.width()) / 2, pictureSize.height() + PictureGap)
            + captionOffset;
    } else if (together) {
        const QSize block(pictureSize.width() + PictureGap + captionSize.width(),
                          qMax(pictureSize.height(), captionSize.height()));
        const QPoint origin = alignedIn(block, content, button.pictureAlignment());
        picturePos = origin + QPoint(0, (block.height() - pictureSize.height()) / 2) + pictureOffset;
        captionPos = origin + QPoint(pictureSize.width() + PictureGap, (block.height() - captionSize.height()) / 2)
            + captionOffset;
    } else {
        picturePos = alignedIn(pictureSize, content, button.pictureAlignment()) + pictureOffset;
        captionPos = alignedIn(captionSize, content, button.captionAlignment()) + captionOffset;
        if (hasPicture && hasCaption) {
            // A caption placed on its own keeps clear of the picture: when
            // they would overlap it moves to the free side of the face.
            const QRect pictureRect(picturePos, pictureSize);
            if (pictureRect.intersects(QRect(captionPos, captionSize))) {
                const QRect left(content.left(), content.top(), pictureRect.left() - PictureGap - content.left(),
                                 content.height());
                const QRect right(pictureRect.right() + 1 + PictureGap, content.top(),
                                  content.right() - pictureRect.right() - PictureGap, content.height());
                // These are the free strips left and right of the picture. A picture in the left
                // column sends the caption right, one in the right column sends it left, and a
                // centred picture sends it to the wider strip, right on a tie. With content at x
                // 0–99 and a picture at 40–59, each strip is 36 wide, so the caption goes right.
                // With no room the caption keeps its overlapping place.
                const int column = int(button.pictureAlignment()) % 3;
                const QRect side = column == 0 ? right : column == 2 ? left : right.width() >= left.width() ? right : left;
                if (side.width() > 0) {
                    // The caption is laid out again, using the strip width as the wrap width when
                    // wrapping.
                    cached = &captionLayout(caption, button.font(), button.wordWrap() ? side.width() : 0,
                                            justification(button.alignment()));
                    layout = cached->layout.get();
                    captionSize = layout->size();
                    captionPos = alignedIn(captionSize, side, button.captionAlignment()) + captionOffset;
                }
            }
        }
    }
    // Pushed in: everything on the face moves one pixel down and right.
    const QPoint shift = sunken ? QPoint(1, 1) : QPoint();
    picturePos += shift;
    captionPos += shift;

    // The picture is drawn before the caption, so the caption lies on top and m_pictureRect is set
    // before paintCaption consults it.
    if (hasPicture) {
        painter.drawImage(picturePos, picture);
        m_pictureRect = QRect(picturePos, pictureSize);
    }
    // An empty layout draws nothing and leaves m_captionRect empty, so the focus falls back to the
    // picture or the button.
    if (hasCaption && !layout->isEmpty()) {
        paintCaption(painter, button, *cached, captionPos, state);
        m_captionRect = QRect(captionPos, captionSize);
    }
}

void ButtonRenderer::paintDropDownArrow(QPainter &painter, const Quillon &button, const QRect &zone,
                                        const VisualState &state, bool sunken)
{
    // A custom drop-down picture is centred in the zone and embossed when the button is disabled.
    if (zone.width() <= 0 || zone.height() <= 0)
        return;
    const QPoint shift = sunken ? QPoint(1, 1) : QPoint();
    const ::Picture custom = button.dropDownPicture();
    if (!custom.isNull()) {
        const QImage image = pictureImage(button, custom, !state.enabled);
        const QPoint at = alignedIn(image.deviceIndependentSize().toSize(), zone, Quillon::qlxaxCenterCenter) + shift;
        painter.drawImage(at, image);
        return;
    }
    // The default arrow: a small solid triangle pointing down.
    const int width = zone.width() >= 9 ? 7 : qMax(3, (zone.width() - 2) | 1);
    const int height = (width + 1) / 2;
    const QPoint origin = alignedIn(QSize(width, height), zone, Quillon::qlxaxCenterCenter) + shift;
    auto triangle = [&](QPoint at, const QColor &color) {
        // Each row is inset by its row number on both sides.
        for (int row = 0; row < height; ++row)
            painter.fillRect(QRect(at.x() + row, at.y() + row, width - 2 * row, 1), color);
    };
    if (state.enabled) {
        triangle(origin, color(button.foreColor()));
    } else {
        // Disabled arrows use the caption's emboss: highlight offset by one pixel, shadow on top.
        triangle(origin + QPoint(1, 1), color(button.highlightColor()));
        triangle(origin, color(button.shadowColor()));
    }
}

// Draws the dotted focus outline, padded by 2×1 pixels around the caption and 1 around the
// picture. Intersecting with the clip keeps the outline inside the face; an intersection under 2×2
// draws nothing.
void ButtonRenderer::paintFocus(QPainter &painter, const Quillon &button, const QRect &buttonFocus,
                                const QRect &clip)
{
    const QRect aroundCaption = m_captionRect.isEmpty() ? QRect() : m_captionRect.adjusted(-2, -1, 2, 1);
    const QRect aroundPicture = m_pictureRect.isEmpty() ? QRect() : m_pictureRect.adjusted(-1, -1, 1, 1);
    QRect target = buttonFocus;
    // Around the caption or the picture, falling back to the other one and
    // then to the button, so the focus always shows.
    switch (button.focusStyle()) {
    case Quillon::qlxfsNone:
        return;
    case Quillon::qlxfsAroundButton:
        break;
    case Quillon::qlxfsAroundText:
        target = !aroundCaption.isEmpty() ? aroundCaption : !aroundPicture.isEmpty() ? aroundPicture : buttonFocus;
        break;
    case Quillon::qlxfsAroundPicture:
        target = !aroundPicture.isEmpty() ? aroundPicture : !aroundCaption.isEmpty() ? aroundCaption : buttonFocus;
        break;
    }
    painter.save();
    painter.setClipRect(clip);
    dottedRect(painter, target.intersected(clip), color(button.foreColor()));
    painter.restore();
}

} // namespace QuillonCtl
