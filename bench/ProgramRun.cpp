// SPDX-License-Identifier: MIT
// Copyright (c) 2026 Veltor
#include "ProgramRun.h"

#include "ProcessMemory.h"

#include <QDeadlineTimer>
#include <QProcess>
#include <QProcessEnvironment>

bool ProgramRun::run(const QString &program, int timeoutMs)
{
    // The results are reset first, so a failed run leaves zeros and only its own error.
    m_milliseconds = 0;
    m_peakKiB = 0;
    m_error.clear();

    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // The copied system environment passes every other setting through unchanged.
    environment.insert(QStringLiteral("QUILLON_BENCH_FIRST_PAINT"), QStringLiteral("1"));
    process.setProcessEnvironment(environment);
    // The program's standard error goes to this process's standard error; only standard output is
    // searched for the line.
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);

    // The start time is read just before start(). It is subtracted from the stamp the program
    // prints, so that stamp must come from the same monotonic clock.
    const qint64 started = QDeadlineTimer::current(Qt::PreciseTimer).deadlineNSecs();
    process.start(program, {});
    if (!process.waitForStarted(timeoutMs)) {
        m_error = QStringLiteral("%1 did not start: %2").arg(program, process.errorString());
        return false;
    }

    // Anything else the program writes before the line is passed over.
    QDeadlineTimer deadline(timeoutMs);
    QByteArray line;
    while (!line.startsWith("first-paint ")) {
        // Lines already buffered are read before the deadline or the process state is checked, so
        // a line written just before exiting is still found.
        if (process.canReadLine()) {
            line = process.readLine().trimmed();
            continue;
        }
        if (deadline.hasExpired() || process.state() != QProcess::Running) {
            m_error = QStringLiteral("%1 reported no first paint").arg(program);
            process.kill();
            process.waitForFinished();
            return false;
        }
        // The wait is at least 1 ms, since waitForReadyRead would wait without end for -1 and
        // would not wait at all for 0.
        process.waitForReadyRead(int(qMax<qint64>(1, deadline.remainingTime())));
    }
    // The peak is read before the kill, while the process's /proc entry still exists.
    m_peakKiB = ProcessMemory::peakKiB(process.processId());
    process.kill();
    process.waitForFinished();

    bool ok = false;
    // Any text after the number makes `ok` false, and the run is reported as failed.
    const qint64 painted = line.mid(int(qstrlen("first-paint "))).toLongLong(&ok);
    if (!ok) {
        m_error = QStringLiteral("%1 wrote \"%2\" in place of its first paint")
                      .arg(program, QString::fromUtf8(line));
        return false;
    }
    // The difference is in nanoseconds. Example: started 1,000,000,000 and painted 1,250,000,000
    // give 250 ms.
    m_milliseconds = double(painted - started) / 1e6;
    return true;
}
