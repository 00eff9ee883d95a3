// SPDX-License-Identifier: MIT
// Copyright (c) 2026 Veltor
#include "modFileCommonDialogs.h"

#include "AppInfo.h"
#include "CommonFileDialog.h"
#include "DialogSettingsScope.h"
#include "FileDialogRecord.h"
#include "WaitCursor.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QMessageBox>

namespace modFileCommonDialogs {

namespace {

// Function-local static holding the most recent call's record; each ShowFileDialog call overwrites
// it, valid mode or not, and LastDialogRecord reads it.
FileDialogRecord &lastRecord()
{
    static FileDialogRecord record;
    return record;
}

bool isSeparator(QChar c)
{
    return c == u'\\' || c == u'/';
}

// Either separator counts, so "a/b\c" gives 3.
qsizetype lastSeparator(const QString &path)
{
    for (qsizetype i = path.size() - 1; i >= 0; --i) {
        if (isSeparator(path.at(i)))
            return i;
    }
    return -1;
}

qsizetype nextSeparator(const QString &path, qsizetype from)
{
    for (qsizetype i = from; i < path.size(); ++i) {
        if (isSeparator(path.at(i)))
            return i;
    }
    return -1;
}

void showCritical(QWidget *parent, const QString &text, const QString &objectName)
{
    // Without a widget application no box is shown and the error goes unreported.
    if (!qobject_cast<QApplication *>(QCoreApplication::instance()))
        return;
    QMessageBox box(QMessageBox::Critical, AppInfo::title(), text, QMessageBox::Ok, parent);
    box.setObjectName(objectName);
    box.exec();
}

bool looksLikeDrivePath(const QString &path)
{
    // True for "C:" or "c:\x"; false when the letter before the colon is beyond ASCII.
    return path.size() >= 2 && path.at(1) == u':' && path.at(0).isLetter() && path.at(0).unicode() < 128;
}

} // namespace

QString ShowFileDialog(QWidget *owner, const QString &filter, const QString &defaultExtension, qint32 mode,
                       const QString &title, const QString &initialFileName, const QString &initialDirectory,
                       qint32 filterIndex, qint32 /*reserved*/)
{
    FileDialogRecord record = FileDialogRecord::prepare(owner, filter, defaultExtension, mode, title, initialFileName,
                                                        initialDirectory, filterIndex, QDir::currentPath());
    // The dialog and any error box are parented to the owner's top-level window, not to the owner
    // itself.
    QWidget *const window = owner ? owner->window() : nullptr;

    if (record.validMode) {
        if (!qobject_cast<QApplication *>(QCoreApplication::instance())) {
            record.extendedError = CDERR_INITIALIZATION;
        } else if (record.fileName.contains(QChar(0)) || record.initialDirectory.contains(QChar(0))) {
            // No name on this platform can hold a NUL.
            record.extendedError = FNERR_INVALIDFILENAME;
        } else {
            // Declared before the dialog so that it is destroyed after it, once the dialog has
            // saved its state into the temporary settings folder.
            const DialogSettingsScope privateSettings;
            CommonFileDialog dialog(record, window);
            if (dialog.exec() == QDialog::Accepted) {
                record.chosenPath = dialog.selectedFiles().value(0);
                record.chosenFileTitle = FileOnly(record.chosenPath);
            }
            // Read on cancel too, so the record reports the filter the user left selected.
            record.chosenFilterIndex = dialog.selectedFilterIndex();
        }
    }
    // Stored before the return value is worked out, so cancelled and invalid-mode calls are
    // recorded as well.
    lastRecord() = record;

    // Cleaning applies only when the raw path names nothing: an existing "/tmp/a.txt " comes back
    // with its blank, a new one is trimmed to "/tmp/a.txt".
    if (!record.chosenPath.isEmpty()) {
        // A real file's name may end with a blank: that one is returned
        // as it is.
        if (!record.chosenPath.contains(QChar(0)) && QFileInfo::exists(record.chosenPath))
            return record.chosenPath;
        return cleanChosenPath(record.chosenPath);
    }
    // Cancel leaves extendedError 0 and shows nothing; so does an invalid mode.
    if (record.extendedError != 0)
        showCritical(window, unableToGetFilenamesText(record.extendedError), QStringLiteral("fileDialogErrorBox"));
    return {};
}

QString PathOnly(const QString &path)
{
    const qsizetype last = lastSeparator(path);
    // Keeps the trailing separator: "/tmp/a.txt" gives "/tmp/", a bare "a.txt" gives an empty
    // string.
    return last < 0 ? QString() : path.left(last + 1);
}

QString FileOnly(const QString &path)
{
    // With no separator lastSeparator is -1, so the whole string comes back; "/tmp/" gives an
    // empty string.
    return path.mid(lastSeparator(path) + 1);
}

bool CreatePath(const QString &path)
{
    WaitCursor hourglass;

    QString full = path;
    if (!full.isEmpty() && !isSeparator(full.back())) {
        // Appends the separator style the path already uses: "/a/b" gains "/", "C:" gains "\"; a
        // path with neither separator and no drive gains "/".
        const bool backslashes = !full.contains(u'/') && (full.contains(u'\\') || looksLikeDrivePath(full));
        full += backslashes ? u'\\' : u'/';
    }
    const auto fail = [&] {
        // The message is not a wait: the pointer is back before it shows.
        hourglass.restore();
        showCritical(QApplication::activeWindow(), invalidPathText(full), QStringLiteral("invalidPathBox"));
        return false;
    };

    // Only an absolute path names a place for certain; a relative one
    // would depend on whatever the current directory happens to be, and
    // a drive letter names nothing on this platform.
    if (!full.startsWith(u'/'))
        return fail();
    // Starts from the root so each component below is created and entered relative to the one
    // before; the process's current directory stays wherever the walk ends.
    if (!QDir::setCurrent(QStringLiteral("/")))
        return fail();

    qsizetype previous = 0;
    // Walks from one separator to the next: "/a/b/" yields "a", then "b"; a doubled separator
    // gives an empty component and fails.
    for (qsizetype position = nextSeparator(full, 1); position >= 0;
         previous = position, position = nextSeparator(full, position + 1)) {
        const QString component = full.mid(previous + 1, position - previous - 1);
        if (component.isEmpty())
            return fail();
        // An existing entry is passed over here; one that is not a
        // directory then fails to be entered.
        if (!QFileInfo::exists(component) && !QDir::current().mkdir(component))
            return fail();
        if (!QDir::setCurrent(component))
            return fail();
    }
    return true;
}

const FileDialogRecord &LastDialogRecord()
{
    return lastRecord();
}

QString cleanChosenPath(const QString &buffer)
{
    QString path = buffer;
    const qsizetype nul = path.indexOf(QChar(0));
    if (nul >= 0)
        path.truncate(nul);
    path.remove(QChar(0));
    qsizetype begin = 0;
    qsizetype end = path.size();
    // Only spaces are trimmed, from both ends; tabs and other whitespace stay.
    while (begin < end && path.at(begin) == u' ')
        ++begin;
    while (end > begin && path.at(end - 1) == u' ')
        --end;
    return path.mid(begin, end - begin);
}

QString unableToGetFilenamesText(quint32 extendedError)
{
    // The error code appears as a decimal number.
    return QStringLiteral("Unable to get filename(s).\r\rCommDlgExtendedError returned %1").arg(extendedError);
}

QString invalidPathText(const QString &path)
{
    return QStringLiteral("Invalid path entered.\r\r%1").arg(path);
}

} // namespace modFileCommonDialogs
