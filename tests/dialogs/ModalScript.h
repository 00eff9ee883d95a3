// SPDX-License-Identifier: MIT
// Copyright (c) 2026 Veltor
#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QTimer>

#include <functional>

class QFileDialog;
class QMessageBox;
class QWidget;

/// Plays a person at the keyboard for modal windows that a test opens:
/// each step waits until a window of its kind is the active modal widget
/// and then acts on it. Message boxes that no step expects are recorded
/// and closed, so a wrong message shows up as a failed check, not a hang.
class ModalScript : public QObject
{
    Q_OBJECT
public:
    struct SeenBox
    {
        QString text;
        QString title;
        int icon = 0;
        QString objectName;
    };

    explicit ModalScript(QObject *parent = nullptr);

    /// Acts on the next file dialog.
    ModalScript &fileDialog(std::function<void(QFileDialog *)> action);
    /// Records the next message box and answers it with `button`
    /// (a QMessageBox::StandardButton).
    ModalScript &messageBox(int button);

    /// Types `name` into the file dialog's name box and presses Return.
    static void typeNameAndReturn(QFileDialog *dialog, const QString &name);
    /// Presses Escape in the file dialog.
    static void cancel(QFileDialog *dialog);

    bool finished() const { return m_steps.isEmpty(); }
    /// Every message box seen, expected or not, in order.
    const QList<SeenBox> &boxes() const { return m_boxes; }
    /// Message boxes and file dialogs that no step expected.
    int unexpectedBoxes() const { return m_unexpected; }
    /// State of the file dialog as the last step found it.
    QStringList lastNameFilters;
    QString lastSelectedFilter;
    QString lastDirectory;
    QString lastNameText;
    QString lastTitle;

private:
    void poll();
    void record(QMessageBox *box);

    struct Step
    {
        bool forFileDialog = false;
        std::function<void(QFileDialog *)> fileAction;
        int button = 0;
    };
    QList<Step> m_steps;
    QList<SeenBox> m_boxes;
    int m_unexpected = 0;
    QTimer m_timer;
};
