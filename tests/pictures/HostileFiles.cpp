// SPDX-License-Identifier: MIT
// Copyright (c) 2026 Veltor
#include "HostileFiles.h"

#include <QDir>
#include <QFile>

#include <zlib.h>

namespace HostileFiles {

namespace {

// Inflates the whole input in 64 KiB steps. Any status other than Z_OK ends the loop, and only a
// stream that reaches its end returns data, so truncated or corrupt input comes back empty.
QByteArray gunzip(const QByteArray &packed)
{
    z_stream stream{};
    // 16 + the window bits: a gzip header, not a zlib one.
    if (inflateInit2(&stream, 16 + MAX_WBITS) != Z_OK)
        return {};
    // The cast only fits zlib's non-const pointer type; inflate reads the input and does not write
    // to it.
    stream.next_in = reinterpret_cast<Bytef *>(const_cast<char *>(packed.constData()));
    stream.avail_in = uInt(packed.size());
    QByteArray result;
    char chunk[1 << 16];
    int status = Z_OK;
    while (status == Z_OK) {
        stream.next_out = reinterpret_cast<Bytef *>(chunk);
        stream.avail_out = sizeof chunk;
        status = inflate(&stream, Z_NO_FLUSH);
        // Keeps what inflate wrote this round, which is the chunk size minus the room it left.
        result.append(chunk, qsizetype(sizeof chunk - stream.avail_out));
    }
    inflateEnd(&stream);
    return status == Z_STREAM_END ? result : QByteArray();
}

} // namespace

QString folder()
{
    return QStringLiteral(QUILLON_HOSTILE_DIR);
}

QStringList names()
{
    // The list is sorted by name, and README.md is dropped so that only test files remain.
    QStringList list = QDir(folder()).entryList(QDir::Files, QDir::Name);
    list.removeAll(QStringLiteral("README.md"));
    return list;
}

QByteArray content(const QString &name)
{
    QFile file(folder() + u'/' + name);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QByteArray bytes = file.readAll();
    // Whether a file is compressed is decided by its name alone.
    return name.endsWith(QLatin1String(".gz")) ? gunzip(bytes) : bytes;
}

QString plainName(const QString &name)
{
    // chopped(3) removes exactly the three characters of ".gz".
    return name.endsWith(QLatin1String(".gz")) ? name.chopped(3) : name;
}

} // namespace HostileFiles
