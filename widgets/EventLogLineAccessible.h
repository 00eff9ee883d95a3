// SPDX-License-Identifier: MIT
// Copyright (c) 2026 Veltor
#pragma once

#include <QAccessibleInterface>
#include <QPointer>

class EventLogView;

/// One line of an event log as assistive technology sees it: a list item
/// whose name is the line as shown, selected when the line is.
class EventLogLineAccessible : public QAccessibleInterface
{
public:
    EventLogLineAccessible(EventLogView *view, int row);

    int row() const { return m_row; }

    bool isValid() const override;
    QObject *object() const override;
    QWindow *window() const override;
    QAccessibleInterface *parent() const override;
    QAccessibleInterface *child(int index) const override;
    int childCount() const override;
    int indexOfChild(const QAccessibleInterface *child) const override;
    QAccessibleInterface *childAt(int x, int y) const override;
    QString text(QAccessible::Text t) const override;
    void setText(QAccessible::Text t, const QString &text) override;
    QRect rect() const override;
    QAccessible::Role role() const override;
    QAccessible::State state() const override;

private:
    QPointer<EventLogView> m_view;
    int m_row;
};
