// SPDX-License-Identifier: MIT
// Copyright (c) 2026 Veltor
//
// Decodes the artwork once, while the program is built, and writes the
// pixels as C++ arrays in the QImage layout they decode to. The program
// then shows its pictures without inflating and unfiltering a PNG each
// time it starts: of what the program adds to a plain Qt program's start,
// that was the largest share.
//
// Usage: quillon_pack_artwork <output.cpp> <source-folder> <file>...
// Each <file> is a path under <source-folder>, and the resource path the
// program asks for (":/" + <file>) is what it is found by.
#include <QFile>
#include <QImage>
#include <QString>

#include <cstdio>

namespace {

/// Writes bytes as one string literal spread over lines; octal escapes
/// are never longer than three digits, so a following digit stays a digit.
void writeBytes(QByteArray &out, const uchar *bytes, qsizetype count)
{
    constexpr int BytesPerLine = 32;
    for (qsizetype k = 0; k < count; ++k) {
        if (k % BytesPerLine == 0)
            out += k == 0 ? "    \"" : "\"\n    \"";
        char escape[5];
        std::snprintf(escape, sizeof escape, "\\%03o", bytes[k]);
        out += escape;
    }
    out += count == 0 ? "    \"\"" : "\"";
}

bool appendImage(QByteArray &arrays, QByteArray &entries, int index, const QString &folder, const QString &file)
{
    const QImage image(folder + u'/' + file);
    if (image.isNull()) {
        std::fprintf(stderr, "quillon_pack_artwork: cannot read %s\n", qPrintable(folder + u'/' + file));
        return false;
    }
    // Pictures with a colour table would need it packed too; none of the
    // artwork has one, and a new one that does stops the build here.
    if (!image.colorTable().isEmpty()) {
        std::fprintf(stderr, "quillon_pack_artwork: %s has a colour table, which is not packed\n",
                     qPrintable(folder + u'/' + file));
        return false;
    }
    const QByteArray name = QByteArray::number(index);
    const qsizetype byteCount = image.sizeInBytes();
    arrays += "const unsigned char bits" + name + "[] =\n";
    writeBytes(arrays, image.constBits(), byteCount);
    arrays += ";\n\n";

    entries += "    {\":/" + file.toUtf8() + "\", " + QByteArray::number(image.width()) + ", "
        + QByteArray::number(image.height()) + ", " + QByteArray::number(image.bytesPerLine()) + ", "
        + QByteArray::number(int(image.format())) + ", bits" + name + ", " + QByteArray::number(byteCount) + "},\n";
    return true;
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc < 3) {
        std::fprintf(stderr, "usage: quillon_pack_artwork <output.cpp> <source-folder> <file>...\n");
        return 2;
    }
    const QString folder = QString::fromLocal8Bit(argv[2]);
    QByteArray arrays;
    QByteArray entries;
    for (int k = 3; k < argc; ++k) {
        if (!appendImage(arrays, entries, k - 3, folder, QString::fromLocal8Bit(argv[k])))
            return 1;
    }

    QByteArray text = "// Generated while building, by quillon_pack_artwork, from the artwork files.\n"
                      "#include \"PackedArtwork.h\"\n\n"
                      "namespace {\n\n"
        + arrays + "} // namespace\n\n"
        + "const PackedArtwork::Entry PackedArtwork::entries[] = {\n" + entries + "};\n"
        + "const int PackedArtwork::entryCount = " + QByteArray::number(argc - 3) + ";\n";

    QFile output(QString::fromLocal8Bit(argv[1]));
    if (!output.open(QIODevice::WriteOnly | QIODevice::Truncate) || output.write(text) != text.size()) {
        std::fprintf(stderr, "quillon_pack_artwork: cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
