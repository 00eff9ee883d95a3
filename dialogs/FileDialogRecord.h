// SPDX-License-Identifier: MIT
// Copyright (c) 2026 Veltor
#pragma once

#include "FileDialogFilter.h"

#include <QPointer>
#include <QString>
#include <QWidget>
#include <QtGlobal>

/// Everything one call of the file dialog is given, settled from the
/// caller's parameters, and what the dialog gives back. Plain data: it is
/// built afresh for every call, so no call inherits another's flags.
struct FileDialogRecord
{
    // Given to the dialog.
    QPointer<QWidget> owner;     ///< null again once the window is gone
    QList<FileDialogFilter::Pair> filters;
    qint32 filterIndex = 0;      ///< as the caller passed it: from 1, 0 for the first
    QString fileName;            ///< initial name in the file-name box, no directory part
    QString initialDirectory;    ///< where the dialog opens
    QString title;
    QString defaultExtension;    ///< without the dot
    qint32 mode = 0;
    bool validMode = false;      ///< false: no dialog is shown
    bool save = false;
    quint32 flags = 0;

    // Given back by the dialog.
    QString chosenPath;          ///< full path as the dialog returned it, before cleaning
    QString chosenFileTitle;     ///< the last component of chosenPath
    qint32 chosenFilterIndex = 0; ///< from 1, the filter selected when the dialog closed
    quint32 extendedError = 0;   ///< 0 after success or cancel

    /// Settles a call's parameters: an initial file name with a directory
    /// part (either separator) moves that part into the initial directory,
    /// replacing the one passed; an empty directory becomes
    /// `currentDirectory`. The flags are exactly those of the mode.
    static FileDialogRecord prepare(QWidget *owner, const QString &filter, const QString &defaultExtension, qint32 mode,
                                    const QString &title, const QString &initialFileName,
                                    const QString &initialDirectory, qint32 filterIndex,
                                    const QString &currentDirectory);
};
