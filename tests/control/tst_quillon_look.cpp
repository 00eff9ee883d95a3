// SPDX-License-Identifier: MIT
// Copyright (c) 2026 Veltor
#include "ButtonRenderer.h"
#include "CaptionLayout.h"
#include "ContactSheetCells.h"
#include "Quillon.h"
#include "TestPictures.h"
#include "WindowConventions.h"

#include <QApplication>
#include <QPainter>
#include <QPixmapCache>
#include <QtTest>

#include <functional>
#include <vector>

using QuillonCtl::ButtonRenderer;
using QuillonCtl::CaptionLayout;
using QuillonCtl::Quillon;
using QuillonCtl::VisualState;

// Registering these two types lets QTest data columns hold a whole VisualState or a
// ContactSheetCells::Cell, which pictureForState and the layout test fetch with QFETCH.
Q_DECLARE_METATYPE(VisualState)
Q_DECLARE_METATYPE(ContactSheetCells::Cell)

namespace {

// Distinct colours, so that every pixel says which property drew it.
const QColor Highlight(250, 0, 0);
const QColor HighlightDk(0, 250, 0);
const QColor Shadow(0, 0, 250);
const QColor ShadowDk(250, 250, 0);
// Back is opaque and far from every other colour here, so a face pixel is told apart both from a
// transparent pixel and from any border band.
const QColor Back(10, 20, 30);
const QColor Border(200, 100, 0);
const QColor AlternateBack(0, 100, 200);
const QColor Fore(240, 240, 240);

// The Quillon colour setters take OleColor values, so each test QColor goes through
// OleColor::fromQColor once here.
OleColor::Value ole(const QColor &c)
{
    return OleColor::fromQColor(c);
}

// Sets all eight colour properties, so a pixel's exact colour names the property that painted it;
// tests that skip this call check only against other renders or the widget palette.
void useTestColors(Quillon &button)
{
    button.setHighlightColor(ole(Highlight));
    button.setHighlightDkColor(ole(HighlightDk));
    button.setShadowColor(ole(Shadow));
    button.setShadowDkColor(ole(ShadowDk));
    button.setBackColor(ole(Back));
    button.setBorderColor(ole(Border));
    button.setAlternateBackColor(ole(AlternateBack));
    button.setForeColor(ole(Fore));
}

// Paints into an image cleared to transparent, so a pixel the renderer never touched keeps alpha
// 0, which the ellipse and transparency tests read with qAlpha. The default 100 x 26 size is the
// one the border table's bottom-right point (99, 25) is measured against. Passing a renderer lets
// the caller read lastPictureRect and lastCaptionRect afterwards; otherwise the local one paints
// and is thrown away.
QImage render(Quillon &button, const VisualState &state, QSize size = QSize(100, 26),
              ButtonRenderer *renderer = nullptr)
{
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    // Always constructed, but only used when the caller passed no renderer.
    ButtonRenderer own;
    (renderer ? *renderer : own).paint(painter, button, QRect(QPoint(0, 0), size), state);
    painter.end();
    return image;
}

QColor at(const QImage &image, int x, int y)
{
    return image.pixelColor(x, y);
}

// Counts exact colour matches only. A null area means the whole image, and any other area is
// clipped to the image first, so a rectangle hanging over the edge is never read outside the
// image.
int countColor(const QImage &image, const QColor &color, const QRect &area = QRect())
{
    const QRect r = area.isNull() ? image.rect() : area.intersected(image.rect());
    int count = 0;
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            count += image.pixelColor(x, y) == color ? 1 : 0;
    return count;
}

/// Pixels within a small distance of a colour: text is antialiased, so
/// only some of its pixels carry the exact colour.
int countNear(const QImage &image, const QColor &color, const QRect &area = QRect())
{
    const QRect r = area.isNull() ? image.rect() : area.intersected(image.rect());
    int count = 0;
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x) {
            const QColor p = image.pixelColor(x, y);
            // The distance is the largest of the three channel differences: a pixel (160, 170,
            // 200) measured against Fore (240, 240, 240) gives max(80, 70, 40) = 80, which is
            // within 90 and so counts. Alpha plays no part.
            const int distance = qMax(qAbs(p.red() - color.red()),
                                      qMax(qAbs(p.green() - color.green()), qAbs(p.blue() - color.blue())));
            count += distance <= 90 ? 1 : 0;
        }
    return count;
}

/// The button drawn as the control draws its cache on a screen of that
/// pixel ratio: `size` in device-independent pixels.
QImage renderAt(Quillon &button, const VisualState &state, QSize size, qreal ratio, ButtonRenderer &renderer)
{
    QImage image(size * ratio, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    renderer.paint(painter, button, QRect(QPoint(0, 0), size), state);
    painter.end();
    return image;
}

// A default-constructed state, which the tests use as the idle look that others change one field
// at a time.
VisualState normal()
{
    return VisualState{};
}

} // namespace

// Each private slot runs as one test, and a slot ending in _data supplies the rows for the slot of
// the same name, which then runs once per row.
class TestQuillonLook : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void borderPixels_data();
    void borderPixels();
    void ellipseLeavesCornersAlone();
    void ellipseOfAnotherLookIsDrawnAfresh_data();
    void ellipseOfAnotherLookIsDrawnAfresh();
    void checkedFaceIsDithered();
    void transparentLeavesTheFaceUnpainted();
    void activeBorderOnlyWhileActive_data();
    void activeBorderOnlyWhileActive();
    void defaultHighlightFrameWhileFocused();
    void pictureForState_data();
    void pictureForState();
    void maskColor_data();
    void maskColor();
    void disabledCaptionIsEmbossed();
    void disabledKeepsItsBorder();
    void captionParagraphs_data();
    void captionParagraphs();
    void wordWrapKeepsWithinTheFace();
    void alignmentJustifiesLines_data();
    void alignmentJustifiesLines();
    void dropDownPart_data();
    void dropDownPart();
    void focusRectangle_data();
    void focusRectangle();
    void sharedFontRedrawsAtOnce();
    void redrawSuspendsPainting();
    void layoutKeepsCaptionAndPictureInTheFace_data();
    void layoutKeepsCaptionAndPictureInTheFace();
    void doubleSizeArtworkKeepsTheLayout_data();
    void doubleSizeArtworkKeepsTheLayout();
};

// Runs once before every test. The caption sizes and focus-rectangle coordinates expected later
// depend on the metrics of this font.
void TestQuillonLook::initTestCase()
{
    WindowConventions::loadProgramFonts();
    QApplication::setFont(WindowConventions::tahoma());
}

// The border style ints follow the row labels: 0 none, 1 single, 2 standard, 3 heavy, 4 light.
// Each row gives one pixel and the property colour expected there.
void TestQuillonLook::borderPixels_data()
{
    QTest::addColumn<int>("borderStyle");
    QTest::addColumn<int>("borderWidth");
    QTest::addColumn<bool>("pushed");
    QTest::addColumn<QPoint>("point");
    QTest::addColumn<QColor>("expected");

    // The bottom-right pixel of the default 100 x 26 render.
    const QPoint br(99, 25);
    QTest::newRow("standard raised: outer top-left highlight") << 2 << 1 << false << QPoint(0, 0) << Highlight;
    QTest::newRow("standard raised: inner top-left light") << 2 << 1 << false << QPoint(1, 1) << HighlightDk;
    QTest::newRow("standard raised: outer bottom-right dark shadow") << 2 << 1 << false << br << ShadowDk;
    QTest::newRow("standard raised: inner bottom-right shadow") << 2 << 1 << false << QPoint(98, 24) << Shadow;
    QTest::newRow("standard raised: face") << 2 << 1 << false << QPoint(50, 13) << Back;
    QTest::newRow("standard pushed: outer top-left dark shadow") << 2 << 1 << true << QPoint(0, 0) << ShadowDk;
    QTest::newRow("standard pushed: inner top-left shadow") << 2 << 1 << true << QPoint(1, 1) << Shadow;
    QTest::newRow("standard pushed: outer bottom-right highlight") << 2 << 1 << true << br << Highlight;
    // A heavy border at width 1 has three one-pixel rings, pixels 0 to 2 from the edge, so the
    // face starts at 3.
    QTest::newRow("heavy raised: third ring") << 3 << 1 << false << QPoint(2, 2) << HighlightDk;
    QTest::newRow("heavy raised: second ring bottom") << 3 << 1 << false << QPoint(50, 24) << ShadowDk;
    QTest::newRow("heavy raised: face inside") << 3 << 1 << false << QPoint(3, 3) << Back;
    QTest::newRow("light raised: top-left") << 4 << 1 << false << QPoint(0, 0) << Highlight;
    QTest::newRow("light raised: bottom-right") << 4 << 1 << false << br << Shadow;
    QTest::newRow("light raised: face next to it") << 4 << 1 << false << QPoint(1, 1) << Back;
    QTest::newRow("light pushed: top-left") << 4 << 1 << true << QPoint(0, 0) << Shadow;
    QTest::newRow("single: line") << 1 << 1 << false << QPoint(0, 0) << Border;
    QTest::newRow("single: face") << 1 << 1 << false << QPoint(1, 1) << Back;
    QTest::newRow("single: line on every side") << 1 << 1 << false << br << Border;
    // A single line three pixels wide covers pixels 0 to 2, so pixel 2 is still line and pixel 3
    // is face.
    QTest::newRow("single width 3: inner line") << 1 << 3 << false << QPoint(2, 2) << Border;
    QTest::newRow("single width 3: face") << 1 << 3 << false << QPoint(3, 3) << Back;
    QTest::newRow("single width 0: no line") << 1 << 0 << false << QPoint(0, 0) << Back;
    QTest::newRow("single pushed: alternate face") << 1 << 1 << true << QPoint(1, 1) << AlternateBack;
    // BorderWidth deepens every band of the bevelled borders.
    QTest::newRow("standard width 3: outer band") << 2 << 3 << false << QPoint(2, 2) << Highlight;
    // At width 3 each band of the standard bevel is three pixels deep: the outer band covers 0 to
    // 2 and the inner band 3 to 5, so the face starts at 6. At the bottom the outer band covers
    // rows 25 to 23 and the inner band rows 22 to 20.
    QTest::newRow("standard width 3: inner band") << 2 << 3 << false << QPoint(5, 5) << HighlightDk;
    QTest::newRow("standard width 3: inner band bottom") << 2 << 3 << false << QPoint(50, 20) << Shadow;
    QTest::newRow("standard width 3: face") << 2 << 3 << false << QPoint(6, 6) << Back;
    QTest::newRow("standard width 3 pushed: inner band") << 2 << 3 << true << QPoint(4, 4) << Shadow;
    QTest::newRow("standard width 0: no bevel") << 2 << 0 << false << QPoint(0, 0) << Back;
    // Three heavy rings of two pixels each cover 0 to 5: (3, 3) falls in the second ring and (5,
    // 5) in the third, and the face starts at 6.
    QTest::newRow("heavy width 2: outer band") << 3 << 2 << false << QPoint(3, 3) << Highlight;
    QTest::newRow("heavy width 2: inner band") << 3 << 2 << false << QPoint(5, 5) << HighlightDk;
    QTest::newRow("heavy width 2: face") << 3 << 2 << false << QPoint(6, 6) << Back;
    // One light band four pixels deep covers 0 to 3 at the top and rows 22 to 25 at the bottom, so
    // the face starts at 4.
    QTest::newRow("light width 4: band") << 4 << 4 << false << QPoint(3, 3) << Highlight;
    QTest::newRow("light width 4: band bottom") << 4 << 4 << false << QPoint(50, 22) << Shadow;
    QTest::newRow("light width 4: face") << 4 << 4 << false << QPoint(4, 4) << Back;
    QTest::newRow("none: flat face to the edge") << 0 << 1 << false << QPoint(0, 0) << Back;
    QTest::newRow("none pushed: flat face") << 0 << 1 << true << br << Back;
}

// Builds a fresh button for each row and converts the int columns to the enum and qint16 that the
// setters take. The pressed column is the only state that is set, and one pixel of the
// default-size render is compared.
void TestQuillonLook::borderPixels()
{
    QFETCH(int, borderStyle);
    QFETCH(int, borderWidth);
    QFETCH(bool, pushed);
    QFETCH(QPoint, point);
    QFETCH(QColor, expected);

    Quillon button;
    useTestColors(button);
    button.setBorderStyle(Quillon::BorderStyleConstants(borderStyle));
    button.setBorderWidth(qint16(borderWidth));
    VisualState state;
    state.pressed = pushed;
    const QImage image = render(button, state);
    QCOMPARE(at(image, point.x(), point.y()), expected);
}

// At 145 x 100 the ellipse does not reach the image corners, so they keep the alpha 0 of the
// cleared image. countNear is used at the left edge because the curve is antialiased and few of
// its pixels carry the exact AlternateBack colour.
void TestQuillonLook::ellipseLeavesCornersAlone()
{
    Quillon button;
    useTestColors(button);
    button.setBorderStyle(Quillon::qlxbyEllipse);
    const QImage image = render(button, normal(), QSize(145, 100));
    QCOMPARE(qAlpha(image.pixel(0, 0)), 0);
    QCOMPARE(qAlpha(image.pixel(144, 99)), 0);
    QCOMPARE(at(image, 72, 50), Back);
    // The bounding edge at the middle of the left side.
    QVERIFY(countNear(image, AlternateBack, QRect(0, 40, 2, 20)) > 0);
}

// Each row is a lambda that changes one thing on the second button, its state or its size before
// that button is drawn.
void TestQuillonLook::ellipseOfAnotherLookIsDrawnAfresh_data()
{
    // Elliptical frames are shared between buttons that look alike: a
    // button that differs in one thing must look as it does when nothing
    // was drawn before it.
    using Change = std::function<void(Quillon &, VisualState &, QSize &)>;
    QTest::addColumn<Change>("change");
    QTest::newRow("BackColor") << Change([](Quillon &b, VisualState &, QSize &) { b.setBackColor(ole(Fore)); });
    QTest::newRow("AlternateBackColor")
        << Change([](Quillon &b, VisualState &, QSize &) { b.setAlternateBackColor(ole(Border)); });
    QTest::newRow("HighlightColor")
        << Change([](Quillon &b, VisualState &, QSize &) { b.setHighlightColor(ole(Border)); });
    QTest::newRow("ShadowDkColor") << Change([](Quillon &b, VisualState &, QSize &) { b.setShadowDkColor(ole(Fore)); });
    QTest::newRow("BorderWidth") << Change([](Quillon &b, VisualState &, QSize &) { b.setBorderWidth(6); });
    QTest::newRow("Transparent") << Change([](Quillon &b, VisualState &, QSize &) { b.setTransparent(true); });
    QTest::newRow("pressed") << Change([](Quillon &, VisualState &s, QSize &) { s.pressed = true; });
    QTest::newRow("checked") << Change([](Quillon &, VisualState &s, QSize &) { s.checked = true; });
    QTest::newRow("focused") << Change([](Quillon &, VisualState &s, QSize &) { s.focused = true; });
    QTest::newRow("ActiveBorder, idle")
        << Change([](Quillon &b, VisualState &, QSize &) { b.setActiveBorder(true); });
    QTest::newRow("size") << Change([](Quillon &, VisualState &, QSize &size) { size = QSize(121, 100); });
}

// Clearing QPixmapCache first means the reference is drawn with nothing stored before it. The
// second button is then drawn right after the first, and drawn again after another clear. The two
// results must be equal, so the second button's look does not depend on what the first one left
// behind.
void TestQuillonLook::ellipseOfAnotherLookIsDrawnAfresh()
{
    QFETCH(std::function<void(Quillon &, VisualState &, QSize &)>, change);
    QPixmapCache::clear();
    Quillon first;
    useTestColors(first);
    first.setBorderStyle(Quillon::qlxbyEllipse);
    const QImage reference = render(first, normal(), QSize(145, 100));

    Quillon second;
    useTestColors(second);
    second.setBorderStyle(Quillon::qlxbyEllipse);
    VisualState state = normal();
    QSize size(145, 100);
    change(second, state, size);
    const QImage afterTheFirst = render(second, state, size);
    // This confirms that each row's change is visible at all, without which the equality below
    // would prove nothing.
    QVERIFY(afterTheFirst != reference);
    QPixmapCache::clear();
    QCOMPARE(afterTheFirst, render(second, state, size));
    // And the first still looks as it did.
    QCOMPARE(render(first, normal(), QSize(145, 100)), reference);
}

// A checked button is drawn sunken, and its face alternates between Back and Highlight. Two
// horizontally adjacent face pixels must therefore differ, and each must be one of those two
// colours.
void TestQuillonLook::checkedFaceIsDithered()
{
    Quillon button;
    useTestColors(button);
    VisualState state;
    state.checked = true;
    const QImage image = render(button, state);
    QCOMPARE(at(image, 0, 0), ShadowDk); // sunken
    const QColor a = at(image, 50, 13);
    const QColor b = at(image, 51, 13);
    QVERIFY(a != b);
    QVERIFY(a == Back || a == Highlight);
    QVERIFY(b == Back || b == Highlight);
}

// Transparency drops only the face fill: the centre stays at alpha 0 while the outer bevel pixel
// is still painted.
void TestQuillonLook::transparentLeavesTheFaceUnpainted()
{
    Quillon button;
    useTestColors(button);
    button.setTransparent(true);
    const QImage image = render(button, normal());
    QCOMPARE(qAlpha(image.pixel(50, 13)), 0);
    QCOMPARE(at(image, 0, 0), Highlight); // the border is still drawn
}

void TestQuillonLook::activeBorderOnlyWhileActive_data()
{
    QTest::addColumn<bool>("hovered");
    QTest::addColumn<bool>("focused");
    QTest::addColumn<bool>("checked");
    QTest::addColumn<bool>("bordered");
    QTest::newRow("idle: flat") << false << false << false << false;
    QTest::newRow("hovered") << true << false << false << true;
    QTest::newRow("focused") << false << true << false << true;
    QTest::newRow("checked") << false << false << true << true;
}

// With ActiveBorder on, the corner pixel equals Back, a flat face to the edge, unless the button
// is hovered, focused or checked. DefaultHighlight is turned off so that focus cannot add its own
// frame and decide the focused row alone.
void TestQuillonLook::activeBorderOnlyWhileActive()
{
    QFETCH(bool, hovered);
    QFETCH(bool, focused);
    QFETCH(bool, checked);
    QFETCH(bool, bordered);
    Quillon button;
    useTestColors(button);
    button.setActiveBorder(true);
    button.setDefaultHighlight(false);
    VisualState state;
    state.hovered = hovered;
    state.focused = focused;
    state.checked = checked;
    const QImage image = render(button, state);
    QCOMPARE(at(image, 0, 0) != Back, bordered);
}

// As constructed, focus draws a ShadowDk ring at the very edge and moves the raised bevel in by
// one pixel, so Highlight appears at (1, 1) instead of (0, 0). Once DefaultHighlight is off, focus
// leaves the corner Highlight.
void TestQuillonLook::defaultHighlightFrameWhileFocused()
{
    Quillon button;
    useTestColors(button);
    VisualState focused;
    focused.focused = true;
    const QImage withFocus = render(button, focused);
    QCOMPARE(at(withFocus, 0, 0), ShadowDk);
    QCOMPARE(at(withFocus, 1, 1), Highlight);
    QCOMPARE(at(render(button, normal()), 0, 0), Highlight);

    button.setDefaultHighlight(false);
    QCOMPARE(at(render(button, focused), 0, 0), Highlight);
}

void TestQuillonLook::pictureForState_data()
{
    QTest::addColumn<VisualState>("state");
    QTest::addColumn<bool>("withDown");
    QTest::addColumn<bool>("withHover");
    QTest::addColumn<bool>("withDisabled");
    QTest::addColumn<QColor>("expected");

    // Pressed and checked both select DownPicture, which also wins over HoverPicture when pressed
    // and hovered together. A state whose picture is not set falls back to Picture.
    VisualState pushed;
    pushed.pressed = true;
    VisualState checked;
    checked.checked = true;
    VisualState hovered;
    hovered.hovered = true;
    VisualState pushedHovered = pushed;
    pushedHovered.hovered = true;
    VisualState disabled;
    disabled.enabled = false;

    // These four colours must match the solid pictures that pictureForState builds from the same
    // literals.
    const QColor picture(200, 0, 0);
    const QColor down(0, 160, 0);
    const QColor hover(0, 0, 200);
    const QColor disabledColor(120, 120, 0);
    QTest::newRow("normal: Picture") << normal() << true << true << true << picture;
    QTest::newRow("pushed: DownPicture") << pushed << true << true << true << down;
    QTest::newRow("checked: DownPicture") << checked << true << true << true << down;
    QTest::newRow("pushed without DownPicture: Picture") << pushed << false << true << true << picture;
    QTest::newRow("pushed and hovered: DownPicture") << pushedHovered << true << true << true << down;
    QTest::newRow("hovered: HoverPicture") << hovered << true << true << true << hover;
    QTest::newRow("hovered without HoverPicture: Picture") << hovered << true << false << true << picture;
    QTest::newRow("disabled: DisabledPicture") << disabled << true << true << true << disabledColor;
    // Without a DisabledPicture the ink of Picture is embossed in shadow.
    QTest::newRow("disabled without DisabledPicture: embossed") << disabled << true << true << false << Shadow;
}

void TestQuillonLook::pictureForState()
{
    QFETCH(VisualState, state);
    QFETCH(bool, withDown);
    QFETCH(bool, withHover);
    QFETCH(bool, withDisabled);
    QFETCH(QColor, expected);

    Quillon button;
    useTestColors(button);
    button.setPicture(TestPictures::solid(QColor(200, 0, 0)));
    if (withDown)
        button.setDownPicture(TestPictures::solid(QColor(0, 160, 0)));
    if (withHover)
        button.setHoverPicture(TestPictures::solid(QColor(0, 0, 200)));
    if (withDisabled)
        button.setDisabledPicture(TestPictures::solid(QColor(120, 120, 0)));
    // The caller's renderer is kept so that the rectangle where the picture landed can be read
    // back. Its centre pixel shows which picture was chosen.
    ButtonRenderer renderer;
    const QImage image = render(button, state, QSize(100, 40), &renderer);
    const QRect drawn = renderer.lastPictureRect();
    QVERIFY(!drawn.isEmpty());
    QCOMPARE(at(image, drawn.center().x(), drawn.center().y()), expected);
}

// Only a bitmap honours MaskColor, and only when it equals the picture's corner colour. An icon
// keeps every pixel of its own whatever MaskColor is.
void TestQuillonLook::maskColor_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<quint32>("maskColor");
    QTest::addColumn<bool>("cornerShowsFace");

    const auto bitmap = int(Picture::Kind::Bitmap);
    const auto icon = int(Picture::Kind::Icon);
    QTest::newRow("bitmap, magenta mask: masked") << bitmap << quint32(0xFF00FF) << true;
    QTest::newRow("bitmap, another mask: kept") << bitmap << quint32(0x00FF00) << false;
    QTest::newRow("icon: keeps its own pixels") << icon << quint32(0xFF00FF) << false;
}

void TestQuillonLook::maskColor()
{
    QFETCH(int, kind);
    QFETCH(quint32, maskColor);
    QFETCH(bool, cornerShowsFace);

    Quillon button;
    useTestColors(button);
    button.setPicture(TestPictures::disc(QColor(0, 200, 0), 16, Picture::Kind(kind)));
    button.setMaskColor(maskColor);
    ButtonRenderer renderer;
    const QImage image = render(button, normal(), QSize(100, 40), &renderer);
    const QRect drawn = renderer.lastPictureRect();
    // Unmasked, the corner shows magenta, the disc picture's own background. Masked, the face
    // colour shows through, while the disc's centre is green in every row.
    QCOMPARE(at(image, drawn.left(), drawn.top()), cornerShowsFace ? Back : QColor(255, 0, 255));
    QCOMPARE(at(image, drawn.center().x(), drawn.center().y()), QColor(0, 200, 0));
}

// Disabled text is drawn in Shadow and Highlight with no Fore pixels at all. Counting inside (3,
// 3, 94, 20) keeps the two-pixel bevel out of the Highlight count. The enabled render checks that
// the caption really leaves Fore pixels, so the zero count is meaningful.
void TestQuillonLook::disabledCaptionIsEmbossed()
{
    Quillon button;
    useTestColors(button);
    button.setCaption(QStringLiteral("Disabled"));
    VisualState disabled;
    disabled.enabled = false;
    const QRect face(3, 3, 94, 20);
    const QImage image = render(button, disabled);
    QCOMPARE(countNear(image, Fore, face), 0);
    QVERIFY(countNear(image, Shadow, face) > 10);
    QVERIFY(countNear(image, Highlight, face) > 10);
    const QImage enabled = render(button, normal());
    QVERIFY(countNear(enabled, Fore, face) > 10);
}

// Default colours are used here, and the whole widget is grabbed rather than a renderer. The first
// check makes sure the active and disabled ButtonText colours differ, so the pixel comparison can
// tell them apart.
void TestQuillonLook::disabledKeepsItsBorder()
{
    // System colours come from the active palette even while the button is
    // disabled: its frame stays in the button-text colour.
    Quillon button;
    button.resize(100, 26);
    button.setBorderStyle(Quillon::qlxbySingle);
    button.setEnabled(false);
    const QPalette palette = button.palette();
    QVERIFY(palette.color(QPalette::Active, QPalette::ButtonText)
            != palette.color(QPalette::Disabled, QPalette::ButtonText));
    QCOMPARE(button.grab().toImage().pixelColor(0, 0), palette.color(QPalette::Active, QPalette::ButtonText));
}

void TestQuillonLook::captionParagraphs_data()
{
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<QString>("accessKey");

    // A single & marks the next character as the access key and is dropped from the text. &&
    // stands for one literal &, and a trailing & has no character after it, so it stays in the
    // text and gives no key.
    QTest::newRow("one line with access key") << QStringLiteral("&General") << QStringList{"General"}
                                              << QStringLiteral("G");
    QTest::newRow("CR LF") << QStringLiteral("Quillon\r\nVersion 5.0") << QStringList{"Quillon", "Version 5.0"}
                           << QString();
    QTest::newRow("CR alone") << QStringLiteral("a\rb\rc") << QStringList{"a", "b", "c"} << QString();
    QTest::newRow("LF alone") << QStringLiteral("a\nb") << QStringList{"a", "b"} << QString();
    // An empty paragraph between two line breaks is kept, so the list has three entries.
    QTest::newRow("blank line kept") << QStringLiteral("a\r\n\r\nb") << QStringList{"a", "", "b"} << QString();
    QTest::newRow("double ampersand is literal") << QStringLiteral("Drag && &Drop")
                                                 << QStringList{"Drag & Drop"} << QStringLiteral("D");
    QTest::newRow("access key on second line") << QStringLiteral("One\nT&wo") << QStringList{"One", "Two"}
                                               << QStringLiteral("w");
    QTest::newRow("trailing ampersand") << QStringLiteral("End&") << QStringList{"End&"} << QString();
}

// accessKey returns a null QChar when the caption has no key, and that is mapped to an empty
// QString so it compares against the rows' QString() entries.
void TestQuillonLook::captionParagraphs()
{
    QFETCH(QString, caption);
    QFETCH(QStringList, lines);
    QFETCH(QString, accessKey);
    QStringList texts;
    for (const CaptionLayout::Paragraph &paragraph : CaptionLayout::paragraphs(caption))
        texts.append(paragraph.text);
    QCOMPARE(texts, lines);
    const QChar key = CaptionLayout::accessKey(caption);
    QCOMPARE(key.isNull() ? QString() : QString(key), accessKey);
}

// In a 90 x 80 button the wrapped caption must be taller than two lines and lie within a 4-pixel
// inset, that is x 4 to 85 and y 4 to 75. Without wrapping the same text is exactly one line high.
void TestQuillonLook::wordWrapKeepsWithinTheFace()
{
    Quillon button;
    useTestColors(button);
    button.setCaption(QStringLiteral("A caption long enough to need several lines"));
    button.setWordWrap(true);
    ButtonRenderer renderer;
    render(button, normal(), QSize(90, 80), &renderer);
    const QRect wrapped = renderer.lastCaptionRect();
    QVERIFY(wrapped.height() > 2 * QFontMetrics(button.font()).height());
    QVERIFY(QRect(0, 0, 90, 80).adjusted(4, 4, -4, -4).contains(wrapped));

    button.setWordWrap(false);
    render(button, normal(), QSize(90, 80), &renderer);
    QCOMPARE(renderer.lastCaptionRect().height(), QFontMetrics(button.font()).height());
}

// The long first line of Ws sets the caption block's width, so the short second line has room to
// move within it.
void TestQuillonLook::alignmentJustifiesLines_data()
{
    QTest::addColumn<int>("alignment");
    QTest::addColumn<int>("expectedShift"); // of the short line's first ink: 0 left, 1 centre, 2 right
    QTest::newRow("left") << int(Quillon::qlxaLeft) << 0;
    QTest::newRow("centre") << int(Quillon::qlxaCenter) << 1;
    QTest::newRow("right") << int(Quillon::qlxaRight) << 2;
}

void TestQuillonLook::alignmentJustifiesLines()
{
    QFETCH(int, alignment);
    QFETCH(int, expectedShift);
    Quillon button;
    useTestColors(button);
    button.setCaption(QStringLiteral("WWWWWWWWWW\nI"));
    button.setAlignment(Quillon::AlignmentConstants(alignment));
    ButtonRenderer renderer;
    const QImage image = render(button, normal(), QSize(145, 100), &renderer);
    const QRect block = renderer.lastCaptionRect();
    const int lineHeight = QFontMetrics(button.font()).height();
    // The first column of the second line that holds ink.
    int firstInk = -1;
    // Scans the columns left to right and, in each one, the rows of the second line only. The
    // break leaves the row loop, and the firstInk < 0 condition then stops the column loop at the
    // first column that holds ink.
    for (int x = block.left(); x <= block.right() && firstInk < 0; ++x)
        for (int y = block.top() + lineHeight; y < block.top() + 2 * lineHeight; ++y)
            if (countNear(image, Fore, QRect(x, y, 1, 1)) == 1) {
                firstInk = x - block.left();
                break;
            }
    QVERIFY(firstInk >= 0);
    // The block is cut into thirds: a block 90 wide gives third = 30, and first ink at 40 gives 40
    // / 30 = 1, the centre.
    const int third = block.width() / 3;
    QCOMPARE(firstInk / third, expectedShift);
}

void TestQuillonLook::dropDownPart_data()
{
    QTest::addColumn<int>("dropDownStyle");
    QTest::addColumn<bool>("customPicture");
    QTest::addColumn<bool>("separated");
    QTest::newRow("normal: two parts") << int(Quillon::qlxddsNormal) << false << true;
    QTest::newRow("no separator: one face") << int(Quillon::qlxddsNoSeparator) << false << false;
    QTest::newRow("normal with DropDownPicture") << int(Quillon::qlxddsNormal) << true << true;
}

// A 16-pixel drop-down part on a 100-wide button starts at x = 84. Separated, the main part ends
// with its ShadowDk edge at 83 and the drop-down part starts with its Highlight edge at 84.
// Without a separator, 84 is plain face.
void TestQuillonLook::dropDownPart()
{
    QFETCH(int, dropDownStyle);
    QFETCH(bool, customPicture);
    QFETCH(bool, separated);
    Quillon button;
    useTestColors(button);
    button.setStyle(Quillon::qlxbsDropDown);
    button.setDropDownStyle(Quillon::DropDownStyleConstants(dropDownStyle));
    button.setDropDownSize(16);
    const QColor arrowColor(0, 180, 90);
    if (customPicture) {
        QImage arrow(5, 3, QImage::Format_ARGB32);
        arrow.fill(arrowColor);
        button.setDropDownPicture(Picture::fromImage(arrow, Picture::Kind::Bitmap));
    }
    const QImage image = render(button, normal(), QSize(100, 26));
    const int split = 100 - 16;
    if (separated) {
        QCOMPARE(at(image, split - 1, 13), ShadowDk); // the main part's right edge
        QCOMPARE(at(image, split, 13), Highlight);    // the drop-down part's left edge
    } else {
        QCOMPARE(at(image, split, 13), Back);
    }
    // The part's rectangle inside the bevel is where the arrow is counted. A 5 x 3 custom arrow
    // gives 15 pixels and no Fore pixels, while the default arrow is drawn in Fore as rows of 7,
    // 5, 3 and 1 pixels.
    const QRect part(split, 2, 14, 22);
    if (customPicture) {
        QCOMPARE(countColor(image, arrowColor, part), 15);
        QCOMPARE(countColor(image, Fore, part), 0);
    } else {
        QCOMPARE(countColor(image, Fore, part), 7 + 5 + 3 + 1); // the default arrow
    }
}

void TestQuillonLook::focusRectangle_data()
{
    QTest::addColumn<int>("focusStyle");
    QTest::addColumn<QRect>("expected");
    // A 145 x 60 button with a 16-pixel picture at (4, 22) on the left and
    // "Focus" 28 x 11 at (58, 24): the line goes two pixels in from a
    // Standard border, two pixels beside the text and a pixel above and
    // below it, and a pixel around the picture.
    QTest::newRow("around the button") << int(Quillon::qlxfsAroundButton) << QRect(3, 3, 139, 54);
    // Text at x 58 width 28 plus two pixels each side gives 56 to 87, width 32; y 24 height 11
    // plus one pixel above and below gives 23 to 35, height 13.
    QTest::newRow("around the text") << int(Quillon::qlxfsAroundText) << QRect(56, 23, 32, 13);
    // The picture covers 4 to 19 and 22 to 37; one pixel around it gives 3 to 20 and 21 to 38, an
    // 18 x 18 rectangle.
    QTest::newRow("around the picture") << int(Quillon::qlxfsAroundPicture) << QRect(3, 21, 18, 18);
    QTest::newRow("none") << int(Quillon::qlxfsNone) << QRect();
}

// DefaultHighlight is turned off so that focus changes nothing but the dotted line. Otherwise the
// focus frame would alter the edge pixels and the None row's whole-image comparison would fail.
void TestQuillonLook::focusRectangle()
{
    QFETCH(int, focusStyle);
    QFETCH(QRect, expected);
    Quillon button;
    useTestColors(button);
    button.setDefaultHighlight(false);
    button.setCaption(QStringLiteral("Focus"));
    button.setPicture(TestPictures::solid(QColor(200, 0, 0)));
    button.setPictureAlignment(Quillon::qlxaxCenterLeft);
    button.setFocusStyle(Quillon::FocusStyleConstants(focusStyle));
    VisualState focused;
    focused.focused = true;
    const QImage image = render(button, focused, QSize(145, 60));
    const QImage idle = render(button, normal(), QSize(145, 60));
    if (expected.isNull()) {
        QCOMPARE(image, idle);
        return;
    }
    // The dotted line: every other pixel of each edge in the caption's
    // colour, starting at the corner, and nothing of it while unfocused.
    for (int x = expected.left(); x <= expected.right(); ++x) {
        // Dots fall on even offsets from the corner, so pixels 0, 2, 4 along each edge are Fore
        // and the odd ones are not.
        const bool dot = (x - expected.left()) % 2 == 0;
        QCOMPARE(at(image, x, expected.top()) == Fore, dot);
    }
    for (int y = expected.top(); y <= expected.bottom(); ++y) {
        const bool dot = (y - expected.top()) % 2 == 0;
        QCOMPARE(at(image, expected.left(), y) == Fore, dot);
    }
    // Two pixels apart along the bottom edge share the same dot phase, so the far corner matches
    // the pixel two to its left.
    QCOMPARE(at(image, expected.right(), expected.bottom()), at(image, expected.right() - 2, expected.bottom()));
    QVERIFY(at(idle, expected.left(), expected.top()) != Fore);
    // Nothing dotted just outside the line.
    QVERIFY(at(image, expected.left() - 1, expected.top() - 1) != Fore);
}

// Changing the shared font object in place must repaint at once without another setFont. Undoing
// the change must give back the identical image.
void TestQuillonLook::sharedFontRedrawsAtOnce()
{
    Quillon button;
    button.resize(100, 26);
    button.setCaption(QStringLiteral("Underline"));
    const QImage before = button.grab().toImage();
    button.sharedFont()->setUnderline(true);
    QVERIFY(button.font().underline());
    QVERIFY(button.grab().toImage() != before);
    button.sharedFont()->setUnderline(false);
    QCOMPARE(button.grab().toImage(), before);
}

// The button needs a parent window for grab to reflect setRedraw. While Redraw is off, grabs keep
// showing the blue face even after new colours and a new caption are set; turning it back on shows
// the red face straight away.
void TestQuillonLook::redrawSuspendsPainting()
{
    QWidget window;
    auto *button = new Quillon(&window);
    button->setGeometry(0, 0, 100, 26);
    button->setBackColor(OleColor::rgb(0, 0, 255));
    const QPoint face(50, 8);
    QCOMPARE(button->grab().toImage().pixelColor(face), QColor(0, 0, 255));

    button->setRedraw(false);
    button->setBackColor(OleColor::rgb(255, 0, 0));
    button->setCaption(QStringLiteral("Changed"));
    QCOMPARE(button->grab().toImage().pixelColor(face), QColor(0, 0, 255));

    button->setRedraw(true);
    QCOMPARE(button->grab().toImage().pixelColor(face), QColor(255, 0, 0));
}

// Every band, border style and column of the contact sheet, plus the window buttons, runs at
// ratios 1 and 2. The " @2x" suffix keeps the row names of the two passes distinct.
void TestQuillonLook::layoutKeepsCaptionAndPictureInTheFace_data()
{
    using namespace ContactSheetCells;
    QTest::addColumn<Cell>("cell");
    QTest::addColumn<qreal>("ratio");
    for (qreal ratio : {1.0, 2.0}) {
        const QString suffix = ratio > 1 ? QStringLiteral(" @2x") : QString();
        for (const Band &band : bands())
            for (int border = 0; border < BorderCount; ++border)
                for (const Column &column : columns()) {
                    const Cell cell = gridCell(band, border, column);
                    QTest::newRow(qPrintable(cell.label + suffix)) << cell << ratio;
                }
        for (const Cell &cell : windowButtons())
            QTest::newRow(qPrintable(cell.label + suffix)) << cell << ratio;
    }
}

// At least one of caption and picture must have been placed, so that layoutProblem has something
// to check. It returns an empty string when the layout fits and a message to print otherwise.
void TestQuillonLook::layoutKeepsCaptionAndPictureInTheFace()
{
    QFETCH(ContactSheetCells::Cell, cell);
    QFETCH(qreal, ratio);
    Quillon button;
    cell.setUp(button);
    ButtonRenderer renderer;
    renderAt(button, cell.state, cell.size, ratio, renderer);
    QVERIFY(!renderer.lastCaptionRect().isEmpty() || !renderer.lastPictureRect().isEmpty());
    const QString problem = ContactSheetCells::layoutProblem(button, renderer, cell.size);
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
}

void TestQuillonLook::doubleSizeArtworkKeepsTheLayout_data()
{
    QTest::addColumn<int>("style");
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<bool>("dropDownPicture");
    QTest::addColumn<QString>("caption");

    QTest::newRow("picture beside a caption") << int(Quillon::qlxbsStandard) << true << false << "Drag and Drop";
    QTest::newRow("graphical: picture above") << int(Quillon::qlxbsGraphical) << true << false << "&General";
    QTest::newRow("picture alone") << int(Quillon::qlxbsStandard) << true << false << QString();
    QTest::newRow("made disabled picture") << int(Quillon::qlxbsStandard) << false << false << "Demo";
    QTest::newRow("drop-down picture") << int(Quillon::qlxbsDropDown) << true << true << "D&rop Downs";
}

void TestQuillonLook::doubleSizeArtworkKeepsTheLayout()
{
    QFETCH(int, style);
    QFETCH(bool, enabled);
    QFETCH(bool, dropDownPicture);
    QFETCH(QString, caption);

    const QColor ink(0, 90, 40);
    const QColor arrowInk(90, 0, 120);
    const QSize size(140, 40);
    // Holds what a render produced: the image, plus where the renderer put the picture and the
    // caption.
    struct Drawn
    {
        QImage image;
        QRect picture;
        QRect caption;
    };
    // The same button at 1x with ordinary artwork and at 2x with the
    // double-size artwork that a high-DPI screen loads.
    auto draw = [&](qreal ratio) {
        // A fresh button is built for each ratio so that nothing carries over between the 1x and
        // 2x renders. The artwork comes from solidAt at that ratio, and the drop-down picture is 8
        // pixels.
        Quillon button;
        useTestColors(button);
        button.setStyle(Quillon::StyleConstants(style));
        button.setCaption(caption);
        button.setPictureAlignment(Quillon::qlxaxCenterLeft);
        button.setPicture(TestPictures::solidAt(ink, ratio));
        if (dropDownPicture) {
            button.setDropDownSize(16);
            button.setDropDownPicture(TestPictures::solidAt(arrowInk, ratio, 8));
        }
        VisualState state;
        state.enabled = enabled;
        ButtonRenderer renderer;
        Drawn drawn;
        drawn.image = renderAt(button, state, size, ratio, renderer);
        drawn.picture = renderer.lastPictureRect();
        drawn.caption = renderer.lastCaptionRect();
        return drawn;
    };
    const Drawn single = draw(1.0);
    const Drawn twice = draw(2.0);

    // Same places in device-independent pixels.
    QCOMPARE(twice.picture, single.picture);
    QCOMPARE(twice.caption, single.caption);
    // A disabled button shows a made-up embossed picture, which the test expects at 17 x 17 rather
    // than the 16 x 16 artwork.
    QCOMPARE(single.picture.size(), enabled ? QSize(16, 16) : QSize(17, 17));
    const QRect face = QRect(QPoint(0, 0), size).adjusted(2, 2, -2, -2);
    QVERIFY2(face.contains(twice.picture), "the picture lies inside the face");
    if (!caption.isEmpty()) {
        QVERIFY2(face.contains(twice.caption), "the caption lies inside the face");
        QVERIFY2(!twice.caption.intersects(twice.picture), "the caption keeps clear of the picture");
    }

    // Whole pictures: each device pixel of the 1x picture is four at 2x.
    const QColor shown = enabled ? ink : Shadow;
    // Device pixels are twice the device-independent ones: a picture at (4, 12) of 16 x 16 covers
    // (8, 24) to 32 x 32 in the 2x image.
    const QRect devicePicture(twice.picture.topLeft() * 2, twice.picture.size() * 2);
    const int onePixelCount = countColor(single.image, shown, single.picture);
    // 256 is 16 x 16. The embossed disabled picture also shows exactly 256 Shadow pixels inside
    // its 17 x 17 rectangle.
    QCOMPARE(onePixelCount, 256);
    QCOMPARE(countColor(twice.image, shown, devicePicture), 4 * onePixelCount);
    if (enabled)
        QCOMPARE(countColor(twice.image, ink), 4 * onePixelCount); // none drawn elsewhere
    if (dropDownPicture) {
        // The 8 x 8 drop-down artwork gives 64 pixels at 1x and four times that at 2x.
        QCOMPARE(countColor(single.image, arrowInk), 64);
        QCOMPARE(countColor(twice.image, arrowInk), 4 * 64);
    }
}

// QTEST_MAIN supplies main(), which creates the application object and runs every slot of
// TestQuillonLook in order.
QTEST_MAIN(TestQuillonLook)
#include "tst_quillon_look.moc"
