// SPDX-License-Identifier: MIT
// Copyright (c) 2026 Veltor
#include "OleDragDrop.h"

#include "DataObject.h"
#include "KeyCodes.h"
#include "Quillon.h"

#include <QCursor>
#include <QDrag>
#include <QDropEvent>
#include <QGuiApplication>
#include <QMetaMethod>
#include <QMimeData>

namespace QuillonCtl {
namespace {

qint32 effectOf(Qt::DropAction action)
{
    switch (action) {
    case Qt::CopyAction:
        return Quillon::EffectCopy;
    case Qt::MoveAction:
    case Qt::TargetMoveAction:
        return Quillon::EffectMove;
    default:
        return Quillon::EffectNone;
    }
}

qint32 effectsOf(Qt::DropActions actions)
{
    qint32 effects = Quillon::EffectNone;
    if (actions & Qt::CopyAction)
        effects |= Quillon::EffectCopy;
    if (actions & Qt::MoveAction)
        effects |= Quillon::EffectMove;
    return effects;
}

Qt::DropActions actionsOf(qint32 effects)
{
    Qt::DropActions actions;
    if (effects & Quillon::EffectCopy)
        actions |= Qt::CopyAction;
    if (effects & Quillon::EffectMove)
        actions |= Qt::MoveAction;
    return actions;
}

/// The action a drag or drop takes when Effect allows `effect`. A copy
/// whenever copy is allowed: a source's own preference for a move (a text
/// box's, for one) is not a request, and data must not leave its source
/// unless a move was asked for, by the handler leaving only move in Effect
/// or by the user holding Shift.
Qt::DropAction actionFor(const QDropEvent *event, qint32 effect)
{
    const Qt::DropActions allowed = actionsOf(effect) & event->possibleActions();
    const bool moveAsked = event->modifiers().testFlag(Qt::ShiftModifier);
    if ((allowed & Qt::MoveAction) && (moveAsked || !(allowed & Qt::CopyAction)))
        return Qt::MoveAction;
    return (allowed & Qt::CopyAction) ? Qt::CopyAction : Qt::IgnoreAction;
}

/// Accepts a drag or drop with the action that Effect allows, or refuses
/// it when Effect allows none.
void acceptWith(QDropEvent *event, qint32 effect)
{
    const Qt::DropAction action = actionFor(event, effect);
    event->setDropAction(action);
    event->setAccepted(action != Qt::IgnoreAction);
}

} // namespace

OleDragDrop::OleDragDrop(Quillon *button, std::function<void()> releaseButton)
    : m_button(button)
    , m_releaseButton(std::move(releaseButton))
{
}

// --- The button as a drag source ------------------------------------------

void OleDragDrop::startDrag()
{
    if (m_dragRunning)
        return;
    Quillon *q = m_button;
    const QPointer<Quillon> self(q);
    QPointer<DataObject> data = new DataObject(q);
    qint32 allowed = Quillon::EffectNone;
    Q_EMIT q->OLEStartDrag(data, allowed);
    if (!self)
        return;
    allowed &= Quillon::EffectCopy | Quillon::EffectMove;
    if (!data || allowed == Quillon::EffectNone || data->mimeData()->formats().isEmpty()) {
        // Nothing allowed or nothing to carry: the drag ends before it starts.
        delete data.data();
        qint32 effect = Quillon::EffectNone;
        Q_EMIT q->OLECompleteDrag(effect);
        return;
    }

    data->setDataRequestHandler([q, self, data](qint16 format) {
        if (!self || !data)
            return;
        qint16 requested = format;
        Q_EMIT q->OLESetData(data, requested);
    });

    // The drag is no child of the button: a handler that deletes the button
    // while the drag runs must not take the drag with it. It lives on the
    // heap, watched by a guard, because the platform's drag code deletes a
    // cancelled drag later by itself (Escape on X11).
    const QPointer<QDrag> drag = new QDrag(q);
    drag->setParent(nullptr);
    drag->setMimeData(data->releaseMimeData());
    QObject::connect(drag.data(), &QDrag::actionChanged, q, [q](Qt::DropAction action) {
        qint32 effect = effectOf(action);
        bool defaultCursors = true;
        Q_EMIT q->OLEGiveFeedback(effect, defaultCursors);
    });
    m_dragRunning = true;
    const Qt::DropActions actions = actionsOf(allowed);
    const Qt::DropAction result = drag->exec(actions, (actions & Qt::CopyAction) ? Qt::CopyAction : Qt::MoveAction);
    if (drag)
        drag->deleteLater();
    if (!self)
        return;
    m_dragRunning = false;
    ++m_dragsDone;
    // A drag started from a press (in a MouseDown handler) took the release
    // with it: the button must not stay pushed.
    m_releaseButton();
    if (data)
        data->setDataRequestHandler({});
    qint32 effect = effectOf(result);
    Q_EMIT q->OLECompleteDrag(effect);
    if (self && data)
        data->deleteLater();
}

// --- The button as a drop target --------------------------------------------

bool OleDragDrop::manualDrops() const
{
    return m_button->oleDropMode() == Quillon::qlxOLEDropManual;
}

/// Only a host that handles OLEDragDrop receives what is dropped; with no
/// handler a drop would go nowhere, and a move would lose the data.
bool OleDragDrop::takesDrops() const
{
    return m_button->isSignalConnected(QMetaMethod::fromSignal(&Quillon::OLEDragDrop));
}

void OleDragDrop::raiseDragOver(QDropEvent *event, qint16 state)
{
    Quillon *q = m_button;
    const QPointer<Quillon> self(q);
    auto *data = new DataObject(event->mimeData(), q);
    qint32 effect = effectsOf(event->possibleActions());
    qint16 button = KeyCodes::mouseButtons(event->buttons());
    qint16 shift = KeyCodes::shiftState(event->modifiers());
    auto x = float(event->position().x());
    auto y = float(event->position().y());
    Q_EMIT q->OLEDragOver(data, effect, button, shift, x, y, state);
    if (!self)
        return;
    delete data;
    m_dragOverEffect = effect;
    acceptWith(event, takesDrops() ? effect : Quillon::EffectNone);
}

void OleDragDrop::dragEnter(QDragEnterEvent *event)
{
    if (!manualDrops()) {
        event->ignore();
        return;
    }
    m_dragOverMime = const_cast<QMimeData *>(event->mimeData());
    raiseDragOver(event, 0);
    // Stay a target for the moves that follow even when this spot refuses.
    event->accept();
}

void OleDragDrop::dragMove(QDragMoveEvent *event)
{
    if (!manualDrops()) {
        event->ignore();
        return;
    }
    raiseDragOver(event, 2);
}

void OleDragDrop::dragLeave(QDragLeaveEvent *event)
{
    if (!manualDrops())
        return;
    Quillon *q = m_button;
    const QPointer<Quillon> self(q);
    auto *data = new DataObject(m_dragOverMime.data(), q);
    qint32 effect = m_dragOverEffect;
    qint16 button = KeyCodes::mouseButtons(QGuiApplication::mouseButtons());
    qint16 shift = KeyCodes::shiftState(QGuiApplication::keyboardModifiers());
    const QPointF pos = q->mapFromGlobal(QCursor::pos());
    auto x = float(pos.x());
    auto y = float(pos.y());
    qint16 state = 1;
    Q_EMIT q->OLEDragOver(data, effect, button, shift, x, y, state);
    if (!self)
        return;
    delete data;
    m_dragOverMime = nullptr;
    event->accept();
}

void OleDragDrop::drop(QDropEvent *event)
{
    if (!manualDrops() || !takesDrops()) {
        event->setDropAction(Qt::IgnoreAction);
        event->ignore();
        return;
    }
    Quillon *q = m_button;
    const QPointer<Quillon> self(q);
    auto *data = new DataObject(event->mimeData(), q);
    acceptWith(event, m_dragOverEffect);
    qint32 effect = event->isAccepted() ? effectOf(event->dropAction()) : Quillon::EffectNone;
    qint16 button = KeyCodes::mouseButtons(event->buttons());
    qint16 shift = KeyCodes::shiftState(event->modifiers());
    auto x = float(event->position().x());
    auto y = float(event->position().y());
    Q_EMIT q->OLEDragDrop(data, effect, button, shift, x, y);
    if (!self)
        return;
    delete data;
    m_dragOverMime = nullptr;
    acceptWith(event, effect);
}

} // namespace QuillonCtl
