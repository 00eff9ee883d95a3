// SPDX-License-Identifier: MIT
// Copyright (c) 2026 Veltor
#pragma once

#include <QApplication>
#include <QCursor>
#include <QWindow>
#include <QList>
#include <QPoint>
#include <QTest>
#include <QTimer>
#include <QWidget>

/// Plays a user's hand during a real drag. A drag runs an event loop of
/// its own, so everything the hand does is scheduled before the call that
/// starts the drag, from timers that fire inside that loop. Needs a real
/// X server (the xcb platform): elsewhere a drag ends before it starts.
namespace DragDriver {

/// The widget under a global point, or the active window when none is.
inline QWidget *widgetAt(QPoint global)
{
    QWidget *under = QApplication::widgetAt(global);
    return under ? under : QApplication::activeWindow();
}

/// The little window that carries the drag's picture under the pointer
/// while a drag runs on X11; null when there is none.
inline QWindow *dragIconWindow()
{
    for (QWindow *window : QGuiApplication::topLevelWindows()) {
        if (window->isVisible() && window->inherits("QShapedPixmapWindow"))
            return window;
    }
    return nullptr;
}

/// Releases the left button at a global point. While a drag runs, X11
/// hands the release to the drag's own window, which holds the pointer,
/// not to the widget that saw the press; so does this.
inline void release(QPoint global, Qt::KeyboardModifiers keys)
{
    if (QWindow *icon = dragIconWindow()) {
        QTest::mouseRelease(icon, Qt::LeftButton, keys, icon->mapFromGlobal(global));
        return;
    }
    QWidget *target = widgetAt(global);
    QTest::mouseRelease(target, Qt::LeftButton, keys, target->mapFromGlobal(global));
}

/// Moves the pointer along `path` (global points), then releases the left
/// button at the last point; `keys` are held all along. The hand starts
/// `startMs` after the call. The timers belong to `context`, so none fires
/// once it is gone.
inline void moveAndRelease(QObject *context, const QList<QPoint> &path, Qt::KeyboardModifiers keys = {},
                           int startMs = 150)
{
    int delay = startMs;
    for (const QPoint &point : path) {
        QTimer::singleShot(delay, context, [point, keys] {
            // The real pointer goes along: code that asks where the pointer
            // is finds it where the hand is.
            QCursor::setPos(point);
            QWidget *target = widgetAt(point);
            QTest::mouseEvent(QTest::MouseMove, target, Qt::NoButton, keys, target->mapFromGlobal(point));
        });
        delay += 60;
    }
    const QPoint last = path.last();
    QTimer::singleShot(delay + 100, context, [last, keys] { release(last, keys); });
}

/// Moves the pointer along `path`, then presses Escape.
inline void moveAndEscape(QObject *context, const QList<QPoint> &path)
{
    int delay = 150;
    for (const QPoint &point : path) {
        QTimer::singleShot(delay, context, [point] {
            QWidget *target = widgetAt(point);
            QTest::mouseMove(target, target->mapFromGlobal(point));
        });
        delay += 60;
    }
    // To the window, as the keyboard sends it: a running drag watches the
    // windows' input only.
    QTimer::singleShot(delay + 100, context, [] {
        QTest::keyClick(QGuiApplication::focusWindow(), Qt::Key_Escape);
    });
}

} // namespace DragDriver
