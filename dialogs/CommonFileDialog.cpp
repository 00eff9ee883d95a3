// SPDX-License-Identifier: MIT
// Copyright (c) 2026 Veltor
#include "CommonFileDialog.h"

#include "FileDialogMode.h"
#include "FileDialogRecord.h"

#include <QComboBox>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QLineEdit>
#include <QMessageBox>
#include <QRegularExpression>

using namespace FileDialogMode;

namespace {

/// True when Qt's own filter parsing takes these patterns as they are; it
/// shows an empty entry for anything else (a letter beyond ASCII, a
/// parenthesis).
bool qtReadsPatterns(const QStringList &patterns)
{
    static const QRegularExpression plain(QStringLiteral("^[a-zA-Z0-9_.,*? +#\\-\\[\\]@{}/!<>$%&=^~:]*$"));
    return plain.match(patterns.join(u' ')).hasMatch();
}

bool hasWildcard(const QString &name)
{
    return name.contains(u'*') || name.contains(u'?');
}

/// The extension a file type stands for: "csv" for the one pattern
/// "*.csv"; empty when the type has several patterns or a wildcard in its
/// extension.
QString extensionOfType(const QStringList &patterns)
{
    if (patterns.size() != 1 || !patterns.first().startsWith(QLatin1String("*.")))
        return {};
    const QString extension = patterns.first().mid(2);
    return extension.isEmpty() || hasWildcard(extension) ? QString() : extension;
}

} // namespace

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

    // Qt is given the display names with patterns it can parse (the
    // patterns themselves are applied in applyPatterns()).
    QStringList nameFilters;
    for (const FileDialogFilter::Pair &pair : record.filters) {
        FileDialogFilter::Pair shown = pair;
        if (!qtReadsPatterns(pair.patterns))
            shown.patterns = {QStringLiteral("*")};
        nameFilters.append(FileDialogFilter::nameFilter(shown));
        m_patterns.append(pair.patterns);
    }
    setNameFilters(nameFilters);
    if (QComboBox *combo = typeCombo())
        connect(combo, &QComboBox::activated, this, &CommonFileDialog::applyPatterns);
    setDefaultSuffix(record.defaultExtension);
    if (!nameFilters.isEmpty())
        selectFilterAt(FileDialogFilter::startPosition(record.filterIndex, nameFilters.size()));

    setDirectory(record.initialDirectory);
    if (!record.fileName.isEmpty())
        selectFile(record.fileName);
}

QLineEdit *CommonFileDialog::nameEdit() const
{
    return findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
}

QComboBox *CommonFileDialog::typeCombo() const
{
    return findChild<QComboBox *>(QStringLiteral("fileTypeCombo"));
}

void CommonFileDialog::selectFilterAt(int position)
{
    // By position, not by text: selecting by text finds the first of two
    // filters with the same display name.
    QComboBox *combo = typeCombo();
    if (!combo || position < 0 || position >= combo->count())
        return;
    combo->setCurrentIndex(position);
    // As when the user picks it: Qt applies its filter, then we ours.
    Q_EMIT combo->activated(position);
}

void CommonFileDialog::applyPatterns(int position)
{
    if (position < 0 || position >= m_patterns.size())
        return;
    if (auto *model = findChild<QFileSystemModel *>())
        model->setNameFilters(m_patterns.at(position));
    // A name saved without an extension takes the chosen type's, as long as
    // the caller asked for one at all.
    if (acceptMode() == AcceptSave && !defaultSuffix().isEmpty()) {
        const QString extension = extensionOfType(m_patterns.at(position));
        if (!extension.isEmpty())
            setDefaultSuffix(extension);
    }
}

int CommonFileDialog::selectedFilterIndex() const
{
    const QComboBox *combo = typeCombo();
    return combo ? qMax(0, combo->currentIndex()) + 1 : 1;
}

bool CommonFileDialog::namesAnEntry(const QString &name) const
{
    return QFileInfo::exists(directory().absoluteFilePath(name));
}

bool CommonFileDialog::handleTypedName()
{
    QLineEdit *edit = nameEdit();
    if (!edit || edit->text().isEmpty())
        return false;
    // A name picked from the list may end with a blank; only a name that
    // names nothing is trimmed.
    QString name = edit->text();
    if (!namesAnEntry(name) && name.trimmed() != name) {
        name = name.trimmed();
        edit->setText(name);
    }
    if (hasWildcard(name) && !namesAnEntry(name)) {
        if (auto *model = findChild<QFileSystemModel *>())
            model->setNameFilters(name.split(u';', Qt::SkipEmptyParts));
        return true;
    }
    // Relative names are the dialog's folder's, not the program's current
    // one; Qt resolves them against the latter and would take a folder's
    // name for a new file's.
    const QFileInfo typed(directory().absoluteFilePath(name));
    if (!name.isEmpty() && typed.isDir()) {
        setDirectory(typed.absoluteFilePath());
        edit->clear();
        return true;
    }
    return false;
}

void CommonFileDialog::accept()
{
    if (handleTypedName())
        return;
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
