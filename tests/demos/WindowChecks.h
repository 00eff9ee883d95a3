// SPDX-License-Identifier: MIT
// Copyright (c) 2026 Veltor
#pragma once

#include "pucEventList.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QRect>
#include <QStringList>
#include <QTest>
#include <QWidget>

#include <initializer_list>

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

/// The push button of `log` whose caption is `caption`, or null.
inline QPushButton *logButton(const pucEventList *log, const QString &caption)
{
    for (QPushButton *button : log->findChildren<QPushButton *>()) {
        if (button->text() == caption)
            return button;
    }
    return nullptr;
}

/// Replaces the text of `box` as a user does: focus, select all, then type
/// (an empty text is a Backspace over the selection).
inline void typeInto(QLineEdit *box, const QString &text)
{
    box->setFocus();
    box->selectAll();
    if (text.isEmpty())
        QTest::keyClick(box, Qt::Key_Backspace);
    else
        QTest::keyClicks(box, text);
}

/// Tab, as a keyboard presses it: the release goes to the widget that has
/// the focus by then.
inline void pressTab()
{
    QTest::keyPress(QApplication::focusWidget(), Qt::Key_Tab);
    QTest::keyRelease(QApplication::focusWidget(), Qt::Key_Tab);
}

/// The focus stops that Tab walks from the focused `first` round to it
/// again, by name; a widget inside one of `compounds` (an event log, a
/// text tip) counts as that compound, and its parts as one stop. At most
/// `limit` presses.
inline QStringList tabStops(const QWidget *first, std::initializer_list<const QWidget *> compounds, int limit = 60)
{
    auto nameOf = [compounds](const QWidget *widget) {
        for (const QWidget *compound : compounds) {
            if (compound->isAncestorOf(widget))
                return compound->objectName();
        }
        return widget->objectName();
    };
    QStringList stops;
    for (int i = 0; i < limit; ++i) {
        pressTab();
        const QWidget *focus = QApplication::focusWidget();
        if (!focus) {
            stops.append(QStringLiteral("(no focus)"));
            break;
        }
        if (focus == first)
            break;
        const QString name = nameOf(focus);
        if (stops.isEmpty() || stops.last() != name)
            stops.append(name);
    }
    return stops;
}

} // namespace WindowChecks
