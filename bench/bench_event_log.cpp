// SPDX-License-Identifier: MIT
// Copyright (c) 2026 Veltor
//
// How the event log copes with a long session. A shown log receives
// 100,000 lines, one per turn of the event loop, the way mouse moves and
// push-timer ticks arrive; each turn also selects, scrolls and repaints.
// Printed: lines per second, heap and resident memory per line held, the
// cost of a line late in the run against early in it and across the line
// cap (medians of many batches of 1,000), and the heap a burst of lines
// added in one turn holds before and after the loop runs. Costs are the
// processor time of the program's thread, so other work on the machine
// does not blur them. Two baselines run in the same process: turns of the
// loop that only repaint the log, and a plain QListWidget that selects and
// scrolls to every new line, over as many lines as the log.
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

double medianMicros(const QList<qint64> &batches)
{
    return batches.isEmpty() ? 0 : microsPerTurn(median(batches));
}

/// The cost of a line late in the run against early in it, by the medians
/// of many batches (one batch can catch a burst of other work on the
/// machine). With `cap` lines the log is full from batch cap / Batch on:
/// the batches after it are compared with those before it too.
void printFlatness(const char *what, const QList<qint64> &batches, int cap, bool withGoal)
{
    if (batches.size() < 4)
        return;
    const qsizetype span = qMin<qsizetype>(30, batches.size() / 4);
    const double early = medianMicros(batches.mid(1, span)); // the first batch warms up
    const double late = medianMicros(batches.mid(batches.size() - span));
    std::printf("%s: first %d: %.1f us/line, last %d: %.1f us/line (single batches)\n", what, Batch,
                microsPerTurn(batches.first()), Batch, microsPerTurn(batches.last()));
    std::printf("%s: median of batches 2-%lld %.1f us/line, of the last %lld %.1f us/line, ratio %.2f%s\n", what,
                qint64(span + 1), early, qint64(span), late, late / early, withGoal ? "   goal <= 1.10" : "");
    const qsizetype full = cap / Batch;
    if (cap > 0 && full + span < batches.size() && full > span) {
        const double before = medianMicros(batches.mid(full - span, span));
        const double after = medianMicros(batches.mid(full + 1, span));
        std::printf("%s: across the line cap: median of the %lld batches before %.1f us/line, of the %lld after "
                    "%.1f us/line, ratio %.2f   goal <= 1.10\n",
                    what, qint64(span), before, qint64(span), after, after / before);
    }
}

/// Adds `lines` lines in one turn of the event loop, as a burst of events
/// does, and prints the heap it leaves behind before and after the loop
/// runs, per line held.
void measureBurst(pucEventList &log, int lines)
{
    log.Clear();
    QCoreApplication::processEvents();
    malloc_trim(0);
    const qint64 before = heapBytes();
    for (int i = 0; i < lines; ++i)
        log.Add("MouseMove", qint16(1), qint16(0), float(i % 400) + 0.25f, float(i % 100) * 0.5f);
    const qint64 inTurn = heapBytes();
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    const qint64 after = heapBytes();
    const int held = log.lineCount();
    std::printf("burst of %d lines in one turn, %d held: heap %.0f bytes/line held before the loop runs, "
                "%.0f after   goal <= 100\n",
                lines, held, double(inTurn - before) / held, double(after - before) / held);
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
    std::printf("event log: heap %.0f bytes/line held, resident %.0f bytes/line held   goal <= 100 (heap)\n",
                double(heapAfter - heapBefore) / held, double(rssAfter - rssBefore) / held);
    printFlatness("event log", batches, EventLogModel::MaxLines, true);
    if (qEnvironmentVariableIsSet("BENCH_SERIES")) {
        for (qsizetype i = 0; i < batches.size(); ++i)
            std::printf("  batch %lld: %.1f us/line\n", qint64(i), microsPerTurn(batches.at(i)));
    }
    std::printf("last line: %s\n", qPrintable(log->lineText(held - 1).replace(u'\t', u' ')));

    measureBurst(*log, 200000);

    // Reference: a plain list widget that selects and scrolls to each new
    // line, over as many lines as the log.
    QListWidget reference;
    reference.setUniformItemSizes(true);
    reference.resize(445, 69);
    reference.show();
    if (!QTest::qWaitForWindowExposed(&reference))
        std::printf("warning: the reference list was not exposed\n");
    const qint64 referenceStart = threadNanos();
    const QList<qint64> referenceBatches = runTurns(lines, [&](int i) {
        reference.addItem(QStringLiteral("%1\tMouseMove(1, 0, %2, 1)").arg(i + 1).arg(i));
        reference.setCurrentRow(reference.count() - 1);
    });
    const qint64 referenceElapsed = threadNanos() - referenceStart;
    std::printf("reference QListWidget: %d lines, %.1f us/line; the event log %.1f us/line, ratio %.2f\n", lines,
                referenceElapsed / 1000.0 / lines, elapsed / 1000.0 / lines,
                double(elapsed) / double(referenceElapsed));
    printFlatness("reference QListWidget", referenceBatches, 0, false);
    return 0;
}
