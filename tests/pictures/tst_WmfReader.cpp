// SPDX-License-Identifier: MIT
// Copyright (c) 2026 Veltor
#include "PictureDecoding.h"
#include "PictureFixtures.h"
#include "WmfBuilder.h"
#include "WmfReader.h"

#include <QPainter>
#include <QTest>

namespace {
// Colours are written in the metafile's byte order of red, green, blue from the low byte, so
// 0x0000FF is red and 0xFF0000 is blue.
constexpr quint32 Red = 0x0000FF;
constexpr quint32 Green = 0x00FF00;
constexpr quint32 Blue = 0xFF0000;
// Pen style 5 is the style that draws no line.
constexpr int NullPen = 5;

/// A placeable metafile of 96 × 48 pixels: 1000 × 500 units at 1000 to the inch.
const QRect Frame(0, 0, 1000, 500);

/// Starts a picture with a pen that draws nothing (object 0).
WmfBuilder withoutOutline()
{
    // With the pen in slot 0, later brushes take slots 1, 2 and so on. Without an outline, the
    // edge pixels of shapes show only the brush colour.
    WmfBuilder b;
    b.createPen(0, 0, NullPen).select(0);
    return b;
}

QImage render(const QByteArray &metafile)
{
    return WmfReader::read(metafile).image();
}

bool isColor(QRgb pixel, QRgb color)
{
    // Partly transparent pixels fail, and only the colour bits are compared after the alpha check.
    return qAlpha(pixel) == 255 && (pixel & 0xFFFFFF) == (color & 0xFFFFFF);
}
} // namespace

class tst_WmfReader : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void knownShapeAtKnownPlace();
    void windowMapsOntoFrame();
    void upwardWindowTurnsTheYAxis();
    void clipping_data();
    void clipping();
    void savedStateComesBack();
    void objectTableReusesFreeSlots();
    void embeddedBitmap();
    void text();
    void ellipse();
    void neverDrawsOutsideItsFrame();
    void sliverIsAtLeastOnePixel();
    void recognisesItsHeaders_data();
    void recognisesItsHeaders();
};

void tst_WmfReader::knownShapeAtKnownPlace()
{
    // The rectangle spans units 500 to 1000, which is pixels 48 to 96. Pixel 46 is just left of
    // that edge and must stay transparent, and everything the metafile does not paint stays
    // transparent.
    const Picture picture =
        WmfReader::read(withoutOutline().createBrush(Red).select(1).rectangle(500, 0, 1000, 500).placeable(Frame, 1000));
    QCOMPARE(picture.kind(), Picture::Kind::Metafile);
    QCOMPARE(picture.pixelSize(), QSize(96, 48));
    QCOMPARE(QSize(picture.width(), picture.height()), QSize(2540, 1270));
    const QImage image = picture.image();
    QVERIFY(isColor(image.pixel(72, 24), qRgb(255, 0, 0)));
    QVERIFY(isColor(image.pixel(50, 2), qRgb(255, 0, 0)));
    QCOMPARE(qAlpha(image.pixel(24, 24)), 0);
    QCOMPARE(qAlpha(image.pixel(46, 24)), 0);
}

void tst_WmfReader::windowMapsOntoFrame()
{
    // Logical 100 × 50 stretched over the frame: the top-left quarter.
    const QImage image = render(withoutOutline()
                                    .setMapMode(8)
                                    .setWindowOrg(0, 0)
                                    .setWindowExt(100, 50)
                                    .createBrush(Green)
                                    .select(1)
                                    .rectangle(0, 0, 50, 25)
                                    .placeable(Frame, 1000));
    QVERIFY(isColor(image.pixel(10, 10), qRgb(0, 255, 0)));
    QVERIFY(isColor(image.pixel(45, 21), qRgb(0, 255, 0)));
    QCOMPARE(qAlpha(image.pixel(70, 10)), 0);
    QCOMPARE(qAlpha(image.pixel(10, 40)), 0);
}

void tst_WmfReader::upwardWindowTurnsTheYAxis()
{
    // A plain metafile whose window runs upwards: logical y 0 to 50 is the
    // lower half of the picture.
    const Picture picture = WmfReader::read(withoutOutline()
                                                .setMapMode(8)
                                                .setWindowOrg(0, 100)
                                                .setWindowExt(200, -100)
                                                .createBrush(Blue)
                                                .select(1)
                                                .rectangle(0, 0, 200, 50)
                                                .plain());
    QCOMPARE(picture.pixelSize(), QSize(200, 100));
    const QImage image = picture.image();
    QVERIFY(isColor(image.pixel(100, 80), qRgb(0, 0, 255)));
    QCOMPARE(qAlpha(image.pixel(100, 20)), 0);
}

void tst_WmfReader::clipping_data()
{
    QTest::addColumn<bool>("exclude");
    QTest::newRow("intersect") << false;
    QTest::newRow("exclude") << true;
}

void tst_WmfReader::clipping()
{
    QFETCH(bool, exclude);
    WmfBuilder b = withoutOutline();
    b.createBrush(Red).select(1);
    if (exclude)
        b.excludeClip(250, 125, 750, 375);
    else
        b.intersectClip(250, 125, 750, 375);
    // The clip rectangle spans units 250 to 750 by 125 to 375, which is pixels 24 to 72 by 12 to
    // 36. The centre (48, 24) lies inside it, and (5, 5) lies outside.
    const QImage image = render(b.rectangle(0, 0, 1000, 500).placeable(Frame, 1000));
    // The middle of the picture, and a corner.
    QCOMPARE(qAlpha(image.pixel(48, 24)) == 255, !exclude);
    QCOMPARE(qAlpha(image.pixel(5, 5)) == 255, exclude);
}

void tst_WmfReader::savedStateComesBack()
{
    // After the save, the brush changes to blue and a 10 × 10 unit clip is set. RestoreDC(-1) goes
    // back to the latest save, so both changes must be undone.
    const QImage image = render(withoutOutline()
                                    .createBrush(Red)   // 1
                                    .createBrush(Blue)  // 2
                                    .select(1)
                                    .saveDc()
                                    .select(2)
                                    .intersectClip(0, 0, 10, 10)
                                    .restoreDc(-1)
                                    .rectangle(0, 0, 1000, 500)
                                    .placeable(Frame, 1000));
    // The brush and the clipping both came back.
    QVERIFY(isColor(image.pixel(48, 24), qRgb(255, 0, 0)));
    // This point lies far outside the 10 × 10 unit clip, so being painted shows the clip was
    // restored as well.
    QVERIFY(isColor(image.pixel(90, 40), qRgb(255, 0, 0)));
}

void tst_WmfReader::objectTableReusesFreeSlots()
{
    // Deleting object 1 frees its slot, and the next create takes the lowest free slot. Selecting
    // 1 must therefore give the blue brush, not the deleted red one.
    const QImage image = render(withoutOutline()
                                    .createBrush(Red)   // 1
                                    .createBrush(Green) // 2
                                    .deleteObject(1)
                                    .createBrush(Blue)  // takes slot 1 again
                                    .select(1)
                                    .rectangle(0, 0, 1000, 500)
                                    .placeable(Frame, 1000, 3));
    QVERIFY(isColor(image.pixel(48, 24), qRgb(0, 0, 255)));
}

void tst_WmfReader::embeddedBitmap()
{
    // A 2 × 2 bitmap, bottom row first: red, green / blue, white.
    const QByteArray bits = QByteArray::fromHex("0000ff" "00ff00" "0000" "ff0000" "ffffff" "0000");
    const QByteArray file = PictureFixtures::bitmapFile(2, 2, 24, 0, {}, bits);
    // Dropping the 14-byte file header leaves the DIB that the stretch record embeds.
    const QByteArray dib = file.mid(14);
    const QImage image = render(WmfBuilder().stretchDib(dib, 2, 2, QRect(0, 0, 1000, 500)).placeable(Frame, 1000));
    // The DIB's bottom row (red, green) lands in the lower half of the frame, and its top row
    // (blue, white) lands in the upper half.
    QVERIFY(isColor(image.pixel(20, 10), qRgb(0, 0, 255)));
    QVERIFY(isColor(image.pixel(70, 10), qRgb(255, 255, 255)));
    QVERIFY(isColor(image.pixel(20, 40), qRgb(255, 0, 0)));
    QVERIFY(isColor(image.pixel(70, 40), qRgb(0, 255, 0)));
}

void tst_WmfReader::text()
{
    // A height of -200 asks for 200-unit characters. Background mode 1 draws no box behind the
    // text, so only glyph pixels become opaque.
    const QImage image = render(WmfBuilder()
                                    .createFont(-200, "DejaVu Sans")
                                    .select(0)
                                    .setBkMode(1)
                                    .setTextColor(Blue)
                                    .textOut(100, 100, "HH")
                                    .placeable(Frame, 1000));
    // Text 200 units (19 pixels) high from (100, 100): ink in that band,
    // none well away from it.
    int inkInside = 0;
    int inkOutside = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (qAlpha(image.pixel(x, y)) == 0)
                continue;
            // Antialiased edges blend the colour, so this asks only that blue dominates red on
            // every painted pixel.
            QCOMPARE(qBlue(image.pixel(x, y)) > qRed(image.pixel(x, y)), true);
            if (x >= 9 && x < 50 && y >= 9 && y < 31)
                ++inkInside;
            else
                ++inkOutside;
        }
    }
    QVERIFY(inkInside > 20);
    QCOMPARE(inkOutside, 0);
}

void tst_WmfReader::ellipse()
{
    // The ellipse fills the frame, so its centre and the middle of its left side are painted,
    // while points near the corners fall outside the curve.
    const QImage image = render(withoutOutline().createBrush(Green).select(1).ellipse(0, 0, 1000, 500).placeable(Frame, 1000));
    QVERIFY(isColor(image.pixel(48, 24), qRgb(0, 255, 0)));
    QVERIFY(isColor(image.pixel(5, 24), qRgb(0, 255, 0)));
    QCOMPARE(qAlpha(image.pixel(2, 2)), 0);
    QCOMPARE(qAlpha(image.pixel(93, 45)), 0);
}

void tst_WmfReader::neverDrawsOutsideItsFrame()
{
    // The rectangle reaches far past the frame on every side. Drawing at (50, 50) must cover only
    // pixels 50 to 145 by 50 to 97 of the canvas.
    const Picture picture = WmfReader::read(
        withoutOutline().createBrush(Red).select(1).rectangle(-5000, -5000, 5000, 5000).placeable(Frame, 1000));
    QImage canvas(200, 200, QImage::Format_ARGB32);
    canvas.fill(Qt::white);
    {
        QPainter painter(&canvas);
        picture.draw(painter, QPoint(50, 50));
    }
    QVERIFY(isColor(canvas.pixel(60, 60), qRgb(255, 0, 0)));
    // (145, 97) is the last pixel of the 96 × 48 picture, while (147, 60) and (60, 99) lie just
    // beyond it.
    QVERIFY(isColor(canvas.pixel(145, 97), qRgb(255, 0, 0)));
    QVERIFY(isColor(canvas.pixel(40, 60), qRgb(255, 255, 255)));
    QVERIFY(isColor(canvas.pixel(147, 60), qRgb(255, 255, 255)));
    QVERIFY(isColor(canvas.pixel(60, 99), qRgb(255, 255, 255)));
}

void tst_WmfReader::sliverIsAtLeastOnePixel()
{
    // Found by fuzzing: 3 units of 1/1000 inch round to no pixel at all.
    const Picture picture = WmfReader::read(WmfBuilder().rectangle(0, 0, 3, 3000).placeable(QRect(0, 0, 3, 3000), 1000));
    // 3 units is 0.288 pixels and would round to 0, so the width is held at 1. 3000 units gives
    // 288 pixels.
    QCOMPARE(picture.pixelSize(), QSize(1, 288));
    // The clamped size must still pass the decoder's size limits, so that a zero side never
    // reaches them.
    QVERIFY(PictureDecoding::fitsLimits(picture.pixelSize().width(), picture.pixelSize().height()));
}

void tst_WmfReader::recognisesItsHeaders_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("metafile");
    QTest::newRow("placeable") << WmfBuilder().placeable(Frame, 1000) << true;
    QTest::newRow("plain") << WmfBuilder().plain() << true;
    // Bitmap magic bytes, an altered plain header and a two-byte buffer must all be refused by the
    // header check alone.
    QTest::newRow("bitmap") << QByteArray("BM\0\0\0\0", 6) << false;
    QTest::newRow("plain header with a wrong version") << QByteArray::fromHex("01000900000200000000") << false;
    QTest::newRow("too short") << QByteArray::fromHex("0100") << false;
}

void tst_WmfReader::recognisesItsHeaders()
{
    QFETCH(QByteArray, bytes);
    QFETCH(bool, metafile);
    QCOMPARE(WmfReader::looksLikeMetafile(bytes), metafile);
}

QTEST_MAIN(tst_WmfReader)
#include "tst_WmfReader.moc"
