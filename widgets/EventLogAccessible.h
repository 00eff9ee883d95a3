// SPDX-License-Identifier: MIT
// Copyright (c) 2026 Veltor
#pragma once

#include <QAccessibleWidget>
#include <QHash>

class EventLogView;

/// How an event log's list presents itself to assistive technology: a list
/// named by its label, whose items are its lines. The items' interfaces are
/// made only when a client asks for them, so a log that nobody reads costs
/// nothing per line.
class EventLogAccessible : public QAccessibleWidget
{
public:
    explicit EventLogAccessible(EventLogView *view);
    ~EventLogAccessible() override;

    /// Registers the interface with Qt's accessibility once per process.
    static void install();

    int childCount() const override;
    QAccessibleInterface *child(int index) const override;
    int indexOfChild(const QAccessibleInterface *child) const override;
    QAccessibleInterface *childAt(int x, int y) const override;
    QAccessibleInterface *focusChild() const override;

    /// Drops the interfaces of the lines, whose rows have moved (the
    /// oldest lines were dropped or the list was emptied).
    void forgetLines();

private:
    EventLogView *view() const;

    mutable QHash<int, QAccessible::Id> m_lines;
};
