// SPDX-License-Identifier: MIT
// Copyright (c) 2026 Veltor
#include "ContactSheet.h"

#include "ImageFiles.h"
#include "PixelArt.h"

#include <QDir>
#include <QFileInfo>
#include <QPainter>

namespace {

// The grey that icons are proofed on most, matching the fill of the 1x face and 4x face columns
// and the brand sheet's background.
const QColor ButtonFace(0xef, 0xef, 0xef);
const QColor ClassicFace(0xd4, 0xd0, 0xc8);
const QColor Ink(0x20, 0x20, 0x20);

// Linear search by exact path. The pointer refers into `assets`, so it is valid only while that
// list lives; nullptr when no asset has the path.
const Asset *find(const QList<Asset> &assets, const QString &path)
{
    for (const Asset &asset : assets)
        if (asset.path == path)
            return &asset;
    return nullptr;
}

// Every asset no larger than 32 x 32 gets one row. With these widths the sheet is 190 + 3 * 44 + 3
// * 140 + 10 = 752 pixels wide and 30 + 140 pixels per icon tall.
QImage iconSheet(const QList<Asset> &assets)
{
    QList<const Asset *> icons;
    for (const Asset &asset : assets)
        if (asset.image.width() <= 32 && asset.image.height() <= 32)
            icons.append(&asset);

    // Columns: name | 1x grey | 1x white | 1x classic | 4x grey | 4x white | @2x shown at 2x
    const int rowHeight = 32 * 4 + 12;
    const int nameWidth = 190;
    const int smallWidth = 44;
    const int bigWidth = 32 * 4 + 12;
    const int width = nameWidth + 3 * smallWidth + 3 * bigWidth + 10;
    QImage sheet(width, 30 + rowHeight * int(icons.size()), QImage::Format_ARGB32);
    sheet.fill(Qt::white);
    QPainter painter(&sheet);
    painter.setPen(Ink);
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(11);
    painter.setFont(font);
    const QStringList headings{QStringLiteral("1x face"), QStringLiteral("1x white"), QStringLiteral("1x classic"),
                               QStringLiteral("4x face"), QStringLiteral("4x white"),
                               QStringLiteral("@2x at 2x")};
    // The first three headings advance by a small cell and the rest by a big one, so each heading
    // sits over its column.
    int x = nameWidth;
    for (int i = 0; i < headings.size(); ++i) {
        painter.drawText(x + 2, 18, headings[i]);
        x += i < 3 ? smallWidth : bigWidth;
    }

    int y = 30;
    for (const Asset *asset : icons) {
        painter.setPen(Ink);
        painter.drawText(QRect(6, y, nameWidth - 10, rowHeight), Qt::AlignVCenter | Qt::TextWordWrap, asset->path);
        x = nameWidth;
        const QColor smallGrounds[3] = {ButtonFace, Qt::white, ClassicFace};
        for (const QColor &ground : smallGrounds) {
            // A 40 x 40 swatch with the icon inset 4 pixels; icons are at most 32 pixels, so the
            // ground shows on every side.
            painter.fillRect(x, y, smallWidth - 4, smallWidth - 4, ground);
            painter.drawImage(x + 4, y + 4, asset->image);
            x += smallWidth;
        }
        // Nearest-neighbour enlargement keeps each source pixel a sharp 4 x 4 block, so a 32-pixel
        // icon fills 128 of the 136-pixel cell.
        const QImage big = PixelArt::scaledNearest(asset->image, 4);
        const QColor bigGrounds[2] = {ButtonFace, Qt::white};
        for (const QColor &ground : bigGrounds) {
            painter.fillRect(x, y, bigWidth - 4, rowHeight - 8, ground);
            painter.drawImage(x + 4, y + 4, big);
            x += bigWidth;
        }
        // Only icons with an @2x version get the last column; a 64-pixel picture doubled again is
        // 128, the same size as the 4x columns beside it.
        if (!asset->doubled.isNull()) {
            painter.fillRect(x, y, bigWidth - 4, rowHeight - 8, ButtonFace);
            painter.drawImage(x + 4, y + 4, PixelArt::scaledNearest(asset->doubled, 2));
        }
        y += rowHeight;
    }
    painter.end();
    return sheet;
}

// The pane as the program paints it: tiles from the top-left corner, the
// tile once more at (0, 84), the logo, then the etched separator.
QImage pane(const QImage &tile, const QImage &logo, QSize size, bool dockedTop)
{
    // The `<=` bounds start one more tile at the right and bottom edges when the size is a
    // multiple of the tile, so partial tiles cover the whole pane.
    QImage image(size, QImage::Format_ARGB32);
    QPainter painter(&image);
    for (int x = 0; x <= size.width(); x += tile.width())
        for (int y = 0; y <= size.height(); y += tile.height())
            painter.drawImage(x, y, tile);
    painter.drawImage(0, 84, tile);
    // The logo is centred vertically; a top pane also uses that margin on the left. For 619 x 52
    // with a 40-pixel strip, top = 6 and left = 6; for the 103 x 436 side pane with a 50 x 430
    // logo, top = 3 and left = 26.
    const int top = (size.height() - logo.height()) / 2;
    const int left = dockedTop ? top : (size.width() - logo.width()) / 2;
    painter.drawImage(left, top, logo);
    const QColor shadow(0xa0, 0xa0, 0xa0);
    const QColor light(Qt::white);
    // The etch is a grey line and then a white line on the pane's last two rows (top pane) or last
    // two columns (side pane).
    if (dockedTop) {
        painter.setPen(shadow);
        painter.drawLine(0, size.height() - 2, size.width(), size.height() - 2);
        painter.setPen(light);
        painter.drawLine(0, size.height() - 1, size.width(), size.height() - 1);
    } else {
        painter.setPen(shadow);
        painter.drawLine(size.width() - 2, 0, size.width() - 2, size.height());
        painter.setPen(light);
        painter.drawLine(size.width() - 1, 0, size.width() - 1, size.height());
    }
    painter.end();
    return image;
}

QImage brandSheet(const QList<Asset> &assets)
{
    const Asset *tile = find(assets, QStringLiteral("art/tile.png"));
    const Asset *strip = find(assets, QStringLiteral("art/logo_strip.png"));
    const Asset *tall = find(assets, QStringLiteral("art/logo_tall.png"));
    QImage sheet(1400, 1000, QImage::Format_ARGB32);
    sheet.fill(ButtonFace);
    // Without all three pieces of artwork the sheet stays plain grey, with nothing drawn on it.
    if (!tile || !strip || !tall)
        return sheet;
    QPainter painter(&sheet);
    // Main window: the left pane beside a stand-in for the window's face.
    painter.drawImage(10, 10, pane(tile->image, tall->image, QSize(103, 436), false));
    // Demonstration windows: top panes of two widths.
    painter.drawImage(130, 10, pane(tile->image, strip->image, QSize(619, 52), true));
    painter.drawImage(130, 80, pane(tile->image, strip->image, QSize(412, 52), true));
    // The tile alone, and a 3 x 2 block of it to judge the seams.
    painter.drawImage(130, 150, tile->image);
    for (int x = 0; x < 3; ++x)
        for (int y = 0; y < 2; ++y)
            painter.drawImage(250 + 100 * x, 150 + 100 * y, tile->image);
    // Three times the size, to check the tile pixel by pixel beside the 3 x 2 block, which covers
    // 250 to 549 across.
    painter.drawImage(580, 150, PixelArt::scaledNearest(tile->image, 3));
    // The @2x logos at their own pixel size.
    painter.drawImage(130, 470, strip->doubled);
    // Falls back to the 1x tall logo when it has no @2x version.
    painter.drawImage(1280, 10, tall->doubled.isNull() ? tall->image : tall->doubled);
    painter.drawImage(130, 570, PixelArt::scaledNearest(strip->image, 3));
    painter.end();
    return sheet;
}

} // namespace

// Both sheets go into `folder` under fixed names; `writePng` stops the program if either file
// cannot be written.
void writeContactSheets(const QString &folder, const QList<Asset> &assets)
{
    ImageFiles::writePng(QDir(folder).filePath(QStringLiteral("sheet-icons.png")), iconSheet(assets));
    ImageFiles::writePng(QDir(folder).filePath(QStringLiteral("sheet-brand.png")), brandSheet(assets));
}
