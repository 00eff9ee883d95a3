// SPDX-License-Identifier: MIT
// Copyright (c) 2026 Veltor
#pragma once

#include <QtGlobal>

/// Memory figures of a process, for the benchmarks: resident and peak
/// resident sizes from /proc/<pid>/status, and the bytes the C library's
/// heap has handed out. Each is 0 where the system does not tell.
namespace ProcessMemory {

/// Resident set size in KiB (VmRSS); pid 0 is this process.
qint64 residentKiB(qint64 pid = 0);
/// Peak resident set size in KiB (VmHWM); pid 0 is this process.
qint64 peakKiB(qint64 pid = 0);
/// Bytes in use on this process's heap (glibc's mallinfo2).
qint64 heapBytes();
/// Gives the heap's free memory back to the system where the C library
/// can (glibc's malloc_trim), so that resident sizes show what is held.
void releaseFreeHeap();
/// KiB as MiB with one decimal, for printing.
double mib(qint64 kib);

} // namespace ProcessMemory
