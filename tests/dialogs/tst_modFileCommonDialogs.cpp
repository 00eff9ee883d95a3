// SPDX-License-Identifier: MIT
// Copyright (c) 2026 Veltor
#include "AppInfo.h"
#include "FileDialogMode.h"
#include "FileDialogRecord.h"
#include "ModalScript.h"
#include "modFileCommonDialogs.h"

#include <QDir>
#include <QFile>
#include <QApplication>
#include <QComboBox>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QMessageBox>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QWidget>

using namespace modFileCommonDialogs;

namespace {
// Five display-name and pattern pairs, so the dialog shows five name filters.
const QString PictureFilter = QStringLiteral(
    "Pictures (*.bmp;*.dib;*.ico;*.gif;*.jpg;*.rle;*.wmf)|*.bmp;*.dib;*.gif;*.ico;*.jpg;*.rle;*.wmf|Bitmaps "
    "(*.bmp;*.dib;*.rle)|*.bmp;*.dib;*.rle|Icons (*.ico)|*.ico|Windows Metafiles (*.wmf)|*.wmf|Internet Images "
    "(*.gif;*.jpg)|*.gif;*.jpg");

// Creates or empties a file holding two bytes. A failed open is reported with its path.
void touch(const QString &path)
{
    QFile file(path);
    QVERIFY2(file.open(QIODevice::WriteOnly), qPrintable(path));
    file.write("BM");
}
} // namespace

class tst_modFileCommonDialogs : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init();
    void pathFunctions_data();
    void pathFunctions();
    void cleanChosenPath_data();
    void cleanChosenPath();
    void messageTexts();

    void choosesAFile();
    void cancelGivesEmptyTextAndNoMessage();
    void initialNameWithDirectoryOpensThere();
    void nothingGivenOpensInCurrentDirectory();
    void filterIndexSelectsStartFilter_data();
    void filterIndexSelectsStartFilter();
    void defaultExtensionAddedToTypedName();
    void savedNameTakesTheTypesExtension_data();
    void savedNameTakesTheTypesExtension();
    void overwritePrompt_data();
    void overwritePrompt();
    void openModes_data();
    void openModes();
    void saveNeedsExistingFolder();
    void longPathsAreNotCut();
    void failureShowsItsCode();
    void invalidModeShowsNothing_data();
    void invalidModeShowsNothing();
    void laterCallKeepsItsOwnRule_data();
    void laterCallKeepsItsOwnRule();
    void typedFolderOpensIt_data();
    void typedFolderOpensIt();
    void typedWildcardFiltersTheList();
    void blanksAroundTypedName_data();
    void blanksAroundTypedName();
    void sameDisplayNameKeptApart();
    void anyPatternShowsItsName_data();
    void anyPatternShowsItsName();
    void recordForgetsAGoneOwner();
    void historyStaysOutOfUserConfig();

private:
    // Every dialog case goes through the same owner, default extension "bmp" and title "Browse
    // Picture". Only the mode, starting place, filter index and filter vary.
    QString run(qint32 mode, const QString &initialName, const QString &initialDirectory,
                qint32 filterIndex = 0, const QString &filter = PictureFilter);

    // One temporary folder serves the whole run, not each case. Files made by one case are still
    // there in the next, which is why some cases remove or check names first.
    QTemporaryDir m_dir;
    // Owner passed to every dialog; it is never shown.
    QWidget m_owner;
};

// Fails each case early if the shared folder could not be made.
void tst_modFileCommonDialogs::init()
{
    QVERIFY(m_dir.isValid());
}

QString tst_modFileCommonDialogs::run(qint32 mode, const QString &initialName,
                                      const QString &initialDirectory, qint32 filterIndex, const QString &filter)
{
    return ShowFileDialog(&m_owner, filter, QStringLiteral("bmp"), mode, QStringLiteral("Browse Picture"), initialName,
                          initialDirectory, filterIndex, 0);
}

void tst_modFileCommonDialogs::pathFunctions_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("pathOnly");
    QTest::addColumn<QString>("fileOnly");
    // PathOnly keeps everything through the last slash or backslash, whichever comes later, and
    // FileOnly keeps the rest. Blanks are kept on both sides, so " /a b/ c " splits into " /a b/"
    // and " c ".
    QTest::newRow("backslash path") << QStringLiteral("C:\\a\\b.txt") << QStringLiteral("C:\\a\\") << QStringLiteral("b.txt");
    QTest::newRow("bare name") << QStringLiteral("b.txt") << QString() << QStringLiteral("b.txt");
    QTest::newRow("ends with backslash") << QStringLiteral("C:\\a\\") << QStringLiteral("C:\\a\\") << QString();
    QTest::newRow("empty") << QString() << QString() << QString();
    QTest::newRow("POSIX path") << QStringLiteral("/home/user/logo.bmp") << QStringLiteral("/home/user/")
                                << QStringLiteral("logo.bmp");
    QTest::newRow("root") << QStringLiteral("/") << QStringLiteral("/") << QString();
    QTest::newRow("file in root") << QStringLiteral("/logo.bmp") << QStringLiteral("/") << QStringLiteral("logo.bmp");
    QTest::newRow("mixed, last is backslash") << QStringLiteral("/srv/a\\b.bmp") << QStringLiteral("/srv/a\\")
                                              << QStringLiteral("b.bmp");
    QTest::newRow("mixed, last is slash") << QStringLiteral("C:\\a/b.bmp") << QStringLiteral("C:\\a/") << QStringLiteral("b.bmp");
    QTest::newRow("blanks kept") << QStringLiteral(" /a b/ c ") << QStringLiteral(" /a b/") << QStringLiteral(" c ");
}

void tst_modFileCommonDialogs::pathFunctions()
{
    QFETCH(QString, path);
    QFETCH(QString, pathOnly);
    QFETCH(QString, fileOnly);
    QCOMPARE(PathOnly(path), pathOnly);
    QCOMPARE(FileOnly(path), fileOnly);
    // The two parts must always join back to the input, so nothing is lost or doubled at the
    // split.
    QCOMPARE(PathOnly(path) + FileOnly(path), path);
}

void tst_modFileCommonDialogs::cleanChosenPath_data()
{
    // Chosen paths are cut at the first NUL and then trimmed. Text after a NUL is ignored, and
    // blanks just before it go too.
    QTest::addColumn<QString>("buffer");
    QTest::addColumn<QString>("result");
    QTest::newRow("plain") << QStringLiteral("/a/b.bmp") << QStringLiteral("/a/b.bmp");
    QTest::newRow("blanks at both ends") << QStringLiteral("  /a b/c.bmp  ") << QStringLiteral("/a b/c.bmp");
    QTest::newRow("NUL padding") << QStringLiteral("/a.bmp") + QString(5, QChar(0)) << QStringLiteral("/a.bmp");
    QTest::newRow("text after the first NUL") << QStringLiteral("/a.bmp") + QChar(0) + QStringLiteral("junk")
                                              << QStringLiteral("/a.bmp");
    QTest::newRow("blanks before the NUL") << QStringLiteral("/a.bmp  ") + QChar(0) << QStringLiteral("/a.bmp");
    // Only blanks leaves an empty result.
    QTest::newRow("only blanks") << QStringLiteral("   ") << QString();
}

void tst_modFileCommonDialogs::cleanChosenPath()
{
    QFETCH(QString, buffer);
    QFETCH(QString, result);
    QCOMPARE(modFileCommonDialogs::cleanChosenPath(buffer), result);
}

void tst_modFileCommonDialogs::messageTexts()
{
    // Both messages put "\r\r" between their lead line and the detail.
    QCOMPARE(unableToGetFilenamesText(12290),
             QStringLiteral("Unable to get filename(s).\r\rCommDlgExtendedError returned 12290"));
    QCOMPARE(invalidPathText(QStringLiteral("/a/b/")), QStringLiteral("Invalid path entered.\r\r/a/b/"));
}

void tst_modFileCommonDialogs::choosesAFile()
{
    touch(m_dir.filePath(QStringLiteral("logo.bmp")));
    ModalScript script(this);
    // The script types the name into the dialog and presses Return as a user would.
    script.fileDialog([](QFileDialog *d) { ModalScript::typeNameAndReturn(d, QStringLiteral("logo.bmp")); });
    const QString result = run(0, {}, m_dir.path());
    QCOMPARE(result, m_dir.filePath(QStringLiteral("logo.bmp")));
    QVERIFY(script.finished());
    QCOMPARE(script.boxes().size(), 0);
    QCOMPARE(script.lastTitle, QStringLiteral("Browse Picture"));
    // The dialog opens in the given folder, compared in absolute form.
    QCOMPARE(script.lastDirectory, QDir(m_dir.path()).absolutePath());
    QCOMPARE(script.lastNameFilters.size(), 5);
    // The caller's display name is shown as written.
    QCOMPARE(script.lastSelectedFilter, QStringLiteral("Pictures (*.bmp;*.dib;*.ico;*.gif;*.jpg;*.rle;*.wmf)"));
    // The recorded filter index is 1-based: the call asked for 0, and the first filter counts as
    // 1. The file title holds the name without its directory.
    QCOMPARE(LastDialogRecord().chosenFilterIndex, 1);
    QCOMPARE(LastDialogRecord().chosenFileTitle, QStringLiteral("logo.bmp"));
    QCOMPARE(LastDialogRecord().extendedError, 0u);
}

void tst_modFileCommonDialogs::cancelGivesEmptyTextAndNoMessage()
{
    ModalScript script(this);
    script.fileDialog(&ModalScript::cancel);
    // Cancelling is not an error: the result is empty, no message box appears and the extended
    // error stays 0.
    QCOMPARE(run(0, {}, m_dir.path()), QString());
    QVERIFY(script.finished());
    QCOMPARE(script.boxes().size(), 0);
    QCOMPARE(LastDialogRecord().extendedError, 0u);
}

void tst_modFileCommonDialogs::initialNameWithDirectoryOpensThere()
{
    QVERIFY(QDir(m_dir.path()).mkpath(QStringLiteral("pictures")));
    QVERIFY(QDir(m_dir.path()).mkpath(QStringLiteral("other")));
    const QString pictures = m_dir.filePath(QStringLiteral("pictures"));
    touch(pictures + QStringLiteral("/logo.bmp"));
    ModalScript script(this);
    script.fileDialog(&ModalScript::cancel);
    // The folder in the initial name wins over "other", and the name box shows only the file part.
    run(0, pictures + QStringLiteral("/logo.bmp"), m_dir.filePath(QStringLiteral("other")));
    QCOMPARE(script.lastDirectory, pictures);
    QCOMPARE(script.lastNameText, QStringLiteral("logo.bmp"));
}

void tst_modFileCommonDialogs::nothingGivenOpensInCurrentDirectory()
{
    const QString previous = QDir::currentPath();
    // Empty arguments must fall back to the process's current directory. The case moves it into
    // the temporary folder for the call and moves it back before any check can return early.
    QVERIFY(QDir::setCurrent(m_dir.path()));
    ModalScript script(this);
    script.fileDialog(&ModalScript::cancel);
    run(0, {}, {});
    QDir::setCurrent(previous);
    QCOMPARE(script.lastDirectory, QDir(m_dir.path()).absolutePath());
    QCOMPARE(script.lastNameText, QString());
}

void tst_modFileCommonDialogs::filterIndexSelectsStartFilter_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("startsWith");
    QTest::addColumn<int>("position");
    // Index 0 and an index past the last both select the first filter, recorded as position 1.
    // Other indexes keep their number.
    QTest::newRow("0 is the first pair") << 0 << QStringLiteral("Pictures (") << 1;
    QTest::newRow("3 is the icons") << 3 << QStringLiteral("Icons (*.ico)") << 3;
    QTest::newRow("5 is the last") << 5 << QStringLiteral("Internet Images") << 5;
    QTest::newRow("beyond the last is the first") << 9 << QStringLiteral("Pictures (") << 1;
}

void tst_modFileCommonDialogs::filterIndexSelectsStartFilter()
{
    QFETCH(int, index);
    QFETCH(QString, startsWith);
    QFETCH(int, position);
    ModalScript script(this);
    script.fileDialog(&ModalScript::cancel);
    run(0, {}, m_dir.path(), index);
    QVERIFY2(script.lastSelectedFilter.startsWith(startsWith), qPrintable(script.lastSelectedFilter));
    QCOMPARE(LastDialogRecord().chosenFilterIndex, position);
}

void tst_modFileCommonDialogs::defaultExtensionAddedToTypedName()
{
    ModalScript script(this);
    script.fileDialog([](QFileDialog *d) { ModalScript::typeNameAndReturn(d, QStringLiteral("new")); });
    // Mode 3 saves without asking, and the typed name gets the default extension.
    QCOMPARE(run(3, {}, m_dir.path()), m_dir.filePath(QStringLiteral("new.bmp")));
    QCOMPARE(script.boxes().size(), 0);
    // The dialog only returns a name; it creates no file.
    QVERIFY(!QFile::exists(m_dir.filePath(QStringLiteral("new.bmp"))));
}

void tst_modFileCommonDialogs::savedNameTakesTheTypesExtension_data()
{
    QTest::addColumn<int>("filterIndex");
    QTest::addColumn<int>("pickedInDialog"); // 0: the type the dialog starts with
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("saved");
    QTest::addColumn<int>("chosenType");

    // Rows cover a type given by index, a type picked in the dialog and a pick back to the first
    // type. A name without an extension takes the extension of the type in force at the end.
    QTest::newRow("first type") << 1 << 0 << QStringLiteral("log") << QStringLiteral("log.txt") << 1;
    QTest::newRow("second type given") << 2 << 0 << QStringLiteral("log") << QStringLiteral("log.csv") << 2;
    QTest::newRow("second type picked") << 1 << 2 << QStringLiteral("log") << QStringLiteral("log.csv") << 2;
    QTest::newRow("picked back") << 2 << 1 << QStringLiteral("log") << QStringLiteral("log.txt") << 1;
    // The Logs type has two patterns. With it, the name ends in .txt, the call's default
    // extension.
    QTest::newRow("several patterns: the default") << 3 << 0 << QStringLiteral("log") << QStringLiteral("log.txt") << 3;
    // A typed extension is kept even when it differs from the chosen type's.
    QTest::newRow("typed extension kept") << 2 << 0 << QStringLiteral("log.txt") << QStringLiteral("log.txt") << 2;
}

void tst_modFileCommonDialogs::savedNameTakesTheTypesExtension()
{
    QFETCH(int, filterIndex);
    QFETCH(int, pickedInDialog);
    QFETCH(QString, typed);
    QFETCH(QString, saved);
    QFETCH(int, chosenType);

    ModalScript script(this);
    script.fileDialog([&](QFileDialog *d) {
        if (pickedInDialog > 0) {
            // Picks a type through the combo as a user would. setCurrentIndex alone does not emit
            // activated, so the signal is emitted by hand for the dialog to react to it.
            auto *types = d->findChild<QComboBox *>(QStringLiteral("fileTypeCombo"));
            types->setCurrentIndex(pickedInDialog - 1);
            Q_EMIT types->activated(pickedInDialog - 1);
        }
        ModalScript::typeNameAndReturn(d, typed);
    });
    const QString filter = QStringLiteral("Text Files (*.txt)|*.txt|CSV Files (*.csv)|*.csv|Logs|*.log;*.txt");
    // Mode 2 with default extension txt and no title; the starting index comes from the row.
    QCOMPARE(ShowFileDialog(&m_owner, filter, QStringLiteral("txt"), 2, {}, {}, m_dir.path(), filterIndex, 0),
             m_dir.filePath(saved));
    QCOMPARE(LastDialogRecord().chosenFilterIndex, chosenType);
}

void tst_modFileCommonDialogs::overwritePrompt_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("chosen");
    QTest::addColumn<int>("boxes");
    // Mode 2 asks before replacing an existing file. Yes returns its path, while No puts the user
    // back in the dialog, which the next step cancels. Mode 3 asks nothing.
    QTest::newRow("mode 2 asks, yes replaces") << 2 << int(QMessageBox::Yes) << true << 1;
    QTest::newRow("mode 2 asks, no goes back") << 2 << int(QMessageBox::No) << false << 1;
    QTest::newRow("mode 3 does not ask") << 3 << 0 << true << 0;
}

void tst_modFileCommonDialogs::overwritePrompt()
{
    QFETCH(int, mode);
    QFETCH(int, answer);
    QFETCH(bool, chosen);
    QFETCH(int, boxes);
    const QString existing = m_dir.filePath(QStringLiteral("existing.bmp"));
    touch(existing);
    ModalScript script(this);
    script.fileDialog([](QFileDialog *d) { ModalScript::typeNameAndReturn(d, QStringLiteral("existing.bmp")); });
    // Steps are queued in the order the windows appear: the dialog, then its question, then the
    // same dialog again when the answer sends the user back.
    if (boxes)
        script.messageBox(answer);
    if (!chosen)
        script.fileDialog(&ModalScript::cancel);
    QCOMPARE(run(mode, {}, m_dir.path()), chosen ? existing : QString());
    QVERIFY(script.finished());
    QCOMPARE(script.boxes().size(), boxes);
    // Every box seen matched a step, so nothing had to be closed unasked.
    QCOMPARE(script.unexpectedBoxes(), 0);
    if (boxes)
        QVERIFY(script.boxes().constFirst().text.contains(QStringLiteral("already exists")));
}

void tst_modFileCommonDialogs::openModes_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("chosen");
    QTest::addColumn<QString>("message");
    // Mode 0 refuses a missing file with a message and stays open. Mode 1 asks whether to create
    // it, and Yes takes the name.
    QTest::newRow("mode 0: the file must exist") << 0 << int(QMessageBox::Ok) << false << QStringLiteral("File not found");
    QTest::newRow("mode 1: asks, yes takes the name") << 1 << int(QMessageBox::Yes) << true
                                                      << QStringLiteral("This file does not exist.\nDo you want to create it?");
    QTest::newRow("mode 1: asks, no goes back") << 1 << int(QMessageBox::No) << false
                                                << QStringLiteral("Do you want to create it?");
}

void tst_modFileCommonDialogs::openModes()
{
    QFETCH(int, mode);
    QFETCH(int, answer);
    QFETCH(bool, chosen);
    QFETCH(QString, message);
    ModalScript script(this);
    script.fileDialog([](QFileDialog *d) { ModalScript::typeNameAndReturn(d, QStringLiteral("missing.bmp")); });
    script.messageBox(answer);
    if (!chosen)
        script.fileDialog(&ModalScript::cancel);
    const QString missing = m_dir.filePath(QStringLiteral("missing.bmp"));
    QCOMPARE(run(mode, {}, m_dir.path()), chosen ? missing : QString());
    QVERIFY(script.finished());
    QCOMPARE(script.boxes().size(), 1);
    // The box text is printed when the check fails, so a change of wording can be read from the
    // log.
    QVERIFY2(script.boxes().constFirst().text.contains(message), qPrintable(script.boxes().constFirst().text));
    // Taking the name creates nothing; that is the caller's business.
    QVERIFY(!QFile::exists(missing));
}

void tst_modFileCommonDialogs::saveNeedsExistingFolder()
{
    ModalScript script(this);
    // The folder "nowhere" does not exist, so even save mode 3 refuses the name and leaves the
    // dialog open for the cancel step.
    script.fileDialog([](QFileDialog *d) { ModalScript::typeNameAndReturn(d, QStringLiteral("nowhere/new.bmp")); });
    script.messageBox(QMessageBox::Ok);
    script.fileDialog(&ModalScript::cancel);
    QCOMPARE(run(3, {}, m_dir.path()), QString());
    QVERIFY(script.finished());
    QCOMPARE(script.boxes().size(), 1);
    QVERIFY(script.boxes().constFirst().text.contains(QStringLiteral("Path does not exist.")));
}

void tst_modFileCommonDialogs::longPathsAreNotCut()
{
    QString folder = m_dir.path();
    // Six levels of 60 letters, a to f, plus a 124-character name give a path of well over 400
    // characters.
    for (int i = 0; i < 6; ++i)
        folder += u'/' + QString(60, QChar(u'a' + i));
    QVERIFY(QDir().mkpath(folder));
    const QString name = QString(120, u'p') + QStringLiteral(".bmp");
    const QString full = folder + u'/' + name;
    touch(full);
    QVERIFY(full.size() > 400);
    ModalScript script(this);
    script.fileDialog([name](QFileDialog *d) { ModalScript::typeNameAndReturn(d, name); });
    // The long name comes in with its directory: no error, nothing cut.
    QCOMPARE(run(0, full, {}), full);
    // The name box holds the whole long file name.
    QCOMPARE(script.lastNameText, name);
    QCOMPARE(script.boxes().size(), 0);
}

void tst_modFileCommonDialogs::failureShowsItsCode()
{
    ModalScript script(this);
    script.messageBox(QMessageBox::Ok);
    // A NUL inside the initial name makes the call fail without any dialog, so the script holds
    // only the error box.
    const QString badName = QStringLiteral("a") + QChar(0) + QStringLiteral("b.bmp");
    QCOMPARE(run(0, badName, m_dir.path()), QString());
    QVERIFY(script.finished());
    QCOMPARE(script.boxes().size(), 1);
    const ModalScript::SeenBox box = script.boxes().constFirst();
    QCOMPARE(box.text, QStringLiteral("Unable to get filename(s).\r\rCommDlgExtendedError returned 12290"));
    QCOMPARE(box.title, AppInfo::title());
    QCOMPARE(box.icon, int(QMessageBox::Critical));
    // The extended error kept in the record names an invalid file name.
    QCOMPARE(LastDialogRecord().extendedError, FNERR_INVALIDFILENAME);
}

void tst_modFileCommonDialogs::invalidModeShowsNothing_data()
{
    QTest::addColumn<int>("mode");
    QTest::newRow("4") << 4;
    QTest::newRow("-1") << -1;
}

void tst_modFileCommonDialogs::invalidModeShowsNothing()
{
    QFETCH(int, mode);
    ModalScript script(this);
    // Modes outside the table return at once with an empty result.
    QCOMPARE(run(mode, {}, m_dir.path()), QString());
    // Waits so that any window that was going to appear would have shown and been recorded.
    QTest::qWait(100);
    QCOMPARE(script.boxes().size(), 0);
    QCOMPARE(script.unexpectedBoxes(), 0);
    QVERIFY(!LastDialogRecord().validMode);
}

void tst_modFileCommonDialogs::laterCallKeepsItsOwnRule_data()
{
    QTest::addColumn<int>("firstMode");
    QTest::addColumn<int>("laterMode");
    QTest::addColumn<bool>("refused");
    // Each call must use the flags of its own mode. Rows pair an earlier call of one mode with a
    // later call of another.
    QTest::newRow("open after save still refuses a missing file") << 2 << 0 << true;
    QTest::newRow("open after create-prompt still refuses a missing file") << 1 << 0 << true;
    QTest::newRow("save after open accepts a new name") << 0 << 2 << false;
    QTest::newRow("save, no overwrite prompt, after open accepts a new name") << 0 << 3 << false;
}

void tst_modFileCommonDialogs::laterCallKeepsItsOwnRule()
{
    QFETCH(int, firstMode);
    QFETCH(int, laterMode);
    QFETCH(bool, refused);
    // fresh.bmp must not exist, or the later call would not be tested on a missing name.
    const QString fresh = m_dir.filePath(QStringLiteral("fresh.bmp"));
    QVERIFY(!QFile::exists(fresh));
    {
        // The earlier call takes a name without a question: an existing
        // file to open, a new one to save.
        const QString earlier = m_dir.filePath(QStringLiteral("earlier.bmp"));
        // Because the folder is shared, earlier.bmp is removed first. The open modes then get it
        // made, and the save modes keep it absent so no overwrite question comes.
        QFile::remove(earlier);
        if (firstMode < 2)
            touch(earlier);
        // The block ends this script before the later one is made, so only one script acts on the
        // next dialog.
        ModalScript first(this);
        first.fileDialog([](QFileDialog *d) { ModalScript::typeNameAndReturn(d, QStringLiteral("earlier.bmp")); });
        QCOMPARE(run(firstMode, {}, m_dir.path()), earlier);
        QCOMPARE(first.boxes().size(), 0);
    }
    ModalScript later(this);
    later.fileDialog([](QFileDialog *d) { ModalScript::typeNameAndReturn(d, QStringLiteral("fresh.bmp")); });
    if (refused) {
        later.messageBox(QMessageBox::Ok);
        later.fileDialog(&ModalScript::cancel);
    }
    // A refused later call shows "File not found", and then the dialog is cancelled, giving an
    // empty result.
    QCOMPARE(run(laterMode, {}, m_dir.path()), refused ? QString() : fresh);
    QVERIFY(later.finished());
    QCOMPARE(later.boxes().size(), refused ? 1 : 0);
    if (refused)
        QVERIFY(later.boxes().constFirst().text.contains(QStringLiteral("File not found")));
    // The record holds exactly the later mode's flags, with nothing kept from the earlier call.
    QCOMPARE(LastDialogRecord().flags, FileDialogMode::forMode(laterMode)->flags);
}

void tst_modFileCommonDialogs::typedFolderOpensIt_data()
{
    QTest::addColumn<int>("mode");
    QTest::newRow("open") << 0;
    QTest::newRow("save") << 2;
}

void tst_modFileCommonDialogs::typedFolderOpensIt()
{
    QFETCH(int, mode);
    // The dialog's folder is not the program's current one.
    QVERIFY(QDir::current().absolutePath() != QDir(m_dir.path()).absolutePath());
    QVERIFY(QDir(m_dir.path()).mkpath(QStringLiteral("sub")));
    const QString sub = m_dir.filePath(QStringLiteral("sub"));
    touch(sub + QStringLiteral("/inside.bmp"));
    QString folderAfterEnter;
    ModalScript script(this);
    script.fileDialog([&folderAfterEnter](QFileDialog *d) {
        // Return on a folder name enters the folder instead of accepting it, as the folder read
        // just after shows.
        ModalScript::typeNameAndReturn(d, QStringLiteral("sub"));
        folderAfterEnter = d->directory().absolutePath();
        ModalScript::typeNameAndReturn(d, QStringLiteral("inside.bmp"));
    });
    if (mode == 2)
        script.messageBox(QMessageBox::Yes); // saving over it asks first
    QCOMPARE(run(mode, {}, m_dir.path()), sub + QStringLiteral("/inside.bmp"));
    QCOMPARE(folderAfterEnter, sub);
    // The only box allowed is the scripted overwrite question in save mode; open mode shows none.
    QCOMPARE(script.unexpectedBoxes(), 0);
}

void tst_modFileCommonDialogs::typedWildcardFiltersTheList()
{
    touch(m_dir.filePath(QStringLiteral("a.gif")));
    touch(m_dir.filePath(QStringLiteral("b.bmp")));
    QStringList filtersAfterEnter;
    bool stillOpen = false;
    ModalScript script(this);
    script.fileDialog([&](QFileDialog *d) {
        // Return on a wildcard with blanks around it keeps the dialog open and filters its list by
        // the trimmed pattern.
        ModalScript::typeNameAndReturn(d, QStringLiteral(" *.gif "));
        stillOpen = d->isVisible();
        if (auto *model = d->findChild<QFileSystemModel *>())
            filtersAfterEnter = model->nameFilters();
        ModalScript::cancel(d);
    });
    QCOMPARE(run(0, {}, m_dir.path()), QString());
    QVERIFY(stillOpen);
    QCOMPARE(filtersAfterEnter, QStringList{QStringLiteral("*.gif")});
    QCOMPARE(script.boxes().size(), 0);
}

void tst_modFileCommonDialogs::blanksAroundTypedName_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("existing"); // a real file in the folder, or none
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("chosen");
    // Save drops blanks typed around a name. Open keeps a name that matches a real file exactly,
    // trailing blank included, and otherwise trims it to the real name.
    QTest::newRow("save: typed blanks dropped") << 3 << QString() << QStringLiteral(" new ") << QStringLiteral("new.bmp");
    QTest::newRow("open: real name ending with a blank") << 0 << QStringLiteral("odd .bmp ")
                                                         << QStringLiteral("odd .bmp ") << QStringLiteral("odd .bmp ");
    QTest::newRow("open: blanks around a real name") << 0 << QStringLiteral("logo.bmp") << QStringLiteral("  logo.bmp ")
                                                     << QStringLiteral("logo.bmp");
}

void tst_modFileCommonDialogs::blanksAroundTypedName()
{
    QFETCH(int, mode);
    QFETCH(QString, existing);
    QFETCH(QString, typed);
    QFETCH(QString, chosen);
    if (!existing.isEmpty())
        touch(m_dir.filePath(existing));
    ModalScript script(this);
    script.fileDialog([typed](QFileDialog *d) { ModalScript::typeNameAndReturn(d, typed); });
    // The chosen path is the folder plus the row's expected name.
    QCOMPARE(run(mode, {}, m_dir.path()), m_dir.filePath(chosen));
    QCOMPARE(script.boxes().size(), 0);
}

void tst_modFileCommonDialogs::sameDisplayNameKeptApart()
{
    touch(m_dir.filePath(QStringLiteral("a.gif")));
    // Two types share the display name "Pictures". Index 2 must still select the *.gif one, as the
    // list filter and the recorded index show.
    const QString filter = QStringLiteral("Pictures|*.bmp|Pictures|*.gif");
    QStringList shownFilters;
    ModalScript script(this);
    script.fileDialog([&shownFilters](QFileDialog *d) {
        if (auto *model = d->findChild<QFileSystemModel *>())
            shownFilters = model->nameFilters();
        ModalScript::typeNameAndReturn(d, QStringLiteral("a.gif"));
    });
    QCOMPARE(run(0, {}, m_dir.path(), 2, filter), m_dir.filePath(QStringLiteral("a.gif")));
    QCOMPARE(shownFilters, QStringList{QStringLiteral("*.gif")});
    QCOMPARE(LastDialogRecord().chosenFilterIndex, 2);
}

void tst_modFileCommonDialogs::anyPatternShowsItsName_data()
{
    QTest::addColumn<QString>("pattern");
    // Patterns with a letter beyond ASCII, with parentheses or with brackets.
    QTest::newRow("letter beyond ASCII") << QStringLiteral("*.bäd");
    QTest::newRow("parenthesis") << QStringLiteral("(*).bmp");
    QTest::newRow("brackets") << QStringLiteral("[ab].bmp");
}

void tst_modFileCommonDialogs::anyPatternShowsItsName()
{
    QFETCH(QString, pattern);
    QString shownName;
    QStringList shownFilters;
    ModalScript script(this);
    script.fileDialog([&](QFileDialog *d) {
        if (auto *combo = d->findChild<QComboBox *>(QStringLiteral("fileTypeCombo")))
            shownName = combo->currentText();
        if (auto *model = d->findChild<QFileSystemModel *>())
            shownFilters = model->nameFilters();
        ModalScript::cancel(d);
    });
    // Whatever the pattern holds, the type box shows only the display name and the list filter
    // receives the pattern unchanged.
    run(0, {}, m_dir.path(), 0, QStringLiteral("Odd ones|") + pattern);
    QCOMPARE(shownName, QStringLiteral("Odd ones"));
    QCOMPARE(shownFilters, QStringList{pattern});
}

void tst_modFileCommonDialogs::recordForgetsAGoneOwner()
{
    // The owner is made on the heap so it can be deleted after the call while the record lives on.
    auto *owner = new QWidget;
    ModalScript script(this);
    script.fileDialog(&ModalScript::cancel);
    ShowFileDialog(owner, PictureFilter, QStringLiteral("bmp"), 0, {}, {}, m_dir.path(), 0, 0);
    // The record keeps the owner passed in, and once that widget is deleted the record reads null.
    QCOMPARE(LastDialogRecord().owner.data(), owner);
    delete owner;
    QVERIFY(LastDialogRecord().owner.isNull());
}

void tst_modFileCommonDialogs::historyStaysOutOfUserConfig()
{
    // main() has moved the configuration into a sandbox of this run: the
    // file removed below is never the user's own.
    const QString config = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    // Nothing is removed unless the configuration folder is absolute and lies inside the sandbox
    // that main set.
    QVERIFY2(config.startsWith(qEnvironmentVariable("QUILLON_DIALOG_TEST_HOME")) && config.startsWith(u'/'),
             qPrintable(config));
    // QtProject.conf is where Qt's file dialog keeps its history; a successful choice must not
    // create it here.
    const QString history = config + QStringLiteral("/QtProject.conf");
    QFile::remove(history);
    touch(m_dir.filePath(QStringLiteral("seen.bmp")));
    ModalScript script(this);
    script.fileDialog([](QFileDialog *d) { ModalScript::typeNameAndReturn(d, QStringLiteral("seen.bmp")); });
    QVERIFY(!run(0, {}, m_dir.path()).isEmpty());
    QVERIFY2(!QFile::exists(history), qPrintable(history));
    // The program's own settings still live where they always do.
    QSettings settings(AppInfo::organisation(), QStringLiteral("probe"));
    settings.setValue(QStringLiteral("k"), 1);
    settings.sync();
    QVERIFY(settings.fileName().startsWith(config));
    QFile::remove(settings.fileName());
}

int main(int argc, char **argv)
{
    // Everything this test reads or writes as configuration lives in a
    // folder of its own, however it is started: one test deletes Qt's
    // settings file there.
    QTemporaryDir home;
    // Without a sandbox no test runs at all.
    if (!home.isValid())
        return 1;
    // Passed on so historyStaysOutOfUserConfig can check the configuration folder against it.
    qputenv("QUILLON_DIALOG_TEST_HOME", QFile::encodeName(home.path()));
    // HOME and XDG_CONFIG_HOME are set before QApplication exists, so QStandardPaths and QSettings
    // see only the sandbox.
    qputenv("HOME", QFile::encodeName(home.path()));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(home.filePath(QStringLiteral("config"))));
    // A full QApplication rather than the GUI-less main, since real dialogs and message boxes are
    // shown.
    QApplication app(argc, argv);
    QTEST_SET_MAIN_SOURCE_PATH
    tst_modFileCommonDialogs test;
    // The temporary home is removed only after qExec returns, when home goes out of scope.
    return QTest::qExec(&test, argc, argv);
}
#include "tst_modFileCommonDialogs.moc"
