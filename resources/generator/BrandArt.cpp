// SPDX-License-Identifier: MIT
// Copyright (c) 2026 Veltor
#include "BrandArt.h"

#include <QFont>
#include <QFontDatabase>
#include <QFontInfo>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QTransform>

#include <cmath>

namespace {

// The brand's blue, from the lit edge of the logo plate to its dark edge,
// and the gold of the "5".
const QColor PlateLight(0x3b, 0x72, 0xb8);
const QColor PlateMid(0x22, 0x54, 0x96);
const QColor PlateDark(0x18, 0x3f, 0x74);
const QColor PlateLine(0x0d, 0x25, 0x45);
const QColor GoldLight(0xff, 0xd8, 0x5a);
const QColor GoldDark(0xe8, 0x96, 0x10);
const QColor GoldLine(0x6a, 0x3c, 0x00);
const QColor TextShadow(0x08, 0x1a, 0x33, 150);
const QColor Tagline(0xb4, 0xcc, 0xea);

// The tile's ground: a pale tint of the brand blue.
const QColor TileGround(0xc4, 0xd2, 0xe4);

constexpr int TileSize = 100;

// A repeatable value in [-1, 1] for each pixel, so the grain is the same
// on every run.
double grain(int x, int y)
{
    quint32 h = quint32(x) * 374761393u + quint32(y) * 668265263u;
    h = (h ^ (h >> 13)) * 1274126177u;
    h ^= h >> 16;
    return (h & 0xffff) / 32767.5 - 1.0;
}

QImage tile()
{
    // A fine twill: diagonal ribs four pixels apart over faint streaks
    // along the columns and a little grain. The streaks repeat within the
    // tile's 100 pixels and the ribs every four, so tiles meet without
    // seams, and a copy of the tile laid at a row that is a multiple of
    // four (the pane lays one at row 84) continues the ribs unbroken.
    QImage image(TileSize, TileSize, QImage::Format_RGB32);
    const double ribs[4] = {1.8, 0.6, -0.6, -1.8};
    for (int y = 0; y < TileSize; ++y) {
        for (int x = 0; x < TileSize; ++x) {
            const double phase = 2.0 * M_PI * x / TileSize;
            const double streak = 0.8 * std::sin(4.0 * phase + 0.7) + 0.6 * std::sin(11.0 * phase + 2.1)
                + 0.5 * std::sin(23.0 * phase);
            const double value = ribs[(x + y) % 4] + streak + 1.3 * grain(x, y);
            const auto channel = [&](int base, double weight) {
                return qBound(0, int(std::lround(base + value * weight)), 255);
            };
            image.setPixel(x, y, qRgb(channel(TileGround.red(), 1.0), channel(TileGround.green(), 1.0),
                                      channel(TileGround.blue(), 0.9)));
        }
    }
    return image;
}

QFont logoFont(double pixelSize)
{
    QFont font(QStringLiteral("URW Gothic"));
    font.setStyleName(QStringLiteral("Demi"));
    font.setPixelSize(int(std::lround(pixelSize)));
    font.setHintingPreference(QFont::PreferNoHinting);
    font.setLetterSpacing(QFont::AbsoluteSpacing, pixelSize * 0.04);
    if (!QFontInfo(font).family().startsWith(QStringLiteral("URW Gothic")))
        qFatal("the logo's typeface, URW Gothic Demi (Debian's fonts-urw-base35), is not installed");
    return font;
}

/// Geometry of one logo, in the units of its 1x size, drawn unrotated
/// (wide); the tall logo is the wide drawing turned a quarter anticlockwise.
struct LogoLayout
{
    QSizeF size;
    double wordSize;     // pixel size of "Quillon"
    double digitSize;    // pixel size of the "5"
    QPointF wordOrigin;  // baseline start of "Quillon"
    double baseline;     // baseline of the word and the tagline
    double taglineSize;  // pixel size of the tagline, 0 for none
    QPointF shadowOffset; // where the light from the top left casts shadows
};

QPainterPath textPath(const QString &text, const QFont &font, QPointF origin)
{
    QPainterPath path;
    path.addText(origin, font, text);
    return path;
}

QImage logo(const LogoLayout &layout, int scale)
{
    const QSize pixels = (layout.size * scale).toSize();
    QImage image(pixels, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(scale, scale);

    // The plate: brand blue, lit along its top, with a dark rim.
    const QRectF plate(0.5, 0.5, layout.size.width() - 1.0, layout.size.height() - 1.0);
    QLinearGradient ground(0.0, 0.0, 0.0, layout.size.height());
    ground.setColorAt(0.0, PlateLight);
    ground.setColorAt(0.5, PlateMid);
    ground.setColorAt(1.0, PlateDark);
    painter.setPen(QPen(PlateLine, 1.0));
    painter.setBrush(ground);
    painter.drawRoundedRect(plate, 3.5, 3.5);
    painter.setPen(QPen(QColor(255, 255, 255, 70), 1.0));
    painter.drawLine(QPointF(3.5, 1.5), QPointF(layout.size.width() - 3.5, 1.5));

    // "Quillon" and the large "5", each centred on the plate's height.
    const QFont wordFont = logoFont(layout.wordSize);
    const QFont digitFont = logoFont(layout.digitSize);
    const QPainterPath word = textPath(QStringLiteral("Quillon"), wordFont, layout.wordOrigin);
    QPainterPath digit = textPath(QStringLiteral("5"), digitFont, QPointF(0, 0));
    const QRectF digitShape = digit.boundingRect();
    const double gap = layout.wordSize * 0.3;
    digit.translate(word.boundingRect().right() + gap - digitShape.left(),
                    std::round((layout.size.height() - digitShape.height()) / 2.0) - digitShape.top());

    painter.setPen(Qt::NoPen);
    painter.setBrush(TextShadow);
    painter.drawPath(word.translated(layout.shadowOffset));
    painter.drawPath(digit.translated(layout.shadowOffset * 1.5));

    const QRectF wordBox = word.boundingRect();
    QLinearGradient white(0.0, wordBox.top(), 0.0, wordBox.bottom());
    white.setColorAt(0.0, QColor(0xff, 0xff, 0xff));
    white.setColorAt(1.0, QColor(0xd8, 0xe4, 0xf4));
    painter.setBrush(white);
    painter.drawPath(word);

    const QRectF digitBox = digit.boundingRect();
    QLinearGradient gold(0.0, digitBox.top(), 0.0, digitBox.bottom());
    gold.setColorAt(0.0, GoldLight);
    gold.setColorAt(1.0, GoldDark);
    painter.setPen(QPen(GoldLine, 1.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(gold);
    painter.drawPath(digit);

    if (layout.taglineSize > 0) {
        QFont small = logoFont(layout.taglineSize);
        small.setLetterSpacing(QFont::AbsoluteSpacing, layout.taglineSize * 0.08);
        QPainterPath tagline;
        tagline.addText(0, 0, small, QStringLiteral("extended button control"));
        const QRectF box = tagline.boundingRect();
        tagline.translate(layout.size.width() - 12.0 - box.right(), layout.baseline);
        painter.setPen(Qt::NoPen);
        painter.setBrush(Tagline);
        painter.drawPath(tagline);
    }
    painter.end();
    return image.convertToFormat(QImage::Format_ARGB32);
}

LogoLayout stripLayout()
{
    LogoLayout layout;
    layout.size = QSizeF(322, 40);
    layout.wordSize = 27;
    layout.digitSize = 41;
    layout.baseline = 30.0;
    layout.wordOrigin = QPointF(11, layout.baseline);
    layout.taglineSize = 11;
    layout.shadowOffset = QPointF(1, 1);
    return layout;
}

LogoLayout tallLayout()
{
    LogoLayout layout;
    layout.size = QSizeF(430, 50);
    layout.wordSize = 33;
    layout.digitSize = 51;
    layout.baseline = 37.0;
    layout.wordOrigin = QPointF(16, layout.baseline);
    layout.taglineSize = 12;
    // Drawn wide and then turned anticlockwise: a shadow cast to the lower
    // right of the upright logo lies to the lower left here.
    layout.shadowOffset = QPointF(-1, 1);
    return layout;
}

QImage upright(const QImage &wide)
{
    return wide.transformed(QTransform().rotate(-90.0));
}

} // namespace

QList<Asset> brandArt()
{
    QList<Asset> assets;

    Asset background;
    background.path = QStringLiteral("art/tile.png");
    background.image = tile();
    // The texture is fine grain; each pixel doubled keeps it the same.
    background.doubled = background.image.scaled(200, 200, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    assets.append(background);

    Asset strip;
    strip.path = QStringLiteral("art/logo_strip.png");
    strip.image = logo(stripLayout(), 1);
    strip.doubled = logo(stripLayout(), 2);
    assets.append(strip);

    Asset tall;
    tall.path = QStringLiteral("art/logo_tall.png");
    tall.image = upright(logo(tallLayout(), 1));
    tall.doubled = upright(logo(tallLayout(), 2));
    assets.append(tall);
    return assets;
}
