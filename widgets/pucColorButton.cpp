// SPDX-License-Identifier: MIT
// Copyright (c) 2026 Veltor
#include "pucColorButton.h"

#include "ColorChooser.h"
#include "CustomColorStore.h"
#include "PropertyBag.h"
#include "RuntimeError.h"

#include <QEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionFocusRect>

#include <limits>

namespace {

const QString ColorName = QStringLiteral("Color");

/// A saved colour as the bag holds it: any integer form of a 32-bit
/// value, signed (as older layouts keep system colours) or not.
OleColor::Value colorFromSaved(const QVariant &saved)
{
    bool ok = false;
    const qlonglong value = saved.toLongLong(&ok);
    if (!ok)
        throw RuntimeError::typeMismatch();
    if (value < std::numeric_limits<qint32>::min() || value > qlonglong(std::numeric_limits<quint32>::max()))
        throw RuntimeError::overflow();
    return OleColor::Value(quint32(value));
}

} // namespace

pucColorButton::pucColorButton(QWidget *parent)
    : QAbstractButton(parent)
{
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_OpaquePaintEvent);
    // Never drawn: the face shows the swatch. It is the button's name for
    // assistive technology until a label gives it a better one.
    setText(QStringLiteral("Color"));
    // The base class moves the button down and up; the image follows.
    connect(this, &QAbstractButton::pressed, this, &pucColorButton::Refresh);
    connect(this, &QAbstractButton::released, this, &pucColorButton::Refresh);
    connect(this, &QAbstractButton::clicked, this, &pucColorButton::chooseColor);
}

QSize pucColorButton::sizeHint() const
{
    // The size the Colours window gives its buttons (1275 x 420 twips).
    return QSize(85, 28);
}

void pucColorButton::setColor(OleColor::Value color)
{
    m_color = color;
    Q_EMIT PropertyChanged(ColorName);
    Refresh();
}

void pucColorButton::InitProperties()
{
    m_color = OleColor::White;
    Refresh();
}

void pucColorButton::ReadProperties(const PropertyBag &bag)
{
    // Straight into the stored value: loading is no change to save.
    m_color = colorFromSaved(bag.read(ColorName, QVariant::fromValue(OleColor::White)));
    Refresh();
}

void pucColorButton::WriteProperties(PropertyBag &bag) const
{
    bag.write(ColorName, QVariant::fromValue(m_color), QVariant::fromValue(OleColor::White));
}

void pucColorButton::Refresh()
{
    m_imageStale = true;
    update();
}

void pucColorButton::drawImage()
{
    const int w = width();
    const int h = height();
    m_imageStale = false;
    m_imageSunken = isDown();
    const int s = m_imageSunken ? 1 : 0;
    const QPalette &pal = palette();
    const qreal ratio = devicePixelRatioF();

    m_image = QPixmap((QSizeF(w, h) * ratio).toSize().expandedTo(QSize(1, 1)));
    m_image.setDevicePixelRatio(ratio);
    const QColor face = OleColor::toQColor(OleColor::ButtonFace, pal);
    m_image.fill(face);
    QPainter painter(&m_image);

    // The push-button frame and face, sunken while held down. Focus and
    // hover are shown by this widget's own focus rectangle, not the frame.
    QStyleOptionButton frame;
    frame.initFrom(this);
    frame.rect = QRect(0, 0, w, h);
    frame.features = QStyleOptionButton::None;
    frame.state &= ~(QStyle::State_HasFocus | QStyle::State_MouseOver);
    frame.state |= m_imageSunken ? QStyle::State_Sunken : QStyle::State_Raised;
    style()->drawControl(QStyle::CE_PushButtonBevel, &frame, &painter, this);

    // The focus rectangle runs 3 pixels inside the edges, clear of the
    // swatch; drawing it first keeps any tint a style gives its inside off
    // the swatch, so the swatch always shows its true colour.
    if (m_hasFocus) {
        QStyleOptionFocusRect focus;
        focus.initFrom(this);
        focus.rect = QRect(QPoint(3 + s, 3 + s), QPoint(w - 4 + s, h - 4 + s));
        focus.state |= QStyle::State_HasFocus | QStyle::State_KeyboardFocusChange;
        focus.backgroundColor = face;
        style()->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, &painter, this);
    }

    // The swatch keeps 5 pixels of face on every side; its outermost ring
    // is a one-pixel border in the window text colour.
    const QRect swatch(QPoint(5 + s, 5 + s), QPoint(w - 6 + s, h - 6 + s));
    if (swatch.isValid()) {
        // A value that names no colour leaves the face showing.
        const QColor fill = OleColor::toQColor(m_color, pal, QColor());
        if (fill.isValid())
            painter.fillRect(swatch, fill);
        const QColor border = OleColor::toQColor(OleColor::WindowText, pal);
        painter.fillRect(QRect(swatch.left(), swatch.top(), swatch.width(), 1), border);
        painter.fillRect(QRect(swatch.left(), swatch.bottom(), swatch.width(), 1), border);
        painter.fillRect(QRect(swatch.left(), swatch.top(), 1, swatch.height()), border);
        painter.fillRect(QRect(swatch.right(), swatch.top(), 1, swatch.height()), border);
    }

    painter.end();
}

void pucColorButton::chooseColor()
{
    OleColor::Value rgb = OleColor::Black;
    if (!OleColor::translate(m_color, rgb, palette()))
        rgb = OleColor::Black;

    // A handler of the chooser's event loop may close the window and take
    // this button with it.
    const QPointer<pucColorButton> self(this);
    const qint64 result = ShowColorDialog(rgb, true);
    if (!self || result == -1)
        return;

    setColor(OleColor::Value(result));
    // The handlers get a copy: what they do to it stays with them.
    OleColor::Value newColor = OleColor::Value(result);
    Q_EMIT Change(newColor);
}

qint64 pucColorButton::ShowColorDialog(OleColor::Value initialColor, bool readCustomColors)
{
    CustomColorStore::Table customColors;
    customColors.fill(OleColor::Black);
    if (readCustomColors)
        customColors = CustomColorStore::read();
    const std::optional<OleColor::Value> chosen = ColorChooser::choose(this, initialColor, customColors);
    return chosen ? qint64(*chosen) : -1;
}

void pucColorButton::paintEvent(QPaintEvent *)
{
    // A move to a screen of another resolution leaves the image at the
    // old one, and the base class raises a button released off it without
    // a signal; anything else is drawn when the state changes.
    if (m_imageStale || m_image.devicePixelRatio() != devicePixelRatioF() || m_imageSunken != isDown())
        drawImage();
    QPainter painter(this);
    painter.drawPixmap(0, 0, m_image);
}

void pucColorButton::resizeEvent(QResizeEvent *event)
{
    QAbstractButton::resizeEvent(event);
    Refresh();
}

void pucColorButton::changeEvent(QEvent *event)
{
    QAbstractButton::changeEvent(event);
    // The face, border and system colours come from the palette and the
    // style: a new theme needs a new image.
    switch (event->type()) {
    case QEvent::PaletteChange:
    case QEvent::StyleChange:
    case QEvent::EnabledChange:
        Refresh();
        break;
    default:
        break;
    }
}

void pucColorButton::focusInEvent(QFocusEvent *event)
{
    m_hasFocus = true;
    Refresh();
    QAbstractButton::focusInEvent(event);
}

void pucColorButton::focusOutEvent(QFocusEvent *event)
{
    m_hasFocus = false;
    QAbstractButton::focusOutEvent(event);
    // A Space released elsewhere never comes back here, and the base class
    // keeps a button down when a popup takes the focus: don't stay sunken.
    if (isDown())
        setDown(false);
    Refresh();
}

void pucColorButton::mousePressEvent(QMouseEvent *event)
{
    m_hasFocus = true;
    if (event->button() == Qt::LeftButton) {
        QAbstractButton::mousePressEvent(event);
    } else {
        // Any button shows the pressed look; only the left one clicks.
        setDown(true);
        event->accept();
    }
    Refresh();
}

void pucColorButton::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton) {
        // A click runs the chooser from in here, and the window may close
        // meanwhile; the base class raises the button before that.
        QAbstractButton::mouseReleaseEvent(event);
        return;
    }
    if (!(event->buttons() & Qt::LeftButton))
        setDown(false);
    event->accept();
    Refresh();
}

void pucColorButton::keyPressEvent(QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_Space:
        // With or without Shift or Ctrl; repeats only draw again.
        if (event->isAutoRepeat() || isDown()) {
            event->accept();
            Refresh();
            return;
        }
        QAbstractButton::keyPressEvent(event);
        return;
    case Qt::Key_Escape:
        // While Space is held, Escape lets the button up without a click.
        QAbstractButton::keyPressEvent(event);
        return;
    default:
        // Arrows included: other keys do nothing here and go on to the window.
        QWidget::keyPressEvent(event);
        return;
    }
}

void pucColorButton::keyReleaseEvent(QKeyEvent *event)
{
    if (event->key() != Qt::Key_Space) {
        QWidget::keyReleaseEvent(event);
        return;
    }
    // Held keys repeat as release-and-press pairs on some systems; only
    // the real release of a pressed button clicks, and so opens the chooser.
    QAbstractButton::keyReleaseEvent(event);
    event->accept();
}
