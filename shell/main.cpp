// SPDX-License-Identifier: MIT
// Copyright (c) 2026 Veltor
#include "FirstPaintReport.h"
#include "GuardedApplication.h"
#include "frmMenu.h"

int main(int argc, char *argv[])
{
    GuardedApplication app(argc, argv);
    frmMenu menu;
    FirstPaintReport::watchIfRequested(&menu);
    menu.show();
    return app.exec();
}
