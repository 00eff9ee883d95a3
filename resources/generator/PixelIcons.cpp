// SPDX-License-Identifier: MIT
// Copyright (c) 2026 Veltor
#include "PixelIcons.h"

#include "PixelArt.h"

#include <QPainter>

#include <cmath>

using namespace PixelArt;

namespace {

QRgb classic(char letter)
{
    // std::map::at throws for a letter outside the sixteen, so a mistyped letter fails at once.
    return classic16().at(letter);
}

// The raised button of the window icon: black outline with its corners
// rounded off, white bevel on the top and left, grey on the bottom and
// right, silver face. `bevel` is the width of each bevel.
void drawButton(QImage &image, const QRect &rect, int bevel)
{
    // Example, a 16 x 14 rect with bevel 1: the four corner pixels stay transparent and the rest
    // of the outer ring is black. The ring just inside is grey on its right and bottom and white
    // on its left and top, grey winning at the two corners where they meet. The remaining face is
    // silver.
    for (int y = rect.top(); y <= rect.bottom(); ++y) {
        for (int x = rect.left(); x <= rect.right(); ++x) {
            const int fromLeft = x - rect.left();
            const int fromTop = y - rect.top();
            const int fromRight = rect.right() - x;
            const int fromBottom = rect.bottom() - y;
            const int edge = qMin(qMin(fromLeft, fromRight), qMin(fromTop, fromBottom));
            // A corner pixel is where an outer column meets an outer row; skipping it rounds the
            // outline off.
            const bool corner = (fromLeft == 0 || fromRight == 0) && (fromTop == 0 || fromBottom == 0);
            if (corner)
                continue;
            QRgb color = classic('s');
            if (edge == 0)
                color = classic('k');
            else if (qMin(fromRight, fromBottom) <= bevel)
                color = classic('d');
            else if (qMin(fromLeft, fromTop) <= bevel)
                color = classic('w');
            image.setPixel(x, y, color);
        }
    }
}

QImage blank(int size)
{
    QImage image(size, size, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    return image;
}

QImage window16()
{
    QImage image = blank(16);
    // QRect(0, 1, 16, 14) leaves the top and bottom rows transparent. The 6 x 8 map at (5, 4)
    // covers x 5 to 10 and y 4 to 11, leaving 5 columns on either side and 3 button rows above and
    // below.
    drawButton(image, QRect(0, 1, 16, 14), 1);
    overlay(image, 5, 4, "window16 digit", R"(
        nnnnnn
        nn....
        nn....
        nnnnn.
        ....nn
        ....nn
        nn..nn
        .nnnn.
    )", classic16());
    return image;
}

QImage window32()
{
    QImage image = blank(32);
    // Twice the 16-pixel layout: two clear rows at top and bottom and two-pixel bevels. The 12 x
    // 18 map at (10, 7) spans x 10 to 21 and y 7 to 24, leaving 10 columns on either side and 5
    // button rows above and below.
    drawButton(image, QRect(0, 2, 32, 28), 2);
    overlay(image, 10, 7, "window32 digit", R"(
        bnnnnnnnnnnn
        bnnnnnnnnnnn
        bnnnnnnnnnnn
        bnn.........
        bnn.........
        bnn.........
        bnnnnnnnnn..
        bnnnnnnnnnn.
        bnnnnnnnnnnn
        .......bnnnn
        ........bnnn
        ........bnnn
        ........bnnn
        bnn.....bnnn
        bnn....bnnnn
        bnnnnnnnnnn.
        .bnnnnnnnnn.
        ..bnnnnnnn..
    )", classic16());
    return image;
}

QImage generalPanel()
{
    // D is black at alpha 96, a see-through shadow along the right and bottom. These extra letters
    // are why pixelIcons passes false for this picture's classic colours.
    const Palette palette = extended(classic16(), {
        {'A', qRgb(214, 226, 240)}, {'B', qRgb(188, 206, 228)}, {'C', qRgb(120, 144, 176)},
        {'D', qRgba(0, 0, 0, 96)},
    });
    return fromMap("general", R"(
        ................
        ................
        kkkkkkkkkkkkkk..
        kwwwwwwwwwwwwk..
        kwAAAAAAAAAACkD.
        kwAAAAAAAAAACkD.
        kwAAAAAAAAAACkD.
        kwAAAAAAAAAACkD.
        kwBBBBBBBBBBCkD.
        kwBBBBBBBBBBCkD.
        kwBBBBBBBBBBCkD.
        kwBBBBBBBBBBCkD.
        kwCCCCCCCCCCCkD.
        kkkkkkkkkkkkkkD.
        .DDDDDDDDDDDDDD.
        ................
    )", palette);
}

QImage colorPalette()
{
    // Each paint pairs a lighter upper-case letter with its classic lower-case colour, the light
    // one at the blob's top left. U is a darker shade of the T face, used along the lower right.
    const Palette palette = extended(classic16(), {
        {'T', qRgb(232, 196, 138)}, {'U', qRgb(184, 136, 72)},
        {'R', qRgb(255, 128, 128)}, {'Y', qRgb(255, 255, 160)},
        {'G', qRgb(96, 224, 96)},   {'B', qRgb(96, 128, 255)},
    });
    return fromMap("colors", R"(
        ................
        .....kkkkkkk....
        ...kkTTTTTTTkk..
        ..kTTTTTTTTTTTk.
        .kTTRrTTYyTTGgTk
        .kTTrrTTyyTTggUk
        kTTTTTTTTTTTTTUk
        kTTkkTTTTTTTBbUk
        kTk..kTTTTTTbbUk
        kTk..kTTTTTTTTUk
        kTTkkTTTTwwTTUk.
        .kTTTTTTTwwTUUk.
        .kUTTTTTTTTUUk..
        ..kkUUUUUUUkk...
        ....kkkkkkk.....
        ................
    )", palette);
}

QImage pixelGrid()
{
    // A tiny landscape, one colour per cell of a 5 x 5 grid.
    const char *cells[5] = {"SSSSY", "SSSSS", "SSGSS", "SGGGS", "GHGGG"};
    const QRgb sky = qRgb(128, 192, 255);
    const QRgb sun = qRgb(255, 224, 64);
    const QRgb hill = qRgb(64, 168, 64);
    const QRgb grass = qRgb(32, 120, 40);
    QImage image = blank(16);
    for (int y = 0; y < 16; ++y) {
        for (int x = 0; x < 16; ++x) {
            // The border is black, and every third row and column (3, 6, 9 and 12) is a grey grid
            // line. That leaves five cells of two by two pixels each way.
            const bool frame = x == 0 || y == 0 || x == 15 || y == 15;
            if (frame) {
                image.setPixel(x, y, classic('k'));
                continue;
            }
            if (x % 3 == 0 || y % 3 == 0) {
                image.setPixel(x, y, classic('d'));
                continue;
            }
            // x / 3 and y / 3 pick the cell: pixel (13, 1) reads cells[0][4], the sun. Any letter
            // other than S, Y and G, here the single H, is grass.
            const char cell = cells[y / 3][x / 3];
            image.setPixel(x, y, cell == 'S' ? sky : cell == 'Y' ? sun : cell == 'G' ? hill : grass);
        }
    }
    return image;
}

QImage magicWand()
{
    // A black wand with a white tip; its sparks are yellow with white
    // hearts, their points tipped with olive so they hold on white too.
    return fromMap("effects", R"(
        ................
        ...o......o.....
        ...y......y.....
        .oywyo...yyy....
        ...y...oyywyyo..
        ...o.....yyy....
        ..........y.....
        ........k.o.....
        .......kwk...o..
        ......kwwk...y..
        .....kdkk..oywyo
        ....kdkk.....y..
        ...kdkk......o..
        ..kdkk..........
        .kdkk...........
        .kkk............
    )", classic16());
}

QImage dragDrop()
{
    return fromMap("dragdrop", R"(
        kkkkkkkkkk......
        kwwwwwwwwk......
        kwsssssssk......
        kwsrrrrrsk......
        kwsmmmmmsk......
        kwssssssskkkkkkk
        kwsssssskwwwwwwk
        kwsssssskwwggwsk
        kwsssssskwwggwsk
        kkkkkkkkkwggggsk
        ........kwggggsk
        ........kwwggwsk
        ........kwwggwsk
        ........kwwwwwsk
        ........ksssssk.
        ........kkkkkkk.
    )", classic16());
}

QImage dropDownDisc()
{
    // A red disc shaded from the top left to the bottom right, ringed with
    // a one-pixel dark red rim, with a white arrow on it.
    const double cx = 7.0, cy = 7.0, radius = 7.4;
    // Pixel centres within 7.4 of (7, 7) belong to the disc. It spans columns and rows 0 to 14,
    // leaving the last column and row empty.
    const auto inside = [&](int x, int y) {
        const double dx = x - cx, dy = y - cy;
        return x >= 0 && y >= 0 && x < 16 && y < 16 && dx * dx + dy * dy <= radius * radius;
    };
    QImage disc = blank(16);
    for (int y = 0; y < 16; ++y) {
        for (int x = 0; x < 16; ++x) {
            if (!inside(x, y))
                continue;
            // A disc pixel with any of its four neighbours outside is rim, so the rim is one pixel
            // thick and follows the disc's own steps.
            if (!inside(x - 1, y) || !inside(x + 1, y) || !inside(x, y - 1) || !inside(x, y + 1)) {
                disc.setPixel(x, y, qRgb(96, 0, 0));
                continue;
            }
            // t runs along the top-left to bottom-right diagonal: 0.5 at the centre, clamped to 0
            // and 1 beyond. Pixel (3, 3) gives t = 0 and colour (255, 75, 75), and the centre
            // gives (220, 0, 0). From t = 0.5 upward there is no green or blue.
            const double t = qBound(0.0, ((x - cx + y - cy) / (2.0 * radius) + 0.5), 1.0);
            const int red = int(std::lround(255 - 70 * t));
            const int other = int(std::lround(qMax(0.0, 150 * (0.5 - t))));
            disc.setPixel(x, y, qRgb(red, other, other));
        }
    }
    // The 9 x 6 map at (3, 5) covers x 3 to 11 and y 5 to 10; its all-dot first row changes
    // nothing. M lines the arrow's lower right in dark red.
    overlay(disc, 3, 5, "dropdowns arrow", R"(
        .........
        .wwwwwww.
        ..wwwwwMM
        ...wwwMM.
        ....wMM..
        .....M...
    )", extended(classic16(), {{'M', qRgb(128, 0, 0)}}));
    return disc;
}

QImage questionMark()
{
    QImage image = fromMap("about", R"(
        ................
        .....yyyyy......
        ....yyyyyyy.....
        ...yyy...yyy....
        ...yyy...yyy....
        .........yyy....
        ........yyy.....
        .......yyy......
        ......yyy.......
        ......yyy.......
        ................
        ......yyy.......
        ......yyy.......
        ......yyy.......
        ................
        ................
    )", classic16());
    // White lights the top-left edges and olive shades the bottom-right. The black outline then
    // rings the whole mark, diagonals included.
    shadeEdges(image, classic('y'), classic('w'), classic('o'));
    addOutline(image, classic('k'), true);
    return image;
}

QImage exitDoor()
{
    const Palette palette = extended(classic16(), {
        {'W', qRgb(200, 136, 72)}, {'V', qRgb(136, 80, 32)}, {'D', qRgb(40, 48, 64)},
        {'E', qRgb(72, 84, 104)},
    });
    // The doorway, dark inside, with its door swung open towards us.
    QImage image = fromMap("exit", R"(
        ................
        ...kkkkkkkkk....
        .kkkEEEEEEEk....
        kWWkEDDDDDDk....
        kWWkEDDDDDDk....
        kWWkEDDDDDDk....
        kWWkEDDDDDDk....
        kWWkEDDDDDDk....
        kWWkEDDDDDDk....
        kWWkEDDDDDDk....
        kWWkEDDDDDDk....
        kWWkEDDDDDDk....
        kWVkEDDDDDDk....
        kVVkEDDDDDDk....
        .kkkkkkkkkkk....
        ................
    )", palette);
    // The arrow leaves through the doorway: a shaft and a head whose tip
    // reaches the right edge.
    QImage arrow(16, 16, QImage::Format_ARGB32);
    // The arrow is drawn on its own transparent picture, so shading and outlining see only the
    // arrow, not the door.
    arrow.fill(Qt::transparent);
    const QRgb green = classic16().at('g');
    // Shaft: columns 5 to 10, rows 7 to 9.
    for (int x = 5; x <= 10; ++x)
        for (int y = 7; y <= 9; ++y)
            arrow.setPixel(x, y, green);
    // Head: each column x spans rows 8 - (14 - x) to 8 + (14 - x). Column 10 covers rows 4 to 12,
    // and column 14 is the single tip pixel at row 8.
    for (int x = 10; x <= 14; ++x)
        for (int y = 8 - (14 - x); y <= 8 + (14 - x); ++y)
            arrow.setPixel(x, y, green);
    shadeEdges(arrow, green, classic16().at('l'), qRgb(0, 96, 0));
    addOutline(arrow, classic16().at('k'), true);
    QPainter painter(&image);
    // drawImage blends source-over, so the arrow's transparent pixels leave the door showing.
    painter.drawImage(0, 0, arrow);
    painter.end();
    return image;
}

QImage closeWindow()
{
    QImage image = fromMap("close", R"(
        ................
        kkkkkkkkkkkkk...
        knnnnnnnnnnnk...
        knnnnnnnnnnnk...
        kkkkkkkkkkkkk...
        kwwwwwwwwwwsk...
        kwwwwwwwwwwsk...
        kwwwwwwwwwwsk...
        kwwwwwwwwwwsk...
        kwwwwwwwwwwsk...
        kwwwwwwwwwwsk...
        kssssssssssk....
        kkkkkkkkkkkk....
        ................
        ................
        ................
    )", classic16());
    // The cross is drawn separately so its shading and outline leave the window alone. Giving it a
    // full 16 x 16 map keeps both pictures aligned at (0, 0).
    QImage cross = fromMap("close cross", R"(
        ................
        ................
        ................
        ................
        ................
        ................
        ................
        ................
        ........rr...rr.
        ........rrr.rrr.
        .........rrrrr..
        ..........rrr...
        .........rrrrr..
        ........rrr.rrr.
        ........rr...rr.
        ................
    )", classic16());
    // A light of 0 leaves the top-left edges red; only the maroon shadow is added.
    shadeEdges(cross, classic('r'), 0, classic('m'));
    addOutline(cross, classic('k'), true);
    QPainter painter(&image);
    painter.drawImage(0, 0, cross);
    return image;
}

QImage lightningBolt()
{
    QImage image = fromMap("demo16", R"(
        ................
        ........yyyyy...
        .......yyyyy....
        ......yyyyy.....
        .....yyyyy......
        ....yyyyyyyyy...
        ...yyyyyyyyy....
        ........yyyy....
        .......yyyy.....
        ......yyyy......
        .....yyy........
        ....yyy.........
        ....yy..........
        ...yy...........
        ...y............
        ................
    )", classic16());
    // Same shading and outline as the question mark.
    shadeEdges(image, classic('y'), classic('w'), classic('o'));
    addOutline(image, classic('k'), true);
    return image;
}

QImage colorWheel()
{
    // Six hues around a white hub on the solid magenta that the Colours
    // window's MaskColor turns transparent. Magenta itself is left out of
    // the wheel so that no part of it vanishes.
    const QRgb magenta = qRgb(255, 0, 255);
    const QRgb hues[6] = {qRgb(255, 0, 0), qRgb(255, 224, 0), qRgb(0, 200, 0),
                          qRgb(0, 200, 255), qRgb(0, 64, 255), qRgb(144, 32, 192)};
    // RGB32 has no alpha channel: every pixel is opaque, and the area outside the wheel stays
    // magenta.
    QImage image(16, 16, QImage::Format_RGB32);
    image.fill(magenta);
    // Centring on (7.5, 7.5) puts the middle between the four central pixels, so the wheel is
    // symmetric over all 16 columns and rows.
    const double cx = 7.5, cy = 7.5;
    for (int y = 0; y < 16; ++y) {
        for (int x = 0; x < 16; ++x) {
            const double dx = x - cx, dy = y - cy;
            const double distance = std::sqrt(dx * dx + dy * dy);
            if (distance > 7.3)
                continue;
            // Within 1.5 of the centre is the white hub, from 6.3 to 7.3 a black rim, and beyond
            // 7.3 the magenta remains.
            if (distance > 6.3 || distance < 1.5) {
                image.setPixel(x, y, distance < 1.5 ? qRgb(255, 255, 255) : qRgb(0, 0, 0));
                continue;
            }
            // Segments run clockwise from the top.
            double angle = std::atan2(dx, -dy) * 180.0 / M_PI;
            // atan2(dx, -dy) is 0 straight up and grows clockwise, because y grows downward. Pixel
            // (11, 3), at dx 3.5 and dy -4.5, lies at about 38 degrees, in the first, red,
            // segment.
            if (angle < 0)
                angle += 360.0;
            // Each segment spans 60 degrees; % 6 folds an angle that rounds to exactly 360 back to
            // the first segment.
            image.setPixel(x, y, hues[int(angle / 60.0) % 6]);
        }
    }
    return image;
}

QImage dropDownArrow()
{
    // A 5 x 3 triangle, the only asset that is not 16 or 32 pixels square.
    return fromMap("dropdown_arrow", R"(
        kkkkk
        .kkk.
        ..k..
    )", classic16());
}

// How an icon is doubled for high-DPI screens: Scale2x rounds curves and
// diagonals but would turn small square marks (a plus, a grid) into
// diamonds, so square subjects are doubled pixel for pixel.
enum class Doubling { Smooth, Square };

Asset pixelAsset(const QString &path, const QImage &image, bool classicColors, Doubling doubling)
{
    Asset asset;
    asset.path = path;
    asset.image = image;
    // Smooth doubling applies Scale2x; Square copies every pixel into a 2 x 2 block.
    asset.doubled = doubling == Doubling::Smooth ? scale2x(image) : scaledNearest(image, 2);
    asset.classicColors = classicColors;
    return asset;
}

} // namespace

QList<Asset> pixelIcons()
{
    QList<Asset> assets;
    // The classicColors argument is true exactly for the pictures drawn only in classic16 colours.
    Asset small = pixelAsset(QStringLiteral("icons/window16.png"), window16(), true, Doubling::Square);
    small.doubled = window32(); // the same button, drawn for twice the size
    assets.append(small);
    assets.append(pixelAsset(QStringLiteral("icons/window32.png"), window32(), true, Doubling::Square));
    assets.append(pixelAsset(QStringLiteral("buttons/general.png"), generalPanel(), false, Doubling::Square));
    assets.append(pixelAsset(QStringLiteral("buttons/colors.png"), colorPalette(), false, Doubling::Smooth));
    assets.append(pixelAsset(QStringLiteral("buttons/pictures.png"), pixelGrid(), false, Doubling::Square));
    assets.append(pixelAsset(QStringLiteral("buttons/effects.png"), magicWand(), true, Doubling::Smooth));
    assets.append(pixelAsset(QStringLiteral("buttons/dragdrop.png"), dragDrop(), true, Doubling::Square));
    assets.append(pixelAsset(QStringLiteral("buttons/dropdowns.png"), dropDownDisc(), false, Doubling::Smooth));
    assets.append(pixelAsset(QStringLiteral("buttons/about.png"), questionMark(), true, Doubling::Smooth));
    assets.append(pixelAsset(QStringLiteral("buttons/exit.png"), exitDoor(), false, Doubling::Smooth));
    assets.append(pixelAsset(QStringLiteral("buttons/close.png"), closeWindow(), true, Doubling::Smooth));
    assets.append(pixelAsset(QStringLiteral("buttons/demo16.png"), lightningBolt(), true, Doubling::Smooth));

    Asset wheel = pixelAsset(QStringLiteral("buttons/colors_bitmap.bmp"), colorWheel(), false, Doubling::Smooth);
    // The wheel is the only asset whose format is set here, matching its .bmp path.
    wheel.format = Asset::Format::Bmp24;
    assets.append(wheel);

    assets.append(pixelAsset(QStringLiteral("art/dropdown_arrow.png"), dropDownArrow(), true, Doubling::Square));
    return assets;
}
