// SPDX-License-Identifier: MIT
// Copyright (c) 2026 Veltor
#include "FocusWatcher.h"

#include "ErrorBoundary.h"

#include <QFocusEvent>
#include <QWidget>

FocusWatcher::FocusWatcher(QObject *parent)
    : QObject(parent)
{
}

void FocusWatcher::watch(QWidget *control, std::function<void()> handler)
{
    if (!m_handlers.contains(control)) {
        control->installEventFilter(this);
        // A control destroyed before the window must not leave a dangling key.
        connect(control, &QObject::destroyed, this, [this](QObject *gone) { m_handlers.remove(gone); });
    }
    m_handlers.insert(control, std::move(handler));
}

void FocusWatcher::clear()
{
    for (auto it = m_handlers.constBegin(); it != m_handlers.constEnd(); ++it) {
        it.key()->removeEventFilter(this);
        disconnect(it.key(), nullptr, this, nullptr);
    }
    m_handlers.clear();
}

bool FocusWatcher::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::FocusIn
        && static_cast<QFocusEvent *>(event)->reason() != Qt::PopupFocusReason) {
        // Copied: the handler may close the window and with it this watcher.
        const std::function<void()> handler = m_handlers.value(watched);
        if (handler)
            ErrorBoundary::guard(handler);
    }
    return QObject::eventFilter(watched, event);
}
