// SPDX-License-Identifier: MIT
// Copyright (c) 2026 Veltor
#pragma once

#include <QMetaEnum>
#include <QStringList>

/// The entries of the drop-down lists that offer values of one of the
/// control's enumerations: each constant's name with one leading blank
/// (" qlxbsStandard"), in the order of the values, so that the position of
/// an entry is its value.
namespace EnumEntries {

/// The first `count` constants of `enumeration`, or all of them when
/// `count` is negative.
QStringList of(const QMetaEnum &enumeration, int count = -1);

template<typename Enum>
QStringList of(int count = -1)
{
    return of(QMetaEnum::fromType<Enum>(), count);
}

} // namespace EnumEntries
