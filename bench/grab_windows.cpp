// SPDX-License-Identifier: MIT
// Copyright (c) 2026 Veltor
//
// Saves a picture of the main window and of every window it opens, as each
// looks at its first paint, into a folder: two runs (before and after a
// change that must not change the look) compare file by file. Every
// window is opened twice, the second picture named "<window>-2.png".
//
// Usage: grab_windows <folder>   (inside an X server: xvfb-run grab_windows out)
#include "GuardedApplication.h"
#include "ModalProbe.h"
#include "frmMenu.h"

#include <QDir>
#include <QPixmap>
#include <QTextStream>
#include <QWindow>

#include <utility>

namespace {

void waitUntilExposed(QWidget *widget)
{
    while (!(widget->windowHandle() && widget->windowHandle()->isExposed()))
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    QCoreApplication::processEvents();
}

} // namespace

int main(int argc, char *argv[])
{
    GuardedApplication app(argc, argv);
    if (argc < 2) {
        QTextStream(stderr) << "usage: grab_windows <folder>\n";
        return 2;
    }
    const QDir folder(QString::fromLocal8Bit(argv[1]));
    QDir().mkpath(folder.path());

    frmMenu menu;
    menu.show();
    waitUntilExposed(&menu);
    menu.grab().save(folder.filePath(QStringLiteral("menu.png")));

    const std::pair<int, const char *> windows[] = {
        {1, "general"}, {2, "colors"}, {3, "pictures"}, {4, "effects"}, {5, "dragdrop"}, {7, "dropdowns"}, {6, "about"},
    };
    // Each window twice: what a window keeps from one opening to the next
    // must not change its look ("general.png" and "general-2.png").
    ModalProbe probe;
    for (const QString &suffix : {QString(), QStringLiteral("-2")}) {
        for (const auto &[button, name] : windows) {
            const QString file = folder.filePath(QString::fromLatin1(name) + suffix + QStringLiteral(".png"));
            probe.run([&] { menu.cmdDemo_Click(button); }, [&](QWidget *shown) { shown->grab().save(file); });
        }
    }
    return 0;
}
