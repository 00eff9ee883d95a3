// SPDX-License-Identifier: MIT
// Copyright (c) 2026 Veltor
#pragma once

#include <QRect>
#include <QString>
#include <QStringList>

#include <vector>

class QDialog;
class QWidget;

/// The baseline of the window benchmarks: a plain dialog with one plain Qt
/// widget for each control of a window (those inside frames included, the
/// parts inside custom widgets not), of the same kind where Qt has one, at
/// the same place with the same text. The program's own controls become
/// QPushButtons.
class PlainMirror
{
public:
    /// Notes the controls of `window`.
    void capture(QWidget *window);

    /// A new plain dialog of the captured window's size and caption.
    QDialog *create(QWidget *parent) const;

    int controlCount() const { return int(m_controls.size()); }
    bool isEmpty() const { return m_controls.empty(); }

private:
    enum class Kind { Frame, Label, List, CheckBox, OptionButton, TextBox, MultiLineTextBox, ScrollBar, ListBox, Button };

    struct Control
    {
        Kind kind;
        int parent; // index of the frame it stands in, -1 for the window
        QRect geometry;
        QString text;
        QStringList entries;
    };

    void captureChildren(QWidget *parent, int parentIndex);

    std::vector<Control> m_controls;
    QSize m_size;
    QString m_caption;
};
