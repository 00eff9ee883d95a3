// SPDX-License-Identifier: MIT
// Copyright (c) 2026 Veltor
#pragma once

#include <QScrollBar>

/// A horizontal scroll bar that is an editor like any other: reached by
/// Tab, and moved by the arrow keys in the direction they point (Right
/// raises the value in a left-to-right layout). Qt's scroll bars invert
/// their controls so that the wheel scrolls content naturally, which also
/// turns the Left and Right keys round; the wheel keeps Qt's behaviour.
class HorizontalScrollBar : public QScrollBar
{
    Q_OBJECT
public:
    explicit HorizontalScrollBar(QWidget *parent = nullptr);

protected:
    void keyPressEvent(QKeyEvent *event) override;
};
