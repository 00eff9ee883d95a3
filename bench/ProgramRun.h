// SPDX-License-Identifier: MIT
// Copyright (c) 2026 Veltor
#pragma once

#include <QString>

/// One start of a program up to its first paint, for the start-up
/// benchmarks. The program is started with QUILLON_BENCH_FIRST_PAINT=1 and
/// reports the moment of its first paint on a line of its standard output
/// (FirstPaintReport); its peak memory is read at that moment, and then it
/// is ended.
class ProgramRun
{
public:
    /// Runs `program` once. False, with error() telling why, when it could
    /// not start or reported no first paint within `timeoutMs`.
    bool run(const QString &program, int timeoutMs = 30000);

    /// Milliseconds from starting the program to its first paint.
    double milliseconds() const { return m_milliseconds; }
    /// Peak resident memory of the program at its first paint, in KiB.
    qint64 peakKiB() const { return m_peakKiB; }
    QString error() const { return m_error; }

private:
    double m_milliseconds = 0;
    qint64 m_peakKiB = 0;
    QString m_error;
};
