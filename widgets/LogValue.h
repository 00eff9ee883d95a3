// SPDX-License-Identifier: MIT
// Copyright (c) 2026 Veltor
#pragma once

#include <QString>
#include <QtGlobal>

/// One parameter of a logged event: a 16-bit or 32-bit integer, a
/// single-precision number, a Boolean or a text. The value keeps its type,
/// so the text "45" and the number 45 are written differently in the log.
/// Constructible implicitly from each of those types, which lets call
/// sites pass event parameters as they are.
class LogValue
{
public:
    enum class Type { Int16, Int32, Single, Boolean, Text };

    LogValue(qint16 value);
    LogValue(qint32 value);
    LogValue(float value);
    /// A double-precision number is logged as a single, the widest number
    /// an event carries; this keeps a literal such as 12.5 unambiguous.
    LogValue(double value);
    LogValue(bool value);
    LogValue(const QString &value);
    LogValue(const char *value);
    /// Any other pointer would otherwise turn silently into a Boolean.
    LogValue(const void *) = delete;

    Type type() const { return m_type; }

    /// The value's standard text: integers in decimal, singles with at most
    /// seven significant digits and the user's decimal separator, Booleans
    /// as True or False, texts unchanged.
    QString text() const;

    /// The value as a log line shows it: texts between double quotes
    /// (inner quotes are not doubled), everything else as text().
    QString logText() const;

private:
    Type m_type;
    union {
        qint32 m_integer;
        float m_single;
        bool m_boolean;
    };
    QString m_text;
};
