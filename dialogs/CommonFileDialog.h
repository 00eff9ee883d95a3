// SPDX-License-Identifier: MIT
// Copyright (c) 2026 Veltor. All rights reserved.
#pragma once

#include <QFileDialog>

struct FileDialogRecord;

/// Qt's own file dialog set up from a dialog record, honouring the
/// record's flags where they mean something here: the file must exist,
/// the folder must exist, ask before creating a file that does not exist,
/// ask before overwriting, do not resolve links. Never the desktop's
/// native dialog, so that it behaves the same everywhere.
class CommonFileDialog : public QFileDialog
{
    Q_OBJECT
public:
    CommonFileDialog(const FileDialogRecord &record, QWidget *parent);

    /// The filter selected now, counted from 1.
    int selectedFilterIndex() const;

public Q_SLOTS:
    void accept() override;

private:
    quint32 m_flags;
    QStringList m_displayNames;
};
