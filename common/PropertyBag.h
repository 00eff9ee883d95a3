// SPDX-License-Identifier: MIT
// Copyright (c) 2026 Veltor
#pragma once

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>
#include <QVariant>

/// The saved properties of one widget: named values, in the order they were
/// written. A value equal to its default is not stored, and names are
/// matched without regard to case, so saved data may hold them in any case.
class PropertyBag
{
public:
    /// Stores `value` under `name`, or removes the name when the value
    /// equals its default.
    void write(const QString &name, const QVariant &value, const QVariant &defaultValue);

    /// The stored value, or `defaultValue` when the name is not stored.
    QVariant read(const QString &name, const QVariant &defaultValue = {}) const;

    bool contains(const QString &name) const;
    /// Names as stored, in the order they were first written.
    QStringList names() const;
    bool isEmpty() const { return m_values.isEmpty(); }

    /// Value equality as the bag applies it: fonts by their attributes,
    /// pictures by identity, everything else as QVariant compares.
    static bool sameValue(const QVariant &a, const QVariant &b);

private:
    qsizetype indexOf(const QString &name) const;

    QList<QPair<QString, QVariant>> m_values;
};
