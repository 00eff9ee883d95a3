// SPDX-License-Identifier: MIT
// Copyright (c) 2026 Veltor
#include "TitledFrame.h"

#include "WindowConventions.h"

#include <QStyleOptionGroupBox>
#include <QStylePainter>

TitledFrame::TitledFrame(const QString &title, QWidget *parent)
    : QGroupBox(title, parent)
    , m_titleFont(WindowConventions::tahoma(true))
{
}

void TitledFrame::paintEvent(QPaintEvent *)
{
    // As QGroupBox paints itself, with the title's face in both the painter
    // and the metrics the style places the title and the frame line by.
    QStylePainter painter(this);
    QStyleOptionGroupBox option;
    initStyleOption(&option);
    option.fontMetrics = QFontMetrics(m_titleFont, this);
    painter.setFont(m_titleFont);
    painter.drawComplexControl(QStyle::CC_GroupBox, option);
}
