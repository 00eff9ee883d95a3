// SPDX-License-Identifier: MIT
// Copyright (c) 2026 Veltor
#pragma once

#include <QAccessibleWidget>

namespace QuillonCtl {

class Quillon;

/// How the button presents itself to assistive technology: a push button
/// (a toggle in the Checked style, with a popup in the drop-down style)
/// named by its accessible name or else its caption, with its state and its
/// press, toggle and show-menu actions. Pressing through it returns at once;
/// the click follows.
class QuillonAccessible : public QAccessibleWidget
{
public:
    explicit QuillonAccessible(Quillon *button);

    QString text(QAccessible::Text t) const override;
    QAccessible::Role role() const override;
    QAccessible::State state() const override;
    QStringList actionNames() const override;
    void doAction(const QString &actionName) override;
    QStringList keyBindingsForAction(const QString &actionName) const override;

    /// Registers the interface with Qt's accessibility once per process.
    static void install();

private:
    Quillon *button() const;
};

} // namespace QuillonCtl
