// SPDX-License-Identifier: MIT
// Copyright (c) 2026 Veltor
//
// From starting the program to the first paint of its main window, against
// a minimal Qt program that shows one window with the same number of plain
// Qt widgets (bench_minimal_window), both started afresh in the same X
// server, turn about, so that both meet the same state of the machine.
// Also prints the peak memory of each at its first paint.
//
// Usage: bench_startup [rounds]   (inside an X server: xvfb-run bench_startup)
#include "PairedRounds.h"
#include "ProcessMemory.h"
#include "ProgramRun.h"

#include <QCoreApplication>
#include <QTextStream>

#include <algorithm>

namespace {

constexpr int WarmUpRounds = 2;

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const int rounds = argc > 1 ? std::max(1, QByteArray(argv[1]).toInt()) : 15;
    const QString program = QStringLiteral(QUILLON_PROGRAM_PATH);
    const QString minimal = QStringLiteral(QUILLON_MINIMAL_PATH);
    QTextStream out(stdout);

    PairedRounds times;
    PairedRounds peaks;
    ProgramRun run;
    for (int round = 0; round < WarmUpRounds + rounds; ++round) {
        double pair[2][2] = {};
        for (int which = 0; which < 2; ++which) {
            if (!run.run(which == 0 ? program : minimal)) {
                out << "bench_startup: " << run.error() << '\n';
                return 1;
            }
            pair[which][0] = run.milliseconds();
            pair[which][1] = ProcessMemory::mib(run.peakKiB());
        }
        if (round < WarmUpRounds)
            continue;
        times.add(pair[0][0], pair[1][0]);
        peaks.add(pair[0][1], pair[1][1]);
    }

    out << "Start of the program to the first paint of its main window (" << rounds
        << " starts each, turn about, medians; the spread is the middle half of the single rounds' ratios)\n";
    out << QStringLiteral("  quillon-demo:         %1 ms\n").arg(times.ownMedian(), 0, 'f', 1);
    out << QStringLiteral("  minimal Qt program:   %1 ms\n").arg(times.baselineMedian(), 0, 'f', 1);
    out << QStringLiteral("  ratio:                %1   goal <= 1.10\n").arg(times.ratioText());
    out << "Peak memory at the first paint\n";
    out << QStringLiteral("  quillon-demo:         %1 MiB\n").arg(peaks.ownMedian(), 0, 'f', 1);
    out << QStringLiteral("  minimal Qt program:   %1 MiB\n").arg(peaks.baselineMedian(), 0, 'f', 1);
    out << QStringLiteral("  ratio:                %1\n").arg(peaks.ratioText());
    return 0;
}
