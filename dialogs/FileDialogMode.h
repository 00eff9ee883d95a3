// SPDX-License-Identifier: MIT
// Copyright (c) 2026 Veltor
#pragma once

#include <QtGlobal>

#include <optional>

/// The modes of the file dialog: which dialog each one shows and the
/// flags it carries. The flag values are the classic common-dialog ones,
/// so a record reads the same as on the platform they come from.
namespace FileDialogMode {

constexpr quint32 OFN_READONLY = 0x00000001;
constexpr quint32 OFN_OVERWRITEPROMPT = 0x00000002;
constexpr quint32 OFN_HIDEREADONLY = 0x00000004;
constexpr quint32 OFN_PATHMUSTEXIST = 0x00000800;
constexpr quint32 OFN_FILEMUSTEXIST = 0x00001000;
constexpr quint32 OFN_CREATEPROMPT = 0x00002000;
constexpr quint32 OFN_EXPLORER = 0x00080000;
constexpr quint32 OFN_NODEREFERENCELINKS = 0x00100000;
constexpr quint32 OFN_LONGNAMES = 0x00200000;

/// One row of the mode table.
struct Entry
{
    bool save = false; ///< the save dialog rather than the open dialog
    quint32 flags = 0;
};

/// The row for `mode` (0 to 3); nothing for any other value, which shows
/// no dialog at all.
std::optional<Entry> forMode(qint32 mode);

} // namespace FileDialogMode
