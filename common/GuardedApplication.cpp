// SPDX-License-Identifier: MIT
// Copyright (c) 2026 Veltor
#include "GuardedApplication.h"

#include "AppInfo.h"
#include "ErrorBoundary.h"
#include "FontCatalogueWarmUp.h"
#include "WindowConventions.h"

// Sets the names first and installs the look last, so the look is installed on a fully named
// application object.
GuardedApplication::GuardedApplication(int &argc, char **argv)
    : QApplication(argc, argv)
{
    setApplicationName(AppInfo::title());
    setOrganizationName(AppInfo::organisation());
    installProgramLook();
}

bool GuardedApplication::notify(QObject *receiver, QEvent *event)
{
    // An exception from any handler stops here and is reported; returning false tells Qt the event
    // went unhandled, and the event loop carries on.
    try {
        return QApplication::notify(receiver, event);
    } catch (...) {
        ErrorBoundary::reportCurrentException();
        return false;
    }
}

void GuardedApplication::installProgramLook()
{
    // Joins the fontconfig reading thread before any font is looked up, so Qt takes over the
    // configuration already loaded instead of reading it again.
    FontCatalogueWarmUp::waitUntilReady();
    WindowConventions::loadProgramFonts();
    QApplication::setFont(WindowConventions::tahoma());
    QApplication::setWindowIcon(WindowConventions::windowIcon());
}
