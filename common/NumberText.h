// SPDX-License-Identifier: MIT
// Copyright (c) 2026 Veltor
#pragma once

#include <QString>
#include <QStringView>
#include <QtGlobal>

/// Reading numbers from text and writing them back, the classic way.
namespace NumberText {

/// The leading numeric value of a text, 0 when it has none.
/// Blanks, tabs and line feeds are skipped wherever they stand; an optional
/// sign, digits, a full stop as the decimal separator (whatever the locale)
/// and an exponent (E or D, optional sign, digits) are read. "&H" at the
/// start reads a hexadecimal integer and "&O" an octal one (the letters in
/// either case). Reading stops at the first character that cannot continue
/// the number. A value beyond the range of a double raises "Overflow".
double leadingValue(QStringView text);

/// Rounds to the nearest whole number, halves going to the even neighbour.
double roundHalfEven(double value);

/// Rounds half to even and converts; a value out of range (or not a
/// number) raises the "Overflow" run-time error instead of wrapping.
qint16 toInt16(double value);
qint32 toInt32(double value);

/// Standard text of a single-precision number: at most seven significant
/// digits, no trailing zeros, the user's decimal separator, and an
/// exponent written as E+07 when the number needs one.
QString singleText(float value);

/// Standard text of a double-precision number (fifteen significant digits).
QString doubleText(double value);

} // namespace NumberText
