// SPDX-License-Identifier: MIT
// Copyright (c) 2026 Veltor
#include "FirstPaintReport.h"
#include "FontCatalogueWarmUp.h"
#include "GuardedApplication.h"
#include "frmMenu.h"

int main(int argc, char *argv[])
{
    // Fonts are read meanwhile the connection to the display is made.
    FontCatalogueWarmUp::start();
    GuardedApplication app(argc, argv);
    frmMenu menu;
    FirstPaintReport::watchIfRequested(&menu);
    menu.show();
    return app.exec();
}
