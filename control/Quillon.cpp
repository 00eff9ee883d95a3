// SPDX-License-Identifier: MIT
// Copyright (c) 2026 Veltor. All rights reserved.
#include "Quillon.h"

#include "AboutDialog.h"
#include "ButtonRenderer.h"
#include "CaptionLayout.h"
#include "KeyCodes.h"
#include "OleDragDrop.h"
#include "PropertyAccess.h"
#include "PropertyTable.h"
#include "QuillonAccessible.h"
#include "RuntimeError.h"

#include <QApplication>
#include <QCursor>
#include <QKeyEvent>
#include <QMenu>
#include <QPainter>
#include <QPointer>
#include <QShortcutEvent>
#include <QTimer>

namespace QuillonCtl {
namespace {

/// How long the button shows pushed when its access key clicks it.
constexpr int AccessKeyPressMs = 100;
/// Push timer intervals below this fire at this pace, so that an interval
/// of 0 cannot flood the event queue.
constexpr int MinimumPushTimerMs = 10;

const PropertyInfo &entry(const char *name)
{
    return PropertyTable::info(name);
}

} // namespace

class Quillon::Private
{
public:
    explicit Private(Quillon *owner)
        : q(owner)
        , dragDrop(owner, [this] { releaseAfterDrag(); })
    {
    }

    Quillon *q;

    // Properties.
    bool redraw = true;
    OleColor::Value foreColor = OleColor::ButtonText;
    OleColor::Value shadowDkColor = OleColor::ButtonDarkShadow;
    OleColor::Value shadowColor = OleColor::ButtonShadow;
    OleColor::Value highlightDkColor = OleColor::ButtonLight;
    OleColor::Value highlightColor = OleColor::ButtonHighlight;
    OleColor::Value backColor = OleColor::ButtonFace;
    OleColor::Value borderColor = OleColor::ButtonText;
    OleColor::Value alternateBackColor = OleColor::ButtonLight;
    OleColor::Value maskColor = OleColor::rgb(255, 0, 255);
    FontRef font;
    QMetaObject::Connection fontConnection;
    StyleConstants style = qlxbsStandard;
    AlignmentConstants alignment = qlxaCenter;
    AlignmentExConstants pictureAlignment = qlxaxCenterCenter;
    AlignmentExConstants captionAlignment = qlxaxCenterCenter;
    BorderStyleConstants borderStyle = qlxbyStandard;
    FocusStyleConstants focusStyle = qlxfsAroundButton;
    OLEDropConstants oleDropMode = qlxOLEDropNone;
    DropDownStyleConstants dropDownStyle = qlxddsNormal;
    ::Picture picture;
    ::Picture downPicture;
    ::Picture disabledPicture;
    ::Picture hoverPicture;
    ::Picture dropDownPicture;
    qint16 borderWidth = 1;
    qint16 captionOffsetX = 0;
    qint16 captionOffsetY = 0;
    qint16 pictureOffsetX = 0;
    qint16 pictureOffsetY = 0;
    qint16 dropDownSize = 12;
    qint16 pushTimerInterval = 100;
    bool transparent = false;
    bool wordWrap = false;
    bool activeBorder = false;
    bool defaultHighlight = true;
    bool fireDblClick = true;
    bool firePushTimer = false;
    QString tag;
    qint32 handle = nextWindowHandle();

    // Interaction state.
    bool hovered = false;
    bool dropDownHeld = false;  // the left button went down on the drop-down part
    bool dropDownLooksPushed = false;
    bool menuOpen = false;
    bool doubleClickPress = false;
    QTimer pushTimer;
    QTimer accessKeyTimer;
    OleDragDrop dragDrop;

    // The persistent image and what it shows.
    ButtonRenderer renderer;
    QPixmap cache;
    VisualState cachedState;
    qreal cachedRatio = 0;
    bool cacheValid = false;

    VisualState visualState() const
    {
        VisualState state;
        state.enabled = q->isEnabled();
        state.hovered = hovered && state.enabled;
        state.pressed = q->isDown();
        state.dropDownPressed = dropDownLooksPushed || menuOpen;
        state.checked = q->isChecked();
        state.focused = q->hasFocus();
        return state;
    }

    ButtonGeometry geometry() const { return ButtonGeometry::of(*q, q->rect()); }

    /// Something the button shows changed: draw again, unless painting is
    /// suspended (then the next Redraw = True paints it all at once).
    void invalidate()
    {
        cacheValid = false;
        if (redraw)
            q->update();
    }

    void invalidateLayout()
    {
        invalidate();
        q->updateGeometry();
    }

    void rebuild(const VisualState &state, qreal ratio)
    {
        const QSize pixels = q->size() * ratio;
        if (cache.size() != pixels)
            cache = QPixmap(pixels);
        cache.setDevicePixelRatio(ratio);
        cache.fill(Qt::transparent);
        QPainter painter(&cache);
        renderer.paint(painter, *q, q->rect(), state);
        painter.end();
        cachedState = state;
        cachedRatio = ratio;
        cacheValid = true;
    }

    bool raiseMouse(void (Quillon::*signal)(qint16 &, qint16 &, float &, float &), qint16 button,
                    Qt::KeyboardModifiers modifiers, QPointF position)
    {
        const QPointer<Quillon> self(q);
        qint16 shift = KeyCodes::shiftState(modifiers);
        auto x = float(position.x());
        auto y = float(position.y());
        Q_EMIT(q->*signal)(button, shift, x, y);
        return !self.isNull();
    }

    /// Follows the pointer; raises MouseEnter and MouseExit once for each
    /// entry and exit. Returns false when a handler deleted the button.
    bool setHovered(bool on)
    {
        if (!q->isEnabled())
            on = false;
        if (hovered == on)
            return true;
        hovered = on;
        invalidate();
        const QPointer<Quillon> self(q);
        if (on)
            Q_EMIT q->MouseEnter();
        else
            Q_EMIT q->MouseExit();
        return !self.isNull();
    }

    void updatePushTimer()
    {
        const bool run = firePushTimer && q->isEnabled() && q->isDown();
        if (!run) {
            pushTimer.stop();
        } else if (!pushTimer.isActive()) {
            pushTimer.start(qMax(MinimumPushTimerMs, int(pushTimerInterval)));
        }
    }

    void pushTimerTick()
    {
        if (!firePushTimer || !q->isEnabled() || !q->isDown()) {
            pushTimer.stop();
            return;
        }
        Q_EMIT q->PushTimer();
    }

    void dropDown()
    {
        const QPointer<Quillon> self(q);
        QMenu *menu = nullptr;
        Q_EMIT q->DropDownClick(menu);
        if (!self)
            return;
        QPointer<QMenu> shown(menu);
        if (!shown) {
            return;
        }
        menuOpen = true;
        invalidate();
        q->repaint();
        shown->exec(q->mapToGlobal(QPoint(0, q->height())));
        if (!self)
            return;
        // The menu took the release of the mouse button with it.
        menuOpen = false;
        dropDownHeld = false;
        dropDownLooksPushed = false;
        invalidate();
    }

    bool onDropDownPart(QPoint pos) const
    {
        const ButtonGeometry g = geometry();
        if (g.dropDown == ButtonGeometry::DropDown::Whole)
            return g.contains(pos, q->rect());
        if (g.dropDown == ButtonGeometry::DropDown::Split)
            return g.dropDownPart.contains(pos);
        return false;
    }

    /// A drag started from a press (in a MouseDown handler) took the
    /// release with it: the button must not stay pushed.
    void releaseAfterDrag()
    {
        dropDownHeld = false;
        dropDownLooksPushed = false;
        if (q->isDown()) {
            q->setDown(false);
            updatePushTimer();
            invalidate();
        }
    }
};

Quillon::Quillon(QWidget *parent)
    : QAbstractButton(parent)
    , d(std::make_unique<Private>(this))
{
    QuillonAccessible::install();
    // Checked is shown in every style; only the Checked style toggles it
    // on a click (see nextCheckState()).
    setCheckable(true);
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_NoSystemBackground, false);
    d->font = SharedFont::create();
    d->fontConnection = connect(d->font.data(), &SharedFont::FontChanged, this, [this] {
        QWidget::setFont(d->font->toQFont());
        d->invalidateLayout();
    });
    QWidget::setFont(d->font->toQFont());

    d->pushTimer.setTimerType(Qt::PreciseTimer);
    connect(&d->pushTimer, &QTimer::timeout, this, [this] { d->pushTimerTick(); });
    d->accessKeyTimer.setSingleShot(true);
    connect(&d->accessKeyTimer, &QTimer::timeout, this, [this] {
        setDown(false);
        click();
    });
    connect(this, &QAbstractButton::pressed, this, [this] {
        d->invalidate();
        d->updatePushTimer();
    });
    connect(this, &QAbstractButton::released, this, [this] {
        d->invalidate();
        d->updatePushTimer();
    });
    connect(this, &QAbstractButton::toggled, this, [this] { d->invalidate(); });
    connect(this, &QAbstractButton::clicked, this, [this] {
        if (d->geometry().dropDown == ButtonGeometry::DropDown::Whole)
            d->dropDown();
        else
            Q_EMIT Click();
    });
}

Quillon::~Quillon()
{
    disconnect(d->fontConnection);
}

// --- Properties ---------------------------------------------------------

bool Quillon::redraw() const { return d->redraw; }

void Quillon::setRedraw(bool on)
{
    if (d->redraw == on)
        return;
    d->redraw = on;
    if (on)
        d->invalidate();
}

#define QUILLON_COLOUR_PROPERTY(getter, setter, member)                                                               \
    OleColor::Value Quillon::getter() const { return d->member; }                                                    \
    void Quillon::setter(OleColor::Value value)                                                                      \
    {                                                                                                                \
        PropertyTable::checkColour(value);                                                                           \
        if (d->member == value)                                                                                      \
            return;                                                                                                  \
        d->member = value;                                                                                           \
        d->invalidate();                                                                                             \
    }

QUILLON_COLOUR_PROPERTY(foreColor, setForeColor, foreColor)
QUILLON_COLOUR_PROPERTY(shadowDkColor, setShadowDkColor, shadowDkColor)
QUILLON_COLOUR_PROPERTY(shadowColor, setShadowColor, shadowColor)
QUILLON_COLOUR_PROPERTY(highlightDkColor, setHighlightDkColor, highlightDkColor)
QUILLON_COLOUR_PROPERTY(highlightColor, setHighlightColor, highlightColor)
QUILLON_COLOUR_PROPERTY(backColor, setBackColor, backColor)
QUILLON_COLOUR_PROPERTY(borderColor, setBorderColor, borderColor)
QUILLON_COLOUR_PROPERTY(alternateBackColor, setAlternateBackColor, alternateBackColor)
QUILLON_COLOUR_PROPERTY(maskColor, setMaskColor, maskColor)
#undef QUILLON_COLOUR_PROPERTY

FontRef Quillon::sharedFont() const { return d->font; }

void Quillon::setSharedFont(const FontRef &font)
{
    if (!font)
        throw RuntimeError::invalidPropertyValue();
    if (font == d->font)
        return;
    disconnect(d->fontConnection);
    d->font = font;
    d->fontConnection = connect(d->font.data(), &SharedFont::FontChanged, this, [this] {
        QWidget::setFont(d->font->toQFont());
        d->invalidateLayout();
    });
    QWidget::setFont(d->font->toQFont());
    d->invalidateLayout();
}

#define QUILLON_ENUM_PROPERTY(Type, getter, setter, member, name)                                                     \
    Quillon::Type Quillon::getter() const { return d->member; }                                                      \
    void Quillon::setter(Type value)                                                                                 \
    {                                                                                                                \
        static const PropertyInfo &info = entry(name);                                                              \
        PropertyTable::checkRange(info, qint64(value));                                                              \
        if (d->member == value)                                                                                      \
            return;                                                                                                  \
        d->member = value;                                                                                           \
        d->invalidateLayout();                                                                                       \
    }

QUILLON_ENUM_PROPERTY(StyleConstants, style, setStyle, style, "Style")
QUILLON_ENUM_PROPERTY(AlignmentConstants, alignment, setAlignment, alignment, "Alignment")
QUILLON_ENUM_PROPERTY(AlignmentExConstants, pictureAlignment, setPictureAlignment, pictureAlignment,
                      "PictureAlignment")
QUILLON_ENUM_PROPERTY(AlignmentExConstants, captionAlignment, setCaptionAlignment, captionAlignment,
                      "CaptionAlignment")
QUILLON_ENUM_PROPERTY(BorderStyleConstants, borderStyle, setBorderStyle, borderStyle, "BorderStyle")
QUILLON_ENUM_PROPERTY(FocusStyleConstants, focusStyle, setFocusStyle, focusStyle, "FocusStyle")
QUILLON_ENUM_PROPERTY(DropDownStyleConstants, dropDownStyle, setDropDownStyle, dropDownStyle, "DropDownStyle")
#undef QUILLON_ENUM_PROPERTY

Quillon::OLEDropConstants Quillon::oleDropMode() const { return d->oleDropMode; }

void Quillon::setOleDropMode(OLEDropConstants mode)
{
    static const PropertyInfo &info = entry("OLEDropMode");
    PropertyTable::checkRange(info, qint64(mode));
    if (d->oleDropMode == mode)
        return;
    d->oleDropMode = mode;
    setAcceptDrops(mode == qlxOLEDropManual);
}

#define QUILLON_PICTURE_PROPERTY(getter, setter, member)                                                              \
    ::Picture Quillon::getter() const { return d->member; }                                                          \
    void Quillon::setter(const ::Picture &picture)                                                                   \
    {                                                                                                                \
        if (d->member == picture)                                                                                    \
            return;                                                                                                  \
        d->member = picture;                                                                                         \
        d->renderer.clearPictureCache();                                                                             \
        d->invalidateLayout();                                                                                       \
    }

QUILLON_PICTURE_PROPERTY(picture, setPicture, picture)
QUILLON_PICTURE_PROPERTY(downPicture, setDownPicture, downPicture)
QUILLON_PICTURE_PROPERTY(disabledPicture, setDisabledPicture, disabledPicture)
QUILLON_PICTURE_PROPERTY(hoverPicture, setHoverPicture, hoverPicture)
QUILLON_PICTURE_PROPERTY(dropDownPicture, setDropDownPicture, dropDownPicture)
#undef QUILLON_PICTURE_PROPERTY

#define QUILLON_INT_PROPERTY(getter, setter, member, name)                                                            \
    qint16 Quillon::getter() const { return d->member; }                                                             \
    void Quillon::setter(qint16 value)                                                                               \
    {                                                                                                                \
        static const PropertyInfo &info = entry(name);                                                               \
        PropertyTable::checkRange(info, value);                                                                      \
        if (d->member == value)                                                                                      \
            return;                                                                                                  \
        d->member = value;                                                                                           \
        d->invalidateLayout();                                                                                       \
    }

QUILLON_INT_PROPERTY(borderWidth, setBorderWidth, borderWidth, "BorderWidth")
QUILLON_INT_PROPERTY(captionOffsetX, setCaptionOffsetX, captionOffsetX, "CaptionOffsetX")
QUILLON_INT_PROPERTY(captionOffsetY, setCaptionOffsetY, captionOffsetY, "CaptionOffsetY")
QUILLON_INT_PROPERTY(pictureOffsetX, setPictureOffsetX, pictureOffsetX, "PictureOffsetX")
QUILLON_INT_PROPERTY(pictureOffsetY, setPictureOffsetY, pictureOffsetY, "PictureOffsetY")
QUILLON_INT_PROPERTY(dropDownSize, setDropDownSize, dropDownSize, "DropDownSize")
#undef QUILLON_INT_PROPERTY

qint16 Quillon::pushTimerInterval() const { return d->pushTimerInterval; }

void Quillon::setPushTimerInterval(qint16 milliseconds)
{
    static const PropertyInfo &info = entry("PushTimerInterval");
    PropertyTable::checkRange(info, milliseconds);
    if (d->pushTimerInterval == milliseconds)
        return;
    d->pushTimerInterval = milliseconds;
    if (d->pushTimer.isActive())
        d->pushTimer.setInterval(qMax(MinimumPushTimerMs, int(milliseconds)));
}

#define QUILLON_BOOL_PROPERTY(getter, setter, member)                                                                 \
    bool Quillon::getter() const { return d->member; }                                                               \
    void Quillon::setter(bool on)                                                                                    \
    {                                                                                                                \
        if (d->member == on)                                                                                         \
            return;                                                                                                  \
        d->member = on;                                                                                              \
        d->invalidate();                                                                                             \
    }

QUILLON_BOOL_PROPERTY(isTransparent, setTransparent, transparent)
QUILLON_BOOL_PROPERTY(activeBorder, setActiveBorder, activeBorder)
QUILLON_BOOL_PROPERTY(defaultHighlight, setDefaultHighlight, defaultHighlight)
QUILLON_BOOL_PROPERTY(fireDblClick, setFireDblClick, fireDblClick)
#undef QUILLON_BOOL_PROPERTY

bool Quillon::wordWrap() const { return d->wordWrap; }

void Quillon::setWordWrap(bool on)
{
    if (d->wordWrap == on)
        return;
    d->wordWrap = on;
    d->invalidateLayout();
}

bool Quillon::firePushTimer() const { return d->firePushTimer; }

void Quillon::setFirePushTimer(bool on)
{
    if (d->firePushTimer == on)
        return;
    d->firePushTimer = on;
    d->updatePushTimer();
}

QString Quillon::caption() const { return text(); }

void Quillon::setCaption(const QString &caption)
{
    if (caption == text())
        return;
    // QAbstractButton takes the access key from the text.
    setText(caption);
    d->invalidateLayout();
}

QString Quillon::tag() const { return d->tag; }

void Quillon::setTag(const QString &tag) { d->tag = tag; }

qint32 Quillon::hWnd() const { return d->handle; }

// --- Methods ------------------------------------------------------------

void Quillon::AboutBox()
{
    QPointer<AboutDialog> box = new AboutDialog(window());
    box->exec();
    delete box.data();
}

void Quillon::dropDown()
{
    if (!isEnabled() || d->geometry().dropDown == ButtonGeometry::DropDown::None)
        return;
    d->dropDown();
}

void Quillon::OLEDrag()
{
    d->dragDrop.startDrag();
}

// --- Size ---------------------------------------------------------------

QSize Quillon::sizeHint() const
{
    const int frame = ButtonRenderer::borderThickness(*this) + 3;
    const CaptionLayout layout(caption(), font(), 0, Qt::AlignHCenter);
    const QSize text = layout.size();
    const QSize image = d->picture.pixelSize();
    const bool both = !text.isEmpty() && !image.isEmpty();
    int width = 0;
    int height = 0;
    if (d->style == qlxbsGraphical) {
        width = qMax(text.width(), image.width());
        height = text.height() + image.height() + (both ? 4 : 0);
    } else {
        width = text.width() + image.width() + (both ? 4 : 0);
        height = qMax(text.height(), image.height());
    }
    width += 2 * frame + 8;
    height += 2 * frame + 4;
    if (d->style == qlxbsDropDown && d->borderStyle != qlxbyEllipse)
        width += d->dropDownSize;
    if (d->borderStyle == qlxbyEllipse) {
        width = int(width * 1.42);
        height = int(height * 1.42);
    }
    return QSize(qMax(width, 75), qMax(height, 23));
}

QSize Quillon::minimumSizeHint() const
{
    const int frame = ButtonRenderer::borderThickness(*this) + 3;
    int width = 2 * frame + 4;
    if (d->style == qlxbsDropDown && d->borderStyle != qlxbyEllipse)
        width += d->dropDownSize;
    return QSize(width, 2 * frame + 4);
}

// --- Painting -----------------------------------------------------------

void Quillon::paintEvent(QPaintEvent *)
{
    const qreal ratio = devicePixelRatioF();
    const VisualState state = d->visualState();
    const bool stale = !d->cacheValid || !(state == d->cachedState) || ratio != d->cachedRatio
        || d->cache.size() != size() * ratio;
    // While Redraw is False the button keeps showing what it showed.
    if (stale && (d->redraw || d->cache.isNull()))
        d->rebuild(state, ratio);
    QPainter painter(this);
    painter.drawPixmap(0, 0, d->cache);
}

bool Quillon::hitButton(const QPoint &pos) const
{
    const ButtonGeometry g = d->geometry();
    if (!g.contains(pos, rect()))
        return false;
    if (g.dropDown == ButtonGeometry::DropDown::Split)
        return g.mainPart.contains(pos);
    return true;
}

void Quillon::nextCheckState()
{
    if (d->style == qlxbsChecked)
        setChecked(!isChecked());
}

// --- Events -------------------------------------------------------------

bool Quillon::event(QEvent *event)
{
    if (event->type() == QEvent::Shortcut) {
        // The access key: show the press briefly, then click, without
        // taking the focus (as classic push buttons do).
        auto *shortcut = static_cast<QShortcutEvent *>(event);
        if (!isEnabled())
            return true;
        if (shortcut->isAmbiguous()) {
            setFocus(Qt::ShortcutFocusReason);
            window()->setAttribute(Qt::WA_KeyboardFocusChange);
            return true;
        }
        if (!d->accessKeyTimer.isActive()) {
            setDown(true);
            d->invalidate();
            d->accessKeyTimer.start(AccessKeyPressMs);
        }
        return true;
    }
    return QAbstractButton::event(event);
}

void Quillon::changeEvent(QEvent *event)
{
    switch (event->type()) {
    case QEvent::EnabledChange:
        if (!isEnabled()) {
            d->dropDownHeld = false;
            d->dropDownLooksPushed = false;
            d->pushTimer.stop();
            d->accessKeyTimer.stop();
            if (!d->setHovered(false))
                return;
        } else if (underMouse()) {
            const QPoint pos = mapFromGlobal(QCursor::pos());
            if (!d->setHovered(d->geometry().contains(pos, rect())))
                return;
        }
        d->invalidate();
        break;
    case QEvent::PaletteChange:
    case QEvent::StyleChange:
        d->renderer.clearPictureCache();
        d->invalidate();
        break;
    case QEvent::FontChange:
        d->invalidateLayout();
        break;
    default:
        break;
    }
    QAbstractButton::changeEvent(event);
}

void Quillon::resizeEvent(QResizeEvent *event)
{
    d->invalidate();
    QAbstractButton::resizeEvent(event);
}

void Quillon::focusInEvent(QFocusEvent *event)
{
    QAbstractButton::focusInEvent(event);
    d->invalidate();
    if (event->reason() != Qt::PopupFocusReason)
        Q_EMIT GotFocus();
}

void Quillon::focusOutEvent(QFocusEvent *event)
{
    QAbstractButton::focusOutEvent(event);
    d->invalidate();
    if (event->reason() != Qt::PopupFocusReason)
        Q_EMIT LostFocus();
}

void Quillon::mousePressEvent(QMouseEvent *event)
{
    const QPoint pos = event->position().toPoint();
    const ButtonGeometry g = d->geometry();
    // Outside the ellipse the press belongs to what lies behind.
    if (!g.contains(pos, rect())) {
        event->ignore();
        return;
    }
    const qint16 button = KeyCodes::mouseButtons(event->button());
    const int drags = d->dragDrop.dragsDone();
    if (!d->raiseMouse(&Quillon::MouseDown, button, event->modifiers(), event->position()))
        return;
    // A MouseDown handler that ran a drag used up this press.
    if (event->button() != Qt::LeftButton || d->dragDrop.dragsDone() != drags) {
        event->accept();
        return;
    }
    if (d->onDropDownPart(pos)) {
        event->accept();
        d->dropDownHeld = true;
        d->dropDownLooksPushed = true;
        d->invalidate();
        d->dropDown();
        return;
    }
    QAbstractButton::mousePressEvent(event);
    event->accept();
}

void Quillon::mouseMoveEvent(QMouseEvent *event)
{
    const QPoint pos = event->position().toPoint();
    const ButtonGeometry g = d->geometry();
    if (!d->setHovered(g.contains(pos, rect())))
        return;
    const qint16 buttons = KeyCodes::mouseButtons(event->buttons());
    if (!d->raiseMouse(&Quillon::MouseMove, buttons, event->modifiers(), event->position()))
        return;
    if (d->dropDownHeld) {
        const bool inside = d->onDropDownPart(pos);
        if (inside != d->dropDownLooksPushed) {
            d->dropDownLooksPushed = inside;
            d->invalidate();
        }
        event->accept();
        return;
    }
    QAbstractButton::mouseMoveEvent(event);
    // Leaving while held pops the button up and so stops the push timer.
    d->updatePushTimer();
}

void Quillon::mouseReleaseEvent(QMouseEvent *event)
{
    const qint16 button = KeyCodes::mouseButtons(event->button());
    if (!d->raiseMouse(&Quillon::MouseUp, button, event->modifiers(), event->position()))
        return;
    if (event->button() != Qt::LeftButton) {
        event->accept();
        return;
    }
    if (d->dropDownHeld) {
        d->dropDownHeld = false;
        d->dropDownLooksPushed = false;
        d->invalidate();
        event->accept();
        return;
    }
    if (d->doubleClickPress) {
        // The second press of a double click raised DblClick in place of
        // a Click: pop up without clicking.
        d->doubleClickPress = false;
        setDown(false);
        d->invalidate();
    }
    const QPointer<Quillon> self(this);
    QAbstractButton::mouseReleaseEvent(event);
    if (!self)
        return;
    d->updatePushTimer();
    event->accept();
}

void Quillon::mouseDoubleClickEvent(QMouseEvent *event)
{
    const QPoint pos = event->position().toPoint();
    const ButtonGeometry g = d->geometry();
    if (!g.contains(pos, rect())) {
        event->ignore();
        return;
    }
    if (!d->fireDblClick || event->button() != Qt::LeftButton || d->onDropDownPart(pos)) {
        // Counts as one more press.
        mousePressEvent(event);
        return;
    }
    const QPointer<Quillon> self(this);
    if (!d->raiseMouse(&Quillon::MouseDown, 1, event->modifiers(), event->position()))
        return;
    Q_EMIT DblClick();
    if (!self)
        return;
    d->doubleClickPress = true;
    QAbstractButton::mousePressEvent(event);
    event->accept();
}

void Quillon::keyPressEvent(QKeyEvent *event)
{
    const QPointer<Quillon> self(this);
    qint16 keyCode = KeyCodes::virtualKey(*event);
    if (keyCode != 0) {
        qint16 shift = KeyCodes::shiftState(event->modifiers());
        Q_EMIT KeyDown(keyCode, shift);
        if (!self)
            return;
        if (keyCode == 0) {
            // The handler swallowed the key.
            event->accept();
            return;
        }
    }
    qint16 keyAscii = KeyCodes::characterCode(*event);
    if (keyAscii != 0) {
        Q_EMIT KeyPress(keyAscii);
        if (!self)
            return;
    }

    const Qt::KeyboardModifiers modifiers = event->modifiers() & ~Qt::KeypadModifier;
    const bool dropsDown = d->geometry().dropDown != ButtonGeometry::DropDown::None;
    if (dropsDown && !event->isAutoRepeat()
        && ((event->key() == Qt::Key_Down && modifiers == Qt::AltModifier)
            || (event->key() == Qt::Key_F4 && modifiers == Qt::NoModifier))) {
        event->accept();
        d->dropDown();
        return;
    }
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && modifiers == Qt::NoModifier) {
        event->accept();
        if (!event->isAutoRepeat())
            click();
        return;
    }
    QAbstractButton::keyPressEvent(event);
}

void Quillon::keyReleaseEvent(QKeyEvent *event)
{
    // Windows repeats key-downs only; Qt pairs each repeat with a release.
    if (!event->isAutoRepeat()) {
        const QPointer<Quillon> self(this);
        qint16 keyCode = KeyCodes::virtualKey(*event);
        if (keyCode != 0) {
            qint16 shift = KeyCodes::shiftState(event->modifiers());
            Q_EMIT KeyUp(keyCode, shift);
            if (!self)
                return;
        }
    }
    QAbstractButton::keyReleaseEvent(event);
}

void Quillon::enterEvent(QEnterEvent *event)
{
    if (!d->setHovered(d->geometry().contains(event->position().toPoint(), rect())))
        return;
    QAbstractButton::enterEvent(event);
}

void Quillon::leaveEvent(QEvent *event)
{
    if (!d->setHovered(false))
        return;
    QAbstractButton::leaveEvent(event);
}

void Quillon::dragEnterEvent(QDragEnterEvent *event)
{
    d->dragDrop.dragEnter(event);
}

void Quillon::dragMoveEvent(QDragMoveEvent *event)
{
    d->dragDrop.dragMove(event);
}

void Quillon::dragLeaveEvent(QDragLeaveEvent *event)
{
    d->dragDrop.dragLeave(event);
}

void Quillon::dropEvent(QDropEvent *event)
{
    d->dragDrop.drop(event);
}

} // namespace QuillonCtl
