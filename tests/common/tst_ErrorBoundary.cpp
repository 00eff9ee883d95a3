// SPDX-License-Identifier: MIT
// Copyright (c) 2026 Veltor
#include "AppInfo.h"
#include "ErrorBoundary.h"
#include "GuardedApplication.h"

#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

namespace {

/// An event of the program's own kind, which Qt delivers as it comes.
const QEvent::Type RequestEvent = QEvent::Type(QEvent::User + 1);

/// A widget whose handler of its own events fails, as a faulty handler
/// would; its mouse handler works.
class FailingWidget : public QWidget
{
public:
    int requests = 0;
    int presses = 0;

protected:
    bool event(QEvent *event) override
    {
        if (event->type() != RequestEvent)
            return QWidget::event(event);
        ++requests;
        throw RuntimeError::invalidPropertyValue();
    }
    void mousePressEvent(QMouseEvent *) override { ++presses; }
};

} // namespace

class tst_ErrorBoundary : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void messageText();
    void errorInEventHandlerIsShownAndProgramGoesOn();
    void guardReportsAndReturnsFalse();

private:
    /// Closes the next message box once it shows and remembers its texts.
    void closeNextMessageBox();
    QString m_boxText;
    QString m_boxTitle;
    QMessageBox::Icon m_boxIcon = QMessageBox::NoIcon;
};

void tst_ErrorBoundary::closeNextMessageBox()
{
    m_boxText.clear();
    QTimer::singleShot(0, this, [this] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box) {
            closeNextMessageBox(); // not shown yet: look again
            return;
        }
        m_boxText = box->text();
        m_boxTitle = box->windowTitle();
        m_boxIcon = box->icon();
        box->accept();
    });
}

void tst_ErrorBoundary::messageText()
{
    QCOMPARE(ErrorBoundary::messageText(RuntimeError::overflow()), QStringLiteral("Run-time error '6':\n\nOverflow"));
    QCOMPARE(ErrorBoundary::messageText(RuntimeError::noSuchMember()),
             QStringLiteral("Run-time error '438':\n\nObject doesn't support this property or method"));
}

void tst_ErrorBoundary::errorInEventHandlerIsShownAndProgramGoesOn()
{
    FailingWidget widget;
    widget.resize(50, 50);
    widget.show();
    QVERIFY(QTest::qWaitForWindowExposed(&widget));

    // The program's handlers run inside ErrorBoundary::guard; this is the
    // last resort for one that does not. The failing event is one that Qt
    // hands over as it is: Debian's QtWidgets is built without exception
    // cleanup, so an error unwinding through its copy of an input event
    // would leak that copy.
    closeNextMessageBox();
    QEvent request(RequestEvent);
    QCOMPARE(QCoreApplication::sendEvent(&widget, &request), false);
    QCOMPARE(widget.requests, 1);
    QCOMPARE(m_boxText, QStringLiteral("Run-time error '380':\n\nInvalid property value"));
    QCOMPARE(m_boxTitle, AppInfo::title());
    QCOMPARE(m_boxIcon, QMessageBox::Critical);

    // The program keeps running and the widget still takes input.
    QVERIFY(widget.isVisible());
    QTest::mouseClick(&widget, Qt::LeftButton);
    QCOMPARE(widget.presses, 1);
    closeNextMessageBox();
    QCoreApplication::postEvent(&widget, new QEvent(RequestEvent));
    QTRY_COMPARE(widget.requests, 2);
    QTRY_COMPARE(m_boxText, QStringLiteral("Run-time error '380':\n\nInvalid property value"));
}

void tst_ErrorBoundary::guardReportsAndReturnsFalse()
{
    int after = 0;
    closeNextMessageBox();
    const bool ok = ErrorBoundary::guard([&] {
        throw RuntimeError::overflow();
        ++after; // never reached
    });
    QVERIFY(!ok);
    QCOMPARE(after, 0);
    QCOMPARE(m_boxText, QStringLiteral("Run-time error '6':\n\nOverflow"));
    QVERIFY(ErrorBoundary::guard([&] { ++after; }));
    QCOMPARE(after, 1);
}

int main(int argc, char *argv[])
{
    GuardedApplication app(argc, argv);
    tst_ErrorBoundary test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_ErrorBoundary.moc"
