// SPDX-License-Identifier: MIT
// Copyright (c) 2026 Veltor
#include "ProcessMemory.h"

#include <QFile>
#include <QString>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace {

qint64 statusField(qint64 pid, const QByteArray &field)
{
    // pid 0 reads this process's own entry.
    const QString path = pid == 0 ? QStringLiteral("/proc/self/status")
                                  : QStringLiteral("/proc/%1/status").arg(pid);
    QFile status(path);
    // If the file cannot be opened, because the system has no /proc or the process is gone, the
    // result is 0.
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    // The colon stops a field from matching another field whose name begins with it.
    const QByteArray prefix = field + ':';
    for (QByteArray line = status.readLine(); !line.isEmpty(); line = status.readLine()) {
        if (line.startsWith(prefix))
            return line.mid(prefix.size()).trimmed().split(' ').value(0).toLongLong();
    }
    return 0;
}

} // namespace

namespace ProcessMemory {

qint64 residentKiB(qint64 pid) { return statusField(pid, "VmRSS"); }

qint64 peakKiB(qint64 pid) { return statusField(pid, "VmHWM"); }

qint64 heapBytes()
{
#if defined(__GLIBC__)
    // mallinfo2 reports what glibc counts as allocated and not yet freed.
    return qint64(mallinfo2().uordblks);
#else
    return 0;
#endif
}

void releaseFreeHeap()
{
#if defined(__GLIBC__)
    // The argument 0 asks glibc to keep no spare padding at the top of the heap.
    malloc_trim(0);
#endif
}

double mib(qint64 kib) { return double(kib) / 1024.0; }

} // namespace ProcessMemory
