// SPDX-License-Identifier: MIT
// Copyright (c) 2026 Veltor
#include "DesktopIcons.h"

#include "PixelArt.h"

#include <QPainter>
#include <QPainterPath>

namespace {

QColor classic(char letter)
{
    return QColor(PixelArt::classic16().at(letter));
}

/// The raised button: black outline with rounded corners, white bevel on
/// the top and left, grey on the bottom and right, silver face, as the
/// window icon draws it pixel by pixel. Light comes from the top left.
void drawButton(QPainter &painter, const QRectF &rect, qreal bevel)
{
    const qreal radius = rect.width() / 16;
    painter.setPen(Qt::NoPen);
    painter.setBrush(classic('k'));
    painter.drawRoundedRect(rect, radius, radius);
    const QRectF inner = rect.adjusted(bevel / 2, bevel / 2, -bevel / 2, -bevel / 2);
    painter.setBrush(classic('d'));
    painter.drawRect(inner);
    QPainterPath light;
    light.moveTo(inner.bottomLeft());
    light.lineTo(inner.topLeft());
    light.lineTo(inner.topRight());
    light.lineTo(inner.right() - bevel, inner.top() + bevel);
    light.lineTo(inner.left() + bevel, inner.top() + bevel);
    light.lineTo(inner.left() + bevel, inner.bottom() - bevel);
    light.closeSubpath();
    painter.setBrush(classic('w'));
    painter.drawPath(light);
    painter.setBrush(classic('s'));
    painter.drawRect(inner.adjusted(bevel, bevel, -bevel, -bevel));
}

/// The digit 5 in a 12 x 18 unit box (the window icon's glyph): a top bar,
/// the stem down the left, and a bowl that closes to the bottom left.
QPainterPath digitFive()
{
    QPainterPath path;
    path.addRect(0, 0, 12, 3);
    path.addRect(0, 0, 3, 9);
    QPainterPath bowl;
    bowl.moveTo(0, 6);
    bowl.lineTo(7, 6);
    bowl.cubicTo(10.5, 6, 12, 8.5, 12, 12);
    bowl.cubicTo(12, 15.8, 9.8, 18, 6, 18);
    bowl.cubicTo(3, 18, 0.6, 16.5, 0, 13);
    bowl.lineTo(3, 13);
    bowl.cubicTo(3.6, 14.6, 4.6, 15.2, 6, 15.2);
    bowl.cubicTo(8, 15.2, 9, 14, 9, 12);
    bowl.cubicTo(9, 10, 8, 9, 6.5, 9);
    bowl.lineTo(0, 9);
    bowl.closeSubpath();
    return path.united(bowl);
}

QImage drawnIcon(int size)
{
    QImage image(size, size, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    const qreal unit = size / 32.0;
    drawButton(painter, QRectF(0, 2 * unit, size, 28 * unit), 2.5 * unit);

    const QPainterPath five = digitFive();
    painter.translate(10 * unit, 7 * unit);
    painter.scale(unit, unit);
    // A shadow to the bottom right, as the light falls from the top left.
    painter.setPen(Qt::NoPen);
    painter.setBrush(classic('d'));
    painter.drawPath(five.translated(0.8, 0.8));
    painter.setBrush(classic('n'));
    painter.drawPath(five);
    return image;
}

Asset desktopAsset(int size, const QImage &image)
{
    Asset asset;
    asset.path = QStringLiteral("desktop/quillon-demo-%1.png").arg(size);
    asset.image = image;
    asset.compiledIn = false;
    return asset;
}

} // namespace

QList<Asset> desktopIcons()
{
    QList<Asset> assets;
    for (int size : {48, 64, 128, 256})
        assets.append(desktopAsset(size, drawnIcon(size)));
    return assets;
}
