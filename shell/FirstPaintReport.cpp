// SPDX-License-Identifier: MIT
// Copyright (c) 2026 Veltor
#include "FirstPaintReport.h"

#include <QDeadlineTimer>
#include <QEvent>
#include <QTimer>
#include <QWidget>

#include <cstdio>

void FirstPaintReport::watchIfRequested(QWidget *window)
{
    if (qEnvironmentVariableIsSet("QUILLON_BENCH_FIRST_PAINT"))
        new FirstPaintReport(window);
}

FirstPaintReport::FirstPaintReport(QWidget *window)
    : QObject(window)
{
    window->installEventFilter(this);
}

bool FirstPaintReport::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Paint && !m_painted) {
        m_painted = true;
        watched->removeEventFilter(this);
        // The window's children paint and the picture reaches the screen
        // in the same pass as this event; the line goes out right after it.
        QTimer::singleShot(0, this, [this] {
            const qint64 now = QDeadlineTimer::current(Qt::PreciseTimer).deadlineNSecs();
            std::printf("first-paint %lld\n", static_cast<long long>(now));
            std::fflush(stdout);
            deleteLater();
        });
    }
    return QObject::eventFilter(watched, event);
}
