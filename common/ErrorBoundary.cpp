// SPDX-License-Identifier: MIT
// Copyright (c) 2026 Veltor
#include "ErrorBoundary.h"

#include "AppInfo.h"

#include <QApplication>
#include <QMessageBox>

namespace ErrorBoundary {

QString messageText(const RuntimeError &error)
{
    return QStringLiteral("Run-time error '%1':\n\n%2").arg(error.number()).arg(error.description());
}

void report(const RuntimeError &error)
{
    // Parented to the active window, if there is one; exec blocks until the user presses OK.
    QMessageBox box(QMessageBox::Critical, AppInfo::title(), messageText(error), QMessageBox::Ok,
                    QApplication::activeWindow());
    box.setObjectName(QStringLiteral("runtimeErrorBox"));
    box.exec();
}

void reportCurrentException()
{
    try {
        // Rethrows the exception being handled, so this must be called only inside a catch block;
        // with none active, throw; calls std::terminate.
        throw;
    } catch (const RuntimeError &error) {
        report(error);
    } catch (const std::exception &error) {
        // Other exceptions are reported under number 0, with their own text or a fixed one.
        report(RuntimeError(0, QString::fromLocal8Bit(error.what())));
    } catch (...) {
        report(RuntimeError(0, QStringLiteral("Unknown error")));
    }
}

bool guard(const std::function<void()> &handler)
{
    try {
        handler();
        return true;
    } catch (...) {
        // The exception is reported and swallowed here; false tells the caller the handler failed.
        reportCurrentException();
        return false;
    }
}

} // namespace ErrorBoundary
