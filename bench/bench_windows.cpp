// SPDX-License-Identifier: MIT
// Copyright (c) 2026 Veltor
//
// The program's windows as a user opens them from the main window:
//  1. a session that opens every window once (each demonstration window
//     and the About box): its peak memory against the peak memory of a
//     minimal Qt program (bench_minimal_window) at its first paint;
//  2. each window from the click on its button to its first paint, against
//     a plain dialog with one plain Qt widget per control of that window
//     (same places, same texts), opened the same way, turn about.
// Windows not built yet open nothing and are listed as such.
//
// Usage: bench_windows [rounds] [window]   (inside an X server: xvfb-run bench_windows)
// With a window's name ("Drop Downs"), only that window is timed.
#include "GuardedApplication.h"
#include "ModalProbe.h"
#include "PairedRounds.h"
#include "PlainMirror.h"
#include "ProcessMemory.h"
#include "ProgramRun.h"
#include "frmMenu.h"

#include <QDialog>
#include <QElapsedTimer>
#include <QTextStream>
#include <QWindow>

#include <algorithm>
#include <memory>
#include <vector>

namespace {

struct Window
{
    Window(int button, const char *name)
        : button(button)
        , name(name)
    {
    }

    int button;
    const char *name;
    bool opened = false;
    PlainMirror mirror;
};

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const size_t middle = values.size() / 2;
    return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

void waitUntilExposed(QWidget *widget)
{
    QElapsedTimer clock;
    clock.start();
    while (!(widget->windowHandle() && widget->windowHandle()->isExposed()) && clock.elapsed() < 10000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    QCoreApplication::processEvents();
}

} // namespace

int main(int argc, char *argv[])
{
    GuardedApplication app(argc, argv);
    const int rounds = argc > 1 ? std::max(1, QByteArray(argv[1]).toInt()) : 20;
    const QString only = argc > 2 ? QString::fromLocal8Bit(argv[2]) : QString();
    QTextStream out(stdout);

    frmMenu menu;
    menu.show();
    waitUntilExposed(&menu);

    std::vector<Window> windows = {
        {1, "General"}, {2, "Colors"},        {3, "Pictures"},   {4, "Effects"},
        {5, "Drag and Drop"}, {7, "Drop Downs"}, {6, "About box"},
    };

    // 1. The session: every window once, the way a curious user goes
    // through the program. Its peak is taken before anything else runs.
    ModalProbe probe;
    for (Window &window : windows) {
        const ModalProbe::Result result = probe.run([&] { menu.cmdDemo_Click(window.button); },
                                                    [&](QWidget *shown) { window.mirror.capture(shown); });
        window.opened = result.opened;
    }
    const qint64 sessionPeak = ProcessMemory::peakKiB();

    std::vector<double> minimalPeaks;
    ProgramRun minimal;
    for (int i = 0; i < 3; ++i) {
        if (!minimal.run(QStringLiteral(QUILLON_MINIMAL_PATH))) {
            out << "bench_windows: " << minimal.error() << '\n';
            return 1;
        }
        minimalPeaks.push_back(double(minimal.peakKiB()));
    }
    const double minimalPeak = median(minimalPeaks);

    out << "Peak memory of a session that opens every window once\n";
    out << QStringLiteral("  session:              %1 MiB\n").arg(ProcessMemory::mib(sessionPeak), 0, 'f', 1);
    out << QStringLiteral("  minimal Qt program:   %1 MiB\n").arg(minimalPeak / 1024, 0, 'f', 1);
    out << QStringLiteral("  ratio:                %1\n").arg(double(sessionPeak) / minimalPeak, 0, 'f', 2);

    // 2. Each window to its first paint, against its plain counterpart.
    out << "Opening each window to its first paint (" << rounds
        << " openings each, turn about with its plain dialog, medians; the spread is the middle half of the single "
           "rounds' ratios; platform "
        << QGuiApplication::platformName() << ")\n";
    for (Window &window : windows) {
        if (!only.isEmpty() && only != QString::fromUtf8(window.name))
            continue;
        if (!window.opened) {
            out << QStringLiteral("  %1: not built yet\n").arg(QString::fromUtf8(window.name), -14);
            continue;
        }
        PairedRounds times;
        for (int round = -1; round < rounds; ++round) {
            const ModalProbe::Result ownResult = probe.run([&] { menu.cmdDemo_Click(window.button); });
            const ModalProbe::Result plainResult = probe.run([&] {
                std::unique_ptr<QDialog> dialog(window.mirror.create(&menu));
                dialog->exec();
            });
            if (round < 0)
                continue; // one opening of each to warm up
            times.add(ownResult.milliseconds, plainResult.milliseconds);
        }
        out << QStringLiteral("  %1: %2 ms; plain dialog with %3 widgets: %4 ms; ratio %5   goal <= 1.15\n")
                   .arg(QString::fromUtf8(window.name), -14)
                   .arg(times.ownMedian(), 0, 'f', 2)
                   .arg(window.mirror.controlCount())
                   .arg(times.baselineMedian(), 0, 'f', 2)
                   .arg(times.ratioText());
    }
    return 0;
}
