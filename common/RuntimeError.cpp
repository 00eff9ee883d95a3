// SPDX-License-Identifier: MIT
// Copyright (c) 2026 Veltor
#include "RuntimeError.h"

// The message for what() is built once, in UTF-8, so the pointer what() hands out stays valid
// while the error lives and needs no work that could throw: overflow() gives "Run-time error 6:
// Overflow".
RuntimeError::RuntimeError(int number, QString description)
    : m_number(number)
    , m_description(std::move(description))
    , m_what(QStringLiteral("Run-time error %1: %2").arg(number).arg(m_description).toUtf8())
{
}

// Each factory pairs a number from the Number enum with its fixed description, so raising the same
// error always gives the same number and text.
RuntimeError RuntimeError::overflow()
{
    return RuntimeError(Overflow, QStringLiteral("Overflow"));
}

RuntimeError RuntimeError::typeMismatch()
{
    return RuntimeError(TypeMismatch, QStringLiteral("Type mismatch"));
}

RuntimeError RuntimeError::invalidPropertyValue()
{
    return RuntimeError(InvalidPropertyValue, QStringLiteral("Invalid property value"));
}

RuntimeError RuntimeError::noSuchMember()
{
    return RuntimeError(NoSuchMember, QStringLiteral("Object doesn't support this property or method"));
}

RuntimeError RuntimeError::invalidCall()
{
    return RuntimeError(InvalidCall, QStringLiteral("Invalid procedure call or argument"));
}
