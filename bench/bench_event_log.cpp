// SPDX-License-Identifier: MIT
// Copyright (c) 2026 Veltor. All rights reserved.
//
// How the event log copes with a long session. A shown log receives
// 100,000 lines, one per turn of the event loop, the way mouse moves and
// push-timer ticks arrive; each turn also selects, scrolls and repaints.
// Printed: lines per second, heap and resident memory per line held, and
// the cost of the last 1,000 lines against the first 1,000. Costs are the
// processor time of the program's thread, so other work on the machine
// does not blur them. Two baselines
// run in the same process: turns of the loop that only repaint the log,
// and a plain QListWidget that selects and scrolls to every new line.
//
// Usage: bench_event_log [lines]   (QT_QPA_PLATFORM=offscreen to run headless)

#include "EventLogModel.h"
#include "GuardedApplication.h"
#include "pucEventList.h"

#include <QElapsedTimer>
#include <QFile>
#include <QListWidget>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <malloc.h>
#include <time.h>

namespace {

constexpr int Batch = 1000;

/// Resident memory of the process in bytes, from /proc/self/status.
qint64 residentBytes()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (QByteArray line = status.readLine(); !line.isEmpty(); line = status.readLine()) {
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').value(0).toLongLong() * 1024;
    }
    return 0;
}

qint64 heapBytes()
{
    return qint64(mallinfo2().uordblks);
}

/// Processor time of this thread in nanoseconds. Other programs on a busy
/// machine do not add to it, so batches compare fairly.
qint64 threadNanos()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return qint64(now.tv_sec) * 1000000000 + now.tv_nsec;
}

/// Runs `step` once per turn of the event loop, `turns` times, and returns
/// the processor time of each batch of Batch turns in nanoseconds.
QList<qint64> runTurns(int turns, const std::function<void(int)> &step)
{
    QList<qint64> batches;
    qint64 batchStart = 0;
    QTimer ticker;
    ticker.setInterval(0);
    QEventLoop loop;
    int done = 0;
    QObject::connect(&ticker, &QTimer::timeout, &loop, [&] {
        if (done % Batch == 0) {
            const qint64 now = threadNanos();
            if (done > 0)
                batches.append(now - batchStart);
            batchStart = now;
        }
        if (done == turns) {
            ticker.stop();
            loop.quit();
            return;
        }
        step(done);
        ++done;
    });
    ticker.start();
    loop.exec();
    return batches;
}

double microsPerTurn(qint64 nanos)
{
    return nanos / 1000.0 / Batch;
}

qint64 median(QList<qint64> values)
{
    std::sort(values.begin(), values.end());
    return values.at(values.size() / 2);
}

void printRatio(const char *what, const QList<qint64> &batches)
{
    if (batches.size() < 2)
        return;
    std::printf("%s: first %d: %.1f us/line, last %d: %.1f us/line, last/first = %.2f\n", what, Batch,
                microsPerTurn(batches.first()), Batch, microsPerTurn(batches.last()),
                double(batches.last()) / double(batches.first()));
    // One batch can catch a burst of other work on the machine; medians of
    // the first and last ten batches show the trend without it.
    const qsizetype span = qMin<qsizetype>(10, batches.size() / 2);
    const qint64 early = median(batches.mid(0, span));
    const qint64 late = median(batches.mid(batches.size() - span));
    std::printf("%s: median of the first %lld batches %.1f us/line, of the last %lld %.1f us/line, ratio %.2f\n",
                what, qint64(span), microsPerTurn(early), qint64(span), microsPerTurn(late),
                double(late) / double(early));
}

} // namespace

int main(int argc, char **argv)
{
    GuardedApplication app(argc, argv);
    const int lines = argc > 1 ? qMax(2 * Batch, QByteArray(argv[1]).toInt()) : 100000;

    QWidget host;
    host.resize(460, 130);
    auto *log = new pucEventList(&host);
    log->InitProperties();
    log->setGeometry(9, 10, 445, 109);
    log->setAboutVisible(true);
    log->setExitVisible(true);
    host.show();
    if (!QTest::qWaitForWindowExposed(&host))
        std::printf("warning: the log's window was not exposed\n");

    std::printf("platform: %s\n", qPrintable(QGuiApplication::platformName()));

    // Baseline: turns of the loop that only repaint the log.
    const QList<qint64> idle = runTurns(10 * Batch, [&](int) { log->update(); });
    qint64 idleTotal = 0;
    for (qint64 b : idle)
        idleTotal += b;
    const double idleMicros = idleTotal / 1000.0 / (idle.size() * Batch);
    std::printf("baseline, a repaint-only turn: %.1f us\n", idleMicros);

    const qint64 heapBefore = heapBytes();
    const qint64 rssBefore = residentBytes();
    QElapsedTimer wall;
    wall.start();
    const qint64 processorStart = threadNanos();
    const QList<qint64> batches = runTurns(lines, [&](int i) {
        const qint16 button = 1;
        const qint16 shift = 0;
        const float x = float(i % 400) + 0.25f;
        const float y = float(i % 100) * 0.5f;
        log->Add("MouseMove", button, shift, x, y);
    });
    const qint64 elapsed = threadNanos() - processorStart;
    const qint64 wallElapsed = wall.nsecsElapsed();
    const qint64 heapAfter = heapBytes();
    const qint64 rssAfter = residentBytes();

    const int held = log->lineCount();
    std::printf("event log: %d lines added, %d held (numbered up to %d)\n", lines, held, log->lineCounter());
    std::printf("event log: %.0f lines/s of processor time (%.0f lines/s by the clock), %.1f us/line, "
                "%.2f x a repaint-only turn\n",
                lines / (elapsed / 1e9), lines / (wallElapsed / 1e9), elapsed / 1000.0 / lines,
                elapsed / 1000.0 / lines / idleMicros);
    std::printf("event log: heap %.0f bytes/line held, resident %.0f bytes/line held\n",
                double(heapAfter - heapBefore) / held, double(rssAfter - rssBefore) / held);
    printRatio("event log", batches);
    if (qEnvironmentVariableIsSet("BENCH_SERIES")) {
        for (qsizetype i = 0; i < batches.size(); ++i)
            std::printf("  batch %lld: %.1f us/line\n", qint64(i), microsPerTurn(batches.at(i)));
    }
    std::printf("last line: %s\n", qPrintable(log->lineText(held - 1).replace(u'\t', u' ')));

    // Reference: a plain list widget that selects and scrolls to each new
    // line, over far fewer lines (it grows with the length of the list).
    const int referenceLines = 5 * Batch;
    QListWidget reference;
    reference.setUniformItemSizes(true);
    reference.resize(445, 69);
    reference.show();
    if (!QTest::qWaitForWindowExposed(&reference))
        std::printf("warning: the reference list was not exposed\n");
    const QList<qint64> referenceBatches = runTurns(referenceLines, [&](int i) {
        reference.addItem(QStringLiteral("%1\tMouseMove(1, 0, %2, 1)").arg(i + 1).arg(i));
        reference.setCurrentRow(reference.count() - 1);
    });
    printRatio("reference QListWidget", referenceBatches);
    return 0;
}
