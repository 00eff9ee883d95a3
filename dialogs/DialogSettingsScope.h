// SPDX-License-Identifier: MIT
// Copyright (c) 2026 Veltor
#pragma once

#include <QTemporaryDir>

/// Keeps Qt's file dialog from writing its history and layout into the
/// user's configuration: while it lives, the user-scope settings path
/// points at a private temporary folder that is removed afterwards. The
/// program writes no files of its own, and the dialog opens where its
/// caller says anyway. Create it before the dialog and let it go after
/// the dialog is destroyed (the dialog saves its state in its destructor).
class DialogSettingsScope
{
public:
    DialogSettingsScope();
    ~DialogSettingsScope();

    DialogSettingsScope(const DialogSettingsScope &) = delete;
    DialogSettingsScope &operator=(const DialogSettingsScope &) = delete;

private:
    QTemporaryDir m_folder;
};
