// SPDX-License-Identifier: MIT
// Copyright (c) 2026 Veltor
#include "HorizontalScrollBar.h"

#include <QKeyEvent>

HorizontalScrollBar::HorizontalScrollBar(QWidget *parent)
    : QScrollBar(Qt::Horizontal, parent)
{
    // StrongFocus lets both Tab and a click give the bar the focus.
    setFocusPolicy(Qt::StrongFocus);
}

void HorizontalScrollBar::keyPressEvent(QKeyEvent *event)
{
    const bool left = event->key() == Qt::Key_Left;
    const bool right = event->key() == Qt::Key_Right;
    // Any other key, or an arrow pressed with any modifier, keeps Qt's own handling.
    if ((!left && !right) || event->modifiers() != Qt::NoModifier) {
        QScrollBar::keyPressEvent(event);
        return;
    }
    // The value rises for Right in a left-to-right layout and for Left in a right-to-left one. For
    // example, Left in a right-to-left layout gives false != true, which is true.
    const bool raise = right != isRightToLeft();
    triggerAction(raise ? SliderSingleStepAdd : SliderSingleStepSub);
    event->accept();
}
