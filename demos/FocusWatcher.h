// SPDX-License-Identifier: MIT
// Copyright (c) 2026 Veltor
#pragma once

#include <QHash>
#include <QObject>

#include <functional>

class QWidget;

/// Runs a handler when one of the watched controls takes the focus, for
/// any reason but the focus coming back from a popup (a combo's list, a
/// menu, the colour chooser's own popups), which is no new visit to the
/// control. Handlers run inside the error boundary.
class FocusWatcher : public QObject
{
    Q_OBJECT
public:
    explicit FocusWatcher(QObject *parent = nullptr);

    /// Watches `control`; a later call for the same control replaces its
    /// handler.
    void watch(QWidget *control, std::function<void()> handler);
    /// Forgets every control; no handler runs after this.
    void clear();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QHash<QObject *, std::function<void()>> m_handlers;
};
