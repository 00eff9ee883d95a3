// SPDX-License-Identifier: MIT
// Copyright (c) 2026 Veltor
#include "DataObject.h"
#include "Quillon.h"
#include "RuntimeError.h"

#include <QApplication>
#include <QDrag>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QtTest>

using QuillonCtl::DataObject;
using QuillonCtl::Quillon;

namespace {

// The text every drag here carries; tests look for it in the text box to see that a drop landed.
const QString DragText = QStringLiteral("Veltor Quillon Control 5");

/// A real window with the button on the left and a text box on the right.
struct Fixture
{
    // The button and text box are children of window, which deletes them; the fixed geometry puts
    // the button at x 10..160 and the text box at x 200..400, so the points below land on the
    // intended widget.
    Fixture()
    {
        window.setGeometry(100, 100, 420, 180);
        button = new Quillon(&window);
        button->setGeometry(10, 10, 150, 80);
        button->setCaption(QStringLiteral("Drop Target"));
        text = new QPlainTextEdit(&window);
        text->setGeometry(200, 10, 200, 150);
        window.show();
        window.activateWindow();
    }

    // A real drag needs a shown, active window; every test checks this before starting one.
    bool ready() { return QTest::qWaitForWindowExposed(&window) && QTest::qWaitForWindowActive(&window); }

    // Points are global because QCursor and the drag work in screen coordinates; the default (60,
    // 40) lies inside the 150 × 80 button.
    QPoint onButton(int x = 60, int y = 40) const { return button->mapToGlobal(QPoint(x, y)); }
    QPoint onText() const { return text->viewport()->mapToGlobal(QPoint(60, 40)); }

    /// Moves the pointer along `path` (global points) while a drag runs, and
    /// releases the left button at the last point, with `keys` held all along.
    void driveDrag(const QList<QPoint> &path, Qt::KeyboardModifiers keys = {})
    {
        // The moves are queued on timers before the caller starts the drag, because the drag call
        // runs its own event loop and returns only after the drop, so the timers fire inside that
        // loop; with three points the moves come at 150, 210 and 270 ms and the release at 430 ms.
        int delay = 150;
        for (const QPoint &point : path) {
            QTimer::singleShot(delay, &window, [point, keys] {
                QWidget *under = QApplication::widgetAt(point);
                // widgetAt gives null where no widget of this application lies under the point, so
                // the event then goes to the active window.
                QWidget *target = under ? under : QApplication::activeWindow();
                // Moves carry no mouse button, as during a drag, but carry the modifier keys so
                // the drag sees them on every step.
                QTest::mouseEvent(QTest::MouseMove, target, Qt::NoButton, keys, target->mapFromGlobal(point));
            });
            delay += 60;
        }
        const QPoint last = path.last();
        QTimer::singleShot(delay + 100, &window, [last, keys] {
            QWidget *under = QApplication::widgetAt(last);
            QWidget *target = under ? under : QApplication::activeWindow();
            QTest::mouseRelease(target, Qt::LeftButton, keys, target->mapFromGlobal(last));
        });
    }

    /// What a user does to move text out of the text box: selects the word
    /// "beta", presses on it and drags it along `path` to release there.
    /// The text box runs its own drag, as it does for a user.
    void dragSelectedText(const QList<QPoint> &path, Qt::KeyboardModifiers keys = {})
    {
        // Resetting the text each time keeps the indexes below valid: "beta" spans 6..10 of "alpha
        // beta gamma".
        text->setPlainText(SourceText);
        QTextCursor selection(text->document());
        selection.setPosition(SourceText.indexOf(u"beta"));
        selection.setPosition(SourceText.indexOf(u"beta") + 4, QTextCursor::KeepAnchor);
        text->setTextCursor(selection);
        QTextCursor middle(text->document());
        // Pressing in the middle of the selection, at index 8, starts a drag of the selection
        // instead of a new selection.
        middle.setPosition(SourceText.indexOf(u"beta") + 2);
        const QPoint press = text->cursorRect(middle).center();
        QCursor::setPos(text->viewport()->mapToGlobal(press));
        // The timers are queued before the press because the move below blocks until the drag is
        // over.
        driveDrag(path, keys);
        QTest::mousePress(text->viewport(), Qt::LeftButton, {}, press);
        // Far enough to start the drag; returns when the drag is over.
        QTest::mouseMove(text->viewport(), press + QPoint(QApplication::startDragDistance() + 8, 0));
    }

    static inline const QString SourceText = QStringLiteral("alpha beta gamma");

    QWidget window;
    Quillon *button = nullptr;
    QPlainTextEdit *text = nullptr;
};

} // namespace

class TestQuillonDrag : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void dragFromTheButtonIntoATextBox_data();
    void dragFromTheButtonIntoATextBox();
    void dragStartedFromMouseDown();
    void nothingAllowedMeansNoDrag();
    void escapeCancelsTheDrag();
    void dataAskedForLate();
    void dropFromATextBoxOntoTheButton_data();
    void dropFromATextBoxOntoTheButton();
    void textBoxDropIsACopyUnlessAMoveIsAsked_data();
    void textBoxDropIsACopyUnlessAMoveIsAsked();
    void withoutADropHandlerTheDropIsRefused_data();
    void withoutADropHandlerTheDropIsRefused();
};

void TestQuillonDrag::initTestCase()
{
    if (QGuiApplication::platformName() != u"xcb")
        QSKIP("A real drag needs an X server (run with QT_QPA_PLATFORM=xcb)");
}

void TestQuillonDrag::dragFromTheButtonIntoATextBox_data()
{
    QTest::addColumn<qint32>("allowed");
    QTest::addColumn<QList<qint32>>("completions");
    // completions lists the effects the drag may end with: when copy and move are both allowed,
    // the text box may pick either.
    QTest::newRow("copy") << qint32(1) << QList<qint32>{1};
    QTest::newRow("move") << qint32(2) << QList<qint32>{2};
    QTest::newRow("copy and move") << qint32(3) << QList<qint32>{1, 2};
}

void TestQuillonDrag::dragFromTheButtonIntoATextBox()
{
    QFETCH(qint32, allowed);
    QFETCH(QList<qint32>, completions);
    Fixture f;
    QVERIFY(f.ready());
    QStringList events;
    qint32 completed = -1;
    // The handler sees effects start at 0, as the first logged event shows, and ORs in the row's
    // allowed effects after setting the text.
    connect(f.button, &Quillon::OLEStartDrag, f.button, [&](DataObject *data, qint32 &effects) {
        events << QStringLiteral("OLEStartDrag(%1)").arg(effects);
        data->SetData(DragText, DataObject::vbCFText);
        effects |= allowed;
    });
    connect(f.button, &Quillon::OLEGiveFeedback, f.button,
            [&](qint32 &effect, bool &) { events << QStringLiteral("OLEGiveFeedback(%1)").arg(effect); });
    connect(f.button, &Quillon::OLECompleteDrag, f.button, [&](qint32 &effect) {
        events << QStringLiteral("OLECompleteDrag(%1)").arg(effect);
        completed = effect;
    });

    // The pointer starts on the button so the drag begins there before the path crosses to the
    // text box.
    QCursor::setPos(f.onButton());
    f.driveDrag({f.onButton(70, 45), f.onText() - QPoint(20, 0), f.onText()});
    // OLEDrag blocks until the drop while the queued timers move and release the pointer.
    f.button->OLEDrag();

    // The first event must be the start with no effects yet, and the last the completion reporting
    // the effect the drop chose.
    QCOMPARE(events.first(), QStringLiteral("OLEStartDrag(0)"));
    QCOMPARE(events.last(), QStringLiteral("OLECompleteDrag(%1)").arg(completed));
    QVERIFY2(completions.contains(completed), qPrintable(events.join(u' ')));
    QVERIFY2(events.filter(QStringLiteral("OLEGiveFeedback")).size() >= 1, qPrintable(events.join(u' ')));
    // QTRY waits because the text box may insert the drop after OLEDrag returns.
    QTRY_VERIFY2(f.text->toPlainText().contains(DragText), qPrintable(f.text->toPlainText()));
}

void TestQuillonDrag::dragStartedFromMouseDown()
{
    Fixture f;
    QVERIFY(f.ready());
    connect(f.button, &Quillon::OLEStartDrag, f.button, [&](DataObject *data, qint32 &effects) {
        data->SetData(DragText, DataObject::vbCFText);
        effects = Quillon::EffectCopy;
    });
    // The drag starts from inside the MouseDown handler, so the press below does not return until
    // the queued release ends the drag.
    connect(f.button, &Quillon::MouseDown, f.button, [&](qint16 &, qint16 &, float &, float &) { f.button->OLEDrag(); });
    int clicks = 0;
    connect(f.button, &Quillon::Click, f.button, [&] { ++clicks; });
    QCursor::setPos(f.onButton());
    f.driveDrag({f.onButton(70, 45), f.onText()});
    QTest::mousePress(f.button, Qt::LeftButton, {}, QPoint(60, 40));
    QTRY_VERIFY(f.text->toPlainText().contains(DragText));
    QVERIFY(!f.button->isDown()); // the drag took the release: nothing stays pushed
    // The drag used the release, so no Click is raised.
    QCOMPARE(clicks, 0);
}

void TestQuillonDrag::nothingAllowedMeansNoDrag()
{
    Fixture f;
    QVERIFY(f.ready());
    QStringList events;
    // The handler sets data but leaves effects at 0.
    connect(f.button, &Quillon::OLEStartDrag, f.button,
            [&](DataObject *data, qint32 &) { data->SetData(DragText, DataObject::vbCFText); });
    connect(f.button, &Quillon::OLECompleteDrag, f.button,
            [&](qint32 &effect) { events << QStringLiteral("OLECompleteDrag(%1)").arg(effect); });
    QElapsedTimer timer;
    timer.start();
    // No timer is queued here to end a drag, so the one-second bound shows OLEDrag returned
    // without running one.
    f.button->OLEDrag(); // returns at once: the handler allowed no effect
    QVERIFY(timer.elapsed() < 1000);
    // Completion is still raised once, with effect 0.
    QCOMPARE(events, QStringList{"OLECompleteDrag(0)"});
    QVERIFY(f.text->toPlainText().isEmpty());
}

void TestQuillonDrag::escapeCancelsTheDrag()
{
    Fixture f;
    QVERIFY(f.ready());
    QStringList events;
    connect(f.button, &Quillon::OLEStartDrag, f.button, [&](DataObject *data, qint32 &effects) {
        data->SetData(DragText, DataObject::vbCFText);
        effects = Quillon::EffectCopy | Quillon::EffectMove;
    });
    connect(f.button, &Quillon::OLECompleteDrag, f.button,
            [&](qint32 &effect) { events << QStringLiteral("OLECompleteDrag(%1)").arg(effect); });
    QCursor::setPos(f.onButton());
    // The pointer reaches the text box at 150 ms, giving the drag a target before Escape arrives
    // at 300 ms.
    QTimer::singleShot(150, &f.window, [&f] { QTest::mouseMove(f.text, f.text->mapFromGlobal(f.onText())); });
    // The key comes through the window, as from the keyboard; the key click
    // then runs the events that the cancelled drag left behind, before
    // OLEDrag has returned.
    QTimer::singleShot(300, &f.window, [] { QTest::keyClick(QGuiApplication::focusWindow(), Qt::Key_Escape); });
    // Should Escape not end the drag, a drop into the text box ends it.
    QTimer::singleShot(1500, &f.window, [&f] {
        QTest::mouseRelease(f.text, Qt::LeftButton, {}, f.text->mapFromGlobal(f.onText()));
    });
    f.button->OLEDrag();
    // Effect 0 and an empty text box show Escape ended the drag before the fallback release could
    // drop.
    QCOMPARE(events, QStringList{"OLECompleteDrag(0)"});
    QVERIFY(f.text->toPlainText().isEmpty());
}

void TestQuillonDrag::dataAskedForLate()
{
    Fixture f;
    QVERIFY(f.ready());
    QList<qint16> requested;
    connect(f.button, &Quillon::OLEStartDrag, f.button, [&](DataObject *data, qint32 &effects) {
        // Empty data only declares text; OLESetData fills it when a target asks.
        data->SetData({}, DataObject::vbCFText); // declared, filled on request
        effects = Quillon::EffectCopy;
    });
    connect(f.button, &Quillon::OLESetData, f.button, [&](DataObject *data, qint16 &format) {
        requested << format;
        data->SetData(DragText, format);
    });
    QCursor::setPos(f.onButton());
    f.driveDrag({f.onButton(70, 45), f.onText()});
    f.button->OLEDrag();
    QVERIFY(!requested.isEmpty());
    // The first request is for format 1, the text the text box reads.
    QCOMPARE(requested.first(), qint16(1));
    QTRY_VERIFY(f.text->toPlainText().contains(DragText));
}

void TestQuillonDrag::dropFromATextBoxOntoTheButton_data()
{
    // Rows pick the drop mode and whether the pointer leaves the button again before the release.
    QTest::addColumn<int>("dropMode");
    QTest::addColumn<bool>("leaveBeforeDrop");
    QTest::newRow("manual: drop") << int(Quillon::qlxOLEDropManual) << false;
    QTest::newRow("manual: pass over and leave") << int(Quillon::qlxOLEDropManual) << true;
    QTest::newRow("none: no events, no drop") << int(Quillon::qlxOLEDropNone) << false;
}

void TestQuillonDrag::dropFromATextBoxOntoTheButton()
{
    QFETCH(int, dropMode);
    QFETCH(bool, leaveBeforeDrop);
    Fixture f;
    QVERIFY(f.ready());
    f.button->setOleDropMode(Quillon::OLEDropConstants(dropMode));
    QList<qint16> states;
    QString dropped;
    int drops = 0;
    connect(f.button, &Quillon::OLEDragOver, f.button,
            [&](DataObject *, qint32 &, qint16 &, qint16 &, float &, float &, qint16 &state) { states << state; });
    connect(f.button, &Quillon::OLEDragDrop, f.button,
            [&](DataObject *data, qint32 &effect, qint16 &, qint16 &, float &x, float &y) {
                // The drop point arrives in the button's own coordinates, so it must lie within
                // its rect.
                ++drops;
                dropped = data->GetData(DataObject::vbCFText).toString();
                QVERIFY(effect == Quillon::EffectCopy || effect == Quillon::EffectMove);
                QVERIFY(QRectF(f.button->rect()).contains(QPointF(x, y)));
            });

    // The text box's own drag: what a user dragging selected text starts.
    auto *mime = new QMimeData;
    mime->setText(QStringLiteral("typed text"));
    QDrag drag(f.text);
    // QDrag takes ownership of the MIME data, so it is not deleted here.
    drag.setMimeData(mime);
    QCursor::setPos(f.onText());
    // The path leaves the text box, crosses the button at three points and, in the leaving row,
    // returns to the text box before the release.
    QList<QPoint> path{f.onText() - QPoint(30, 0), f.onButton(40, 30), f.onButton(60, 40), f.onButton(80, 45)};
    if (leaveBeforeDrop)
        path << f.onText();
    f.driveDrag(path);
    // Only copy is offered, so an accepted drop returns CopyAction.
    const Qt::DropAction result = drag.exec(Qt::CopyAction);

    // In None mode the button raises no OLEDragOver or OLEDragDrop and refuses the drop, so exec
    // returns IgnoreAction.
    if (dropMode == Quillon::qlxOLEDropNone) {
        QVERIFY(states.isEmpty());
        QCOMPARE(drops, 0);
        QCOMPARE(result, Qt::IgnoreAction);
        return;
    }
    // Three points on the button give an entering state followed by moves.
    QVERIFY(states.size() >= 3);
    QCOMPARE(states.first(), qint16(0)); // entering
    QVERIFY(states.count(qint16(2)) >= 1); // moving over it
    // Every state between the first and the last must be 2, so no extra enter or leave shows up
    // mid-path.
    for (int i = 1; i < states.size() - 1; ++i)
        QCOMPARE(states.at(i), qint16(2));
    if (leaveBeforeDrop) {
        QCOMPARE(states.last(), qint16(1)); // leaving
        QCOMPARE(drops, 0);
    } else {
        QCOMPARE(drops, 1);
        QCOMPARE(dropped, QStringLiteral("typed text"));
        QCOMPARE(result, Qt::CopyAction);
    }
}

void TestQuillonDrag::textBoxDropIsACopyUnlessAMoveIsAsked_data()
{
    // Rows give the modifier keys held during the drag, what the handler writes into the effect,
    // the effect it is offered, and the text left in the text box.
    QTest::addColumn<int>("keys");
    QTest::addColumn<qint32>("handlerSets"); // -1: the handler leaves Effect alone
    QTest::addColumn<qint32>("offeredEffect");
    QTest::addColumn<QString>("textAfter");
    const QString kept = QStringLiteral("alpha beta gamma");
    // A move removes only "beta", leaving the spaces on both sides of it.
    const QString moved = QStringLiteral("alpha  gamma");
    QTest::newRow("no key: copy, the text stays") << int(Qt::NoModifier) << -1 << 1 << kept;
    QTest::newRow("Ctrl: copy, the text stays") << int(Qt::ControlModifier) << -1 << 1 << kept;
    // Shift offers a move (2), while no key or Ctrl offers a copy (1); a value the handler writes
    // then decides what the text box does with its text.
    QTest::newRow("Shift: move, the text leaves") << int(Qt::ShiftModifier) << -1 << 2 << moved;
    QTest::newRow("handler asks for a move") << int(Qt::NoModifier) << 2 << 1 << moved;
    QTest::newRow("handler takes a copy although Shift is held") << int(Qt::ShiftModifier) << 1 << 2 << kept;
    // Writing 0 refuses the drop, so the text stays.
    QTest::newRow("handler refuses") << int(Qt::NoModifier) << 0 << 1 << kept;
}

void TestQuillonDrag::textBoxDropIsACopyUnlessAMoveIsAsked()
{
    QFETCH(int, keys);
    QFETCH(qint32, handlerSets);
    QFETCH(qint32, offeredEffect);
    QFETCH(QString, textAfter);
    Fixture f;
    QVERIFY(f.ready());
    f.button->setOleDropMode(Quillon::qlxOLEDropManual);
    QList<qint32> offered;
    QString dropped;
    connect(f.button, &Quillon::OLEDragDrop, f.button,
            [&](DataObject *data, qint32 &effect, qint16 &, qint16 &, float &, float &) {
                offered << effect;
                dropped = data->GetData(DataObject::vbCFText).toString();
                if (handlerSets >= 0)
                    effect = handlerSets;
            });

    // The first point, 30 px lower, is still inside the text box; the next two lie on the button,
    // where the release drops.
    f.dragSelectedText({f.onText() + QPoint(0, 30), f.onButton(40, 30), f.onButton(60, 40)},
                       Qt::KeyboardModifiers(keys));

    // Exactly one drop arrives, offering the row's effect and carrying the selected word.
    QCOMPARE(offered, QList<qint32>{offeredEffect});
    QCOMPARE(dropped, QStringLiteral("beta"));
    // QTRY waits because the text box removes moved text as its drag ends.
    QTRY_COMPARE(f.text->toPlainText(), textAfter);
}

void TestQuillonDrag::withoutADropHandlerTheDropIsRefused_data()
{
    QTest::addColumn<int>("keys");
    QTest::newRow("no key") << int(Qt::NoModifier);
    QTest::newRow("Shift") << int(Qt::ShiftModifier);
}

void TestQuillonDrag::withoutADropHandlerTheDropIsRefused()
{
    QFETCH(int, keys);
    Fixture f;
    QVERIFY(f.ready());
    // Manual drop mode, but no OLEDragDrop handler is connected.
    f.button->setOleDropMode(Quillon::qlxOLEDropManual);
    // The drag does reach the button: it tells its host about it.
    int overs = 0;
    connect(f.button, &Quillon::OLEDragOver, f.button,
            [&](DataObject *, qint32 &, qint16 &, qint16 &, float &, float &, qint16 &) { ++overs; });

    f.dragSelectedText({f.onText() + QPoint(0, 30), f.onButton(40, 30), f.onButton(60, 40)},
                       Qt::KeyboardModifiers(keys));

    // Two path points on the button give at least two OLEDragOver events, yet the drop is refused
    // with or without Shift, so the text box keeps all its text.
    QVERIFY(overs >= 2);
    // The text box removes moved text before its drag returns.
    QCOMPARE(f.text->toPlainText(), Fixture::SourceText);
}

QTEST_MAIN(TestQuillonDrag)
#include "tst_quillon_drag.moc"
