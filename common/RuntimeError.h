// SPDX-License-Identifier: MIT
// Copyright (c) 2026 Veltor
#pragma once

#include <QString>
#include <exception>

/// A run-time error with the classic error number and description
/// (6 "Overflow", 13 "Type mismatch", 380 "Invalid property value",
/// 438 "Object doesn't support this property or method", ...).
/// Raised to the caller; the application's error boundary shows it.
class RuntimeError : public std::exception
{
public:
    RuntimeError(int number, QString description);

    int number() const noexcept { return m_number; }
    const QString &description() const noexcept { return m_description; }
    const char *what() const noexcept override { return m_what.constData(); }

    static RuntimeError overflow();
    static RuntimeError typeMismatch();
    static RuntimeError invalidPropertyValue();
    static RuntimeError noSuchMember();
    static RuntimeError invalidCall();

    enum Number {
        InvalidCall = 5,
        Overflow = 6,
        OutOfMemory = 7,
        TypeMismatch = 13,
        FileNotFound = 53,
        PermissionDenied = 70,
        PathAccess = 75,
        InvalidPicture = 481,
        InvalidPropertyValue = 380,
        NoSuchMember = 438,
    };

private:
    int m_number;
    QString m_description;
    QByteArray m_what;
};
