// SPDX-License-Identifier: MIT
// Copyright (c) 2026 Veltor
#include "Picture.h"

#include <QPainter>
#include <QTest>

class tst_Picture : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void emptyIsNoPicture();
    void rasterSizeInHimetric_data();
    void rasterSizeInHimetric();
    void vectorDrawnAtItsOwnSize();
};

void tst_Picture::emptyIsNoPicture()
{
    // A default Picture is null, of kind None, with a zero pixel size; loading a null QImage as a
    // bitmap gives a null picture too.
    Picture none;
    QVERIFY(none.isNull());
    QCOMPARE(none.kind(), Picture::Kind::None);
    QCOMPARE(none.pixelSize(), QSize(0, 0));
    QVERIFY(Picture::fromImage(QImage(), Picture::Kind::Bitmap).isNull());
}

void tst_Picture::rasterSizeInHimetric_data()
{
    QTest::addColumn<int>("pixels");
    QTest::addColumn<int>("himetric");
    // Pixels at 96 per inch become himetric at 2540 per inch, rounded to nearest: 16 × 2540 / 96 =
    // 423.3 gives 423, and 32 gives 846.7, which rounds up to 847.
    QTest::newRow("16 pixels") << 16 << 423;
    QTest::newRow("32 pixels") << 32 << 847;
    QTest::newRow("96 pixels is one inch") << 96 << 2540;
}

void tst_Picture::rasterSizeInHimetric()
{
    QFETCH(int, pixels);
    QFETCH(int, himetric);
    QImage image(pixels, pixels, QImage::Format_ARGB32);
    image.fill(Qt::blue);
    const Picture picture = Picture::fromImage(image, Picture::Kind::Icon);
    QCOMPARE(picture.width(), himetric);
    QCOMPARE(picture.height(), himetric);
    // Going back, 423 × 96 / 2540 = 15.99 rounds to 16, so the round trip returns the pixel count.
    QCOMPARE(Picture::himetricToPixels(picture.width()), pixels);
    QCOMPARE(picture.pixelSize(), QSize(pixels, pixels));
    // Copies share the picture; another load is another picture.
    const Picture copy = picture;
    QCOMPARE(copy, picture);
    QVERIFY(Picture::fromImage(image, Picture::Kind::Icon) != picture);
}

void tst_Picture::vectorDrawnAtItsOwnSize()
{
    // A recording in a 1000 × 500 logical frame shown at 100 × 50 pixels.
    QPicture recording;
    {
        QPainter p(&recording);
        p.fillRect(QRect(500, 0, 500, 500), Qt::red);
    }
    // The 1000 × 500 logical frame is scaled onto the 100 × 50 pixel size, so the red fill at x
    // 500..1000 covers the right half: pixel (75, 25) is red, while (25, 25) is never painted and
    // keeps alpha 0.
    const Picture picture = Picture::fromRecording(recording, QRectF(0, 0, 1000, 500),
                                                   QSize(Picture::pixelsToHimetric(100), Picture::pixelsToHimetric(50)));
    QCOMPARE(picture.kind(), Picture::Kind::Metafile);
    QCOMPARE(picture.pixelSize(), QSize(100, 50));
    const QImage image = picture.image();
    QCOMPARE(image.size(), QSize(100, 50));
    QCOMPARE(image.pixelColor(75, 25), QColor(Qt::red));
    QCOMPARE(image.pixelColor(25, 25).alpha(), 0);
}

QTEST_MAIN(tst_Picture)
#include "tst_Picture.moc"
