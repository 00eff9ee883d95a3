// SPDX-License-Identifier: MIT
// Copyright (c) 2026 Veltor
#pragma once

#include <QString>
#include <QVariant>

class QObject;

namespace QuillonCtl {

/// Sets a property of any object by a name given at run time, matched
/// without regard to case. The class's own properties win over inherited
/// ones, then dynamic properties are searched.
///
/// The value is converted to the property's type: a double goes to a
/// whole-number property rounded half to even; a Boolean, a number or a
/// check state (0, 1, 2) goes to a Boolean (0 is False); numbers go to
/// colour values. Failures raise a RuntimeError and leave the property as
/// it was: 438 for a name the object does not have (or a read-only one),
/// 13 for a value of the wrong type, 380 for a value outside the
/// property's range, 6 for a number beyond the property's integer type.
void setPropertyByName(QObject *target, const QString &name, const QVariant &value);

/// Reads a property by name (matched without regard to case). Raises 438
/// when the object has no such property. Enumerations read as int and
/// colours as OleColor::Value.
QVariant propertyByName(const QObject *target, const QString &name);

/// A new window handle: non-zero and never handed out twice in the life of
/// the process. Widgets that offer an "hWnd" member take theirs from here.
qint32 nextWindowHandle();

} // namespace QuillonCtl
