// SPDX-License-Identifier: MIT
// Copyright (c) 2026 Veltor
//
// Soak: opens and closes each window of the program many times in one
// process, from the main window's buttons as a user does, each time up to
// its first paint. Prints, per window, the resident memory and the heap in
// use after the first cycle and after the last, and the growth between
// them. Windows not built yet open nothing and are listed as such.
//
// Usage: soak_windows [cycles]   (default 1000; inside an X server)
#include "GuardedApplication.h"
#include "ModalProbe.h"
#include "ProcessMemory.h"
#include "frmMenu.h"

#include <QElapsedTimer>
#include <QPixmapCache>
#include <QTextStream>
#include <QWindow>

#include <algorithm>

namespace {

/// What is still held once the windows closed: deletions that were
/// deferred run, and the heap's free memory at its top goes back.
void settle()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
    ProcessMemory::releaseFreeHeap();
}

} // namespace

int main(int argc, char *argv[])
{
    GuardedApplication app(argc, argv);
    const int cycles = argc > 1 ? std::max(2, QByteArray(argv[1]).toInt()) : 1000;
    QTextStream out(stdout);

    frmMenu menu;
    menu.show();
    QElapsedTimer clock;
    clock.start();
    while (!(menu.windowHandle() && menu.windowHandle()->isExposed()) && clock.elapsed() < 10000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);

    struct Window
    {
        int button;
        const char *name;
    };
    const Window windows[] = {
        {1, "General"}, {2, "Colors"},        {3, "Pictures"},   {4, "Effects"},
        {5, "Drag and Drop"}, {7, "Drop Downs"}, {6, "About box"},
    };

    out << "Soak: each window opened and closed " << cycles << " times in one process (platform "
        << QGuiApplication::platformName() << "; Qt's pixmap cache may hold up to "
        << QPixmapCache::cacheLimit() / 1024 << " MiB)\n";
    out << "  window          ms/cycle  RSS first  RSS last  growth    heap first  heap last  growth\n";
    ModalProbe probe;
    for (const Window &window : windows) {
        qint64 rssFirst = 0;
        qint64 heapFirst = 0;
        bool opened = true;
        clock.restart();
        for (int cycle = 1; cycle <= cycles && opened; ++cycle) {
            opened = probe.run([&] { menu.cmdDemo_Click(window.button); }).opened;
            if (cycle == 1 && opened) {
                settle();
                rssFirst = ProcessMemory::residentKiB();
                heapFirst = ProcessMemory::heapBytes();
            }
        }
        if (!opened) {
            out << QStringLiteral("  %1  not built yet\n").arg(QString::fromUtf8(window.name), -14);
            continue;
        }
        const double perCycle = double(clock.elapsed()) / cycles;
        settle();
        const qint64 rssLast = ProcessMemory::residentKiB();
        const qint64 heapLast = ProcessMemory::heapBytes();
        out << QStringLiteral("  %1 %2  %3 MiB  %4 MiB  %5 MiB  %6 MiB   %7 MiB  %8 KiB\n")
                   .arg(QString::fromUtf8(window.name), -14)
                   .arg(perCycle, 8, 'f', 2)
                   .arg(ProcessMemory::mib(rssFirst), 6, 'f', 1)
                   .arg(ProcessMemory::mib(rssLast), 6, 'f', 1)
                   .arg(ProcessMemory::mib(rssLast - rssFirst), 6, 'f', 1)
                   .arg(double(heapFirst) / (1 << 20), 8, 'f', 1)
                   .arg(double(heapLast) / (1 << 20), 6, 'f', 1)
                   .arg(double(heapLast - heapFirst) / 1024, 6, 'f', 1);
    }
    return 0;
}
