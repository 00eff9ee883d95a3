// SPDX-License-Identifier: MIT
// Copyright (c) 2026 Veltor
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

/// Stores `value` in a property's member; false when it held that value
/// already, so that nothing needs showing or telling.
template <typename T>
bool store(T &member, const T &value)
{
    // Because of this equality test, setting a property to the value it already holds does no
    // repaint and emits no change signal.
    if (member == value)
        return false;
    member = value;
    return true;
}

/// Raises error 380 when `value` lies outside the range of the property
/// called `name`.
void checkRange(const char *name, qint64 value)
{
    // PropertyTable::info() asserts that the name exists, so a misspelt name here fails in debug
    // builds.
    PropertyTable::checkRange(PropertyTable::info(name), value);
}

} // namespace

// Private holds every property value, the pointer and timer state, the drag-and-drop helper and
// the painted cache. `q` points back to the owning button.
class Quillon::Private
{
public:
    // The callback captures `this`. That is sound because dragDrop is a member and is destroyed
    // together with Private.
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
    // Each button takes a handle when it is built and keeps it for life; hWnd() returns it.
    qint32 handle = nextWindowHandle();

    // Interaction state.
    bool hovered = false;
    bool dropDownHeld = false;  // the left button went down on the drop-down part
    // dropDownHeld stays true until the left button is released. dropDownLooksPushed follows
    // whether the pointer is still over the drop-down part while it is held.
    bool dropDownLooksPushed = false;
    bool menuOpen = false;
    // This is set by the press of a double click, so the release that follows pops the button up
    // without a Click.
    bool doubleClickPress = false;
    QTimer pushTimer;
    QTimer accessKeyTimer;
    OleDragDrop dragDrop;

    // The persistent image and what it shows.
    ButtonRenderer renderer;
    // The pixmap is sized in device pixels. cachedState and cachedRatio record what it shows, so
    // paintEvent can tell when it is stale.
    QPixmap cache;
    VisualState cachedState;
    qreal cachedRatio = 0;
    bool cacheValid = false;

    // Hover counts only while the button is enabled. The drop-down looks pressed while it is held
    // under the pointer or while its menu is open.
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

    // Changes that affect layout also call updateGeometry(), so parent layouts ask sizeHint()
    // again.
    void invalidateLayout()
    {
        invalidate();
        q->updateGeometry();
    }

    /// A picture changed: the made copies of the old one go too.
    void picturesChanged()
    {
        renderer.clearPictureCache();
        invalidateLayout();
    }

    // A new pixmap is made only when the pixel size changes. Clearing it to transparent keeps
    // areas the renderer leaves unpainted see-through.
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

    // The signals take references, so copies are passed and any change a handler makes is
    // discarded. The QPointer reports whether a handler deleted the button, and callers stop at
    // once when it returns false.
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
        // A disabled button is never hovered, so enabling again is needed before MouseEnter can
        // fire.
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
        // The timer runs only while FirePushTimer is on and the button is enabled and down. A
        // timer that is already running is not restarted, so its rhythm is kept. Intervals below
        // 10 become 10, so 0 gives 10 and 100 stays 100.
        const bool run = firePushTimer && q->isEnabled() && q->isDown();
        if (!run) {
            pushTimer.stop();
        } else if (!pushTimer.isActive()) {
            pushTimer.start(qMax(MinimumPushTimerMs, int(pushTimerInterval)));
        }
    }

    void pushTimerTick()
    {
        // The conditions are checked again on each tick, because they can change without
        // updatePushTimer() being called.
        if (!firePushTimer || !q->isEnabled() || !q->isDown()) {
            pushTimer.stop();
            return;
        }
        Q_EMIT q->PushTimer();
    }

    // A DropDownClick handler may hand back a menu through the reference; when it leaves it null,
    // nothing is shown. The handler may also delete the button, which is why `self` is checked.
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
        // repaint() paints the pushed drop-down at once, because exec() blocks and would otherwise
        // delay the update.
        q->repaint();
        // The menu opens at the button's bottom-left corner. exec() runs its own event loop,
        // during which the button can be deleted, so `self` is checked again afterwards.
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
        // With a Whole drop-down the entire shape counts as the drop-down part, with Split only
        // its own part does, and with None nothing does.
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
        // The button is popped up only if it was down. Doing so also stops the push timer and
        // redraws.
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
    // The widget's QFont follows the shared font. The connection is stored so that it can be
    // dropped when another font is set.
    d->fontConnection = connect(d->font.data(), &SharedFont::FontChanged, this, [this] {
        QWidget::setFont(d->font->toQFont());
        d->invalidateLayout();
    });
    QWidget::setFont(d->font->toQFont());

    // A precise timer keeps the repeat pace of PushTimer even.
    d->pushTimer.setTimerType(Qt::PreciseTimer);
    connect(&d->pushTimer, &QTimer::timeout, this, [this] { d->pushTimerTick(); });
    d->accessKeyTimer.setSingleShot(true);
    // The access key shows the button pushed for AccessKeyPressMs; when the timer fires, the
    // button pops up and then clicks.
    connect(&d->accessKeyTimer, &QTimer::timeout, this, [this] {
        setDown(false);
        click();
    });
    // Both press and release change how the button looks and whether the push timer should run.
    connect(this, &QAbstractButton::pressed, this, [this] {
        d->invalidate();
        d->updatePushTimer();
    });
    connect(this, &QAbstractButton::released, this, [this] {
        d->invalidate();
        d->updatePushTimer();
    });
    // toggled only fires when the checked state really changes, so CheckedChanged is never raised
    // for a value that stays the same.
    connect(this, &QAbstractButton::toggled, this, [this](bool on) {
        d->invalidate();
        Q_EMIT CheckedChanged(on);
    });
    // When the whole button is a drop-down, a click opens the menu in place of raising Click.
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
//
// Each setter checks the value, stores it (store() says whether it was
// new), shows the change and then tells who listens.

bool Quillon::redraw() const { return d->redraw; }

// Turning Redraw on repaints everything held back while it was off. Turning it off only stores the
// value, and the cache keeps showing the old image.
void Quillon::setRedraw(bool on)
{
    if (!store(d->redraw, on))
        return;
    if (on)
        d->invalidate();
    Q_EMIT RedrawChanged(on);
}

OleColor::Value Quillon::foreColor() const { return d->foreColor; }

void Quillon::setForeColor(OleColor::Value value)
{
    // The colour is checked before it is stored, so an invalid colour raises 380 and leaves the
    // old value in place.
    PropertyTable::checkColor(value);
    if (!store(d->foreColor, value))
        return;
    d->invalidate();
    Q_EMIT ForeColorChanged(value);
}

OleColor::Value Quillon::shadowDkColor() const { return d->shadowDkColor; }

void Quillon::setShadowDkColor(OleColor::Value value)
{
    PropertyTable::checkColor(value);
    if (!store(d->shadowDkColor, value))
        return;
    d->invalidate();
    Q_EMIT ShadowDkColorChanged(value);
}

OleColor::Value Quillon::shadowColor() const { return d->shadowColor; }

void Quillon::setShadowColor(OleColor::Value value)
{
    PropertyTable::checkColor(value);
    if (!store(d->shadowColor, value))
        return;
    d->invalidate();
    Q_EMIT ShadowColorChanged(value);
}

OleColor::Value Quillon::highlightDkColor() const { return d->highlightDkColor; }

void Quillon::setHighlightDkColor(OleColor::Value value)
{
    PropertyTable::checkColor(value);
    if (!store(d->highlightDkColor, value))
        return;
    d->invalidate();
    Q_EMIT HighlightDkColorChanged(value);
}

OleColor::Value Quillon::highlightColor() const { return d->highlightColor; }

void Quillon::setHighlightColor(OleColor::Value value)
{
    PropertyTable::checkColor(value);
    if (!store(d->highlightColor, value))
        return;
    d->invalidate();
    Q_EMIT HighlightColorChanged(value);
}

OleColor::Value Quillon::backColor() const { return d->backColor; }

void Quillon::setBackColor(OleColor::Value value)
{
    PropertyTable::checkColor(value);
    if (!store(d->backColor, value))
        return;
    d->invalidate();
    Q_EMIT BackColorChanged(value);
}

OleColor::Value Quillon::borderColor() const { return d->borderColor; }

void Quillon::setBorderColor(OleColor::Value value)
{
    PropertyTable::checkColor(value);
    if (!store(d->borderColor, value))
        return;
    d->invalidate();
    Q_EMIT BorderColorChanged(value);
}

OleColor::Value Quillon::alternateBackColor() const { return d->alternateBackColor; }

void Quillon::setAlternateBackColor(OleColor::Value value)
{
    PropertyTable::checkColor(value);
    if (!store(d->alternateBackColor, value))
        return;
    d->invalidate();
    Q_EMIT AlternateBackColorChanged(value);
}

OleColor::Value Quillon::maskColor() const { return d->maskColor; }

void Quillon::setMaskColor(OleColor::Value value)
{
    PropertyTable::checkColor(value);
    if (!store(d->maskColor, value))
        return;
    d->invalidate();
    Q_EMIT MaskColorChanged(value);
}

FontRef Quillon::sharedFont() const { return d->font; }

// A null font raises 380, and setting the same font object does nothing. Otherwise the link to the
// old font is dropped and the button follows the new one.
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
    Q_EMIT FontChanged(font);
}

Quillon::StyleConstants Quillon::style() const { return d->style; }

void Quillon::setStyle(StyleConstants value)
{
    // The range comes from the property table, so an out-of-range style raises 380 before anything
    // changes.
    checkRange("Style", value);
    if (!store(d->style, value))
        return;
    d->invalidateLayout();
    Q_EMIT StyleChanged(value);
}

Quillon::AlignmentConstants Quillon::alignment() const { return d->alignment; }

void Quillon::setAlignment(AlignmentConstants value)
{
    checkRange("Alignment", value);
    if (!store(d->alignment, value))
        return;
    d->invalidateLayout();
    Q_EMIT AlignmentChanged(value);
}

Quillon::AlignmentExConstants Quillon::pictureAlignment() const { return d->pictureAlignment; }

void Quillon::setPictureAlignment(AlignmentExConstants value)
{
    checkRange("PictureAlignment", value);
    if (!store(d->pictureAlignment, value))
        return;
    d->invalidateLayout();
    Q_EMIT PictureAlignmentChanged(value);
}

Quillon::AlignmentExConstants Quillon::captionAlignment() const { return d->captionAlignment; }

void Quillon::setCaptionAlignment(AlignmentExConstants value)
{
    checkRange("CaptionAlignment", value);
    if (!store(d->captionAlignment, value))
        return;
    d->invalidateLayout();
    Q_EMIT CaptionAlignmentChanged(value);
}

Quillon::BorderStyleConstants Quillon::borderStyle() const { return d->borderStyle; }

void Quillon::setBorderStyle(BorderStyleConstants value)
{
    checkRange("BorderStyle", value);
    if (!store(d->borderStyle, value))
        return;
    d->invalidateLayout();
    Q_EMIT BorderStyleChanged(value);
}

Quillon::FocusStyleConstants Quillon::focusStyle() const { return d->focusStyle; }

void Quillon::setFocusStyle(FocusStyleConstants value)
{
    checkRange("FocusStyle", value);
    if (!store(d->focusStyle, value))
        return;
    d->invalidateLayout();
    Q_EMIT FocusStyleChanged(value);
}

Quillon::DropDownStyleConstants Quillon::dropDownStyle() const { return d->dropDownStyle; }

void Quillon::setDropDownStyle(DropDownStyleConstants value)
{
    checkRange("DropDownStyle", value);
    if (!store(d->dropDownStyle, value))
        return;
    d->invalidateLayout();
    Q_EMIT DropDownStyleChanged(value);
}

Quillon::OLEDropConstants Quillon::oleDropMode() const { return d->oleDropMode; }

void Quillon::setOleDropMode(OLEDropConstants mode)
{
    checkRange("OLEDropMode", mode);
    if (!store(d->oleDropMode, mode))
        return;
    // Only the manual drop mode lets drags over the button reach OleDragDrop.
    setAcceptDrops(mode == qlxOLEDropManual);
    Q_EMIT OLEDropModeChanged(mode);
}

::Picture Quillon::picture() const { return d->picture; }

void Quillon::setPicture(const ::Picture &picture)
{
    // A picture counts as unchanged when it compares equal to the stored one; then there is no
    // repaint and no signal.
    if (!store(d->picture, picture))
        return;
    d->picturesChanged();
    Q_EMIT PictureChanged(picture);
}

::Picture Quillon::downPicture() const { return d->downPicture; }

void Quillon::setDownPicture(const ::Picture &picture)
{
    if (!store(d->downPicture, picture))
        return;
    d->picturesChanged();
    Q_EMIT DownPictureChanged(picture);
}

::Picture Quillon::disabledPicture() const { return d->disabledPicture; }

void Quillon::setDisabledPicture(const ::Picture &picture)
{
    if (!store(d->disabledPicture, picture))
        return;
    d->picturesChanged();
    Q_EMIT DisabledPictureChanged(picture);
}

::Picture Quillon::hoverPicture() const { return d->hoverPicture; }

void Quillon::setHoverPicture(const ::Picture &picture)
{
    if (!store(d->hoverPicture, picture))
        return;
    d->picturesChanged();
    Q_EMIT HoverPictureChanged(picture);
}

::Picture Quillon::dropDownPicture() const { return d->dropDownPicture; }

void Quillon::setDropDownPicture(const ::Picture &picture)
{
    if (!store(d->dropDownPicture, picture))
        return;
    d->picturesChanged();
    Q_EMIT DropDownPictureChanged(picture);
}

qint16 Quillon::borderWidth() const { return d->borderWidth; }

void Quillon::setBorderWidth(qint16 value)
{
    checkRange("BorderWidth", value);
    if (!store(d->borderWidth, value))
        return;
    d->invalidateLayout();
    Q_EMIT BorderWidthChanged(value);
}

qint16 Quillon::captionOffsetX() const { return d->captionOffsetX; }

void Quillon::setCaptionOffsetX(qint16 value)
{
    checkRange("CaptionOffsetX", value);
    if (!store(d->captionOffsetX, value))
        return;
    d->invalidateLayout();
    Q_EMIT CaptionOffsetXChanged(value);
}

qint16 Quillon::captionOffsetY() const { return d->captionOffsetY; }

void Quillon::setCaptionOffsetY(qint16 value)
{
    checkRange("CaptionOffsetY", value);
    if (!store(d->captionOffsetY, value))
        return;
    d->invalidateLayout();
    Q_EMIT CaptionOffsetYChanged(value);
}

qint16 Quillon::pictureOffsetX() const { return d->pictureOffsetX; }

void Quillon::setPictureOffsetX(qint16 value)
{
    checkRange("PictureOffsetX", value);
    if (!store(d->pictureOffsetX, value))
        return;
    d->invalidateLayout();
    Q_EMIT PictureOffsetXChanged(value);
}

qint16 Quillon::pictureOffsetY() const { return d->pictureOffsetY; }

void Quillon::setPictureOffsetY(qint16 value)
{
    checkRange("PictureOffsetY", value);
    if (!store(d->pictureOffsetY, value))
        return;
    d->invalidateLayout();
    Q_EMIT PictureOffsetYChanged(value);
}

qint16 Quillon::dropDownSize() const { return d->dropDownSize; }

void Quillon::setDropDownSize(qint16 value)
{
    checkRange("DropDownSize", value);
    if (!store(d->dropDownSize, value))
        return;
    d->invalidateLayout();
    Q_EMIT DropDownSizeChanged(value);
}

qint16 Quillon::pushTimerInterval() const { return d->pushTimerInterval; }

void Quillon::setPushTimerInterval(qint16 milliseconds)
{
    checkRange("PushTimerInterval", milliseconds);
    if (!store(d->pushTimerInterval, milliseconds))
        return;
    // A running timer takes the new interval at once, with the same 10 ms floor. A stopped timer
    // uses it on its next start.
    if (d->pushTimer.isActive())
        d->pushTimer.setInterval(qMax(MinimumPushTimerMs, int(milliseconds)));
    Q_EMIT PushTimerIntervalChanged(milliseconds);
}

bool Quillon::isTransparent() const { return d->transparent; }

void Quillon::setTransparent(bool on)
{
    if (!store(d->transparent, on))
        return;
    d->invalidate();
    Q_EMIT TransparentChanged(on);
}

bool Quillon::activeBorder() const { return d->activeBorder; }

void Quillon::setActiveBorder(bool on)
{
    if (!store(d->activeBorder, on))
        return;
    d->invalidate();
    Q_EMIT ActiveBorderChanged(on);
}

bool Quillon::defaultHighlight() const { return d->defaultHighlight; }

void Quillon::setDefaultHighlight(bool on)
{
    if (!store(d->defaultHighlight, on))
        return;
    d->invalidate();
    Q_EMIT DefaultHighlightChanged(on);
}

bool Quillon::fireDblClick() const { return d->fireDblClick; }

void Quillon::setFireDblClick(bool on)
{
    if (!store(d->fireDblClick, on))
        return;
    d->invalidate();
    Q_EMIT FireDblClickChanged(on);
}

bool Quillon::wordWrap() const { return d->wordWrap; }

void Quillon::setWordWrap(bool on)
{
    if (!store(d->wordWrap, on))
        return;
    d->invalidateLayout();
    Q_EMIT WordWrapChanged(on);
}

bool Quillon::firePushTimer() const { return d->firePushTimer; }

void Quillon::setFirePushTimer(bool on)
{
    if (!store(d->firePushTimer, on))
        return;
    // Turning FirePushTimer on while the button is held down starts the timer right away.
    d->updatePushTimer();
    Q_EMIT FirePushTimerChanged(on);
}

QString Quillon::caption() const { return text(); }

// QAbstractButton's text is the caption's only storage.
void Quillon::setCaption(const QString &caption)
{
    if (caption == text())
        return;
    // QAbstractButton takes the access key from the text.
    setText(caption);
    d->invalidateLayout();
    Q_EMIT CaptionChanged(caption);
}

QString Quillon::tag() const { return d->tag; }

void Quillon::setTag(const QString &tag)
{
    // Tag changes nothing on screen, so it only signals.
    if (store(d->tag, tag))
        Q_EMIT TagChanged(tag);
}

qint32 Quillon::hWnd() const { return d->handle; }

// --- Methods ------------------------------------------------------------

void Quillon::AboutBox()
{
    // The dialog is parented to the window, and it could be deleted while exec() runs. Deleting
    // through the QPointer then deletes nothing.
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
    // For example, take the Standard style, border thickness 2 (so frame is 5), a caption of 40x16
    // and a 16x16 picture. The width is 40+16+4+10+8 = 78 and the height is 16+10+4 = 30, giving
    // 78x30. Elliptic borders scale both by 1.42, and the result is never below 75x23.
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
    // The drop-down part adds its width except on the ellipse border.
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
    // The minimum leaves room only for the frame and a small margin, plus the drop-down part when
    // there is one.
    const int frame = ButtonRenderer::borderThickness(*this) + 3;
    int width = 2 * frame + 4;
    if (d->style == qlxbsDropDown && d->borderStyle != qlxbyEllipse)
        width += d->dropDownSize;
    return QSize(width, 2 * frame + 4);
}

// --- Painting -----------------------------------------------------------

void Quillon::paintEvent(QPaintEvent *)
{
    // The cache is stale when it was invalidated, when the visual state or device pixel ratio
    // differs, or when the widget was resized.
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

// QAbstractButton asks hitButton() where presses and releases land. Excluding the split drop-down
// part means only the main part pushes and clicks.
bool Quillon::hitButton(const QPoint &pos) const
{
    const ButtonGeometry g = d->geometry();
    if (!g.contains(pos, rect()))
        return false;
    if (g.dropDown == ButtonGeometry::DropDown::Split)
        return g.mainPart.contains(pos);
    return true;
}

// This replaces QAbstractButton's toggle on click. Every style can show Checked, but only the
// Checked style flips it.
void Quillon::nextCheckState()
{
    if (d->style == qlxbsChecked)
        setChecked(!isChecked());
}

// --- Events -------------------------------------------------------------

bool Quillon::event(QEvent *event)
{
    // The access key does not go through QAbstractButton's handling; it is done here instead.
    if (event->type() == QEvent::Shortcut) {
        // The access key: show the press briefly, then click, without
        // taking the focus (as classic push buttons do).
        auto *shortcut = static_cast<QShortcutEvent *>(event);
        if (!isEnabled())
            return true;
        // When several widgets share the access key, the focus moves here instead of clicking, so
        // repeated presses cycle between them.
        if (shortcut->isAmbiguous()) {
            setFocus(Qt::ShortcutFocusReason);
            window()->setAttribute(Qt::WA_KeyboardFocusChange);
            return true;
        }
        // A key that repeats while the press is still shown is ignored, so one press gives one
        // click.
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
    // Disabling drops the drop-down state, both timers and the hover. Enabling under the pointer
    // checks the hover against the shape again. Either path returns if a MouseExit or MouseEnter
    // handler deleted the button.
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
        // A palette or style change can alter how pictures are treated, so the made copies are
        // dropped.
        d->renderer.clearPictureCache();
        d->invalidate();
        break;
    case QEvent::FontChange:
        d->invalidateLayout();
        break;
    default:
        break;
    }
    // EnabledChanged is emitted after the base class has handled the change.
    QAbstractButton::changeEvent(event);
    if (event->type() == QEvent::EnabledChange)
        Q_EMIT EnabledChanged(isEnabled());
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
    // Focus lost to or regained from a popup, such as the drop-down menu, raises neither GotFocus
    // nor LostFocus.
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

// The order is: shape test, MouseDown, a check for a drag started by the handler, the drop-down
// part, and finally the base press. A right-button press raises MouseDown but never pushes the
// button.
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
    // The drag count is read before MouseDown, so a handler that ran OLEDrag can be detected
    // afterwards.
    const int drags = d->dragDrop.dragsDone();
    if (!d->raiseMouse(&Quillon::MouseDown, button, event->modifiers(), event->position()))
        return;
    // A MouseDown handler that ran a drag used up this press.
    if (event->button() != Qt::LeftButton || d->dragDrop.dragsDone() != drags) {
        event->accept();
        return;
    }
    // The drop-down part opens its menu on the press, not on the release.
    if (d->onDropDownPart(pos)) {
        event->accept();
        d->dropDownHeld = true;
        d->dropDownLooksPushed = true;
        d->invalidate();
        d->dropDown();
        return;
    }
    // The base press sets the button down and, through hitButton(), ignores the split drop-down
    // part.
    QAbstractButton::mousePressEvent(event);
    event->accept();
}

void Quillon::mouseMoveEvent(QMouseEvent *event)
{
    const QPoint pos = event->position().toPoint();
    const ButtonGeometry g = d->geometry();
    // Hover follows the shape rather than the rectangle, so an elliptic button is not hovered in
    // its corners.
    if (!d->setHovered(g.contains(pos, rect())))
        return;
    const qint16 buttons = KeyCodes::mouseButtons(event->buttons());
    if (!d->raiseMouse(&Quillon::MouseMove, buttons, event->modifiers(), event->position()))
        return;
    // While the drop-down part is held, a move only updates whether it looks pushed, and the main
    // button is left alone.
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
    // MouseUp is raised for every mouse button, before any click handling.
    if (!d->raiseMouse(&Quillon::MouseUp, button, event->modifiers(), event->position()))
        return;
    if (event->button() != Qt::LeftButton) {
        event->accept();
        return;
    }
    // Releasing after a press on the drop-down part that showed no menu clears its look and does
    // not click.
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
    // The base release can emit clicked, and the Click handler may delete the button.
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
    // When DblClick is off, the button is not the left one, or the pointer is on the drop-down
    // part, the double click is handled as an ordinary press.
    if (!d->fireDblClick || event->button() != Qt::LeftButton || d->onDropDownPart(pos)) {
        // Counts as one more press.
        mousePressEvent(event);
        return;
    }
    const QPointer<Quillon> self(this);
    // MouseDown is raised with button 1 (left) before DblClick, matching the second press of the
    // pair.
    if (!d->raiseMouse(&Quillon::MouseDown, 1, event->modifiers(), event->position()))
        return;
    Q_EMIT DblClick();
    if (!self)
        return;
    d->doubleClickPress = true;
    // The base press pushes the button; the release then sees doubleClickPress and pops up without
    // Click.
    QAbstractButton::mousePressEvent(event);
    event->accept();
}

void Quillon::keyPressEvent(QKeyEvent *event)
{
    const QPointer<Quillon> self(this);
    // KeyDown receives the key code by reference. A handler that sets it to 0 swallows the key,
    // and then KeyPress and the base handling are skipped.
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

    // The keypad modifier is removed, so keypad Enter and the arrow keys match the tests below.
    const Qt::KeyboardModifiers modifiers = event->modifiers() & ~Qt::KeypadModifier;
    const bool dropsDown = d->geometry().dropDown != ButtonGeometry::DropDown::None;
    // Alt+Down or F4 opens the drop-down, and auto-repeats of either are ignored.
    if (dropsDown && !event->isAutoRepeat()
        && ((event->key() == Qt::Key_Down && modifiers == Qt::AltModifier)
            || (event->key() == Qt::Key_F4 && modifiers == Qt::NoModifier))) {
        event->accept();
        d->dropDown();
        return;
    }
    // Enter clicks on the key-down itself. Its repeats are swallowed so that holding Enter does
    // not click again.
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && modifiers == Qt::NoModifier) {
        event->accept();
        if (!event->isAutoRepeat())
            click();
        return;
    }
    // Every other key, including Space for pressing, is left to QAbstractButton.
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
    // Entering counts as hovering only when the pointer is inside the shape.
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
    // Every drag event is passed to OleDragDrop.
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
