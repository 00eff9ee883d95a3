// SPDX-License-Identifier: MIT
// Copyright (c) 2026 Veltor
#pragma once

#include <QLabel>

/// A label for windows laid out by Qt's layouts. A layout asks each label
/// for its size hints again and again, and each answer lays the text out
/// anew; this label measures each text once per face, width and look, for
/// every label alike in the process, so a window that opens again is laid
/// out without measuring any text.
class MeasuredLabel : public QLabel
{
    Q_OBJECT
public:
    explicit MeasuredLabel(const QString &text, QWidget *parent = nullptr);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    int heightForWidth(int width) const override;
};
