// SPDX-License-Identifier: MIT
// Copyright (c) 2026 Veltor
#pragma once

#include "RuntimeError.h"

#include <functional>

/// The run-time error number a call raises, 0 when it raises none.
inline int errorOf(const std::function<void()> &call)
{
    try {
        call();
    } catch (const RuntimeError &error) {
        return error.number();
    }
    return 0;
}
