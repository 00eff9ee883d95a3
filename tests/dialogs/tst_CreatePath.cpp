// SPDX-License-Identifier: MIT
// Copyright (c) 2026 Veltor
#include "AppInfo.h"
#include "ModalScript.h"
#include "WaitCursor.h"
#include "modFileCommonDialogs.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTest>

#include <unistd.h>

using modFileCommonDialogs::CreatePath;

/// Each case runs in a fresh temporary folder and puts the current
/// directory back afterwards.
class tst_CreatePath : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();
    void createsEveryMissingDirectory_data();
    void createsEveryMissingDirectory();
    void secondCallCreatesNothingAndShowsNothing();
    void rootAloneSucceeds();
    void failures_data();
    void failures();
    void unwritableParent();
    void pointerRestoredOnBothExits();

private:
    // Current directory from before the case. Cleanup goes back to it because CreatePath leaves
    // the process inside the folders it makes, and no case should start where an earlier one left
    // off.
    QString m_previous;
    // Owned here: made in init and deleted in cleanup, so every case gets a new, empty folder.
    QTemporaryDir *m_dir = nullptr;
};

// QVERIFY inside init fails the case before it runs if no temporary folder could be made.
void tst_CreatePath::init()
{
    m_previous = QDir::currentPath();
    m_dir = new QTemporaryDir;
    QVERIFY(m_dir->isValid());
}

void tst_CreatePath::cleanup()
{
    // Going back first means the process no longer sits inside the folder that is deleted two
    // steps later.
    QDir::setCurrent(m_previous);
    // A case may have taken permissions away; give them back so the
    // folder can go.
    QFile::setPermissions(m_dir->filePath(QStringLiteral("locked")),
                          QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    delete m_dir;
    m_dir = nullptr;
    // Every case, passing or failing, must end with no override cursor left on the stack. A
    // CreatePath exit that did not restore the wait pointer shows up here.
    QVERIFY(!QGuiApplication::overrideCursor());
}

// Three spellings of one two-level path. Each must leave Data/Images made and the current
// directory inside it. The last row shows that a backslash separates components just as a slash
// does.
void tst_CreatePath::createsEveryMissingDirectory_data()
{
    QTest::addColumn<QString>("tail");
    QTest::newRow("without trailing separator") << QStringLiteral("/Data/Images");
    QTest::newRow("with trailing separator") << QStringLiteral("/Data/Images/");
    QTest::newRow("backslashes separate too") << QStringLiteral("/Data\\Images");
}

void tst_CreatePath::createsEveryMissingDirectory()
{
    QFETCH(QString, tail);
    // A script with no steps still records and closes any message box, so an empty boxes() list
    // proves nothing was shown.
    ModalScript script(this);
    QVERIFY(CreatePath(m_dir->path() + tail));
    const QString deepest = m_dir->filePath(QStringLiteral("Data/Images"));
    QVERIFY(QFileInfo(deepest).isDir());
    // canonicalFilePath resolves links in the temporary path, so it matches the resolved form in
    // which the current directory is reported.
    QCOMPARE(QDir::currentPath(), QFileInfo(deepest).canonicalFilePath());
    QCOMPARE(script.boxes().size(), 0);
}

void tst_CreatePath::secondCallCreatesNothingAndShowsNothing()
{
    const QString path = m_dir->path() + QStringLiteral("/Data/Images");
    QVERIFY(CreatePath(path));
    const QFileInfo before(path);
    // Not every file system gives a birth time, so the metadata change time is used then. An
    // unchanged stamp after the second call shows it did not remake the directory.
    const QDateTime created = before.birthTime().isValid() ? before.birthTime() : before.metadataChangeTime();
    // Leaving the folder makes the second call change into it again, which the last check
    // confirms.
    QDir::setCurrent(m_previous);

    ModalScript script(this);
    QVERIFY(CreatePath(path));
    // A short wait gives a message box queued on the event loop time to appear and be recorded
    // before the count is checked.
    QTest::qWait(60);
    QCOMPARE(script.boxes().size(), 0);
    const QFileInfo after(path);
    QCOMPARE(after.birthTime().isValid() ? after.birthTime() : after.metadataChangeTime(), created);
    // Only Data sits in the temporary folder, so the repeated call created nothing beside it.
    QCOMPARE(QDir(m_dir->path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList{QStringLiteral("Data")});
    QCOMPARE(QDir::currentPath(), QFileInfo(path).canonicalFilePath());
}

void tst_CreatePath::rootAloneSucceeds()
{
    ModalScript script(this);
    // With nothing to create, the root alone still counts as success and becomes the current
    // directory.
    QVERIFY(CreatePath(QStringLiteral("/")));
    QCOMPARE(QDir::currentPath(), QStringLiteral("/"));
    QCOMPARE(script.boxes().size(), 0);
}

void tst_CreatePath::failures_data()
{
    QTest::addColumn<QString>("path");          // "@" stands for the temporary folder
    QTest::addColumn<QString>("shownPath");     // the path as the message shows it
    QTest::addColumn<QString>("made");          // a directory that must exist afterwards ("" for none)
    QTest::addColumn<QString>("currentDir");    // where the current directory is left ("" unchanged)

    // These rows trace where a failing walk stops. Through file.txt, and at the empty component of
    // Data//Images, it has already entered Data, so Data stays made and current. Every message
    // shows the path with a closing separator added: a backslash for the drive rows, a slash for
    // the others.
    QTest::newRow("through a file") << QStringLiteral("@/Data/file.txt/Images") << QStringLiteral("@/Data/file.txt/Images/")
                                    << QStringLiteral("@/Data") << QStringLiteral("@/Data");
    QTest::newRow("empty component") << QStringLiteral("@/Data//Images") << QStringLiteral("@/Data//Images/")
                                     << QStringLiteral("@/Data") << QStringLiteral("@/Data");
    // Relative and drive-letter paths are refused before any directory is made or entered.
    QTest::newRow("relative path") << QStringLiteral("Data/Images") << QStringLiteral("Data/Images/") << QString() << QString();
    QTest::newRow("drive letter") << QStringLiteral("C:\\Data\\Images") << QStringLiteral("C:\\Data\\Images\\") << QString()
                                  << QString();
    QTest::newRow("drive only") << QStringLiteral("D:") << QStringLiteral("D:\\") << QString() << QString();
    // Under /proc the walk gets into /proc, but no directory can be made below it, so the current
    // directory stays there.
    QTest::newRow("cannot be made anywhere") << QStringLiteral("/proc/quillon-test/Images")
                                             << QStringLiteral("/proc/quillon-test/Images/") << QString()
                                             << QStringLiteral("/proc");
    // An empty path fails too, and its message ends right after the two line breaks.
    QTest::newRow("empty text") << QString() << QString() << QString() << QString();
}

void tst_CreatePath::failures()
{
    QFETCH(QString, path);
    QFETCH(QString, shownPath);
    QFETCH(QString, made);
    QFETCH(QString, currentDir);
    const QString root = m_dir->path();
    path.replace(u'@', root);
    shownPath.replace(u'@', root);
    made.replace(u'@', root);
    currentDir.replace(u'@', root);
    // The same Data/file.txt layout is made for every row, so the through-a-file row meets a plain
    // file where a directory is needed.
    QVERIFY(QDir(root).mkpath(QStringLiteral("Data")));
    QFile file(root + QStringLiteral("/Data/file.txt"));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.close();

    const QString before = QDir::currentPath();
    ModalScript script(this);
    // The failure message is modal, so CreatePath returns only once the script has answered it.
    // That is why finished() can be checked straight after.
    script.messageBox(QMessageBox::Ok);
    QVERIFY(!CreatePath(path));
    QVERIFY(script.finished());
    QCOMPARE(script.boxes().size(), 1);
    const ModalScript::SeenBox box = script.boxes().constFirst();
    QCOMPARE(box.text, QStringLiteral("Invalid path entered.\r\r") + shownPath);
    QCOMPARE(box.title, AppInfo::title());
    QCOMPARE(box.icon, int(QMessageBox::Critical));
    QCOMPARE(box.objectName, QStringLiteral("invalidPathBox"));
    if (!made.isEmpty())
        QVERIFY(QFileInfo(made).isDir());
    QCOMPARE(QDir::currentPath(), currentDir.isEmpty() ? before : QFileInfo(currentDir).canonicalFilePath());
    // No row may get as far as making Images.
    QVERIFY(!QFileInfo::exists(root + QStringLiteral("/Data/Images")));
}

void tst_CreatePath::unwritableParent()
{
    // Permission bits do not stop the superuser, so the refusal this case needs could not happen.
    if (::geteuid() == 0)
        QSKIP("permissions do not bind the superuser; the case under /proc covers a directory that cannot be made");
    const QString locked = m_dir->filePath(QStringLiteral("locked"));
    QVERIFY(QDir().mkpath(locked));
    // Read and search but no write: CreatePath can enter locked but cannot make Images inside it.
    // It therefore fails there, with the current directory left in locked.
    QVERIFY(QFile::setPermissions(locked, QFile::ReadOwner | QFile::ExeOwner));
    ModalScript script(this);
    script.messageBox(QMessageBox::Ok);
    QVERIFY(!CreatePath(locked + QStringLiteral("/Images/Small")));
    QCOMPARE(script.boxes().size(), 1);
    QCOMPARE(script.boxes().constFirst().text, QStringLiteral("Invalid path entered.\r\r") + locked + QStringLiteral("/Images/Small/"));
    QCOMPARE(QDir::currentPath(), QFileInfo(locked).canonicalFilePath());
}

void tst_CreatePath::pointerRestoredOnBothExits()
{
    // The message of a failure is shown once the pointer is back; what
    // the pointer is while it shows tells that CreatePath set and
    // restored it around its work.
    ModalScript script(this);
    script.messageBox(QMessageBox::Ok);
    // Starts at a non-null marker. It ends null only if the probe ran while the message box was up
    // and found no override cursor at that time.
    const QCursor *seen = reinterpret_cast<const QCursor *>(1);
    QTimer probe;
    probe.setInterval(10);
    // Samples the pointer every 10 ms, but only while some modal widget is active, which here is
    // the failure message.
    connect(&probe, &QTimer::timeout, this, [&] {
        if (QApplication::activeModalWidget())
            seen = QGuiApplication::overrideCursor();
    });
    probe.start();
    const int shownBefore = WaitCursor::timesShown();
    QVERIFY(!CreatePath(QStringLiteral("relative/path")));
    // One call shows the wait pointer once, whether it succeeds or fails.
    QCOMPARE(WaitCursor::timesShown(), shownBefore + 1);
    QCOMPARE(seen, nullptr);
    QVERIFY(!QGuiApplication::overrideCursor());

    // A caller's own pointer survives both exits.
    QGuiApplication::setOverrideCursor(Qt::PointingHandCursor);
    // The caller's pointing hand is already on the override stack. After a success and after a
    // failure the top must still be that hand, so CreatePath removes only the cursor it pushed.
    QVERIFY(CreatePath(m_dir->path() + QStringLiteral("/ok")));
    QCOMPARE(WaitCursor::timesShown(), shownBefore + 2);
    QCOMPARE(QGuiApplication::overrideCursor()->shape(), Qt::PointingHandCursor);
    ModalScript again(this);
    again.messageBox(QMessageBox::Ok);
    QVERIFY(!CreatePath(QStringLiteral("C:\\x")));
    QCOMPARE(QGuiApplication::overrideCursor()->shape(), Qt::PointingHandCursor);
    // Pops the caller's cursor so cleanup finds the stack empty.
    QGuiApplication::restoreOverrideCursor();
}

QTEST_MAIN(tst_CreatePath)
#include "tst_CreatePath.moc"
