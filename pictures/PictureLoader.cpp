// SPDX-License-Identifier: MIT
// Copyright (c) 2026 Veltor
#include "PictureLoader.h"

#include "DibDecoder.h"
#include "PictureDecoding.h"
#include "PictureFormat.h"
#include "RuntimeError.h"
#include "WmfReader.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>

#include <new>

using PictureDecoding::Failure;
using PictureDecoding::Problem;
using PictureFormat::Format;

namespace {

/// Scans of one JPEG picture: a progressive encoder writes about ten.
constexpr int MaxJpegScans = 100;

QString quoted(const QString &name)
{
    return QStringLiteral("\"%1\"").arg(QDir::toNativeSeparators(name));
}

RuntimeError failureError(const Failure &failure, const QString &name)
{
    switch (failure.problem) {
    case Problem::NotAPicture:
        return RuntimeError(RuntimeError::InvalidPicture,
                            QStringLiteral("The file %1 is not a picture this program can read.").arg(quoted(name)));
    case Problem::Damaged:
        return RuntimeError(RuntimeError::InvalidPicture,
                            QStringLiteral("The picture file %1 is damaged or incomplete.").arg(quoted(name)));
    case Problem::TooLarge:
        if (failure.size.isValid()) {
            return RuntimeError(RuntimeError::OutOfMemory,
                                QStringLiteral("The picture in %1 is too large (%2 × %3 pixels); pictures of up to "
                                               "%4 million pixels, and %5 pixels a side, can be loaded.")
                                    .arg(quoted(name))
                                    .arg(failure.size.width())
                                    .arg(failure.size.height())
                                    .arg(PictureDecoding::MaxPixels / (1 << 20))
                                    .arg(PictureDecoding::MaxDimension));
        }
        return RuntimeError(RuntimeError::OutOfMemory,
                            QStringLiteral("The picture in %1 is too large or too complex to load.").arg(quoted(name)));
    }
    return RuntimeError(RuntimeError::InvalidPicture, QString());
}

/// Which of an icon file's images to show: the one nearest the standard
/// 32 × 32 icon size, the larger one on a tie.
int bestIconImage(QImageReader &reader)
{
    const int count = reader.imageCount();
    int best = 0;
    qint64 bestDistance = -1;
    QSize bestSize;
    for (int i = 0; i < count && i < 256; ++i) {
        if (!reader.jumpToImage(i))
            break;
        const QSize size = reader.size();
        if (!size.isValid())
            continue;
        const qint64 distance = qAbs(qint64(size.width()) * size.height() - 32 * 32);
        if (bestDistance < 0 || distance < bestDistance
            || (distance == bestDistance && size.width() * size.height() > bestSize.width() * bestSize.height())) {
            best = i;
            bestDistance = distance;
            bestSize = size;
        }
    }
    return best;
}

/// Refuses a JPEG stream whose decoding would take too long, hold too
/// much memory besides the image, or make a picture of missing data.
void checkJpeg(const PictureFormat::JpegLayout &layout)
{
    using namespace PictureDecoding;
    if (!layout.complete || !layout.size.isValid() || layout.scans == 0)
        throw Failure{Problem::Damaged};
    checkDimensions(layout.size.width(), layout.size.height());
    // A progressive decoder keeps two bytes for each of a block's 64
    // coefficients, for every block, and goes over all of them again in
    // each scan.
    if (layout.progressive && layout.blocks * 128 > MaxDecoderBytes)
        throw Failure{Problem::TooLarge, layout.size};
    if (layout.scans > MaxJpegScans)
        throw Failure{Problem::TooLarge};
    // Huffman coding spends at least one bit on every block: the first
    // code of its DC value. Less data than that means the picture is
    // missing, and the decoder would paint the rest grey.
    if (!layout.arithmetic && layout.entropyBytes * 8 < layout.blocks)
        throw Failure{Problem::Damaged};
}

QImage readWithQt(const QByteArray &bytes, const char *format)
{
    QByteArray raw = QByteArray::fromRawData(bytes.constData(), bytes.size());
    QBuffer buffer(&raw);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, format);
    reader.setDecideFormatFromContent(false);
    reader.setAutoTransform(false);
    // Qt's own cap is lower than ours; dimensions are checked just below.
    QImageReader::setAllocationLimit(int(PictureDecoding::MaxImageBytes >> 20));
    if (qstrcmp(format, "ico") == 0) {
        const int image = bestIconImage(reader);
        if (!reader.jumpToImage(image))
            throw Failure{Problem::Damaged};
    }
    const QSize size = reader.size();
    if (!size.isValid())
        throw Failure{Problem::NotAPicture};
    PictureDecoding::checkDimensions(size.width(), size.height());
    QImage image = reader.read();
    if (image.isNull())
        throw Failure{Problem::Damaged};
    // What a decoder makes need not be what it announced.
    PictureDecoding::checkDimensions(image.width(), image.height());
    return image;
}

Picture decode(const QByteArray &bytes)
{
    switch (PictureFormat::detect(bytes)) {
    case Format::Bitmap:
        return Picture::fromImage(DibDecoder::decodeFile(bytes), Picture::Kind::Bitmap);
    case Format::Icon:
        return Picture::fromImage(readWithQt(bytes, "ico"), Picture::Kind::Icon);
    case Format::Gif:
        if (!PictureFormat::gifIsComplete(bytes))
            throw Failure{Problem::Damaged};
        // Every frame is as large as the screen the file declares.
        // Frames are made as large as the screen the file declares (a
        // zero side takes the image's).
        if (const QSize screen = PictureFormat::gifScreenSize(bytes); screen.isValid())
            PictureDecoding::checkDimensions(qMax(1, screen.width()), qMax(1, screen.height()));
        return Picture::fromImage(readWithQt(bytes, "gif"), Picture::Kind::Gif);
    case Format::Jpeg:
        checkJpeg(PictureFormat::jpegLayout(bytes));
        return Picture::fromImage(readWithQt(bytes, "jpeg"), Picture::Kind::Jpeg);
    case Format::Metafile:
        return WmfReader::read(bytes);
    case Format::Unknown:
        break;
    }
    throw Failure{Problem::NotAPicture};
}

} // namespace

Picture PictureLoader::loadData(const QByteArray &bytes, const QString &nameForMessages)
{
    if (bytes.isEmpty())
        throw RuntimeError(RuntimeError::InvalidPicture, QStringLiteral("The file %1 is empty.").arg(quoted(nameForMessages)));
    if (bytes.size() > PictureDecoding::MaxFileBytes) {
        throw RuntimeError(RuntimeError::OutOfMemory,
                           QStringLiteral("The file %1 is too large to load as a picture (the limit is %2 MB).")
                               .arg(quoted(nameForMessages))
                               .arg(PictureDecoding::MaxFileBytes >> 20));
    }
    try {
        const Picture picture = decode(bytes);
        if (picture.isNull())
            throw Failure{Problem::NotAPicture};
        return picture;
    } catch (const Failure &failure) {
        throw failureError(failure, nameForMessages);
    } catch (const std::bad_alloc &) {
        throw RuntimeError(RuntimeError::OutOfMemory,
                           QStringLiteral("There is not enough memory to load the picture in %1.").arg(quoted(nameForMessages)));
    }
}

Picture PictureLoader::load(const QString &path)
{
    const QFileInfo info(path);
    if (path.isEmpty() || !info.exists())
        throw RuntimeError(RuntimeError::FileNotFound, QStringLiteral("The file %1 could not be found.").arg(quoted(path)));
    if (info.isDir())
        throw RuntimeError(RuntimeError::PathAccess, QStringLiteral("%1 is a folder, not a picture file.").arg(quoted(path)));
    // Devices and pipes could be read forever; a picture is a plain file.
    if (!info.isFile())
        throw RuntimeError(RuntimeError::InvalidPicture,
                           QStringLiteral("The file %1 is not a picture this program can read.").arg(quoted(path)));

    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        if (file.error() == QFileDevice::OpenError && !info.isReadable()) {
            throw RuntimeError(RuntimeError::PermissionDenied,
                               QStringLiteral("The file %1 could not be opened: permission denied.").arg(quoted(path)));
        }
        throw RuntimeError(RuntimeError::PathAccess,
                           QStringLiteral("The file %1 could not be read: %2.").arg(quoted(path), file.errorString()));
    }
    if (file.size() > PictureDecoding::MaxFileBytes) {
        throw RuntimeError(RuntimeError::OutOfMemory,
                           QStringLiteral("The file %1 is too large to load as a picture (the limit is %2 MB).")
                               .arg(quoted(path))
                               .arg(PictureDecoding::MaxFileBytes >> 20));
    }
    // Read at most one byte past the limit, whatever the file claims.
    const QByteArray bytes = file.read(PictureDecoding::MaxFileBytes + 1);
    if (file.error() != QFileDevice::NoError) {
        throw RuntimeError(RuntimeError::PathAccess,
                           QStringLiteral("The file %1 could not be read: %2.").arg(quoted(path), file.errorString()));
    }
    return loadData(bytes, path);
}
