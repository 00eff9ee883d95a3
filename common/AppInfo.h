// SPDX-License-Identifier: MIT
// Copyright (c) 2026 Veltor
#pragma once

#include <QString>

/// Names the program shows or uses for its settings.
namespace AppInfo {
/// Caption of every message box that names no caption of its own.
inline QString title() { return QStringLiteral("Veltor Quillon Demo"); }
/// Organisation of the per-user settings store.
inline QString organisation() { return QStringLiteral("Veltor"); }
} // namespace AppInfo
