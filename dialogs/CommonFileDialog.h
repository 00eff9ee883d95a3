// SPDX-License-Identifier: MIT
// Copyright (c) 2026 Veltor
#pragma once

#include <QFileDialog>

class QComboBox;
class QLineEdit;

struct FileDialogRecord;

/// Qt's own file dialog set up from a dialog record, honouring the
/// record's flags where they mean something here: the file must exist,
/// the folder must exist, ask before creating a file that does not exist,
/// ask before overwriting, do not resolve links. Never the desktop's
/// native dialog, so that it behaves the same everywhere.
///
/// What the user types in the name box is taken as a person means it:
/// blanks around a name that names nothing are dropped, a folder's name
/// opens the folder (wherever the program's current folder is), and a
/// wildcard ("*.gif") filters the list. The filters are kept by position,
/// so two with the same display name stay apart, and their patterns are
/// applied here, so that any pattern works, whatever letters it holds.
/// In the save dialog a name typed without an extension takes the chosen
/// type's when that type is a single "*.ext" pattern, and the caller's
/// default extension otherwise.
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
    QLineEdit *nameEdit() const;
    QComboBox *typeCombo() const;
    void selectFilterAt(int position);
    void applyPatterns(int position);
    /// Acts on the typed name when it is not a file to choose; true when
    /// it was (a folder or a wildcard) and the dialog stays open.
    bool handleTypedName();
    bool namesAnEntry(const QString &name) const;

    quint32 m_flags;
    QList<QStringList> m_patterns;
};
