// SPDX-License-Identifier: MIT
// Copyright (c) 2026 Veltor
#include "ModalProbe.h"

#include <QApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>

ModalProbe::ModalProbe()
{
    qApp->installEventFilter(this);
}

ModalProbe::~ModalProbe()
{
    qApp->removeEventFilter(this);
}

ModalProbe::Result ModalProbe::run(const std::function<void()> &open,
                                   const std::function<void(QWidget *)> &atFirstPaint)
{
    m_window.clear();
    m_milliseconds = 0;
    m_atFirstPaint = atFirstPaint;
    m_watching = true;
    m_clock.start();
    open();
    m_watching = false;
    m_atFirstPaint = nullptr;
    Result result;
    result.opened = m_milliseconds > 0;
    result.milliseconds = m_milliseconds;
    return result;
}

bool ModalProbe::eventFilter(QObject *watched, QEvent *event)
{
    if (m_watching && !m_window && event->type() == QEvent::Paint && watched->isWidgetType()) {
        QWidget *window = static_cast<QWidget *>(watched)->window();
        if (window->windowModality() != Qt::NonModal) {
            m_window = window;
            // The window's children paint and the picture reaches the
            // screen in the same pass as this event: the time is taken
            // once that pass is over, and then the window is closed.
            QTimer::singleShot(0, window, [this, window] {
                m_milliseconds = double(m_clock.nsecsElapsed()) / 1e6;
                if (m_atFirstPaint)
                    m_atFirstPaint(window);
                window->close();
            });
        }
    }
    return QObject::eventFilter(watched, event);
}
