// SPDX-License-Identifier: MIT
// Copyright (c) 2026 Veltor
//
// How fast a full event log is taken away. A shown log holds its most
// lines (32,767), events as the windows log them, texts with commas and
// quotes among them; then, as a user would with the list focused:
// Ctrl+A, Ctrl+C, Copy All, and Save As plain text and as CSV through the
// log's own save path (the dialog answered at once). Each is timed as the
// median of several runs in wall-clock milliseconds. Baseline, in the same
// run: joining the same lines into one text and writing it with QFile,
// the least any copy or save can cost.
//
// Usage: bench_log_export [runs]   (QT_QPA_PLATFORM=offscreen to run headless)

#include "EventLogModel.h"
#include "EventLogView.h"
#include "GuardedApplication.h"
#include "pucEventList.h"

#include <QAction>
#include <QClipboard>
#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <cstdio>
#include <functional>

namespace {

double medianMs(int runs, const std::function<void()> &work)
{
    QList<double> times;
    for (int i = 0; i < runs; ++i) {
        QElapsedTimer timer;
        timer.start();
        work();
        times.append(timer.nsecsElapsed() / 1e6);
    }
    std::sort(times.begin(), times.end());
    return times.at(times.size() / 2);
}

void fill(pucEventList &log)
{
    for (int i = 0; i < EventLogModel::MaxLines; ++i) {
        switch (i % 4) {
        case 0:
            log.Add("MouseMove", qint16(1), qint16(0), float(i % 97) + 0.5f, float(i % 31));
            break;
        case 1:
            log.Add("KeyDown", qint16(65 + i % 26), qint16(i % 8));
            break;
        case 2:
            log.Add("OLESetData", "Text, with \"quotes\"", qint16(1));
            break;
        default:
            log.Add("Click");
            break;
        }
    }
}

void print(const char *what, double ms, double baseline)
{
    std::printf("%-34s %8.2f ms   %5.2fx baseline\n", what, ms, baseline > 0 ? ms / baseline : 0.0);
}

} // namespace

int main(int argc, char **argv)
{
    GuardedApplication app(argc, argv);
    const int runs = argc > 1 ? qMax(1, QByteArray(argv[1]).toInt()) : 5;

    QTemporaryDir dir;
    if (!dir.isValid()) {
        std::fprintf(stderr, "no temporary folder\n");
        return 1;
    }
    const QString textPath = dir.filePath(QStringLiteral("events.txt"));
    const QString csvPath = dir.filePath(QStringLiteral("events.csv"));

    pucEventList log;
    log.InitProperties();
    log.resize(445, 109);
    log.show();
    log.activateWindow();
    // The keys reach the list only in the active window.
    if (!QTest::qWaitForWindowActive(&log))
        std::fprintf(stderr, "log window not active: the key figures are void\n");
    QElapsedTimer filling;
    filling.start();
    fill(log);
    QCoreApplication::processEvents();
    std::printf("lines: %d (filled in %.0f ms), runs: %d, median wall-clock times\n", log.lineCount(),
                filling.nsecsElapsed() / 1e6, runs);

    auto *list = log.findChild<EventLogView *>();
    list->setFocus();
    QClipboard *clipboard = QGuiApplication::clipboard();

    const QStringList lines = log.allLines();
    const double baseline = medianMs(runs, [&] {
        QFile file(dir.filePath(QStringLiteral("baseline.txt")));
        if (file.open(QIODevice::WriteOnly))
            file.write((lines.join(u'\n') + u'\n').toUtf8());
    });
    std::printf("%-34s %8.1f ms\n", "baseline: join and write", baseline);

    print("Ctrl+A (select all)", medianMs(runs, [&] {
              QTest::keyClick(list, Qt::Key_A, Qt::ControlModifier);
          }),
          baseline);
    print("Ctrl+C (copy 32,767 selected)", medianMs(runs, [&] {
              QTest::keyClick(list, Qt::Key_C, Qt::ControlModifier);
          }),
          baseline);
    const qsizetype selected = log.selectedLines().size();
    const qsizetype copied = clipboard->text().size();
    print("Copy All", medianMs(runs, [&] { log.findChild<QAction *>(QStringLiteral("actCopyAll"))->trigger(); }),
          baseline);

    QString path;
    int fileType = 1;
    log.setSaveDialog([&](QWidget *, const QString &, const QString &) {
        return pucEventList::SaveChoice{path, fileType};
    });
    QAction *saveAs = log.findChild<QAction *>(QStringLiteral("actSaveAs"));
    path = textPath;
    fileType = 1;
    print("Save As plain text", medianMs(runs, [&] { saveAs->trigger(); }), baseline);
    path = csvPath;
    fileType = 2;
    print("Save As CSV", medianMs(runs, [&] { saveAs->trigger(); }), baseline);

    std::printf("selected %lld lines, copied %lld characters; wrote %lld bytes of text and %lld bytes of CSV\n",
                static_cast<long long>(selected), static_cast<long long>(copied), static_cast<long long>(QFile(textPath).size()),
                static_cast<long long>(QFile(csvPath).size()));
    return 0;
}
