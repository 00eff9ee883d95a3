// SPDX-License-Identifier: MIT
// Copyright (c) 2026 Veltor
#pragma once

#include <QtGlobal>
#include <qnamespace.h>

class QKeyEvent;
class QInputEvent;

namespace QuillonCtl {

/// Translation of Qt's key and mouse details into the classic values the
/// button's events carry.
namespace KeyCodes {

/// Shift bits: 1 Shift, 2 Ctrl, 4 Alt.
qint16 shiftState(Qt::KeyboardModifiers modifiers);

/// Mouse button value: 1 left, 2 right, 4 middle (or the sum of the
/// buttons held, for a set of buttons).
qint16 mouseButtons(Qt::MouseButtons buttons);

/// The Windows virtual-key code of a key (A = 65, Space = 32, Enter = 13,
/// F1 = 112, Left = 37 ...); 0 for a key without one. Shifted symbols give
/// the code of their key on a US keyboard ("!" → 49).
qint16 virtualKey(int qtKey, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
qint16 virtualKey(const QKeyEvent &event);

/// The character code of a key press, 0 when it produces no character.
qint16 characterCode(const QKeyEvent &event);

} // namespace KeyCodes
} // namespace QuillonCtl
