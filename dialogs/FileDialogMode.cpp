// SPDX-License-Identifier: MIT
// Copyright (c) 2026 Veltor
#include "FileDialogMode.h"

namespace FileDialogMode {

namespace {
// Open and save share the path-must-exist, hide-read-only, explorer and long-name bits; open adds
// file-must-exist and no link resolving, save adds the overwrite prompt.
constexpr quint32 OpenFlags = OFN_HIDEREADONLY | OFN_PATHMUSTEXIST | OFN_FILEMUSTEXIST | OFN_EXPLORER
                              | OFN_NODEREFERENCELINKS | OFN_LONGNAMES; // &H381804
constexpr quint32 SaveFlags = OFN_OVERWRITEPROMPT | OFN_HIDEREADONLY | OFN_PATHMUSTEXIST | OFN_EXPLORER
                              | OFN_LONGNAMES; // &H280806
// Pins both sums to the hexadecimal values written beside them, so a changed constant fails to
// compile.
static_assert(OpenFlags == 0x381804 && SaveFlags == 0x280806);
} // namespace

std::optional<Entry> forMode(qint32 mode)
{
    switch (mode) {
    case 0:
        return Entry{false, OpenFlags};
    case 1:
        return Entry{false, OpenFlags | OFN_CREATEPROMPT};
    case 2:
        return Entry{true, SaveFlags};
    case 3:
        return Entry{true, SaveFlags & ~OFN_OVERWRITEPROMPT};
    default:
        return std::nullopt;
    }
}

} // namespace FileDialogMode
