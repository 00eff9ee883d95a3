// SPDX-License-Identifier: MIT
// Copyright (c) 2026 Veltor
#include "EventLogLineAccessible.h"

#include "EventLogView.h"

#include <QWidget>
#include <QWindow>

EventLogLineAccessible::EventLogLineAccessible(EventLogView *view, int row)
    : m_view(view)
    , m_row(row)
{
}

bool EventLogLineAccessible::isValid() const
{
    // The interface is valid only while the view lives, has a model and the row lies within it;
    // the row is an index, so after the oldest lines are dropped it names a different line.
    return m_view && m_view->model() && m_row >= 0 && m_row < m_view->model()->rowCount(m_view->rootIndex());
}

QObject *EventLogLineAccessible::object() const
{
    // A line has no QObject of its own; its data is read through the view.
    return nullptr;
}

QWindow *EventLogLineAccessible::window() const
{
    // The window handle of the view's top-level widget, looked up on each call.
    return m_view ? m_view->window()->windowHandle() : nullptr;
}

QAccessibleInterface *EventLogLineAccessible::parent() const
{
    return m_view ? QAccessible::queryAccessibleInterface(m_view.data()) : nullptr;
}

QAccessibleInterface *EventLogLineAccessible::child(int) const
{
    return nullptr;
}

int EventLogLineAccessible::childCount() const
{
    return 0;
}

int EventLogLineAccessible::indexOfChild(const QAccessibleInterface *) const
{
    return -1;
}

QAccessibleInterface *EventLogLineAccessible::childAt(int, int) const
{
    return nullptr;
}

QString EventLogLineAccessible::text(QAccessible::Text t) const
{
    if (t != QAccessible::Name || !isValid())
        return {};
    // Only the name is given, read from the model's display text on each call, so it matches what
    // the row shows now.
    return m_view->model()->index(m_row, 0, m_view->rootIndex()).data(Qt::DisplayRole).toString();
}

void EventLogLineAccessible::setText(QAccessible::Text, const QString &)
{
    // The log's lines are read-only.
}

QRect EventLogLineAccessible::rect() const
{
    if (!isValid())
        return {};
    const QRect row = m_view->visualRect(m_view->model()->index(m_row, 0, m_view->rootIndex()));
    // visualRect() is in viewport coordinates; the corner is mapped to screen coordinates and the
    // size kept.
    return QRect(m_view->viewport()->mapToGlobal(row.topLeft()), row.size());
}

QAccessible::Role EventLogLineAccessible::role() const
{
    return QAccessible::ListItem;
}

QAccessible::State EventLogLineAccessible::state() const
{
    QAccessible::State s;
    if (!isValid()) {
        s.invalid = true;
        return s;
    }
    const QModelIndex index = m_view->model()->index(m_row, 0, m_view->rootIndex());
    s.selectable = true;
    s.focusable = true;
    s.readOnly = true;
    s.selected = m_view->selectionModel() && m_view->selectionModel()->isSelected(index);
    s.focused = m_view->hasFocus() && m_view->currentIndex() == index;
    const QRect row = m_view->visualRect(index);
    // A row scrolled out of the viewport is reported invisible and offscreen; a row shown only in
    // part counts as visible.
    if (!m_view->viewport()->rect().intersects(row)) {
        s.invisible = true;
        s.offscreen = true;
    }
    return s;
}
