// SPDX-License-Identifier: MIT
// Copyright (c) 2026 Veltor
//
// The artwork as the program loads it from its resources: the sizes the
// layouts rely on, the classic colours of the 16-colour icons, the exact
// drop-down arrow, the magenta ground that MaskColor removes, a tile that
// repeats without seams, and sample files that Qt's readers accept. And
// the same pictures as packed while building, which the program shows.

#include "PackedArtwork.h"

#include <QColor>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QSet>
#include <QtEndian>
#include <QtTest>

#include <cmath>

namespace {

QString doubledPath(const QString &path)
{
    const qsizetype dot = path.lastIndexOf(QLatin1Char('.'));
    return path.left(dot) + QStringLiteral("@2x") + path.mid(dot);
}

// Converting to ARGB32 makes pixel() always carry an alpha byte, whatever format the file decodes
// to. A failed read still returns a null image, after a warning with the reader's reason.
QImage load(const QString &path)
{
    QImageReader reader(path);
    const QImage image = reader.read();
    if (image.isNull())
        qWarning("%s: %s", qPrintable(path), qPrintable(reader.errorString()));
    return image.convertToFormat(QImage::Format_ARGB32);
}

// The sixteen colours, all fully opaque, that the classic-palette artwork may use.
QSet<QRgb> classicColors()
{
    return {qRgb(0, 0, 0),       qRgb(128, 0, 0),   qRgb(0, 128, 0),   qRgb(128, 128, 0),
            qRgb(0, 0, 128),     qRgb(128, 0, 128), qRgb(0, 128, 128), qRgb(192, 192, 192),
            qRgb(128, 128, 128), qRgb(255, 0, 0),   qRgb(0, 255, 0),   qRgb(255, 255, 0),
            qRgb(0, 0, 255),     qRgb(255, 0, 255), qRgb(0, 255, 255), qRgb(255, 255, 255)};
}

} // namespace

class tst_Artwork : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void sizes_data();
    void sizes();
    void iconsHaveTransparentGround_data();
    void iconsHaveTransparentGround();
    void classicPalette_data();
    void classicPalette();
    void dropDownArrowShape();
    void colorsBitmapOnMagenta();
    void tileIsQuietAndSeamless();
    void logosAreOpaquePlates_data();
    void logosAreOpaquePlates();
    void samplesLoad_data();
    void samplesLoad();
    void designPicturesHave256Colors_data();
    void designPicturesHave256Colors();
    void packedPicturesAreTheFilesDecoded_data();
    void packedPicturesAreTheFilesDecoded();
    void unpackedPathsAreReadAsFiles();
};

void tst_Artwork::sizes_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QSize>("size");
    const QSize icon(16, 16);
    const QSize large(32, 32);
    const QList<std::pair<const char *, QSize>> table{
        {":/icons/window16.png", icon},          {":/icons/window32.png", large},
        {":/buttons/general.png", icon},         {":/buttons/colors.png", icon},
        {":/buttons/pictures.png", icon},        {":/buttons/effects.png", icon},
        {":/buttons/dragdrop.png", icon},        {":/buttons/dropdowns.png", icon},
        {":/buttons/about.png", icon},           {":/buttons/exit.png", icon},
        {":/buttons/close.png", icon},           {":/buttons/demo16.png", icon},
        {":/buttons/colors_bitmap.bmp", icon},   {":/icons32/information.png", large},
        {":/icons32/warning.png", large},        {":/icons32/error.png", large},
        {":/icons32/question.png", large},       {":/icons32/picture_normal.png", large},
        {":/icons32/picture_hover.png", large},  {":/art/dropdown_arrow.png", QSize(5, 3)},
        {":/art/tile.png", QSize(100, 100)},     {":/art/logo_strip.png", QSize(322, 40)},
        {":/art/logo_tall.png", QSize(50, 430)},
    };
    // Each picture is listed with its @2x counterpart, which must be exactly twice its size.
    for (const auto &[path, size] : table) {
        QTest::newRow(path) << QString::fromLatin1(path) << size;
        QTest::newRow(qPrintable(doubledPath(QString::fromLatin1(path))))
            << doubledPath(QString::fromLatin1(path)) << size * 2;
    }
}

void tst_Artwork::sizes()
{
    QFETCH(QString, path);
    QFETCH(QSize, size);
    QCOMPARE(load(path).size(), size);
}

void tst_Artwork::iconsHaveTransparentGround_data()
{
    QTest::addColumn<QString>("path");
    for (const char *path : {":/icons/window16.png", ":/icons/window32.png", ":/buttons/general.png",
                             ":/buttons/colors.png", ":/buttons/effects.png", ":/buttons/dragdrop.png",
                             ":/buttons/dropdowns.png", ":/buttons/about.png", ":/buttons/exit.png",
                             ":/buttons/close.png", ":/buttons/demo16.png", ":/icons32/information.png",
                             ":/icons32/warning.png", ":/icons32/error.png", ":/icons32/question.png",
                             ":/icons32/picture_normal.png", ":/icons32/picture_hover.png"})
        QTest::newRow(path) << QString::fromLatin1(path);
}

void tst_Artwork::iconsHaveTransparentGround()
{
    // A subject on a transparent ground: some corner shows the button
    // behind it, and the subject itself is drawn solid, not faded.
    QFETCH(QString, path);
    const QImage image = load(path);
    QVERIFY(!image.isNull());
    const int right = image.width() - 1, bottom = image.height() - 1;
    // Each term is 1 when that corner is fully transparent, so the sum counts clear corners, from
    // 0 to 4.
    const int clearCorners = (qAlpha(image.pixel(0, 0)) == 0) + (qAlpha(image.pixel(right, 0)) == 0)
        + (qAlpha(image.pixel(0, bottom)) == 0) + (qAlpha(image.pixel(right, bottom)) == 0);
    QVERIFY(clearCorners >= 1);
    int solid = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            solid += qAlpha(image.pixel(x, y)) == 255 ? 1 : 0;
    // At least an eighth of the pixels must be fully opaque: 32 of a 16 × 16 icon, or 128 of a 32
    // × 32 one.
    QVERIFY2(solid >= image.width() * image.height() / 8, qPrintable(QString::number(solid)));
}

void tst_Artwork::classicPalette_data()
{
    QTest::addColumn<QString>("path");
    for (const char *path : {":/icons/window16.png", ":/icons/window32.png", ":/buttons/effects.png",
                             ":/buttons/dragdrop.png", ":/buttons/about.png", ":/buttons/close.png",
                             ":/buttons/demo16.png", ":/icons32/information.png", ":/icons32/warning.png",
                             ":/icons32/error.png", ":/icons32/question.png", ":/art/dropdown_arrow.png"}) {
        QTest::newRow(path) << QString::fromLatin1(path);
        QTest::newRow(qPrintable(doubledPath(QString::fromLatin1(path))))
            << doubledPath(QString::fromLatin1(path));
    }
}

void tst_Artwork::classicPalette()
{
    QFETCH(QString, path);
    const QImage image = load(path);
    QVERIFY(!image.isNull());
    const QSet<QRgb> allowed = classicColors();
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QRgb pixel = image.pixel(x, y);
            // Fully transparent pixels may hold any colour bits. Every other pixel must be fully
            // opaque and one of the sixteen colours, so soft antialiased edges fail.
            if (qAlpha(pixel) == 0)
                continue;
            QVERIFY2(qAlpha(pixel) == 255 && allowed.contains(pixel),
                     qPrintable(QStringLiteral("%1 at %2, %3").arg(QColor::fromRgba(pixel).name(QColor::HexArgb)).arg(x).arg(y)));
        }
    }
}

void tst_Artwork::dropDownArrowShape()
{
    const QImage arrow = load(QStringLiteral(":/art/dropdown_arrow.png"));
    const char *rows[3] = {"#####", ".###.", "..#.."};
    for (int y = 0; y < 3; ++y) {
        for (int x = 0; x < 5; ++x) {
            // '#' is opaque black and '.' is fully transparent. Transparent pixels are folded to 0
            // before comparing, so their colour bits do not matter.
            const QRgb expected = rows[y][x] == '#' ? qRgba(0, 0, 0, 255) : 0u;
            const QRgb pixel = arrow.pixel(x, y);
            QCOMPARE(qAlpha(pixel) == 0 ? 0u : pixel, expected);
        }
    }
}

void tst_Artwork::colorsBitmapOnMagenta()
{
    // A 24-bit bitmap whose ground is pure magenta, so that MaskColor
    // &HFF00FF leaves exactly the subject; the subject uses no magenta.
    QFile file(QStringLiteral(":/buttons/colors_bitmap.bmp"));
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray header = file.read(30);
    QVERIFY(header.startsWith("BM"));
    // The BMP bits-per-pixel field sits at byte 28: the 14-byte file header plus 14 bytes into the
    // info header.
    QCOMPARE(qFromLittleEndian<quint16>(header.constData() + 28), quint16(24));

    const QImage image = load(file.fileName());
    const QRgb magenta = qRgb(255, 0, 255);
    for (const QPoint corner : {QPoint(0, 0), QPoint(15, 0), QPoint(0, 15), QPoint(15, 15)})
        QCOMPARE(image.pixel(corner), magenta);
    int ground = 0;
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x)
            ground += image.pixel(x, y) == magenta ? 1 : 0;
    QVERIFY(ground > 0);
    // Magenta must cover fewer than 128 of the 256 pixels, must be present in all four corners,
    // and must not be at the centre.
    QVERIFY2(ground < 16 * 16 / 2, "the subject should fill most of the picture");
    QVERIFY(image.pixel(8, 8) != magenta);
}

void tst_Artwork::tileIsQuietAndSeamless()
{
    const QImage tile = load(QStringLiteral(":/art/tile.png"));
    QCOMPARE(tile.size(), QSize(100, 100));
    // Adding 100 before taking the remainder wraps 100 back to 0, so the steps below can compare
    // column 99 with column 0, and row 99 with row 0.
    const auto luma = [&](int x, int y) { return qGray(tile.pixel((x + 100) % 100, (y + 100) % 100)); };

    int lowest = 255, highest = 0;
    for (int y = 0; y < 100; ++y) {
        for (int x = 0; x < 100; ++x) {
            lowest = qMin(lowest, luma(x, y));
            highest = qMax(highest, luma(x, y));
            QCOMPARE(qAlpha(tile.pixel(x, y)), 255);
        }
    }
    // The spread between the darkest and lightest grey must stay within 24 of 255, so the tile
    // stays a quiet ground behind controls.
    QVERIFY2(highest - lowest <= 24, qPrintable(QStringLiteral("contrast %1").arg(highest - lowest)));

    // Neighbouring pixels across the wrap-around differ no more than
    // neighbours inside the tile do.
    const auto columnStep = [&](int x) {
        double sum = 0;
        for (int y = 0; y < 100; ++y)
            sum += std::abs(luma(x + 1, y) - luma(x, y));
        return sum / 100.0;
    };
    const auto rowStep = [&](int y) {
        double sum = 0;
        for (int x = 0; x < 100; ++x)
            sum += std::abs(luma(x, y + 1) - luma(x, y));
        return sum / 100.0;
    };
    double insideColumns = 0, insideRows = 0;
    // Only steps 0 to 98 lie inside the tile. Step 99 crosses the wrap-around and is checked
    // against the largest inside step.
    for (int i = 0; i < 99; ++i) {
        insideColumns = qMax(insideColumns, columnStep(i));
        insideRows = qMax(insideRows, rowStep(i));
    }
    QVERIFY2(columnStep(99) <= insideColumns, qPrintable(QString::number(columnStep(99))));
    QVERIFY2(rowStep(99) <= insideRows, qPrintable(QString::number(rowStep(99))));
}

void tst_Artwork::logosAreOpaquePlates_data()
{
    QTest::addColumn<QString>("path");
    for (const char *path : {":/art/logo_strip.png", ":/art/logo_strip@2x.png", ":/art/logo_tall.png",
                             ":/art/logo_tall@2x.png"})
        QTest::newRow(path) << QString::fromLatin1(path);
}

void tst_Artwork::logosAreOpaquePlates()
{
    // The logos sit on the tile as plates of their own: solid all along
    // their middle lines, so no tile shows through behind the lettering.
    QFETCH(QString, path);
    const QImage logo = load(path);
    QVERIFY(!logo.isNull());
    const int midY = logo.height() / 2;
    const int midX = logo.width() / 2;
    // The first and last pixel of each middle line are skipped, so only the edges may be soft.
    for (int x = 1; x < logo.width() - 1; ++x)
        QCOMPARE(qAlpha(logo.pixel(x, midY)), 255);
    for (int y = 1; y < logo.height() - 1; ++y)
        QCOMPARE(qAlpha(logo.pixel(midX, y)), 255);
}

void tst_Artwork::samplesLoad_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QByteArray>("format");
    QTest::addColumn<int>("images");
    QTest::newRow("bitmap") << QStringLiteral("house.bmp") << QByteArray("bmp") << 1;
    QTest::newRow("icon of two sizes") << QStringLiteral("star.ico") << QByteArray("ico") << 2;
    QTest::newRow("gif") << QStringLiteral("leaf.gif") << QByteArray("gif") << 1;
    QTest::newRow("jpeg") << QStringLiteral("sunset.jpg") << QByteArray("jpeg") << 1;
}

void tst_Artwork::samplesLoad()
{
    QFETCH(QString, file);
    QFETCH(QByteArray, format);
    QFETCH(int, images);
    QImageReader reader(QDir(QStringLiteral(QUILLON_SAMPLES_DIR)).filePath(file));
    QCOMPARE(reader.format(), format);
    // A reader may report a count below one for a single-image file, so that is taken as one
    // image.
    QCOMPARE(qMax(1, reader.imageCount()), images);
    const QImage image = reader.read();
    QVERIFY2(!image.isNull(), qPrintable(reader.errorString()));
    // The samples must be button-sized: each side from 16 to 64 pixels.
    QVERIFY(image.width() >= 16 && image.width() <= 64);
    QVERIFY(image.height() >= 16 && image.height() <= 64);
}

void tst_Artwork::designPicturesHave256Colors_data()
{
    QTest::addColumn<QString>("path");
    for (const char *path : {":/icons32/picture_normal.png", ":/icons32/picture_hover.png",
                             ":/icons32/picture_normal@2x.png", ":/icons32/picture_hover@2x.png"})
        QTest::newRow(path) << QString::fromLatin1(path);
}

void tst_Artwork::designPicturesHave256Colors()
{
    // The Pictures window's two design pictures are 256-colour icons: a
    // palette of 256 entries holds every pixel, transparency included.
    QFETCH(QString, path);
    const QImage image = load(path);
    QVERIFY(!image.isNull());
    // Distinct ARGB values are counted, so each transparent shade counts as a colour of its own.
    QSet<QRgb> colors;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            colors.insert(image.pixel(x, y));
    QVERIFY2(colors.size() <= 256, qPrintable(QString::number(colors.size())));
    // Not a handful of flat colours either: the light still falls softly.
    QVERIFY(colors.size() > 64);
}

void tst_Artwork::packedPicturesAreTheFilesDecoded_data()
{
    QTest::addColumn<QString>("path");
    for (const char *folder : {":/art", ":/buttons", ":/icons", ":/icons32"}) {
        // Lists whatever files each resource folder holds, so a newly added picture gets checked
        // without editing this list.
        QDirIterator files(QString::fromLatin1(folder), QDir::Files);
        while (files.hasNext()) {
            const QString path = files.next();
            QTest::newRow(qPrintable(path)) << path;
        }
    }
}

void tst_Artwork::packedPicturesAreTheFilesDecoded()
{
    // Every compiled-in picture is packed, pixel for pixel, in the format
    // that reading its file gives.
    QFETCH(QString, path);
    QVERIFY(PackedArtwork::contains(path));
    const QImage packed = PackedArtwork::image(path);
    // QImage(path) keeps the decoded format, unlike load(), so formats are compared as a file read
    // gives them.
    const QImage read(path);
    QVERIFY(!read.isNull());
    QCOMPARE(packed.format(), read.format());
    QCOMPARE(packed.size(), read.size());
    QVERIFY(packed == read);
}

void tst_Artwork::unpackedPathsAreReadAsFiles()
{
    // A sample file outside the resources is not packed, yet image() must still read it from disk
    // and give the same pixels.
    const QString sample = QStringLiteral(QUILLON_SAMPLES_DIR "/house.bmp");
    QVERIFY(!PackedArtwork::contains(sample));
    const QImage image = PackedArtwork::image(sample);
    QVERIFY(!image.isNull());
    QVERIFY(image == QImage(sample));

    // A resource path that is neither packed nor present gives a null image rather than an error.
    QVERIFY(!PackedArtwork::contains(QStringLiteral(":/art/missing.png")));
    QVERIFY(PackedArtwork::image(QStringLiteral(":/art/missing.png")).isNull());
}

// QTEST_GUILESS_MAIN runs the slots with a QCoreApplication, since only images are read and no
// window is shown.
QTEST_GUILESS_MAIN(tst_Artwork)
#include "tst_artwork.moc"
