// SPDX-License-Identifier: MIT
// Copyright (c) 2026 Veltor
#pragma once

#include "Quillon.h"

#include <QObject>
#include <QSet>
#include <QStringList>

/// Writes every event a button raises as a line like "MouseDown(1,0,40,25)",
/// the way an event log shows them, for tests to compare.
class EventRecorder : public QObject
{
public:
    /// Records the events named in `only` (all when empty).
    explicit EventRecorder(QuillonCtl::Quillon *button, const QStringList &only = {})
        : m_only(only.begin(), only.end())
    {
        using QuillonCtl::Quillon;
        // Makes one slot per mouse event; the captured name lets all three signals share the code,
        // and the four arguments are written in signal order.
        auto mouse = [this](const char *name) {
            return [this, name](qint16 &b, qint16 &s, float &x, float &y) {
                add(name, QStringLiteral("(%1,%2,%3,%4)").arg(b).arg(s).arg(double(x)).arg(double(y)));
            };
        };
        // Every connection uses the recorder as context, so Qt drops them all when the recorder is
        // destroyed.
        connect(button, &Quillon::MouseDown, this, mouse("MouseDown"));
        connect(button, &Quillon::MouseUp, this, mouse("MouseUp"));
        connect(button, &Quillon::MouseMove, this, mouse("MouseMove"));
        connect(button, &Quillon::Click, this, [this] { add("Click"); });
        connect(button, &Quillon::DblClick, this, [this] { add("DblClick"); });
        connect(button, &Quillon::KeyDown, this,
                [this](qint16 &k, qint16 &s) { add("KeyDown", QStringLiteral("(%1,%2)").arg(k).arg(s)); });
        connect(button, &Quillon::KeyUp, this,
                [this](qint16 &k, qint16 &s) { add("KeyUp", QStringLiteral("(%1,%2)").arg(k).arg(s)); });
        connect(button, &Quillon::KeyPress, this,
                [this](qint16 &a) { add("KeyPress", QStringLiteral("(%1)").arg(a)); });
        connect(button, &Quillon::MouseEnter, this, [this] { add("MouseEnter"); });
        connect(button, &Quillon::MouseExit, this, [this] { add("MouseExit"); });
        // Besides logging, PushTimer counts the ticks raised while the button is not down; two
        // ticks after the release make pushTimerWhileUp 2.
        connect(button, &Quillon::PushTimer, this, [this, button] {
            add("PushTimer");
            pushTimerWhileUp += button->isDown() ? 0 : 1;
        });
        connect(button, &Quillon::GotFocus, this, [this] { add("GotFocus"); });
        connect(button, &Quillon::LostFocus, this, [this] { add("LostFocus"); });
        // The menu argument is ignored; only the event's name is logged.
        connect(button, &Quillon::DropDownClick, this, [this](QMenu *&) { add("DropDownClick"); });
    }

    // One entry per recorded event in the order raised, such as "KeyPress(13)" or "Click".
    QStringList lines;
    int pushTimerWhileUp = 0;

    int count(const QString &name) const
    {
        int n = 0;
        // A line counts only when it is exactly the name or the name followed by its parameter
        // list, so count("Key") matches neither "KeyDown(…)" nor "KeyUp(…)", and
        // count("MouseDown") ignores "MouseMove(…)".
        for (const QString &line : lines)
            n += (line == name || line.startsWith(name + u'(')) ? 1 : 0;
        return n;
    }

private:
    void add(const char *name, const QString &parameters = {})
    {
        const QString event = QString::fromLatin1(name);
        // An empty filter records everything; otherwise events not named are dropped before they
        // reach lines.
        if (!m_only.isEmpty() && !m_only.contains(event))
            return;
        lines.append(event + parameters);
    }

    QSet<QString> m_only;
};
