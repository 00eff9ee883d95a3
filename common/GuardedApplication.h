// SPDX-License-Identifier: MIT
// Copyright (c) 2026 Veltor
#pragma once

#include <QApplication>

/// The program's application object. Every event is delivered inside the
/// error boundary: an error that escapes a handler is shown in a message
/// box and the event loop goes on.
class GuardedApplication : public QApplication
{
    Q_OBJECT
public:
    GuardedApplication(int &argc, char **argv);

    bool notify(QObject *receiver, QEvent *event) override;

    /// Loads the bundled faces (Tahoma, MS Sans Serif) when the system
    /// has them and sets the program's default font and window icon.
    static void installProgramLook();
};
