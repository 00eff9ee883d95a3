// SPDX-License-Identifier: MIT
// Copyright (c) 2026 Veltor
#include "RegularFile.h"

#include <QFile>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace RegularFile {

Contents read(const QString &path, qint64 maxBytes)
{
    Contents result;
    // An empty path returns at once, with the status left as Missing.
    if (path.isEmpty())
        return result;
    // Without O_NONBLOCK, opening a pipe waits for a writer.
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    // Only a missing file or folder along the path counts as Missing; any other failure to open,
    // such as a refused permission, is Unreadable.
    if (fd < 0) {
        result.status = errno == ENOENT || errno == ENOTDIR ? Status::Missing : Status::Unreadable;
        return result;
    }
    struct stat info = {};
    if (::fstat(fd, &info) != 0) {
        ::close(fd);
        result.status = Status::Unreadable;
        return result;
    }
    // This test is made on the descriptor already opened, so it judges the very file that would be
    // read.
    if (!S_ISREG(info.st_mode)) {
        ::close(fd);
        result.status = Status::NotRegular;
        return result;
    }
    // The size is checked before any byte is read, so a file already over the limit costs no read.
    if (info.st_size > maxBytes) {
        ::close(fd);
        result.status = Status::TooLarge;
        return result;
    }
    QFile file;
    // Once opened, the QFile owns the descriptor and closes it when destroyed; only on failure is
    // it closed here.
    if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        result.status = Status::Unreadable;
        return result;
    }
    // A file that grows while it is read is still cut at the limit.
    result.bytes = file.read(maxBytes + 1);
    if (file.error() != QFileDevice::NoError) {
        result.status = Status::Unreadable;
        result.bytes.clear();
    } else if (result.bytes.size() > maxBytes) {
        result.status = Status::TooLarge;
        result.bytes.clear();
    } else {
        result.status = Status::Read;
    }
    return result;
}

} // namespace RegularFile
