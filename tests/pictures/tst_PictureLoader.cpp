// SPDX-License-Identifier: MIT
// Copyright (c) 2026 Veltor
#include "HostileFiles.h"
#include "PictureFixtures.h"
#include "PictureLoader.h"
#include "RuntimeError.h"
#include "WmfBuilder.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <functional>
#include <unistd.h>

using namespace PictureFixtures;

Q_DECLARE_METATYPE(Picture::Kind)

namespace {

// Returns an opaque RGB32 image of the given size filled with one colour, used to feed the
// encoders in PictureFixtures with known pixels.
QImage solid(int width, int height, QRgb color)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(color);
    return image;
}

/// The error a load raises, or number -1 when it raised none.
RuntimeError loadError(const std::function<void()> &load)
{
    try {
        load();
    } catch (const RuntimeError &error) {
        return error;
    }
    return RuntimeError(-1, QStringLiteral("no error"));
}

} // namespace

// Each slot drives PictureLoader through one concern: formats it accepts, how it picks the kind,
// pixel decoding, transparency, and the numbered errors for bad bytes, hostile files and bad
// paths. All scratch files go into one temporary directory that lives as long as the test object.
class tst_PictureLoader : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void formats_data();
    void formats();
    void kindComesFromContent();
    void bitmapPixels();
    void rleBitmaps();
    void iconTransparency();
    void iconNearestStandardSize();
    void gifTransparency();
    void badData_data();
    void badData();
    void hostileFiles_data();
    void hostileFiles();
    void badFiles_data();
    void badFiles();
    void unreadableFile();

private:
    QString write(const QString &name, const QByteArray &bytes);
    QTemporaryDir m_dir;
};

// The other tests write into m_dir, so nothing can run if the temporary directory could not be
// made.
void tst_PictureLoader::initTestCase()
{
    QVERIFY(m_dir.isValid());
}

// Returns an empty path when the file cannot be opened, which the loader then reports as a missing
// file. The QFile closes when it goes out of scope, so the bytes are flushed before the caller
// loads the path.
QString tst_PictureLoader::write(const QString &name, const QByteArray &bytes)
{
    const QString path = m_dir.filePath(name);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return {};
    file.write(bytes);
    return path;
}

// Expected HIMETRIC sizes are pixels at 96 per inch turned into hundredths of a millimetre. For
// example, 40 × 30 pixels gives 40 / 96 × 2540 = 1058.3 and 30 / 96 × 2540 = 793.75, rounded to
// 1058 × 794. Likewise 16 gives 423 and 32 gives 847.
void tst_PictureLoader::formats_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<Picture::Kind>("kind");
    QTest::addColumn<QSize>("pixels");
    QTest::addColumn<QSize>("himetric");

    const QByteArray bmp = savedImage(solid(40, 30, qRgb(10, 20, 30)), "BMP");
    QTest::newRow("BMP") << "a.bmp" << bmp << Picture::Kind::Bitmap << QSize(40, 30) << QSize(1058, 794);
    // The same bytes under a .dib name must load the same way.
    QTest::newRow("DIB") << "a.dib" << bmp << Picture::Kind::Bitmap << QSize(40, 30) << QSize(1058, 794);
    QTest::newRow("RLE8") << "a.rle" << rle8Bitmap() << Picture::Kind::Bitmap << QSize(8, 4) << QSize(212, 106);
    QTest::newRow("RLE4") << "b.rle" << rle4Bitmap() << Picture::Kind::Bitmap << QSize(6, 2) << QSize(159, 53);
    QTest::newRow("ICO 16") << "a.ico" << iconFile({16}) << Picture::Kind::Icon << QSize(16, 16) << QSize(423, 423);
    QTest::newRow("ICO 32") << "b.ico" << iconFile({32}) << Picture::Kind::Icon << QSize(32, 32) << QSize(847, 847);
    QTest::newRow("GIF") << "a.gif" << gifFile() << Picture::Kind::Gif << QSize(20, 10) << QSize(529, 265);
    QTest::newRow("JPEG") << "a.jpg" << savedImage(solid(48, 24, qRgb(200, 40, 40)), "JPEG", 95)
                          << Picture::Kind::Jpeg << QSize(48, 24) << QSize(1270, 635);
    // One inch by half an inch, in twips.
    const QByteArray placeable = WmfBuilder().createBrush(0x0000FF).select(0).rectangle(0, 0, 1440, 720).placeable(
        QRect(0, 0, 1440, 720), 1440);
    // 1440 × 720 twips at 1440 to the inch is 1 × 0.5 inch, so 96 × 48 pixels and 2540 × 1270
    // HIMETRIC.
    QTest::newRow("WMF placeable") << "a.wmf" << placeable << Picture::Kind::Metafile << QSize(96, 48)
                                   << QSize(2540, 1270);
    // Map mode 8 with a 200 × 100 window and no placeable header gives 200 × 100 pixels, and 200 /
    // 96 × 2540 rounds to 5292.
    const QByteArray plain =
        WmfBuilder().setMapMode(8).setWindowOrg(0, 0).setWindowExt(200, 100).rectangle(0, 0, 200, 100).plain();
    QTest::newRow("WMF plain") << "b.wmf" << plain << Picture::Kind::Metafile << QSize(200, 100) << QSize(5292, 2646);
}

void tst_PictureLoader::formats()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, bytes);
    QFETCH(Picture::Kind, kind);
    QFETCH(QSize, pixels);
    QFETCH(QSize, himetric);
    // A file name is passed to loadData too, so that errors from memory can still name a file.
    const Picture picture = PictureLoader::load(write(name, bytes));
    QCOMPARE(picture.kind(), kind);
    QCOMPARE(picture.pixelSize(), pixels);
    QCOMPARE(QSize(picture.width(), picture.height()), himetric);
    QCOMPARE(picture.image().size(), pixels);
    // The same bytes from memory give the same picture.
    const Picture fromMemory = PictureLoader::loadData(bytes, name);
    QCOMPARE(fromMemory.kind(), kind);
    QCOMPARE(fromMemory.pixelSize(), pixels);
}

void tst_PictureLoader::kindComesFromContent()
{
    // A bitmap saved under a .gif name, and an icon under a .bmp name, must load by what their
    // bytes are, not by their extension.
    const QString path = write(QStringLiteral("really-a-bitmap.gif"), savedImage(solid(4, 4, qRgb(1, 2, 3)), "BMP"));
    QCOMPARE(PictureLoader::load(path).kind(), Picture::Kind::Bitmap);
    const QString icon = write(QStringLiteral("icon.bmp"), iconFile({16}));
    QCOMPARE(PictureLoader::load(icon).kind(), Picture::Kind::Icon);
}

// A BMP round trip must keep each of six distinct colours at its exact place. This also catches a
// flipped row order, because bitmaps store the bottom row first.
void tst_PictureLoader::bitmapPixels()
{
    QImage source(3, 2, QImage::Format_RGB32);
    source.setPixel(0, 0, qRgb(255, 0, 0));
    source.setPixel(1, 0, qRgb(0, 255, 0));
    source.setPixel(2, 0, qRgb(0, 0, 255));
    source.setPixel(0, 1, qRgb(255, 255, 255));
    source.setPixel(1, 1, qRgb(0, 0, 0));
    source.setPixel(2, 1, qRgb(128, 128, 128));
    const QImage image = PictureLoader::loadData(savedImage(source, "BMP"), QStringLiteral("x")).image();
    for (int y = 0; y < 2; ++y) {
        for (int x = 0; x < 3; ++x)
            QCOMPARE(image.pixel(x, y) | 0xFF000000, source.pixel(x, y));
    }
}

void tst_PictureLoader::rleBitmaps()
{
    const QRgb red = qRgb(255, 0, 0), green = qRgb(0, 255, 0), blue = qRgb(0, 0, 255), white = qRgb(255, 255, 255);
    // Zero marks a pixel the run-length encoding leaves unset. It is never a real colour here,
    // because qRgb always sets the alpha byte to 255.
    const QRgb none = 0;
    const QList<QList<QRgb>> rle8{
        {white, white, white, white, white, white, white, white},
        {none, none, blue, blue, none, none, none, none},
        {none, none, none, none, none, none, none, none},
        {red, red, red, red, green, blue, green, none},
    };
    const QImage image8 = PictureLoader::loadData(rle8Bitmap(), QStringLiteral("x.rle")).image();
    for (int y = 0; y < 4; ++y) {
        for (int x = 0; x < 8; ++x) {
            const QRgb expected = rle8[y][x];
            // Pixels the encoding skips are transparent, whatever memory held.
            QCOMPARE(qAlpha(image8.pixel(x, y)), expected == none ? 0 : 255);
            if (expected != none)
                QCOMPARE(image8.pixel(x, y), expected);
        }
    }

    const QList<QRgb> c = classicColors();
    const QList<QList<QRgb>> rle4{
        {c[3], c[4], c[5], none, none, none},
        {c[1], c[2], c[1], c[2], c[1], none},
    };
    const QImage image4 = PictureLoader::loadData(rle4Bitmap(), QStringLiteral("y.rle")).image();
    for (int y = 0; y < 2; ++y) {
        for (int x = 0; x < 6; ++x)
            QCOMPARE(image4.pixel(x, y), rle4[y][x]);
    }
}

void tst_PictureLoader::iconTransparency()
{
    const QImage image = PictureLoader::loadData(iconFile({16}), QStringLiteral("x.ico")).image();
    QVERIFY(image.hasAlphaChannel());
    // The rows 0 to 3 of the 16-pixel icon are masked out. Both points fall in that band, while
    // the two opaque checks below it fall in rows 8 and 15.
    QCOMPARE(qAlpha(image.pixel(2, 1)), 0);   // masked top quarter
    QCOMPARE(qAlpha(image.pixel(12, 3)), 0);
    QCOMPARE(image.pixel(2, 8), classicColors()[1]);
    QCOMPARE(image.pixel(12, 15), classicColors()[2]);
}

void tst_PictureLoader::iconNearestStandardSize()
{
    // With 16, 32 and 48 present the loader picks 32. Without 32 it picks 16 over 48, although 48
    // comes first in the file.
    QCOMPARE(PictureLoader::loadData(iconFile({16, 32, 48}), QStringLiteral("x.ico")).pixelSize(), QSize(32, 32));
    QCOMPARE(PictureLoader::loadData(iconFile({48, 16}), QStringLiteral("x.ico")).pixelSize(), QSize(16, 16));
}

void tst_PictureLoader::gifTransparency()
{
    const QImage image = PictureLoader::loadData(gifFile(), QStringLiteral("x.gif")).image();
    QCOMPARE(image.pixel(2, 2), qRgb(255, 0, 0));
    QCOMPARE(image.pixel(15, 2), qRgb(0, 255, 0));
    // The fixture's transparent colour index must come out with alpha 0, not as a colour.
    QCOMPARE(qAlpha(image.pixel(15, 8)), 0);
}

// The loader uses number 481 for bytes it cannot read or finds damaged, and 7 for pictures too
// large to decode. Each row names a phrase the description must contain.
void tst_PictureLoader::badData_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("number");
    QTest::addColumn<QString>("says");

    const QString notPicture = QStringLiteral("is not a picture this program can read.");
    const QString damaged = QStringLiteral("is damaged or incomplete.");
    const QString tooLarge = QStringLiteral("is too large");

    QTest::newRow("empty") << QByteArray() << 481 << QStringLiteral("is empty.");
    QTest::newRow("text with a picture's name") << QByteArray("just some text\n") << 481 << notPicture;
    QTest::newRow("PNG is not one of ours") << savedImage(solid(4, 4, 0), "PNG") << 481 << notPicture;

    const QByteArray bmp = savedImage(solid(40, 30, qRgb(1, 2, 3)), "BMP");
    QTest::newRow("BMP cut in its pixels") << bmp.left(bmp.size() - 100) << 481 << damaged;
    QTest::newRow("BMP cut in its header") << bmp.left(30) << 481 << damaged;
    // 14 bytes is the BMP file header alone, so the info header is missing entirely.
    QTest::newRow("BMP file header only") << bmp.left(14) << 481 << damaged;
    QTest::newRow("RLE without its end") << rle8Bitmap().left(rle8Bitmap().size() - 6) << 481 << damaged;
    // Ten rows of 20000 × 3 = 60000 bytes fit in the pixel data supplied, so the refusal comes
    // from the width and not from the data running short.
    QTest::newRow("BMP 20000 pixels wide") << bitmapFile(20000, 10, 24, 0, {}, QByteArray(60016 * 10, '\0')) << 7
                                           << tooLarge;
    // 16384 × 16384 at four bytes a pixel is a gigabyte: refused from the
    // header, before any memory is taken.
    QTest::newRow("BMP of a gigabyte") << bitmapFile(16384, 16384, 32, 0, {}, QByteArray(16, '\0')) << 7 << tooLarge;
    // A height of zero must be reported as damaged rather than decoded as an empty image.
    QTest::newRow("BMP with no height") << bitmapFile(10, 0, 24, 0, {}, {}) << 481 << damaged;
    // Compression value 4 in the info header marks JPEG-compressed bits, which the loader does not
    // take.
    QTest::newRow("BMP with a JPEG inside") << bitmapFile(4, 4, 24, 4, {}, QByteArray(64, '\0')) << 481 << notPicture;

    const QByteArray jpeg = savedImage(solid(64, 64, qRgb(200, 10, 10)), "JPEG");
    QTest::newRow("JPEG without its end") << jpeg.left(jpeg.size() - 2) << 481 << damaged;
    QTest::newRow("JPEG cut in half") << jpeg.left(jpeg.size() / 2) << 481 << damaged;
    QTest::newRow("GIF cut in its data") << gifFile().left(gifFile().size() - 12) << 481 << damaged;
    QTest::newRow("GIF screen of 65535 pixels") << gifFile(65535, 65535) << 7 << tooLarge;
    // Found by fuzzing: the decoder makes frames as tall as the screen.
    QByteArray noWidth = gifFile();
    // GIF keeps the logical screen width and height as little-endian 16-bit values at bytes 6 to
    // 9. This makes the width 0 and the height 0x7401 = 29697.
    noWidth.replace(6, 4, QByteArray::fromHex("00000174"));
    QTest::newRow("GIF screen with no width and 29697 rows") << noWidth << 7 << tooLarge;
    QTest::newRow("ICO cut") << iconFile({32}).left(300) << 481 << damaged;

    const QByteArray wmf = WmfBuilder().createBrush(0xFF).select(0).rectangle(0, 0, 100, 100).placeable(QRect(0, 0, 100, 100), 96);
    QTest::newRow("WMF cut in a record") << wmf.left(wmf.size() - 10) << 481 << damaged;
    QByteArray absurdRecord = wmf;
    // A 22-byte placeable header plus an 18-byte standard header puts the first record, and its
    // 32-bit size in words, at byte 40. The value written is 0xFFFFFFF0 words.
    absurdRecord.replace(40, 4, QByteArray::fromHex("f0ffffff")); // the first record's size
    QTest::newRow("WMF record of four billion words") << absurdRecord << 481 << damaged;
    QTest::newRow("WMF placeable without a frame")
        << WmfBuilder().rectangle(0, 0, 10, 10).placeable(QRect(0, 0, 0, 10), 96) << 481 << damaged;
    // 65535 units at 1440 / 32 = 45 to the inch is about 1456 inches, or 37 metres.
    QTest::newRow("WMF of 37 metres")
        << WmfBuilder().rectangle(0, 0, 10, 10).placeable(QRect(-32768, -32768, 65535, 65535), 1440 / 32) << 7
        << tooLarge;
    QTest::newRow("WMF that draws nothing and sets no window") << WmfBuilder().plain() << 481 << notPicture;
    WmfBuilder many;
    // One record past a million, each a SaveDC, which draws nothing, so only the count can be what
    // is refused.
    for (int i = 0; i < 1'000'001; ++i)
        many.saveDc();
    QTest::newRow("WMF of a million records") << many.plain() << 7 << QStringLiteral("too large or too complex");
}

void tst_PictureLoader::badData()
{
    QFETCH(QByteArray, bytes);
    QFETCH(int, number);
    QFETCH(QString, says);
    // The description must quote the name given to loadData, so in-memory loads still point to
    // their file.
    const RuntimeError error = loadError([&] { PictureLoader::loadData(bytes, QStringLiteral("/pictures/bad.bmp")); });
    QCOMPARE(error.number(), number);
    QVERIFY2(error.description().contains(says), qPrintable(error.description()));
    QVERIFY2(error.description().contains(QStringLiteral("\"/pictures/bad.bmp\"")), qPrintable(error.description()));
}

void tst_PictureLoader::hostileFiles_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("number"); // 0: loads
    QTest::addColumn<QString>("says");

    const QString damaged = QStringLiteral("is damaged or incomplete.");
    const QString tooLarge = QStringLiteral("is too large (");
    const QString tooComplex = QStringLiteral("too large or too complex");
    const auto file = [](const char *name) { return HostileFiles::content(QString::fromLatin1(name)); };
    // Takes the bytes by value, so the shared fixture is not changed. It replaces as many bytes as
    // it writes, so the length stays the same.
    const auto patched = [](QByteArray bytes, qsizetype at, const QByteArray &with) {
        return bytes.replace(at, with.size(), with);
    };

    // Metafiles whose drawing work has no end: refused as damaged, quickly.
    QTest::newRow("clip region drawn again 1,000 times") << file("wmf_clip_redraw_1000_800MB.wmf.gz") << 481 << damaged;
    QTest::newRow("clip region drawn again 20,000 times") << file("wmf_clip_redraw_20000_segv.wmf.gz") << 481 << damaged;
    QTest::newRow("per-character text, 10 MB") << file("wmf_exttextout_100rec_850MB.wmf.gz") << 481 << damaged;
    // Creating objects past a full table is cheap and harmless.
    QTest::newRow("200,000 objects") << file("wmf_object_flood_200k.wmf.gz") << 0 << QString();
    QTest::newRow("a million objects") << file("wmf_object_flood_1m.wmf.gz") << 0 << QString();
    QTest::newRow("pattern brush of 4096 × 4096") << file("wmf_pattern_brush_slow.wmf") << 7 << tooComplex;

    // Small files that stand for pictures too large to keep on a button.
    QTest::newRow("placeable metafile of 7680 × 7680") << file("wmf_placeable_inch1_7680px.wmf") << 7 << tooLarge;
    QTest::newRow("RLE8 of 8192 × 8192") << file("rle8_8192x8192_64bytes.bmp") << 7 << tooLarge;
    QTest::newRow("GIF screen of 16384 × 4096") << file("gif_screen_16384x4096.gif") << 7 << tooLarge;
    QTest::newRow("progressive JPEG of 16384 × 4096") << file("jpeg_progressive_1scan_660MB.jpg") << 7 << tooLarge;

    // The same files made small enough to pass the size check.
    const QByteArray side2048 = QByteArray::fromHex("08000800");
    const QByteArray side512 = QByteArray::fromHex("02000200");
    QTest::newRow("progressive JPEG of 2048 × 2048 with one empty scan")
        << patched(file("jpeg_progressive_1scan_660MB.jpg"), 76, side2048) << 481 << damaged;
    QTest::newRow("JPEG of 2048 × 2048 with 8 bytes of data")
        << patched(file("jpeg_no_scan_data_loads_ok.jpg"), 76, side2048) << 481 << damaged;
    QTest::newRow("JPEG of 512 × 512 with 2,000 scans")
        << patched(file("jpeg_progressive_2000scans_slow.jpg"), 76, side512) << 7 << tooComplex;

    const QByteArray badCode = file("gif_lzw_codesize_0_loads_ok.gif");
    QTest::newRow("GIF with code size 0") << badCode << 481 << damaged;
    // Byte 29 is the LZW minimum code size in this fixture. Sizes 0, 1 and 12 must all be reported
    // as damaged.
    QTest::newRow("GIF with code size 1") << patched(badCode, 29, QByteArray(1, 1)) << 481 << damaged;
    QTest::newRow("GIF with code size 12") << patched(badCode, 29, QByteArray(1, 12)) << 481 << damaged;
    // Writes code size 2, then an empty block and the trailer byte, and cuts the file there, so
    // there is no pixel data at all.
    QTest::newRow("GIF with no image data") << patched(badCode, 29, QByteArray::fromHex("02003b")).left(33) << 481
                                            << damaged;
}

void tst_PictureLoader::hostileFiles()
{
    QFETCH(QByteArray, bytes);
    QFETCH(int, number);
    QFETCH(QString, says);
    // An empty fixture would fail with "is empty" and hide a missing hostile file.
    QVERIFY(!bytes.isEmpty());
    // A failing QVERIFY inside the lambda returns from the lambda only. The failure is still
    // recorded, and loadError then reports no RuntimeError.
    const RuntimeError error = loadError([&] {
        const Picture picture = PictureLoader::loadData(bytes, QStringLiteral("hostile"));
        // What a button makes of it, once loaded.
        QVERIFY(!picture.image().isNull());
    });
    // Rows that must load expect the -1 sentinel from loadError, meaning nothing was thrown even
    // after image() was asked for.
    if (number == 0) {
        QCOMPARE(error.number(), -1);
        return;
    }
    QCOMPARE(error.number(), number);
    QVERIFY2(error.description().contains(says), qPrintable(error.description()));
}

void tst_PictureLoader::badFiles_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<int>("number");
    QTest::addColumn<QString>("description");

    // Unlike badData, these rows go through load(path), so the whole description, including the
    // path, is compared.
    const QString missing = m_dir.filePath(QStringLiteral("missing.bmp"));
    QTest::newRow("missing") << missing << 53 << QStringLiteral("The file \"%1\" could not be found.").arg(missing);
    QTest::newRow("no name") << QString() << 53 << QStringLiteral("The file \"\" could not be found.");
    const QString folder = m_dir.filePath(QStringLiteral("folder.bmp"));
    // The folder carries a .bmp name, so only a check on what the path is can tell it apart from a
    // picture file.
    QDir().mkpath(folder);
    QTest::newRow("folder") << folder << 75 << QStringLiteral("\"%1\" is a folder, not a picture file.").arg(folder);
    const QString empty = write(QStringLiteral("empty.bmp"), {});
    QTest::newRow("empty") << empty << 481 << QStringLiteral("The file \"%1\" is empty.").arg(empty);
    // /dev/zero has no size and reads as endless zero bytes. The loader must give up with "not a
    // picture" rather than read forever.
    QTest::newRow("device") << QStringLiteral("/dev/zero") << 481
                            << QStringLiteral("The file \"/dev/zero\" is not a picture this program can read.");
    // A sparse file: large on paper, nothing on disk.
    const QString huge = m_dir.filePath(QStringLiteral("huge.bmp"));
    {
        // The inner block closes the file before the row is run. The size is one byte past 256 MB:
        // (256 << 20) + 1 = 268435457 bytes.
        QFile file(huge);
        file.open(QIODevice::WriteOnly);
        file.write("BM");
        // Growing the file with resize adds no written data, so the test uses no real disk space.
        // Only the size reported for the file crosses the limit.
        file.resize((qint64(256) << 20) + 1);
    }
    QTest::newRow("larger than a picture may be")
        << huge << 7 << QStringLiteral("The file \"%1\" is too large to load as a picture (the limit is 256 MB).").arg(huge);
}

void tst_PictureLoader::badFiles()
{
    QFETCH(QString, path);
    QFETCH(int, number);
    QFETCH(QString, description);
    const RuntimeError error = loadError([&] { PictureLoader::load(path); });
    QCOMPARE(error.number(), number);
    QCOMPARE(error.description(), description);
}

void tst_PictureLoader::unreadableFile()
{
    // The superuser can read a file whatever its mode, so the error could not be provoked.
    if (::geteuid() == 0)
        QSKIP("permissions do not bind the superuser");
    const QString path = write(QStringLiteral("locked.bmp"), savedImage(solid(2, 2, 0), "BMP"));
    // Leaving only the owner's write permission removes read access, which must give error 70
    // rather than "not found".
    QVERIFY(QFile::setPermissions(path, QFileDevice::WriteOwner));
    const RuntimeError error = loadError([&] { PictureLoader::load(path); });
    QCOMPARE(error.number(), 70);
    QCOMPARE(error.description(), QStringLiteral("The file \"%1\" could not be opened: permission denied.").arg(path));
}

// QTEST_MAIN makes the application object the loader and QImage need, then runs every private slot
// in order.
QTEST_MAIN(tst_PictureLoader)
#include "tst_PictureLoader.moc"
