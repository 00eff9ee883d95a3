// SPDX-License-Identifier: MIT
// Copyright (c) 2026 Veltor
#pragma once

#include <QFont>
#include <QGroupBox>

/// A frame whose title is drawn in Tahoma Bold while the frame itself, and
/// so every control inside it, keeps the window's regular face. A frame
/// given a bold font would hand it down to its controls, and each would
/// then need a regular font of its own; a drop-down list that is given a
/// font builds its popup list at once instead of when it first opens.
class TitledFrame : public QGroupBox
{
    Q_OBJECT
public:
    explicit TitledFrame(const QString &title, QWidget *parent = nullptr);

    /// The face the title is drawn in.
    QFont titleFont() const { return m_titleFont; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QFont m_titleFont;
};
