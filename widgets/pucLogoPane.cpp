// SPDX-License-Identifier: MIT
// Copyright (c) 2026 Veltor
#include "pucLogoPane.h"

#include "NumberText.h"
#include "OleColor.h"
#include "PackedArtwork.h"
#include "PropertyBag.h"
#include "RuntimeError.h"

#include <QEvent>
#include <QPainter>
#include <QPixmapCache>

#include <cmath>

namespace {

/// The fixed element that shows the tile once more at (0, 84).
constexpr QPoint BackgroundElementPos{0, 84};

/// Runs one step of the arrangement on its own: a step that fails is
/// skipped and the next one runs.
template<typename Step>
void tryStep(Step &&step)
{
    try {
        step();
    } catch (const RuntimeError &) {
    }
}

int floorHalf(int spare)
{
    return int(std::floor(spare / 2.0));
}

qint16 roundedInt16(double value)
{
    return NumberText::toInt16(value);
}

} // namespace

pucLogoPane::pucLogoPane(QWidget *parent)
    : QWidget(parent)
{
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_OpaquePaintEvent);
    setObjectName(QStringLiteral("LogoPane1"));
}

const QImage &pucLogoPane::tileImage()
{
    static const QImage tile = PackedArtwork::image(QStringLiteral(":/art/tile.png"));
    return tile;
}

void pucLogoPane::setPicture(const ::Picture &logo)
{
    m_logo = logo;
    Q_EMIT PropertyChanged(QStringLiteral("Picture"));
    arrange();
}

void pucLogoPane::setAlign(int edge)
{
    if (edge == m_align)
        return;
    m_align = edge;
    arrange();
}

void pucLogoPane::InitProperties()
{
    arrange();
}

void pucLogoPane::ReadProperties(const PropertyBag &bag)
{
    setPicture(bag.read(QStringLiteral("Picture"), QVariant::fromValue(::Picture())).value<::Picture>());
}

void pucLogoPane::WriteProperties(PropertyBag &bag) const
{
    bag.write(QStringLiteral("Picture"), QVariant::fromValue(m_logo), QVariant::fromValue(::Picture()));
}

void pucLogoPane::arrange()
{
    tryStep([&] { placeTiles(); });
    tryStep([&] { placeLogo(); });
    tryStep([&] { placeSeparator(); });
    // The image is drawn at the next paint: a strip that is arranged several
    // times while its window is set up is drawn once.
    m_imageStale = true;
    update();
}

void pucLogoPane::drawImage()
{
    m_imageStale = false;
    // Every window shows the same strip: drawn once per look, it is shared
    // through the pixmap cache. A vector logo has no fixed image to name
    // the look by, so its strip is drawn for its own pane.
    const QString key = imageKey();
    if (!key.isEmpty() && QPixmapCache::find(key, &m_image))
        return;
    renderImage();
    if (!key.isEmpty())
        QPixmapCache::insert(key, m_image);
}

QString pucLogoPane::imageKey() const
{
    const qint64 logo = m_logo.cacheKey();
    if (!m_logo.isNull() && logo == 0)
        return {};
    // The key holds where arrange() put each part, not what it started
    // from: a step that failed leaves its part where it was.
    const auto line = [](const QLine &l) {
        return QStringLiteral("%1,%2,%3,%4").arg(l.x1()).arg(l.y1()).arg(l.x2()).arg(l.y2());
    };
    size_t tiles = 0;
    for (const QPoint &origin : m_tileOrigins)
        tiles = qHashMulti(tiles, origin.x(), origin.y());
    return QStringLiteral("pucLogoPane:%1x%2@%3:%4:%5:%6,%7:%8:%9:")
               .arg(width())
               .arg(height())
               .arg(devicePixelRatioF())
               .arg(logo)
               .arg(tiles)
               .arg(m_logoPos.x())
               .arg(m_logoPos.y())
               .arg(line(m_shadow), line(m_highlight))
        + QStringLiteral("%1:%2:%3")
              .arg(palette().color(QPalette::Window).rgba())
              .arg(OleColor::toQColor(OleColor::ButtonShadow, palette()).rgba())
              .arg(OleColor::toQColor(OleColor::ButtonHighlight, palette()).rgba());
}

void pucLogoPane::renderImage()
{
    const QSize size = this->size();
    const qreal ratio = devicePixelRatioF();
    m_image = QPixmap((QSizeF(size) * ratio).toSize().expandedTo(QSize(1, 1)));
    m_image.setDevicePixelRatio(ratio);
    m_image.fill(palette().color(QPalette::Window));

    QPainter painter(&m_image);
    const QImage &tile = tileImage();
    for (const QPoint &origin : std::as_const(m_tileOrigins))
        painter.drawImage(origin, tile);
    paintElements(painter);
    painter.end();
}

void pucLogoPane::placeTiles()
{
    m_tileOrigins.clear();
    const QImage &tile = tileImage();
    if (tile.isNull())
        return;
    // Limits and steps are taken when each loop starts; both limits are
    // inclusive, so a last row or column may start right on the edge.
    const int limitX = width();
    const int stepX = int(NumberText::roundHalfEven(tile.width()));
    for (int x = 0; x <= limitX; x += stepX) {
        const int limitY = height();
        const int stepY = int(NumberText::roundHalfEven(tile.height()));
        for (int y = 0; y <= limitY; y += stepY)
            m_tileOrigins.append(QPoint(x, y));
    }
}

void pucLogoPane::placeLogo()
{
    const QSize logo = m_logo.pixelSize();
    const int top = floorHalf(height() - logo.height());
    switch (m_align) {
    case NotDocked:
    case Left:
    case Right:
        m_logoPos = QPoint(floorHalf(width() - logo.width()), top);
        break;
    default: // top, bottom, or a host without a docking setting
        m_logoPos = QPoint(top, top);
        break;
    }
}

void pucLogoPane::placeSeparator()
{
    const int w = width();
    const int h = height();
    switch (m_align) {
    case Bottom:
        placeLine(m_shadow, -1, 0, roundedInt16(w + 2), 0);
        placeLine(m_highlight, -1, 1, roundedInt16(w + 2), 0);
        break;
    case Top:
        placeLine(m_shadow, -1, roundedInt16(h - 2), roundedInt16(w + 2), 0);
        placeLine(m_highlight, -1, roundedInt16(h - 1), roundedInt16(w + 2), 0);
        break;
    case Right:
        placeLine(m_shadow, 0, -1, 0, roundedInt16(h + 2));
        placeLine(m_highlight, 1, -1, 0, roundedInt16(h + 2));
        break;
    case Left:
        placeLine(m_shadow, roundedInt16(w - 2), -1, 0, roundedInt16(h + 2));
        placeLine(m_highlight, roundedInt16(w - 1), -1, 0, roundedInt16(h + 2));
        break;
    default: // not docked: the lines keep their places
        break;
    }
}

void pucLogoPane::placeLine(QLine &line, qint16 x, qint16 y, qint16 dx, qint16 dy)
{
    // The end point is a 16-bit sum; one that does not fit is an overflow
    // and leaves the line where it was.
    const qint16 x2 = NumberText::toInt16(double(x) + dx);
    const qint16 y2 = NumberText::toInt16(double(y) + dy);
    line = QLine(x, y, x2, y2);
}

void pucLogoPane::paintElements(QPainter &painter) const
{
    const QImage &tile = tileImage();
    if (!tile.isNull())
        painter.drawImage(BackgroundElementPos, tile);
    m_logo.draw(painter, m_logoPos);
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setPen(QPen(OleColor::toQColor(OleColor::ButtonShadow, palette()), 1));
    painter.drawLine(m_shadow);
    painter.setPen(QPen(OleColor::toQColor(OleColor::ButtonHighlight, palette()), 1));
    painter.drawLine(m_highlight);
}

void pucLogoPane::paintEvent(QPaintEvent *)
{
    // Moved to a screen of another pixel ratio: the image is drawn again
    // at the new one, so it stays sharp.
    if (m_imageStale || m_image.devicePixelRatio() != devicePixelRatioF())
        drawImage();
    QPainter painter(this);
    painter.drawPixmap(0, 0, m_image);
}

void pucLogoPane::resizeEvent(QResizeEvent *)
{
    arrange();
}

void pucLogoPane::showEvent(QShowEvent *)
{
    arrange();
}

bool pucLogoPane::event(QEvent *event)
{
    if (event->type() == QEvent::ScreenChangeInternal)
        update();
    return QWidget::event(event);
}

void pucLogoPane::changeEvent(QEvent *event)
{
    // The separator takes its colours from the palette; a new theme or
    // screen resolution needs a new image.
    if (event->type() == QEvent::PaletteChange || event->type() == QEvent::StyleChange)
        arrange();
    QWidget::changeEvent(event);
}
