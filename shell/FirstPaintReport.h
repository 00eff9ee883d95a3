// SPDX-License-Identifier: MIT
// Copyright (c) 2026 Veltor
#pragma once

#include <QObject>

class QWidget;

/// For start-up benchmarks only: when the environment variable
/// QUILLON_BENCH_FIRST_PAINT is set, writes one line to standard output
/// once a window has been painted for the first time,
///   "first-paint <ns>"
/// where <ns> is the monotonic clock (QDeadlineTimer, precise) in
/// nanoseconds, which a launcher compares with its own reading taken when
/// it started the program. Without the variable nothing is watched.
class FirstPaintReport : public QObject
{
    Q_OBJECT
public:
    static void watchIfRequested(QWidget *window);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    explicit FirstPaintReport(QWidget *window);

    bool m_painted = false;
};
