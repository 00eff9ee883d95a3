// SPDX-License-Identifier: MIT
// Copyright (c) 2026 Veltor
// The number-reading rule: any text gives a finite number, or the
// "Overflow" run-time error.
#include "FuzzSupport.h"
#include "NumberText.h"
#include "RuntimeError.h"

#include <cmath>
#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString text = QString::fromUtf8(reinterpret_cast<const char *>(data), qsizetype(size));
    try {
        const double value = NumberText::leadingValue(text);
        if (!std::isfinite(value))
            FuzzSupport::fail("not a finite number", text);
        // The rounding helpers take any finite value or say Overflow.
        try {
            NumberText::toInt16(value);
        } catch (const RuntimeError &error) {
            if (error.number() != RuntimeError::Overflow)
                FuzzSupport::fail("toInt16 raised something else", text);
        }
    } catch (const RuntimeError &error) {
        if (error.number() != RuntimeError::Overflow)
            FuzzSupport::fail("unexpected error", error.description());
    }
    return 0;
}
