// SPDX-License-Identifier: MIT
// Copyright (c) 2026 Veltor
#include "LogValue.h"

#include "NumberText.h"

LogValue::LogValue(qint16 value)
    : m_type(Type::Int16)
    , m_integer(value)
{
}

LogValue::LogValue(qint32 value)
    : m_type(Type::Int32)
    , m_integer(value)
{
}

LogValue::LogValue(float value)
    : m_type(Type::Single)
    , m_single(value)
{
}

// Narrows to single precision and delegates, so the value is stored and printed as a Single, not a
// double.
LogValue::LogValue(double value)
    : LogValue(float(value))
{
}

LogValue::LogValue(bool value)
    : m_type(Type::Boolean)
    , m_boolean(value)
{
}

// Zeroes the union, which a text never reads, so no union member is left indeterminate.
LogValue::LogValue(const QString &value)
    : m_type(Type::Text)
    , m_integer(0)
    , m_text(value)
{
}

LogValue::LogValue(const char *value)
    : LogValue(QString::fromUtf8(value))
{
}

QString LogValue::text() const
{
    // Text breaks out of the switch to the shared return, so only texts return m_text unchanged.
    switch (m_type) {
    case Type::Int16:
    case Type::Int32:
        // A qint16 was widened into m_integer, so both integer sizes print alike, e.g. -5 gives
        // "-5".
        return QString::number(m_integer);
    case Type::Single:
        return NumberText::singleText(m_single);
    case Type::Boolean:
        return m_boolean ? QStringLiteral("True") : QStringLiteral("False");
    case Type::Text:
        break;
    }
    return m_text;
}

QString LogValue::logText() const
{
    // Text "45" gives `"45"` with quotes, while Int32 45 gives `45`.
    if (m_type == Type::Text)
        return u'"' + m_text + u'"';
    return text();
}
