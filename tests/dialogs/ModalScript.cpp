// SPDX-License-Identifier: MIT
// Copyright (c) 2026 Veltor
#include "ModalScript.h"

#include <QAbstractButton>
#include <QPushButton>
#include <QApplication>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QTest>

ModalScript::ModalScript(QObject *parent)
    : QObject(parent)
{
    m_timer.setInterval(30);
    connect(&m_timer, &QTimer::timeout, this, &ModalScript::poll);
    m_timer.start();
}

ModalScript &ModalScript::fileDialog(std::function<void(QFileDialog *)> action)
{
    Step step;
    step.forFileDialog = true;
    step.fileAction = std::move(action);
    m_steps.append(step);
    return *this;
}

ModalScript &ModalScript::messageBox(int button)
{
    Step step;
    step.button = button;
    m_steps.append(step);
    return *this;
}

void ModalScript::typeNameAndReturn(QFileDialog *dialog, const QString &name)
{
    auto *edit = dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
    QVERIFY(edit);
    edit->setFocus();
    edit->setText(name);
    QTest::keyClick(edit, Qt::Key_Return);
}

void ModalScript::cancel(QFileDialog *dialog)
{
    QTest::keyClick(dialog, Qt::Key_Escape);
}

void ModalScript::record(QMessageBox *box)
{
    m_boxes.append({box->text(), box->windowTitle(), int(box->icon()), box->objectName()});
}

void ModalScript::poll()
{
    QWidget *modal = QApplication::activeModalWidget();
    if (!modal || !modal->isVisible())
        return;
    if (auto *box = qobject_cast<QMessageBox *>(modal)) {
        record(box);
        int button = QMessageBox::Ok;
        if (!m_steps.isEmpty() && !m_steps.constFirst().forFileDialog) {
            button = m_steps.takeFirst().button;
        } else {
            ++m_unexpected;
            button = box->defaultButton() ? box->standardButton(box->defaultButton()) : int(QMessageBox::Ok);
        }
        if (QAbstractButton *target = box->button(QMessageBox::StandardButton(button)))
            target->click();
        else
            box->reject();
        return;
    }
    auto *dialog = qobject_cast<QFileDialog *>(modal);
    if (!dialog)
        return;
    if (m_steps.isEmpty()) {
        // A dialog no step expects: close it so the test can report it.
        ++m_unexpected;
        dialog->reject();
        return;
    }
    if (!m_steps.constFirst().forFileDialog)
        return;
    const Step step = m_steps.takeFirst();
    lastNameFilters = dialog->nameFilters();
    lastSelectedFilter = dialog->selectedNameFilter();
    lastDirectory = dialog->directory().absolutePath();
    if (auto *edit = dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit")))
        lastNameText = edit->text();
    lastTitle = dialog->windowTitle();
    // The step may open a nested modal window. A timer is not fired again
    // while its own slot runs, so the step runs from a timer of its own and
    // this one stays free to serve the nested window.
    QPointer<QFileDialog> target(dialog);
    QTimer::singleShot(0, this, [target, action = step.fileAction] {
        if (target)
            action(target);
    });
}
