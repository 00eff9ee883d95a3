// SPDX-License-Identifier: MIT
// Copyright (c) 2026 Veltor
#pragma once

#include <QDialog>

namespace QuillonCtl {

/// The button's own About box: the control's name and version, a line on
/// what it is, and an OK button.
class AboutDialog : public QDialog
{
    Q_OBJECT
public:
    explicit AboutDialog(QWidget *parent = nullptr);

    static QString productName() { return QStringLiteral("Quillon"); }
    static QString versionText() { return QStringLiteral("Version 5.0"); }
    static QString description();
};

} // namespace QuillonCtl
