// SPDX-License-Identifier: MIT
// Copyright (c) 2026 Veltor
#pragma once

#include <QPointer>
#include <QtGlobal>

#include <functional>

class QDragEnterEvent;
class QDragLeaveEvent;
class QDragMoveEvent;
class QDropEvent;
class QMimeData;

namespace QuillonCtl {

class Quillon;

/// The button's OLE drag and drop: as a source it runs the drag that
/// OLEDrag starts, raising OLEStartDrag, OLESetData, OLEGiveFeedback and
/// OLECompleteDrag; as a target (in the manual OLEDropMode) it answers the
/// drags over the button with OLEDragOver and OLEDragDrop. The events are
/// the button's own signals; this class keeps what a drag needs between
/// them.
class OleDragDrop
{
public:
    /// `releaseButton` lets the button go back up after a drag that took
    /// the mouse button's release with it.
    OleDragDrop(Quillon *button, std::function<void()> releaseButton);

    /// Runs a drag from the button, unless one is running already.
    void startDrag();
    /// Counts the drags run, so that a press can tell that its MouseDown
    /// handler ran one.
    int dragsDone() const { return m_dragsDone; }

    void dragEnter(QDragEnterEvent *event);
    void dragMove(QDragMoveEvent *event);
    void dragLeave(QDragLeaveEvent *event);
    void drop(QDropEvent *event);

private:
    bool manualDrops() const;
    bool takesDrops() const;
    void raiseDragOver(QDropEvent *event, qint16 state);

    Quillon *m_button;
    std::function<void()> m_releaseButton;
    bool m_dragRunning = false;
    int m_dragsDone = 0;
    QPointer<QMimeData> m_dragOverMime;
    qint32 m_dragOverEffect = 0;
};

} // namespace QuillonCtl
