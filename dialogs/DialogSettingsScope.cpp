// SPDX-License-Identifier: MIT
// Copyright (c) 2026 Veltor
#include "DialogSettingsScope.h"

#include <QSettings>
#include <QStandardPaths>

DialogSettingsScope::DialogSettingsScope()
{
    if (m_folder.isValid())
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, m_folder.path());
}

DialogSettingsScope::~DialogSettingsScope()
{
    // Back to the place Qt uses by default; the program sets no other.
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope,
                       QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation));
}
