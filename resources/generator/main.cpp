// SPDX-License-Identifier: MIT
// Copyright (c) 2026 Veltor
//
// Renders the program's artwork into resources/.
//
// How to run: `resources/generator/render.sh` builds this program in a
// scratch folder and runs it on resources/. By hand:
//     cmake -S resources/generator -B /tmp/quillon-artgen -G Ninja
//     cmake --build /tmp/quillon-artgen
//     QT_QPA_PLATFORM=offscreen /tmp/quillon-artgen/quillon_artgen resources [--sheets DIR]
// --sheets also writes proof sheets (sheet-icons.png, sheet-brand.png) into
// DIR. The logo text needs the URW Gothic face of Debian's
// fonts-urw-base35. The rendered files are committed; the program's build
// never runs this.

#include "Asset.h"
#include "BrandArt.h"
#include "ContactSheet.h"
#include "DesktopIcons.h"
#include "ImageFiles.h"
#include "LargeIcons.h"
#include "PixelArt.h"
#include "PixelIcons.h"
#include "SamplePictures.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImageReader>
#include <QTextStream>

namespace {

QString doubledPath(const QString &path)
{
    const int dot = int(path.lastIndexOf(QLatin1Char('.')));
    return path.left(dot) + QStringLiteral("@2x") + path.mid(dot);
}

void write(const QString &path, const Asset &asset, const QImage &image)
{
    switch (asset.format) {
    case Asset::Format::Png:
        ImageFiles::writePng(path, image);
        break;
    case Asset::Format::Bmp24:
        ImageFiles::writeBmp(path, image, 24);
        break;
    case Asset::Format::Bmp8:
        ImageFiles::writeBmp(path, image, 8);
        break;
    case Asset::Format::Rle8:
        ImageFiles::writeRle8Bmp(path, image);
        break;
    case Asset::Format::Metafile:
        ImageFiles::writeFile(path, asset.metafile);
        break;
    case Asset::Format::Ico: {
        QList<QImage> sizes{image};
        sizes.append(asset.iconSizes);
        ImageFiles::writeIco(path, sizes);
        break;
    }
    case Asset::Format::Gif:
        ImageFiles::writeGif(path, image);
        break;
    case Asset::Format::Jpeg:
        ImageFiles::writeJpeg(path, image, 90);
        break;
    }
}

bool samePixels(const QImage &a, const QImage &b, bool alphaMatters)
{
    if (a.size() != b.size())
        return false;
    const QImage left = a.convertToFormat(QImage::Format_ARGB32);
    const QImage right = b.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < left.height(); ++y) {
        for (int x = 0; x < left.width(); ++x) {
            const QRgb p = left.pixel(x, y);
            const QRgb q = right.pixel(x, y);
            if (alphaMatters && (qAlpha(p) == 0) != (qAlpha(q) == 0))
                return false;
            if (qAlpha(p) != 0 && qRgb(qRed(p), qGreen(p), qBlue(p)) != qRgb(qRed(q), qGreen(q), qBlue(q)))
                return false;
        }
    }
    return true;
}

// Reads a written file back with Qt's own readers, as the program will.
void verify(const QString &path, const Asset &asset, const QImage &expected)
{
    // Qt has no metafile reader; the program's own loader reads it, and its
    // tests load this file.
    if (asset.format == Asset::Format::Metafile) {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly) || file.readAll() != asset.metafile)
            qFatal("%s does not read back", qPrintable(path));
        return;
    }
    // Bitmaps in .dib and .rle files are read as what they hold; Qt would
    // guess at the format from the unknown suffix.
    const bool bitmap = asset.format == Asset::Format::Bmp24 || asset.format == Asset::Format::Bmp8
                        || asset.format == Asset::Format::Rle8;
    QImageReader reader(path, bitmap ? QByteArray("bmp") : QByteArray());
    const QImage read = reader.read();
    if (read.isNull())
        qFatal("%s does not read back: %s", qPrintable(path), qPrintable(reader.errorString()));
    if (read.size() != expected.size())
        qFatal("%s reads back as %dx%d", qPrintable(path), read.width(), read.height());
    if (asset.format == Asset::Format::Jpeg)
        return;
    // Exact, except that only "transparent or not" survives in GIF.
    if (!samePixels(read, expected, true))
        qFatal("%s reads back with other pixels", qPrintable(path));
    if (asset.format == Asset::Format::Ico) {
        if (reader.imageCount() != 1 + asset.iconSizes.size())
            qFatal("%s holds %d images", qPrintable(path), reader.imageCount());
        for (int i = 0; i < asset.iconSizes.size(); ++i) {
            reader.jumpToImage(i + 1);
            if (!samePixels(reader.read(), asset.iconSizes[i], true))
                qFatal("%s: image %d reads back with other pixels", qPrintable(path), i + 1);
        }
    }
    if (asset.classicColors && !PixelArt::usesOnly(expected, PixelArt::classic16()))
        qFatal("%s uses colours outside the classic sixteen", qPrintable(path));
}

} // namespace

int main(int argc, char *argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QStringList arguments = app.arguments();
    if (arguments.size() < 2) {
        QTextStream(stderr) << "usage: quillon_artgen RESOURCES_FOLDER [--sheets DIR]\n";
        return 2;
    }
    const QDir root(arguments.at(1));
    QString sheets;
    const int sheetsAt = int(arguments.indexOf(QStringLiteral("--sheets")));
    if (sheetsAt > 0 && sheetsAt + 1 < arguments.size())
        sheets = arguments.at(sheetsAt + 1);

    QList<Asset> assets = pixelIcons();
    assets.append(largeIcons());
    assets.append(brandArt());
    assets.append(samplePictures());
    assets.append(desktopIcons());

    QTextStream out(stdout);
    for (const Asset &asset : assets) {
        const QString path = root.filePath(asset.path);
        write(path, asset, asset.image);
        verify(path, asset, asset.image);
        out << asset.path << '\n';
        if (!asset.doubled.isNull()) {
            if (asset.doubled.size() != asset.image.size() * 2)
                qFatal("%s: the @2x picture is not twice the size", qPrintable(asset.path));
            const QString doubled = root.filePath(doubledPath(asset.path));
            write(doubled, asset, asset.doubled);
            verify(doubled, asset, asset.doubled);
            out << doubledPath(asset.path) << '\n';
        }
    }
    if (!sheets.isEmpty())
        writeContactSheets(sheets, assets);
    return 0;
}
