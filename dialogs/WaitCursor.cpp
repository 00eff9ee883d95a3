// SPDX-License-Identifier: MIT
// Copyright (c) 2026 Veltor
#include "WaitCursor.h"

#include <QCursor>
#include <QGuiApplication>

#include <atomic>

namespace {

// Counts every wait pointer put up; it is never decremented and is shared across threads.
std::atomic<int> shownCount{0};

} // namespace

WaitCursor::WaitCursor()
    : m_set(qobject_cast<QGuiApplication *>(QCoreApplication::instance()) != nullptr)
{
    if (!m_set)
        return;
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    ++shownCount;
}

WaitCursor::~WaitCursor()
{
    restore();
}

void WaitCursor::restore()
{
    if (m_set)
        QGuiApplication::restoreOverrideCursor();
    // Cleared so that the destructor after an explicit restore() does not pop the override cursor
    // a second time.
    m_set = false;
}

int WaitCursor::timesShown()
{
    return shownCount;
}
