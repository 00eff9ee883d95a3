// SPDX-License-Identifier: MIT
// Copyright (c) 2026 Veltor
#pragma once

#include "pucEventList.h"

#include <QRect>
#include <QStringList>
#include <QTest>
#include <QWidget>

/// What the window tests check alike on every demonstration window. The
/// checks report through QtTest; a caller that goes on after one should
/// look at QTest::currentTestFailed().
namespace WindowChecks {

/// Shows `window` as a user opens it: on screen and the active window.
[[nodiscard]] inline bool showActive(QWidget *window)
{
    window->show();
    if (!QTest::qWaitForWindowExposed(window))
        return false;
    window->activateWindow();
    return true;
}

/// The frame every demonstration window has: its name and title, a fixed
/// size, and a close box without minimise or maximise boxes.
inline void fixedDialogFrame(const QWidget *window, const QString &name, const QString &title, QSize size)
{
    QCOMPARE(window->objectName(), name);
    QCOMPARE(window->windowTitle(), title);
    QCOMPARE(window->size(), size);
    QCOMPARE(window->minimumSize(), window->maximumSize());
    const Qt::WindowFlags flags = window->windowFlags();
    QVERIFY(!(flags & Qt::WindowMinimizeButtonHint));
    QVERIFY(!(flags & Qt::WindowMaximizeButtonHint));
    QVERIFY(flags & Qt::WindowCloseButtonHint);
}

/// The child `name` of `window` sits in `parentName` at `geometry`.
inline void placed(const QWidget *window, const QString &name, const QString &parentName, const QRect &geometry)
{
    const auto *widget = window->findChild<QWidget *>(name);
    QVERIFY2(widget, qPrintable(name));
    QCOMPARE(widget->parentWidget()->objectName(), parentName);
    QCOMPARE(widget->geometry(), geometry);
}

/// The events of a log as they read without their line numbers.
inline QStringList eventTexts(const pucEventList *log)
{
    QStringList texts;
    for (int row = 0; row < log->lineCount(); ++row)
        texts.append(log->lineText(row).section(QLatin1Char('\t'), 1));
    return texts;
}

} // namespace WindowChecks
