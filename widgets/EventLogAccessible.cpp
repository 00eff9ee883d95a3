// SPDX-License-Identifier: MIT
// Copyright (c) 2026 Veltor
#include "EventLogAccessible.h"

#include "EventLogLineAccessible.h"
#include "EventLogView.h"

namespace {

// The class name must equal EventLogView's, and the widget check guards the static_cast that
// follows.
QAccessibleInterface *factory(const QString &className, QObject *object)
{
    if (className == QLatin1StringView(EventLogView::staticMetaObject.className()) && object
        && object->isWidgetType())
        return new EventLogAccessible(static_cast<EventLogView *>(object));
    return nullptr;
}

} // namespace

EventLogAccessible::EventLogAccessible(EventLogView *view)
    : QAccessibleWidget(view, QAccessible::List)
{
}

EventLogAccessible::~EventLogAccessible()
{
    forgetLines();
}

void EventLogAccessible::install()
{
    // The lambda runs once, when the static is first initialised, so however often install is
    // called the factory is installed only once.
    static const bool installed = [] {
        QAccessible::installFactory(factory);
        return true;
    }();
    Q_UNUSED(installed);
}

EventLogView *EventLogAccessible::view() const
{
    return static_cast<EventLogView *>(widget());
}

int EventLogAccessible::childCount() const
{
    const EventLogView *v = view();
    return v && v->model() ? v->model()->rowCount(v->rootIndex()) : 0;
}

QAccessibleInterface *EventLogAccessible::child(int index) const
{
    if (index < 0 || index >= childCount())
        return nullptr;
    // Interfaces are cached by row, so repeated calls for one row return the same registered
    // interface; forgetLines deletes them by id.
    const auto known = m_lines.constFind(index);
    if (known != m_lines.constEnd())
        return QAccessible::accessibleInterface(*known);
    auto *line = new EventLogLineAccessible(view(), index);
    m_lines.insert(index, QAccessible::registerAccessibleInterface(line));
    return line;
}

int EventLogAccessible::indexOfChild(const QAccessibleInterface *child) const
{
    const auto *line = dynamic_cast<const EventLogLineAccessible *>(child);
    if (!line || line->parent() != this)
        return -1;
    // A line whose row now lies at or past the row count, after rows were removed, has no index.
    return line->row() < childCount() ? line->row() : -1;
}

QAccessibleInterface *EventLogAccessible::childAt(int x, int y) const
{
    const EventLogView *v = view();
    // x and y are global screen coordinates, mapped into the viewport before the hit test.
    const QModelIndex index = v->indexAt(v->viewport()->mapFromGlobal(QPoint(x, y)));
    return index.isValid() ? child(index.row()) : nullptr;
}

QAccessibleInterface *EventLogAccessible::focusChild() const
{
    const EventLogView *v = view();
    // There is no focus child unless the view has focus and a valid current index.
    if (!v->hasFocus() || !v->currentIndex().isValid())
        return nullptr;
    return child(v->currentIndex().row());
}

void EventLogAccessible::forgetLines()
{
    // Deletes every cached line interface by its id and empties the map, so later child calls
    // build fresh ones.
    for (const QAccessible::Id id : std::as_const(m_lines))
        QAccessible::deleteAccessibleInterface(id);
    m_lines.clear();
}
