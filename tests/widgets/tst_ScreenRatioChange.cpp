// SPDX-License-Identifier: MIT
// Copyright (c) 2026 Veltor
//
// Widgets that keep a cached image draw it again when their window moves
// to a screen with another pixel ratio. The test runs on two offscreen
// screens side by side, the left one at ratio 1 and the right one at
// ratio 2, and compares a widget moved across with one made on the right.
#include "GuardedApplication.h"
#include "Picture.h"
#include "Quillon.h"
#include "SharedFont.h"
#include "pucLogoPane.h"
#include "pucTextTip.h"

#include <QApplication>
#include <QFile>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QWindow>

#include <functional>
#include <memory>

using MakeWidget = std::function<QWidget *()>;
Q_DECLARE_METATYPE(MakeWidget)

namespace {

constexpr QSize WidgetSize(180, 90);

/// The screen at ratio 1 (index 0) or at ratio 2 (index 1).
QScreen *screenAt(int index)
{
    for (QScreen *screen : QGuiApplication::screens()) {
        if (screen->devicePixelRatio() == index + 1)
            return screen;
    }
    return QGuiApplication::primaryScreen();
}

/// Shows `widget` as a window of its own on screen `index`.
void showOn(QWidget *widget, int index)
{
    widget->resize(WidgetSize);
    widget->move(screenAt(index)->geometry().topLeft() + QPoint(50, 50));
    widget->show();
    QVERIFY(QTest::qWaitForWindowExposed(widget));
}

void moveTo(QWidget *widget, int index)
{
    widget->windowHandle()->setScreen(screenAt(index));
    widget->move(screenAt(index)->geometry().topLeft() + QPoint(50, 50));
    QTRY_COMPARE(widget->screen(), screenAt(index));
}

} // namespace

class tst_ScreenRatioChange : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void cacheFollowsTheScreensRatio_data();
    void cacheFollowsTheScreensRatio();
};

void tst_ScreenRatioChange::initTestCase()
{
    QCOMPARE(QGuiApplication::screens().size(), 2);
    QCOMPARE(screenAt(0)->devicePixelRatio(), 1.0);
    QCOMPARE(screenAt(1)->devicePixelRatio(), 2.0);
}

void tst_ScreenRatioChange::cacheFollowsTheScreensRatio_data()
{
    QTest::addColumn<MakeWidget>("make");
    QTest::newRow("logo pane") << MakeWidget([] {
        auto *pane = new pucLogoPane;
        pane->InitProperties();
        pane->setPicture(Picture::fromResource(QStringLiteral(":/art/logo_strip.png"), Picture::Kind::Gif));
        return pane;
    });
    QTest::newRow("text tip") << MakeWidget([] {
        auto *tip = new pucTextTip;
        tip->InitProperties();
        tip->setSharedFont(SharedFont::create(QStringLiteral("Tahoma"), 8.25));
        tip->setText(QStringLiteral("Each colour can be <B>customised</B> to suit your needs."));
        return tip;
    });
    QTest::newRow("button") << MakeWidget([] {
        auto *button = new QuillonCtl::Quillon;
        button->setCaption(QStringLiteral("&Pictures"));
        button->setPicture(Picture::fromResource(QStringLiteral(":/buttons/pictures.png")));
        // The focus follows window activation, which this test does not
        // hold still; the look compared is the unfocused one.
        button->setFocusPolicy(Qt::NoFocus);
        return button;
    });
}

void tst_ScreenRatioChange::cacheFollowsTheScreensRatio()
{
    QFETCH(MakeWidget, make);
    std::unique_ptr<QWidget> moved(make());
    showOn(moved.get(), 0);
    const QImage atOne = moved->grab().toImage();
    QCOMPARE(atOne.devicePixelRatio(), 1.0);

    moveTo(moved.get(), 1);
    std::unique_ptr<QWidget> madeThere(make());
    showOn(madeThere.get(), 1);

    const QImage afterMove = moved->grab().toImage();
    const QImage reference = madeThere->grab().toImage();
    QCOMPARE(reference.size(), WidgetSize * 2);
    QCOMPARE(afterMove.size(), reference.size());
    // Drawn afresh at ratio 2, not the ratio-1 image blown up.
    QVERIFY(afterMove.convertToFormat(QImage::Format_RGB32) == reference.convertToFormat(QImage::Format_RGB32));
    QVERIFY(afterMove.convertToFormat(QImage::Format_RGB32)
            != atOne.scaled(WidgetSize * 2).convertToFormat(QImage::Format_RGB32));

    // And back again.
    moveTo(moved.get(), 0);
    QVERIFY(moved->grab().toImage().convertToFormat(QImage::Format_RGB32) == atOne.convertToFormat(QImage::Format_RGB32));
}

int main(int argc, char **argv)
{
    // Two offscreen screens: ratio 1 on the left, ratio 2 on the right.
    QTemporaryDir folder;
    const QString config = folder.filePath(QStringLiteral("screens.json"));
    QFile file(config);
    if (!file.open(QIODevice::WriteOnly))
        return 1;
    file.write(R"({"screens": [
        {"name": "single", "x": 0, "y": 0, "width": 1000, "height": 800, "dpr": 1.0},
        {"name": "double", "x": 1000, "y": 0, "width": 1000, "height": 800, "dpr": 2.0}]})");
    file.close();
    qputenv("QT_QPA_PLATFORM", QByteArray("offscreen:configfile=") + config.toLocal8Bit());
    QApplication app(argc, argv);
    GuardedApplication::installProgramLook();
    tst_ScreenRatioChange test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_ScreenRatioChange.moc"
