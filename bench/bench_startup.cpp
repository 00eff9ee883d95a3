// SPDX-License-Identifier: MIT
// Copyright (c) 2026 Veltor. All rights reserved.
//
// From starting the program to the first paint of its main window, against
// a minimal Qt program that shows one window with the same number of plain
// Qt widgets (bench_minimal_window), both started afresh in the same X
// server, turn about, so that both meet the same state of the machine.
// Also prints the peak memory of each at its first paint.
//
// Usage: bench_startup [rounds]   (inside an X server: xvfb-run bench_startup)
#include "ProgramRun.h"
#include "ProcessMemory.h"

#include <QCoreApplication>
#include <QTextStream>

#include <algorithm>
#include <vector>

namespace {

constexpr int WarmUpRounds = 2;

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const size_t middle = values.size() / 2;
    return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const int rounds = argc > 1 ? std::max(1, QByteArray(argv[1]).toInt()) : 15;
    const QString program = QStringLiteral(QUILLON_PROGRAM_PATH);
    const QString minimal = QStringLiteral(QUILLON_MINIMAL_PATH);
    QTextStream out(stdout);

    std::vector<double> programTimes;
    std::vector<double> minimalTimes;
    std::vector<double> programPeaks;
    std::vector<double> minimalPeaks;
    ProgramRun run;
    for (int round = 0; round < WarmUpRounds + rounds; ++round) {
        for (const QString &path : {program, minimal}) {
            if (!run.run(path)) {
                out << "bench_startup: " << run.error() << '\n';
                return 1;
            }
            if (round < WarmUpRounds)
                continue;
            const bool isProgram = path == program;
            (isProgram ? programTimes : minimalTimes).push_back(run.milliseconds());
            (isProgram ? programPeaks : minimalPeaks).push_back(ProcessMemory::mib(run.peakKiB()));
        }
    }

    const double programTime = median(programTimes);
    const double minimalTime = median(minimalTimes);
    const double programPeak = median(programPeaks);
    const double minimalPeak = median(minimalPeaks);
    out << "Start of the program to the first paint of its main window (" << rounds
        << " starts each, medians)\n";
    out << QStringLiteral("  quillon-demo:         %1 ms\n").arg(programTime, 0, 'f', 1);
    out << QStringLiteral("  minimal Qt program:   %1 ms\n").arg(minimalTime, 0, 'f', 1);
    out << QStringLiteral("  ratio:                %1\n").arg(programTime / minimalTime, 0, 'f', 2);
    out << "Peak memory at the first paint\n";
    out << QStringLiteral("  quillon-demo:         %1 MiB\n").arg(programPeak, 0, 'f', 1);
    out << QStringLiteral("  minimal Qt program:   %1 MiB\n").arg(minimalPeak, 0, 'f', 1);
    out << QStringLiteral("  ratio:                %1\n").arg(programPeak / minimalPeak, 0, 'f', 2);
    return 0;
}
