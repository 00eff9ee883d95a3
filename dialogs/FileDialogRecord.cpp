// SPDX-License-Identifier: MIT
// Copyright (c) 2026 Veltor
#include "FileDialogRecord.h"

#include "FileDialogMode.h"
#include "modFileCommonDialogs.h"

FileDialogRecord FileDialogRecord::prepare(QWidget *owner, const QString &filter, const QString &defaultExtension,
                                           qint32 mode, const QString &title, const QString &initialFileName,
                                           const QString &initialDirectory, qint32 filterIndex,
                                           const QString &currentDirectory)
{
    FileDialogRecord record;
    record.owner = owner;
    record.mode = mode;
    record.title = title;
    record.defaultExtension = defaultExtension;
    record.filterIndex = filterIndex;

    // An empty or pattern-less filter text gives the all-files pair, so the record holds at least
    // one filter.
    record.filters = FileDialogFilter::parse(filter);
    if (record.filters.isEmpty())
        record.filters = FileDialogFilter::parse(FileDialogFilter::allFiles());

    record.fileName = initialFileName;
    record.initialDirectory = initialDirectory;
    // A name with either separator is split, the directory keeping its trailing separator:
    // "C:\docs\a.txt" gives directory "C:\docs\" and name "a.txt", replacing initialDirectory even
    // when one was passed.
    const QString directoryPart = modFileCommonDialogs::PathOnly(initialFileName);
    if (!directoryPart.isEmpty()) {
        record.initialDirectory = directoryPart;
        record.fileName = modFileCommonDialogs::FileOnly(initialFileName);
    }
    // Checked after the split, so the current directory serves only when neither argument named
    // one.
    if (record.initialDirectory.isEmpty())
        record.initialDirectory = currentDirectory;

    // An unknown mode leaves validMode false, save false and flags 0.
    if (const auto entry = FileDialogMode::forMode(mode)) {
        record.validMode = true;
        record.save = entry->save;
        record.flags = entry->flags;
    }
    return record;
}
