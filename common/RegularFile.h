// SPDX-License-Identifier: MIT
// Copyright (c) 2026 Veltor
#pragma once

#include <QByteArray>
#include <QString>

/// Reads a file that the user controls, without ever waiting on it: only
/// a regular file is read (a named pipe or a device could block the
/// program for good or never end), and never more than the caller's
/// limit. The check is made on the opened file itself, so a file swapped
/// for a pipe between a look and the read is still refused.
namespace RegularFile {

enum class Status {
    Read,       ///< the whole file is in `bytes`
    Missing,    ///< no such file
    NotRegular, ///< a folder, pipe, device or socket
    TooLarge,   ///< longer than the limit; nothing read
    Unreadable, ///< it could not be opened or read
};

struct Contents
{
    Status status = Status::Missing;
    QByteArray bytes;
};

/// Reads the whole file when it is a regular file of at most `maxBytes`.
Contents read(const QString &path, qint64 maxBytes);

} // namespace RegularFile
