// SPDX-License-Identifier: MIT
// Copyright (c) 2026 Veltor
#include "PlainMirror.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>

void PlainMirror::capture(QWidget *window)
{
    // A new capture replaces the earlier one.
    m_controls.clear();
    m_size = window->size();
    m_caption = window->windowTitle();
    // -1 stands for the window itself, which create() reads as "put it on the dialog".
    captureChildren(window, -1);
}

void PlainMirror::captureChildren(QWidget *parent, int parentIndex)
{
    // Only direct children are walked. The walk goes deeper only into group boxes, so what sits
    // inside any other widget is not noted.
    for (QWidget *child : parent->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
        // Child windows and widgets that report isHidden() get no counterpart.
        if (child->isWindow() || child->isHidden())
            continue;
        // Every control starts as a Button whose text is its object name. A widget matching none
        // of the casts below keeps that, so it is mirrored as a QPushButton captioned with its
        // object name. qobject_cast also matches subclasses, so a subclass of QLabel, for
        // instance, becomes a Label.
        Control control{Kind::Button, parentIndex, child->geometry(), child->objectName(), {}};
        if (auto *frame = qobject_cast<QGroupBox *>(child)) {
            control.kind = Kind::Frame;
            control.text = frame->title();
        } else if (auto *label = qobject_cast<QLabel *>(child)) {
            control.kind = Kind::Label;
            control.text = label->text();
        } else if (auto *list = qobject_cast<QComboBox *>(child)) {
            control.kind = Kind::List;
            for (int i = 0; i < list->count(); ++i)
                control.entries.append(list->itemText(i));
        } else if (auto *box = qobject_cast<QCheckBox *>(child)) {
            control.kind = Kind::CheckBox;
            control.text = box->text();
        } else if (auto *option = qobject_cast<QRadioButton *>(child)) {
            control.kind = Kind::OptionButton;
            control.text = option->text();
        } else if (auto *line = qobject_cast<QLineEdit *>(child)) {
            control.kind = Kind::TextBox;
            control.text = line->text();
        } else if (auto *text = qobject_cast<QPlainTextEdit *>(child)) {
            control.kind = Kind::MultiLineTextBox;
            control.text = text->toPlainText();
        } else if (qobject_cast<QScrollBar *>(child)) {
            // Orientation is not noted; create() makes every scroll bar horizontal.
            control.kind = Kind::ScrollBar;
        } else if (qobject_cast<QListWidget *>(child)) {
            // The list's items are not noted; the mirror is an empty QListWidget.
            control.kind = Kind::ListBox;
        }
        m_controls.push_back(control);
        // The frame is pushed before its children, so its index is size() - 1 and every child's
        // parent index points at an earlier entry.
        if (control.kind == Kind::Frame)
            captureChildren(child, int(m_controls.size()) - 1);
    }
}

QDialog *PlainMirror::create(QWidget *parent) const
{
    auto *dialog = new QDialog(parent);
    dialog->setWindowTitle(m_caption);
    dialog->setFixedSize(m_size);
    // `made` holds the widget built for each entry of m_controls at the same index. That is why
    // every control, frames or not, is pushed.
    std::vector<QWidget *> made;
    made.reserve(m_controls.size());
    for (const Control &control : m_controls) {
        // The parent index is always lower than the control's own index, so made[] already holds
        // that frame's QGroupBox.
        QWidget *host = control.parent < 0 ? static_cast<QWidget *>(dialog) : made[size_t(control.parent)];
        QWidget *widget = nullptr;
        switch (control.kind) {
        case Kind::Frame:
            widget = new QGroupBox(control.text, host);
            break;
        case Kind::Label:
            widget = new QLabel(control.text, host);
            break;
        case Kind::List: {
            auto *list = new QComboBox(host);
            list->addItems(control.entries);
            widget = list;
            break;
        }
        case Kind::CheckBox:
            widget = new QCheckBox(control.text, host);
            break;
        case Kind::OptionButton:
            widget = new QRadioButton(control.text, host);
            break;
        case Kind::TextBox:
            widget = new QLineEdit(control.text, host);
            break;
        case Kind::MultiLineTextBox:
            widget = new QPlainTextEdit(control.text, host);
            break;
        case Kind::ScrollBar:
            widget = new QScrollBar(Qt::Horizontal, host);
            break;
        case Kind::ListBox:
            widget = new QListWidget(host);
            break;
        case Kind::Button:
            widget = new QPushButton(control.text, host);
            break;
        }
        // The geometry was read relative to the control's parent, so controls inside a frame keep
        // their place within that frame.
        widget->setGeometry(control.geometry);
        made.push_back(widget);
    }
    return dialog;
}
