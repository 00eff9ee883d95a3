// SPDX-License-Identifier: MIT
// Copyright (c) 2026 Veltor
#pragma once

#include "Picture.h"

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QPalette>
#include <QRect>

#include <memory>
#include <vector>


namespace QuillonCtl {

class CaptionLayout;
class Quillon;

/// What the button looks like at one moment, apart from its properties.
struct VisualState
{
    bool enabled = true;
    bool hovered = false;
    bool pressed = false;         ///< the main part is held down
    bool dropDownPressed = false; ///< the drop-down part is held down or its menu is open
    bool checked = false;
    bool focused = false;

    bool operator==(const VisualState &) const = default;
};

/// Where the parts of a button lie within its rectangle.
struct ButtonGeometry
{
    enum class DropDown { None, Split, Whole };

    DropDown dropDown = DropDown::None;
    QRect mainPart;     ///< the face that raises Click (the whole button unless split)
    QRect dropDownPart; ///< the part that drops down, empty when there is none
    bool ellipse = false;

    static ButtonGeometry of(const Quillon &button, const QRect &rect);
    /// True when `point` lies on the button (inside the ellipse for that
    /// border style).
    bool contains(QPoint point, const QRect &rect) const;
};

/// Draws the button from its properties and a visual state. Keeps the
/// treated versions of the pictures (masked, embossed) between paints.
class ButtonRenderer
{
public:
    /// Border thickness of a border style, in pixels.
    static int borderThickness(const Quillon &button);

    ButtonRenderer();
    ~ButtonRenderer();

    void paint(QPainter &painter, const Quillon &button, const QRect &rect, const VisualState &state);

    /// Forgets the treated pictures (after a picture or colour changes).
    void clearPictureCache() { m_pictures.clear(); }

    /// Where the last paint put the caption and the picture (empty when
    /// none was drawn); the focus rectangle follows them.
    QRect lastCaptionRect() const { return m_captionRect; }
    QRect lastPictureRect() const { return m_pictureRect; }

private:
    struct CachedPicture
    {
        ::Picture source;
        bool embossed;
        QRgb mask;
        QRgb highlight;
        QRgb shadow;
        QImage image;
    };

    /// A caption as drawn on a plain face, in device pixels: drawing the
    /// glyphs is the dearest part of a redraw, and a press or the pointer
    /// passing by draws the same caption on the same face again.
    struct CaptionStamp
    {
        bool enabled;
        QRgb face;
        QRgb foreground; ///< the text, or the shadow of disabled text
        QRgb highlight;  ///< under disabled text, unused otherwise
        int scale;       ///< device pixels per pixel
        int dpi;
        QImage image;    ///< empty when the caption's ink did not fit the margins
        QPoint offset;   ///< of the image from the caption's top-left corner, in device pixels
        bool made;       ///< false until the look is asked for a second time
    };

    struct CachedCaption
    {
        QString caption;
        QFont font;
        int wrapWidth;
        Qt::Alignment alignment;
        std::unique_ptr<CaptionLayout> layout;
        std::vector<CaptionStamp> stamps;
    };

    /// The caption laid out; kept while caption, font, width and alignment
    /// stay the same, since laying text out is the dearest part of a paint.
    CachedCaption &captionLayout(const QString &caption, const QFont &font, int wrapWidth, Qt::Alignment alignment);
    /// Draws the caption at `topLeft` in the look of `state`.
    void paintCaption(QPainter &painter, const Quillon &button, CachedCaption &caption, QPoint topLeft,
                      const VisualState &state);
    /// Draws the caption from a stamp when the face under it is plain and
    /// the painter draws in whole device pixels; false when it cannot.
    bool paintCaptionStamp(QPainter &painter, CachedCaption &caption, QPoint topLeft, bool enabled,
                           const QColor &foreground, const QColor &highlight);
    static void makeCaptionStamp(CaptionStamp &stamp, const CaptionLayout &layout, QPainter::RenderHints hints,
                                 const QColor &foreground, const QColor &highlight);

    QColor color(quint32 value) const;
    /// The picture as drawn: bitmaps masked by MaskColor, and embossed for
    /// the disabled look when asked.
    QImage pictureImage(const Quillon &button, const ::Picture &picture, bool embossed);
    QImage currentPicture(const Quillon &button, const VisualState &state);

    void paintRectangular(QPainter &painter, const Quillon &button, const QRect &rect, const VisualState &state);
    void paintEllipse(QPainter &painter, const Quillon &button, const QRect &rect, const VisualState &state);
    /// The elliptical face, border and rings, from the shared cache.
    void paintEllipseFrame(QPainter &painter, const Quillon &button, const QRect &rect, const VisualState &state,
                           int edge);
    /// What the elliptical frame's look depends on, as a cache key.
    QString ellipseFrameKey(const Quillon &button, const QRect &rect, const VisualState &state, int edge,
                            qreal ratio) const;
    void drawEllipseFrame(QPainter &painter, const Quillon &button, const QRect &rect, const VisualState &state,
                          int edge);
    void paintBorder(QPainter &painter, const Quillon &button, const QRect &part, bool sunken);
    void paintFace(QPainter &painter, const Quillon &button, const QRect &face, bool sunken, bool checkedOnly);
    void paintContent(QPainter &painter, const Quillon &button, const QRect &content, const VisualState &state,
                      bool sunken);
    void paintDropDownArrow(QPainter &painter, const Quillon &button, const QRect &zone, const VisualState &state,
                            bool sunken);
    void paintFocus(QPainter &painter, const Quillon &button, const QRect &buttonFocus, const QRect &clip);

    QPalette m_palette;
    std::vector<CachedPicture> m_pictures;
    std::vector<CachedCaption> m_captions;
    QRect m_captionRect;
    QRect m_pictureRect;
    /// Where this paint's face is one plain colour with nothing drawn on it
    /// yet, within the clip of the face's content; empty when it is not.
    QRect m_plainFace;
    QColor m_plainFaceColor;
};

} // namespace QuillonCtl
