// SPDX-License-Identifier: MIT
// Copyright (c) 2026 Veltor
#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QPointer>

#include <functional>

class QWidget;

/// Opens a modal window the way the program does, through a call that
/// returns only when the window has closed, and times it: from the call to
/// the window's first paint. The window is closed right after that paint,
/// as a user closes it, so the call returns.
class ModalProbe : public QObject
{
public:
    struct Result
    {
        /// False when the call returned without showing a modal window.
        bool opened = false;
        double milliseconds = 0;
    };

    ModalProbe();
    ~ModalProbe() override;

    /// Runs `open`; `atFirstPaint`, when given, sees the window at its first
    /// paint, before it is closed.
    Result run(const std::function<void()> &open, const std::function<void(QWidget *)> &atFirstPaint = {});

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    bool m_watching = false;
    QElapsedTimer m_clock;
    double m_milliseconds = 0;
    QPointer<QWidget> m_window;
    std::function<void(QWidget *)> m_atFirstPaint;
};
