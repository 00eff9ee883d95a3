// SPDX-License-Identifier: MIT
// Copyright (c) 2026 Veltor
// Writes the seed pictures of the fuzz corpus: small, valid files of each
// kind, so that the fuzzer starts from inputs that reach deep into the
// decoders. Usage: quillon_fuzz_seeds <corpus folder>
#include "PictureFixtures.h"
#include "WmfBuilder.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>

#include <cstdio>

using namespace PictureFixtures;

namespace {

// Creates the folder and its parents on every call; gives true only when the file opens and every
// byte is written, so a folder that cannot be made shows up as a failed open.
bool write(const QString &folder, const QString &name, const QByteArray &bytes)
{
    QDir().mkpath(folder);
    QFile file(folder + u'/' + name);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// The bitmap file is built first, then mid(14) drops its 14-byte file header, leaving the bare
// device-independent bitmap that stretchDib embeds.
QByteArray dib2x2()
{
    return bitmapFile(2, 2, 24, 0, {}, QByteArray::fromHex("0000ff00ff000000ff0000ffffff0000")).mid(14);
}

// Every metafile draws into the same 1000x500 frame; all but window.wmf are wrapped by placeable,
// and window.wmf uses plain, so the reader sees both header forms.
QList<QPair<QString, QByteArray>> metafiles()
{
    const QRect frame(0, 0, 1000, 500);
    QList<QPair<QString, QByteArray>> list;
    // The pen and the brush are selected by the indexes they got in the order they were created.
    list.append({"rectangle.wmf", WmfBuilder().createPen(0xFF, 10).createBrush(0xFF00).select(0).select(1)
                                      .rectangle(100, 100, 900, 400).placeable(frame, 1000)});
    // The negative window height flips the vertical axis, so the mapping from window to device
    // units is exercised.
    list.append({"window.wmf", WmfBuilder().setMapMode(8).setWindowOrg(0, 100).setWindowExt(200, -100)
                                   .createBrush(0xFF0000, 2, 3).select(0).ellipse(10, 10, 190, 90).plain()});
    // The clip regions are set inside a saved state that restoreDc(-1) gives back, so the round
    // rectangle record after it is drawn without them.
    list.append({"clip.wmf", WmfBuilder().saveDc().intersectClip(100, 100, 600, 400).excludeClip(200, 200, 300, 300)
                                 .createBrush(0xFF).select(0).rectangle(0, 0, 1000, 500).restoreDc(-1)
                                 .record(0x061C, {100, 100, 400, 900, 100, 100}) // round rectangle
                                 .placeable(frame, 1000)});
    list.append({"text.wmf", WmfBuilder().createFont(-120, "DejaVu Sans", 450).select(0).setTextColor(0xFF)
                                 .setBkMode(2).textOut(100, 200, "Quillon").placeable(frame, 1000)});
    // The shapes come from raw records with their word parameters, so each drawing record is
    // reached without a builder method of its own.
    list.append({"shapes.wmf", WmfBuilder()
                                   .record(0x0817, {0, 500, 250, 1000, 500, 1000, 0, 0})  // arc
                                   .record(0x081A, {500, 0, 0, 500, 500, 1000, 0, 0})   // pie
                                   .record(0x0830, {250, 0, 0, 250, 500, 1000, 0, 0})   // chord
                                   .record(0x0325, {3, 0, 0, 500, 500, 1000, 0})        // polyline
                                   .record(0x0538, {2, 3, 3, 0, 0, 100, 0, 0, 100, 200, 200, 300, 200, 200, 300})
                                   .record(0x0214, {10, 10}).record(0x0213, {400, 900}) // move, line
                                   .placeable(frame, 1000)});
    // Embeds the headerless 2x2 bitmap, stretched over the whole frame.
    list.append({"bitmap.wmf", WmfBuilder().stretchDib(dib2x2(), 2, 2, QRect(0, 0, 1000, 500)).placeable(frame, 1000)});
    return list;
}

} // namespace

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s <corpus folder>\n", argv[0]);
        // Exit code 2 marks wrong usage, 1 a failed write, 0 success.
        return 2;
    }
    const QString corpus = QString::fromLocal8Bit(argv[1]);
    // Each fuzz target reads its own subfolder named after it; the metafiles go into both.
    const QString pictures = corpus + QStringLiteral("/fuzz_picture_loader");
    const QString wmf = corpus + QStringLiteral("/fuzz_wmf");
    QImage small(6, 4, QImage::Format_RGB32);
    small.fill(qRgb(200, 30, 30));
    // Collected with &= so one failed write does not stop the rest, while any failure still gives
    // exit code 1.
    bool ok = true;
    ok &= write(pictures, "bitmap.bmp", savedImage(small, "BMP"));
    ok &= write(pictures, "indexed.bmp", savedImage(small.convertToFormat(QImage::Format_Indexed8), "BMP"));
    ok &= write(pictures, "rle8.rle", rle8Bitmap());
    ok &= write(pictures, "rle4.rle", rle4Bitmap());
    ok &= write(pictures, "icon.ico", iconFile({16, 32}));
    ok &= write(pictures, "picture.gif", gifFile());
    ok &= write(pictures, "picture.jpg", savedImage(small, "JPEG", 50));
    for (const auto &[name, bytes] : metafiles()) {
        ok &= write(wmf, name, bytes);
        ok &= write(pictures, name, bytes);
    }
    return ok ? 0 : 1;
}
