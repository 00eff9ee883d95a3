// SPDX-License-Identifier: MIT
// Copyright (c) 2026 Veltor
#pragma once

#include <QAccessible>
#include <QStringList>
#include <QWidget>

/// Reads a window as a screen reader does, through Qt's accessibility
/// tree, and lists every visible interactive element that has no name:
/// each entry is the element's role number and its object's name.
namespace AccessibilityAudit {

inline bool isInteractive(QAccessible::Role role)
{
    switch (role) {
    case QAccessible::PushButton:
    case QAccessible::CheckBox:
    case QAccessible::RadioButton:
    case QAccessible::ComboBox:
    case QAccessible::EditableText:
    case QAccessible::ScrollBar:
    case QAccessible::Slider:
    case QAccessible::SpinBox:
    case QAccessible::List:
    case QAccessible::ButtonMenu:
    case QAccessible::ButtonDropDown:
    case QAccessible::ButtonDropGrid:
    case QAccessible::Link:
        return true;
    default:
        return false;
    }
}

inline void collectUnnamed(QAccessibleInterface *face, QStringList &unnamed, int depth)
{
    if (!face || !face->isValid() || depth > 32 || face->state().invisible)
        return;
    if (isInteractive(face->role()) && face->text(QAccessible::Name).trimmed().isEmpty()) {
        const QObject *object = face->object();
        unnamed.append(QStringLiteral("role %1 %2").arg(int(face->role())).arg(
            object ? object->objectName() + QStringLiteral(" (") + QString::fromLatin1(object->metaObject()->className())
                         + QStringLiteral(")")
                   : QStringLiteral("(no object)")));
    }
    for (int i = 0; i < face->childCount(); ++i)
        collectUnnamed(face->child(i), unnamed, depth + 1);
}

/// The unnamed interactive elements of `window`; empty when every one has
/// a name.
inline QStringList unnamedInteractiveElements(QWidget *window)
{
    QStringList unnamed;
    collectUnnamed(QAccessible::queryAccessibleInterface(window), unnamed, 0);
    return unnamed;
}

} // namespace AccessibilityAudit
