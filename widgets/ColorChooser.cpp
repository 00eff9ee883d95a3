// SPDX-License-Identifier: MIT
// Copyright (c) 2026 Veltor
#include "ColorChooser.h"

#include <QColorDialog>
#include <QFileInfo>
#include <QList>
#include <QSettings>
#include <QWidget>
#include <QWindow>

#include <memory>

namespace {

QColor rgbColor(OleColor::Value rgb)
{
    return QColor(int(rgb & 0xFF), int(rgb >> 8 & 0xFF), int(rgb >> 16 & 0xFF));
}

/// Qt keeps the dialog's custom colours in process-wide data. Once they
/// have been set, destroying any colour dialog makes Qt store them in its
/// own settings file (QtProject.conf in the user's configuration folder)
/// and clear its "changed" mark. While a block lives, the user-scope
/// settings folder points at a place that can never be created, so that
/// store fails quietly: the mark is cleared and nothing reaches the disk.
/// Only on XDG systems is Qt's native settings format a file that a path
/// can redirect (elsewhere it is the registry or the preferences
/// database); there the block does nothing.
class QtSettingsWriteBlock
{
public:
    QtSettingsWriteBlock()
    {
#if defined(Q_OS_UNIX) && !defined(Q_OS_DARWIN)
        // Qt has no getter for the folder; a settings object that is only
        // opened, never changed, names it without touching the disk.
        const QSettings probe(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("QtProject"));
        m_userFolder = QFileInfo(probe.fileName()).absolutePath();
        // "/dev/null" is never a folder, so nothing can be created below it.
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("/dev/null/no-settings"));
#endif
    }

    ~QtSettingsWriteBlock()
    {
#if defined(Q_OS_UNIX) && !defined(Q_OS_DARWIN)
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, m_userFolder);
#endif
    }

    QtSettingsWriteBlock(const QtSettingsWriteBlock &) = delete;
    QtSettingsWriteBlock &operator=(const QtSettingsWriteBlock &) = delete;

private:
    QString m_userFolder;
};

/// Deletes a dialog without letting Qt store its custom colours.
struct DialogDiscarder
{
    void operator()(QColorDialog *dialog) const
    {
        const QtSettingsWriteBlock block;
        delete dialog;
    }
};

/// Puts Qt's process-wide custom colours back as they were when it was
/// made. Taking them first also makes Qt load its own saved ones, before
/// any block could redirect the settings folder.
class CustomColorsRestorer
{
public:
    CustomColorsRestorer()
    {
        for (int i = 0; i < QColorDialog::customCount(); ++i)
            m_colors.append(QColorDialog::customColor(i));
    }

    ~CustomColorsRestorer()
    {
        for (int i = 0; i < m_colors.size(); ++i)
            QColorDialog::setCustomColor(i, m_colors.at(i));
    }

    CustomColorsRestorer(const CustomColorsRestorer &) = delete;
    CustomColorsRestorer &operator=(const CustomColorsRestorer &) = delete;

private:
    QList<QColor> m_colors;
};

} // namespace

std::optional<OleColor::Value> ColorChooser::choose(QWidget *owner, OleColor::Value initialRgb,
                                                     const CustomColorStore::Table &customColors)
{
    // No parent: a parent that is destroyed while the dialog runs would
    // delete it behind our back, and Qt would then store the colours.
    std::unique_ptr<QColorDialog, DialogDiscarder> dialog(new QColorDialog);
    // Declared after the dialog so that Qt's colours are back before the
    // dialog goes: the blocked store then clears Qt's "changed" mark and
    // no later dialog anywhere in the program writes them.
    const CustomColorsRestorer restorer;
    for (int i = 0; i < QColorDialog::customCount() && i < CustomColorStore::SlotCount; ++i)
        QColorDialog::setCustomColor(i, rgbColor(customColors[size_t(i)]));

    dialog->setOption(QColorDialog::DontUseNativeDialog);
    dialog->setCurrentColor(rgbColor(initialRgb));
    if (owner) {
        QObject::connect(owner, &QObject::destroyed, dialog.get(), &QDialog::reject);
        // Keeps the dialog above the owner's window and centred on it.
        if (QWindow *ownerWindow = owner->window()->windowHandle()) {
            dialog->winId();
            dialog->windowHandle()->setTransientParent(ownerWindow);
        }
    }

    if (dialog->exec() != QDialog::Accepted)
        return std::nullopt;
    const QColor picked = dialog->selectedColor();
    if (!picked.isValid())
        return std::nullopt;
    return OleColor::fromQColor(picked);
}
