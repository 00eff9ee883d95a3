// SPDX-License-Identifier: MIT
// Copyright (c) 2026 Veltor
#pragma once

#include <QApplication>
#include <QMessageBox>
#include <QObject>
#include <QStringList>
#include <QTimer>
#include <QWidget>

/// Closes every modal window that opens over the window under test while
/// it is armed, and remembers what each one showed: its title, a message
/// box's text (empty for other windows) and a message box's icon.
class ModalCloser : public QObject
{
public:
    explicit ModalCloser(QWidget *owner)
        : m_owner(owner)
    {
        m_timer.setInterval(20);
        connect(&m_timer, &QTimer::timeout, this, &ModalCloser::poll);
        m_timer.start();
    }

    QStringList titles;
    QStringList texts;
    QList<QMessageBox::Icon> icons;

private:
    void poll()
    {
        QWidget *modal = QApplication::activeModalWidget();
        if (!modal || modal == m_owner)
            return;
        titles.append(modal->windowTitle());
        if (auto *box = qobject_cast<QMessageBox *>(modal)) {
            texts.append(box->text());
            icons.append(box->icon());
        } else {
            texts.append(QString());
            icons.append(QMessageBox::NoIcon);
        }
        modal->close();
    }

    QWidget *m_owner;
    QTimer m_timer;
};
