// SPDX-License-Identifier: MIT
// Copyright (c) 2026 Veltor
#include "DragDropTextBox.h"

#include <QGuiApplication>
#include <QMimeData>
#include <QMouseEvent>
#include <QTextCursor>
#include <QTextDocumentFragment>

DragDropTextBox::DragDropTextBox(QWidget *parent)
    : QPlainTextEdit(parent)
{
}

QMimeData *DragDropTextBox::createMimeDataFromSelection() const
{
    // The caller owns the returned object: Qt's drag and clipboard code take it over and delete
    // it.
    auto *data = new QMimeData;
    data->setText(textCursor().selection().toPlainText());
    return data;
}

void DragDropTextBox::mouseMoveEvent(QMouseEvent *event)
{
    // May run a whole drag of the selection before it returns.
    QPlainTextEdit::mouseMoveEvent(event);
    // The event's buttons tell what was held when this move arrived, and the application's tell
    // what is held now that the base call has returned. So "held then, free now" means a drag
    // inside that call took the release with it.
    const bool wasHeld = event->buttons().testFlag(Qt::LeftButton);
    const bool isHeld = QGuiApplication::mouseButtons().testFlag(Qt::LeftButton);
    if (!wasHeld || isHeld)
        return;
    // The release reports the left button as the one that changed and no button as still held, at
    // the move's own positions, so the box ends its selection and scrolling as if the real release
    // had reached it.
    QMouseEvent release(QEvent::MouseButtonRelease, event->position(), event->scenePosition(),
                        event->globalPosition(), Qt::LeftButton, Qt::NoButton, event->modifiers());
    mouseReleaseEvent(&release);
}
