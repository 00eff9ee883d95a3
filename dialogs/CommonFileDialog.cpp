// SPDX-License-Identifier: MIT
// Copyright (c) 2026 Veltor. All rights reserved.
#include "CommonFileDialog.h"

#include "FileDialogMode.h"
#include "FileDialogRecord.h"

#include <QFileInfo>
#include <QMessageBox>

using namespace FileDialogMode;

CommonFileDialog::CommonFileDialog(const FileDialogRecord &record, QWidget *parent)
    : QFileDialog(parent)
    , m_flags(record.flags)
{
    setObjectName(QStringLiteral("commonFileDialog"));
    setOption(DontUseNativeDialog);
    // The display names already show their patterns, as the caller wrote them.
    setOption(HideNameFilterDetails);
    setAcceptMode(record.save ? AcceptSave : AcceptOpen);
    const bool mustExist = !record.save && (m_flags & OFN_FILEMUSTEXIST) && !(m_flags & OFN_CREATEPROMPT);
    setFileMode(mustExist ? ExistingFile : AnyFile);
    setOption(DontConfirmOverwrite, !(m_flags & OFN_OVERWRITEPROMPT));
    setOption(DontResolveSymlinks, m_flags & OFN_NODEREFERENCELINKS);

    QString title = record.title;
    if (title.isEmpty())
        title = record.save ? tr("Save As") : tr("Open");
    setWindowTitle(title);

    QStringList nameFilters;
    for (const FileDialogFilter::Pair &pair : record.filters) {
        nameFilters.append(FileDialogFilter::nameFilter(pair));
        m_displayNames.append(pair.displayName.simplified());
    }
    setNameFilters(nameFilters);
    if (!nameFilters.isEmpty())
        selectNameFilter(nameFilters.at(FileDialogFilter::startPosition(record.filterIndex, nameFilters.size())));

    setDefaultSuffix(record.defaultExtension);
    setDirectory(record.initialDirectory);
    if (!record.fileName.isEmpty())
        selectFile(record.fileName);
}

int CommonFileDialog::selectedFilterIndex() const
{
    // With the details hidden, Qt reports the filter as its display name.
    const QString selected = selectedNameFilter();
    qsizetype position = nameFilters().indexOf(selected);
    if (position < 0)
        position = m_displayNames.indexOf(selected.simplified());
    return int(position) + 1;
}

void CommonFileDialog::accept()
{
    const QStringList files = selectedFiles();
    if (files.isEmpty())
        return QFileDialog::accept();
    const QFileInfo chosen(files.constFirst());
    // A folder is entered, not chosen; Qt's own handling does that.
    if (chosen.isDir())
        return QFileDialog::accept();

    if ((m_flags & OFN_PATHMUSTEXIST) && !chosen.absoluteDir().exists()) {
        QMessageBox::warning(this, windowTitle(),
                             tr("%1\nPath does not exist.\nCheck the path and try again.")
                                 .arg(chosen.absolutePath()));
        return;
    }
    if (acceptMode() == AcceptOpen && (m_flags & OFN_CREATEPROMPT) && !chosen.exists()) {
        const auto answer = QMessageBox::question(
            this, windowTitle(), tr("%1\nThis file does not exist.\nDo you want to create it?").arg(chosen.fileName()),
            QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes);
        if (answer != QMessageBox::Yes)
            return;
    }
    // Qt checks the rest: a file that must exist, and the overwrite prompt.
    QFileDialog::accept();
}
