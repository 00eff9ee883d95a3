// SPDX-License-Identifier: MIT
// Copyright (c) 2026 Veltor
#pragma once

#include <QString>
#include <QtGlobal>

class QWidget;
struct FileDialogRecord;

/// The program's common-dialog module: the file open and save dialog, the
/// two path-splitting helpers and path creation.
namespace modFileCommonDialogs {

/// Extended error codes of a failed file dialog (0 means the user cancelled).
constexpr quint32 CDERR_INITIALIZATION = 0x0002;
constexpr quint32 FNERR_INVALIDFILENAME = 0x3002;

/// Runs the modal open or save dialog for `owner` and returns the full path
/// the user chose, or the empty text after cancel, failure or a mode other
/// than 0 to 3. `filter` holds "|"-separated display names and pattern
/// lists; `filterIndex` counts from 1 (0 selects the first pair); an
/// initial file name with a directory part opens the dialog in that
/// directory; an empty directory means the current one. A failure with a
/// non-zero extended error code is reported in a critical message box;
/// cancel shows nothing. `reserved` is not read (callers pass 0).
QString ShowFileDialog(QWidget *owner, const QString &filter, const QString &defaultExtension, qint32 mode,
                       const QString &title, const QString &initialFileName, const QString &initialDirectory,
                       qint32 filterIndex, qint32 reserved);

/// The directory part of a path, up to and including its last separator
/// ("\" or "/"); the empty text when it has none.
QString PathOnly(const QString &path);

/// The last component of a path: the whole path when it has no separator,
/// the empty text when it ends with one.
QString FileOnly(const QString &path);

/// Makes sure every directory of an absolute path exists, creating the
/// missing ones from the root down, and leaves the current directory at
/// the deepest one. Shows the hourglass pointer meanwhile. A path that
/// cannot be made (relative, a drive letter, an empty component, a
/// component that is a file, no permission) is reported in a critical
/// message box and gives false; the current directory is then the last
/// one entered and the directories made before the failure stay.
bool CreatePath(const QString &path);

/// The record of the last ShowFileDialog call, kept until the next one.
const FileDialogRecord &LastDialogRecord();

/// The result as the dialog's buffer gives it: cut at the first NUL, any
/// other NUL removed, leading and trailing spaces removed.
QString cleanChosenPath(const QString &buffer);

/// Text of the message for a failed dialog.
QString unableToGetFilenamesText(quint32 extendedError);

/// Text of the message for a path that cannot be made.
QString invalidPathText(const QString &path);

} // namespace modFileCommonDialogs
