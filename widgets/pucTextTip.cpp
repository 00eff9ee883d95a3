// SPDX-License-Identifier: MIT
// Copyright (c) 2026 Veltor
#include "pucTextTip.h"

#include "NumberText.h"
#include "OleColor.h"
#include "PropertyBag.h"
#include "RuntimeError.h"
#include "WindowConventions.h"

#include <QApplication>
#include <QEvent>
#include <QLabel>
#include <QPainter>
#include <QPixmapCache>
#include <QPlainTextEdit>

namespace {

/// Space around the text and the picture inside the panel.
constexpr int Margin = 8;
constexpr int TopMargin = 6;
/// Diameter of the ellipses that round the panel's corners.
constexpr int CornerDiameter = 20;

const QString LineBreak = QStringLiteral("<B>");
const QString LineBreakAlias = QStringLiteral("<CR>");

const QString FontName = QStringLiteral("Font");
const QString PictureName = QStringLiteral("Picture");
const QString TextName = QStringLiteral("Text");

} // namespace

pucTextTip::pucTextTip(QWidget *parent)
    : QWidget(parent)
{
    m_label = new QLabel(QStringLiteral("Label1"), this);
    m_label->setObjectName(QStringLiteral("lblTip"));
    m_label->setTextFormat(Qt::PlainText);
    m_label->setWordWrap(true);
    m_label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_label->setAutoFillBackground(true);
    m_label->setGeometry(15, 12, 205, 13);
    m_label->hide();

    m_image = new QLabel(this);
    m_image->setObjectName(QStringLiteral("imgPicture"));
    m_image->setGeometry(0, 9, 22, 22);

    applyPartColors();
    // A font from the start, so that the tip never holds none; the host's
    // InitProperties or ReadProperties gives it the real one.
    setSharedFont(SharedFont::fromQFont(WindowConventions::tahoma()));
    resize(232, 90);
}

pucTextTip::~pucTextTip() = default;

void pucTextTip::setText(const QString &text)
{
    applyText(text);
    Q_EMIT PropertyChanged(TextName);
}

void pucTextTip::applyText(const QString &text)
{
    m_text = text;
    m_text.replace(LineBreakAlias, LineBreak);

    QString caption = m_text;
    caption.replace(LineBreak, QStringLiteral("\n"));
    m_label->setText(caption);
    // Screen readers name the panel by what it says; an empty tip is still
    // named, so that no part of a window goes unnamed.
    setAccessibleName(caption.isEmpty() ? tr("Tip") : caption);
    QString boxText = m_text;
    boxText.replace(LineBreak, QStringLiteral("\r\n"));
    if (boxText != m_boxText) {
        m_boxText = boxText;
        m_boxStale = true;
    }

    // The label keeps the column's width and takes the height of its
    // wrapped text; the text box shares the width.
    const int columnWidth = qMax(0, width() - (textLeft() + Margin));
    m_label->resize(columnWidth, m_label->height());
    WindowConventions::sizeLabelToText(m_label);
    setBoxGeometry(QRect(m_boxGeometry.topLeft(), QSize(columnWidth, m_boxGeometry.height())));

    const bool tooTall = m_label->height() > height() - 2 * TopMargin;
    if (tooTall)
        textBox()->show();
    else if (m_box)
        m_box->hide();
    m_label->setVisible(!tooTall);
    fillBoxIfNeeded();
}

void pucTextTip::fillBoxIfNeeded()
{
    // Laying out a document is the dearest part of a new text. A tip that
    // is still hidden is usually given its text more than once while its
    // window is set up; its box takes the last one when the tip is shown,
    // or at once when the box is the part that shows it.
    if (m_box && m_boxStale && (isVisible() || !m_box->isHidden())) {
        m_boxStale = false;
        m_box->setPlainText(m_boxText);
    }
}

QPlainTextEdit *pucTextTip::textBox()
{
    if (m_box)
        return m_box;
    // Made when a text first needs it (or someone asks for it): most tips
    // only ever show their label, and a text box is a dozen widgets.
    m_box = new QPlainTextEdit(this);
    m_box->setObjectName(QStringLiteral("txtTip"));
    m_box->hide();
    m_box->setReadOnly(true);
    m_box->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    m_box->setFrameShape(QFrame::NoFrame);
    m_box->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m_box->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_box->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    // The box stands in for the label: its text starts where the label's
    // would, and the pointer stays an arrow as over any other help text.
    m_box->document()->setDocumentMargin(0);
    m_box->viewport()->setCursor(Qt::ArrowCursor);
    m_box->setGeometry(m_boxGeometry);
    m_box->setFont(m_font->toQFont());
    applyBoxColors();
    // Where it would stand had the tip made it at once: right after the
    // label, under the picture, in the focus chain and on screen.
    m_box->stackUnder(m_image);
    const Qt::FocusPolicy labelPolicy = m_label->focusPolicy();
    m_label->setFocusPolicy(Qt::TabFocus); // Qt orders only widgets that take the focus
    QWidget::setTabOrder(m_label, m_box);
    m_label->setFocusPolicy(labelPolicy);
    m_box->setPlainText(m_boxText);
    m_boxStale = false;
    return m_box;
}

void pucTextTip::setBoxGeometry(const QRect &geometry)
{
    m_boxGeometry = geometry;
    if (m_box)
        m_box->setGeometry(geometry);
}

void pucTextTip::setPicture(const ::Picture &picture)
{
    m_picture = picture;
    if (picture.isNull()) {
        m_image->clear();
    } else {
        m_image->setPixmap(QPixmap::fromImage(picture.image()));
        m_image->resize(picture.pixelSize());
    }
    layoutParts();
    Q_EMIT PropertyChanged(PictureName);
}

void pucTextTip::setSharedFont(const FontRef &font)
{
    if (!font)
        throw RuntimeError(RuntimeError::InvalidPropertyValue, QStringLiteral("Cannot set Font to Nothing"));
    if (font != m_font) {
        disconnect(m_fontWatch);
        m_font = font;
        // A change of any attribute assigns the font again, so both parts
        // take its new look.
        m_fontWatch = connect(m_font.data(), &SharedFont::FontChanged, this, [this] { setSharedFont(m_font); });
    }
    const QFont look = m_font->toQFont();
    m_label->setFont(look);
    if (m_box)
        m_box->setFont(look);
    // The label keeps its width and refits its height; which of label and
    // box is shown is decided again at the next text assignment or layout.
    WindowConventions::sizeLabelToText(m_label);
    Q_EMIT PropertyChanged(FontName);
    Refresh();
}

int pucTextTip::textLeft() const
{
    if (m_picture.isNull())
        return Margin;
    const double pictureWidth = m_picture.width() * Picture::ScreenDpi / 2540.0;
    return int(NumberText::roundHalfEven(Margin + pictureWidth + Margin));
}

void pucTextTip::layoutParts()
{
    const int left = textLeft();
    m_image->move(Margin, TopMargin);
    const int columnWidth = qMax(0, width() - (left + Margin));
    const int columnHeight = qMax(0, height() - 2 * TopMargin);
    m_label->setGeometry(left, TopMargin, columnWidth, columnHeight);
    setBoxGeometry(QRect(left, TopMargin, columnWidth, columnHeight));
    // The stored text has not changed, so no change notice.
    applyText(m_text);
    Refresh();
}

void pucTextTip::Refresh()
{
    // The panel is drawn again at the next paint, so a tip that is set up
    // step by step before it shows is drawn once.
    m_panelStale = true;
    update();
}

void pucTextTip::drawPanel()
{
    m_panelStale = false;
    const qreal ratio = devicePixelRatioF();
    const QColor outlineColor = OleColor::toQColor(OleColor::ButtonText, palette());
    const QColor fillColor = OleColor::toQColor(OleColor::InfoBackground, palette());
    // Every tip of a size looks the same in the same colours, and the
    // antialiased outline is the dearest part of opening a window with
    // tips: the panel is drawn once per look and shared.
    const QString key = QStringLiteral("pucTextTip:%1x%2@%3:%4:%5")
                            .arg(width())
                            .arg(height())
                            .arg(ratio)
                            .arg(outlineColor.rgba())
                            .arg(fillColor.rgba());
    if (QPixmapCache::find(key, &m_panel))
        return;
    m_panel = renderPanel(size(), ratio, outlineColor, fillColor);
    QPixmapCache::insert(key, m_panel);
}

QPixmap pucTextTip::renderPanel(const QSize &size, qreal ratio, const QColor &outlineColor, const QColor &fillColor)
{
    QPixmap panel((QSizeF(size) * ratio).toSize().expandedTo(QSize(1, 1)));
    panel.setDevicePixelRatio(ratio);
    // Outside the rounded corners the window behind shows through.
    panel.fill(Qt::transparent);

    QPainter painter(&panel);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(outlineColor, 1));
    painter.setBrush(fillColor);
    // A one-pixel outline centred on the outermost pixels.
    const QRectF outline = QRectF(QPointF(0, 0), QSizeF(size)).adjusted(0.5, 0.5, -0.5, -0.5);
    painter.drawRoundedRect(outline, CornerDiameter / 2.0, CornerDiameter / 2.0);
    painter.end();
    return panel;
}

void pucTextTip::applyPartColors()
{
    const QColor back = OleColor::toQColor(OleColor::InfoBackground, palette());
    const QColor fore = OleColor::toQColor(OleColor::InfoText, palette());

    QPalette labelColors = m_label->palette();
    labelColors.setColor(QPalette::Window, back);
    labelColors.setColor(QPalette::WindowText, fore);
    m_label->setPalette(labelColors);

    applyBoxColors();
}

void pucTextTip::applyBoxColors()
{
    if (!m_box)
        return;
    const QColor back = OleColor::toQColor(OleColor::InfoBackground, palette());
    const QColor fore = OleColor::toQColor(OleColor::InfoText, palette());
    QPalette boxColors = m_box->palette();
    boxColors.setColor(QPalette::Base, back);
    boxColors.setColor(QPalette::Window, back);
    boxColors.setColor(QPalette::Text, fore);
    m_box->setPalette(boxColors);
}

FontRef pucTextTip::containerFont() const
{
    return SharedFont::fromQFont(parentWidget() ? parentWidget()->font() : QApplication::font());
}

void pucTextTip::InitProperties()
{
    setSharedFont(containerFont());
    setText(objectName());
    Refresh();
}

void pucTextTip::ReadProperties(const PropertyBag &bag)
{
    layoutParts();
    // Saved data is a snapshot: the tip works on its own copy, so later
    // changes of its font never reach back into the saved properties.
    const FontRef saved = bag.read(FontName, QVariant::fromValue(containerFont())).value<FontRef>();
    setSharedFont(saved ? saved->clone() : saved);
    setPicture(bag.read(PictureName, QVariant::fromValue(::Picture())).value<::Picture>());
    setText(bag.read(TextName, objectName()).toString());
    Refresh();
}

void pucTextTip::WriteProperties(PropertyBag &bag) const
{
    bag.write(FontName, QVariant::fromValue(m_font->clone()), QVariant::fromValue(containerFont()));
    bag.write(PictureName, QVariant::fromValue(m_picture), QVariant::fromValue(::Picture()));
    bag.write(TextName, m_text, objectName());
}

void pucTextTip::paintEvent(QPaintEvent *)
{
    // Moved to a screen of another pixel ratio: the panel is drawn again at
    // the new one, so its outline stays sharp.
    if (m_panelStale || m_panel.devicePixelRatio() != devicePixelRatioF())
        drawPanel();
    QPainter painter(this);
    painter.drawPixmap(0, 0, m_panel);
}

void pucTextTip::resizeEvent(QResizeEvent *)
{
    layoutParts();
}

void pucTextTip::showEvent(QShowEvent *)
{
    fillBoxIfNeeded();
    Refresh();
}

bool pucTextTip::event(QEvent *event)
{
    if (event->type() == QEvent::ScreenChangeInternal)
        update();
    return QWidget::event(event);
}

void pucTextTip::changeEvent(QEvent *event)
{
    switch (event->type()) {
    case QEvent::PaletteChange:
        applyPartColors();
        Refresh();
        break;
    case QEvent::StyleChange:
    case QEvent::FontChange:
        Refresh();
        break;
    default:
        break;
    }
    QWidget::changeEvent(event);
}
