// SPDX-License-Identifier: MIT
// Copyright (c) 2026 Veltor
#include "GuardedApplication.h"
#include "OleColor.h"
#include "PropertyBag.h"
#include "RuntimeError.h"
#include "WindowConventions.h"
#include "pucTextTip.h"

#include <QAccessible>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <QTextBlock>

namespace {

// Holds "<B><B>" between its two sentences, which the tip shows as an empty line; several tests
// use it as text that wraps over many lines in a narrow tip.
const QString GeneralText = QStringLiteral(
    "Use the controls to the left to change the demonstration button above.<B><B>See the events raised by the "
    "button along with their parameters in the list below.");

// A side × side bitmap picture filled with one opaque colour, so tests can check the image's size
// and place against `side`.
Picture squarePicture(int side)
{
    QImage image(side, side, QImage::Format_ARGB32);
    image.fill(QColor(10, 120, 30));
    return Picture::fromImage(image, Picture::Kind::Bitmap);
}

} // namespace

/// A tip on a host window with a plain background of its own, shown.
struct ShownTip
{
    // The host is 40 pixels larger than the tip each way and the tip sits at (20, 20), so tip
    // pixel (x, y) is host pixel (20 + x, 20 + y) in every grab below. The blue host fill tells
    // apart pixels the tip's panel leaves undrawn. The object name is set before InitProperties
    // because the default text is taken from it (see initPropertiesShowsTheDisplayName).
    explicit ShownTip(QSize size = QSize(145, 157))
    {
        host.setFont(WindowConventions::tahoma());
        host.resize(size + QSize(40, 40));
        QPalette colors = host.palette();
        colors.setColor(QPalette::Window, QColor(0, 0, 255));
        host.setPalette(colors);
        host.setAutoFillBackground(true);
        tip = new pucTextTip(&host);
        tip->setObjectName(QStringLiteral("pucSimpleTip1"));
        tip->setGeometry(QRect(QPoint(20, 20), size));
        tip->InitProperties();
        host.show();
        // A window that never appears only gives a warning; the test still runs and its own checks
        // fail instead.
        if (!QTest::qWaitForWindowExposed(&host))
            qWarning("tip window not exposed");
    }

    QLabel *label() const { return tip->findChild<QLabel *>(QStringLiteral("lblTip")); }
    QPlainTextEdit *box() const { return tip->textBox(); }
    QLabel *image() const { return tip->findChild<QLabel *>(QStringLiteral("imgPicture")); }
    /// Lines the label shows for its current text and width.
    int labelLines() const
    {
        // The first line takes the font's height and each further line one line spacing, so lines
        // = (height − fontHeight) / lineSpacing + 1; with height 13 and spacing 13, a 39-pixel
        // label gives (39 − 13) / 13 + 1 = 3. Integer division drops any leftover pixels.
        const QFontMetrics metrics(label()->font());
        return (label()->height() - metrics.height()) / metrics.lineSpacing() + 1;
    }

    // The tip is made as a child of host, so host deletes it; host must therefore outlive every
    // use of tip.
    QWidget host;
    pucTextTip *tip = nullptr;
};

class tst_pucTextTip : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void initPropertiesShowsTheDisplayName();
    void markup_data();
    void markup();
    void generalTextShowsAnEmptyLineInBothParts();
    void labelOrBoxAtTheHeightLimit_data();
    void labelOrBoxAtTheHeightLimit();
    void textColumn_data();
    void textColumn();
    void removingThePictureMovesTheTextBack();
    void tooSmallTipScrollsToTheEnd();
    void fontOfNothingFailsAndChangesNothing();
    void fontAttributeChangeRefitsTheLabel();
    void fontReplacementStopsFollowingTheOldFont();
    void panelIsRoundedOverTheWindowBehind();
    void tipsOfAnotherLookDrawTheirOwnPanel();
    void propertiesRoundTripThroughTheBag();
    void savedPropertiesMatchWithoutCase();
    void textBoxIsMadeWhenATextFirstNeedsIt();
};

// Runs once, before the first test, so every tip below is made under the same application look.
void tst_pucTextTip::initTestCase()
{
    GuardedApplication::installProgramLook();
}

void tst_pucTextTip::initPropertiesShowsTheDisplayName()
{
    // With no text given, the text is the object name, shown in the label while the box stays
    // hidden, and the font matches the host's own font.
    ShownTip shown;
    QCOMPARE(shown.tip->text(), QStringLiteral("pucSimpleTip1"));
    QCOMPARE(shown.label()->text(), QStringLiteral("pucSimpleTip1"));
    QVERIFY(shown.label()->isVisible());
    QVERIFY(!shown.box()->isVisible());
    QVERIFY(shown.tip->sharedFont()->sameAs(*SharedFont::fromQFont(shown.host.font())));
}

// Only upper-case "<B>" and "<CR>" are line breaks: "<CR>" is stored as "<B>", both show as "\n",
// and any other tag, or a marker in other case, stays literal text. The accessible name is the
// shown text, or "Tip" when the text is empty.
void tst_pucTextTip::markup_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("name"); // what a screen reader calls the tip

    QTest::newRow("<B> breaks the line") << "One<B>Two" << "One<B>Two" << "One\nTwo" << "One\nTwo";
    QTest::newRow("<CR> is stored as <B>") << "One<CR>Two" << "One<B>Two" << "One\nTwo" << "One\nTwo";
    QTest::newRow("<B><B> gives an empty line") << "One<B><B>Two" << "One<B><B>Two" << "One\n\nTwo" << "One\n\nTwo";
    QTest::newRow("both forms together") << "A<CR><B>B" << "A<B><B>B" << "A\n\nB" << "A\n\nB";
    QTest::newRow("lower case is shown unchanged") << "a<b>b<cr>c" << "a<b>b<cr>c" << "a<b>b<cr>c" << "a<b>b<cr>c";
    QTest::newRow("mixed case is shown unchanged") << "a<Cr>b" << "a<Cr>b" << "a<Cr>b" << "a<Cr>b";
    QTest::newRow("other markup is plain text") << "<i>x</i>" << "<i>x</i>" << "<i>x</i>" << "<i>x</i>";
    QTest::newRow("an empty tip is named Tip") << "" << "" << "" << "Tip";
}

void tst_pucTextTip::markup()
{
    QFETCH(QString, text);
    QFETCH(QString, stored);
    QFETCH(QString, shown);
    QFETCH(QString, name);

    ShownTip tip(QSize(232, 90));
    // The spy is made after the tip is set up, so it counts only what setText emits: exactly one
    // change, named "Text".
    QSignalSpy changes(tip.tip, &pucTextTip::PropertyChanged);
    tip.tip->setText(text);
    QCOMPARE(tip.tip->text(), stored);
    QCOMPARE(tip.label()->text(), shown);
    // Plain-text format keeps "<i>x</i>" from being rendered as markup.
    QCOMPARE(tip.label()->textFormat(), Qt::PlainText);
    QCOMPARE(QAccessible::queryAccessibleInterface(tip.tip)->text(QAccessible::Name), name);
    // The box holds the same shown text even while it is hidden.
    QCOMPARE(tip.box()->toPlainText(), shown);
    // Each paragraph here fits on one line at this width, so "One\n\nTwo" has two newlines and
    // three lines.
    QCOMPARE(tip.labelLines(), int(shown.count(u'\n')) + 1);
    QCOMPARE(changes.size(), 1);
    QCOMPARE(changes.first().at(0).toString(), QStringLiteral("Text"));

    PropertyBag bag;
    tip.tip->WriteProperties(bag);
    // The saved text is the stored form, with "<B>", not the shown one.
    QCOMPARE(bag.read(QStringLiteral("Text")).toString(), stored);
}

void tst_pucTextTip::generalTextShowsAnEmptyLineInBothParts()
{
    // The General window's tip: 2175 × 2355 twips.
    ShownTip shown(QSize(145, 157));
    shown.tip->setText(GeneralText);
    QVERIFY(shown.label()->isVisible());
    // The two sentences plus the empty line from "<B><B>" give three paragraphs, the middle one
    // empty.
    const QStringList paragraphs = shown.label()->text().split(u'\n');
    QCOMPARE(paragraphs.size(), 3);
    QVERIFY(paragraphs.at(1).isEmpty());

    QTextDocument *document = shown.box()->document();
    QCOMPARE(document->blockCount(), 3);
    QVERIFY(document->findBlockByNumber(1).text().isEmpty());
    QCOMPARE(document->findBlockByNumber(2).text(),
             QStringLiteral("See the events raised by the button along with their parameters in the list below."));

    // The empty line takes room: the label is taller than both sentences
    // wrapped on their own.
    QLabel probe;
    // Same font, same wrapping and the same width, but without the empty paragraph; the real label
    // must be taller, so the empty line took room.
    probe.setFont(shown.label()->font());
    probe.setWordWrap(true);
    probe.setText(paragraphs.at(0) + u'\n' + paragraphs.at(2));
    QVERIFY(shown.label()->height() > probe.heightForWidth(shown.label()->width()));
}

void tst_pucTextTip::labelOrBoxAtTheHeightLimit_data()
{
    QTest::addColumn<int>("spare");
    QTest::addColumn<bool>("labelShown");

    // The label stays in use while its height is at most the tip's height minus 12, that is, 6
    // pixels of margin at the top and 6 at the bottom: a spare of 12 keeps the label, a spare of
    // 11 switches to the box.
    QTest::newRow("label exactly H - 12 stays a label") << 12 << true;
    QTest::newRow("one pixel more switches to the box") << 11 << false;
}

void tst_pucTextTip::labelOrBoxAtTheHeightLimit()
{
    QFETCH(int, spare);
    QFETCH(bool, labelShown);

    // A 400-pixel-tall tip leaves the label room for the whole text, so its height is the natural
    // wrapped height at the column's width.
    ShownTip shown(QSize(145, 400));
    shown.tip->setText(GeneralText);
    QVERIFY(shown.label()->isVisible());
    const int textHeight = shown.label()->height();

    shown.tip->resize(145, textHeight + spare);
    // The label keeps its wrapped height whether or not it is shown.
    QCOMPARE(shown.label()->height(), textHeight);
    QCOMPARE(shown.label()->isVisible(), labelShown);
    QCOMPARE(shown.box()->isVisible(), !labelShown);
    // The box fills the text area: 8 pixels from each side (145 − 16 = 129) and 6 from the top,
    // with height H − 12.
    QCOMPARE(shown.box()->geometry(), QRect(8, 6, 129, textHeight + spare - 12));
}

void tst_pucTextTip::textColumn_data()
{
    QTest::addColumn<int>("pictureSide");
    QTest::addColumn<int>("left");

    // Without a picture the text starts at the 8-pixel margin; with one it starts at 8 + side + 8,
    // so 32 gives 48 and 16 gives 32.
    QTest::newRow("no picture") << 0 << 8;
    QTest::newRow("32-pixel picture") << 32 << 48;
    QTest::newRow("16-pixel picture") << 16 << 32;
}

void tst_pucTextTip::textColumn()
{
    QFETCH(int, pictureSide);
    QFETCH(int, left);

    ShownTip shown(QSize(145, 157));
    QSignalSpy changes(shown.tip, &pucTextTip::PropertyChanged);
    if (pictureSide > 0) {
        shown.tip->setPicture(squarePicture(pictureSide));
        // The last change reported is "Picture"; the image is shown at its natural size in the
        // top-left margin corner (8, 6).
        QCOMPARE(changes.last().at(0).toString(), QStringLiteral("Picture"));
        QCOMPARE(shown.image()->pixmap().size(), QSize(pictureSide, pictureSide));
        QCOMPARE(shown.image()->geometry(), QRect(8, 6, pictureSide, pictureSide));
    }
    shown.tip->setText(QStringLiteral("Short"));
    QCOMPARE(shown.tip->textLeft(), left);
    QCOMPARE(shown.label()->geometry().topLeft(), QPoint(left, 6));
    // The right margin is also 8, so a 32-pixel picture leaves 145 − 56 = 89 pixels for the label.
    QCOMPARE(shown.label()->width(), 145 - (left + 8));
    // "Short" fits within the 145-pixel height limit (157 − 12), so the label is used.
    QVERIFY(shown.label()->height() <= 157 - 12);
    QCOMPARE(shown.box()->geometry(), QRect(left, 6, 145 - (left + 8), 157 - 12));
}

void tst_pucTextTip::removingThePictureMovesTheTextBack()
{
    ShownTip shown(QSize(145, 157));
    shown.tip->setPicture(squarePicture(32));
    QCOMPARE(shown.label()->x(), 48);
    // An empty Picture clears both the stored picture and the image, and the column goes back to x
    // 8 and width 129.
    shown.tip->setPicture(Picture());
    QVERIFY(shown.tip->picture().isNull());
    QVERIFY(shown.image()->pixmap().isNull());
    QCOMPARE(shown.label()->geometry().topLeft(), QPoint(8, 6));
    QCOMPARE(shown.label()->width(), 129);
}

void tst_pucTextTip::tooSmallTipScrollsToTheEnd()
{
    ShownTip shown(QSize(232, 90));
    shown.tip->setText(GeneralText);
    QVERIFY(shown.label()->isVisible());

    // At 40 pixels the height limit is 28, too small for the wrapped text, so the label hides and
    // the box takes over.
    shown.tip->resize(145, 40);
    QVERIFY(!shown.label()->isVisible());
    QPlainTextEdit *box = shown.box();
    QVERIFY(box->isVisible());
    QVERIFY(box->isReadOnly());
    QCOMPARE(box->frameShape(), QFrame::NoFrame);
    // The box is read-only, has no frame and keeps the arrow cursor, so it reads as part of the
    // tip rather than as an editor.
    QCOMPARE(box->viewport()->cursor().shape(), Qt::ArrowCursor);
    QScrollBar *bar = box->verticalScrollBar();
    QVERIFY(bar->isVisible());
    QVERIFY(bar->maximum() > 0);

    // Scrolled to the bottom, the end of the text lies inside the box.
    bar->setValue(bar->maximum());
    QCOMPARE(bar->value(), bar->maximum());
    // After scrolling to the maximum, the cursor rectangle at the document's end must lie
    // vertically within the viewport.
    QTextCursor atEnd(box->document());
    atEnd.movePosition(QTextCursor::End);
    const QRect endRect = box->cursorRect(atEnd);
    QVERIFY(endRect.bottom() <= box->viewport()->height());
    QVERIFY(endRect.top() >= 0);
}

void tst_pucTextTip::fontOfNothingFailsAndChangesNothing()
{
    ShownTip shown;
    const FontRef before = shown.tip->sharedFont();
    const QFont labelFont = shown.label()->font();
    QSignalSpy changes(shown.tip, &pucTextTip::PropertyChanged);
    // setSharedFont with an empty FontRef must throw; QFAIL is reached only if it returns
    // normally.
    try {
        shown.tip->setSharedFont(FontRef());
        QFAIL("assigning no font was accepted");
    } catch (const RuntimeError &error) {
        QCOMPARE(error.number(), 380);
        QCOMPARE(error.description(), QStringLiteral("Cannot set Font to Nothing"));
    }
    // The failed call leaves the font object, the label's font and the change count as they were.
    QCOMPARE(shown.tip->sharedFont(), before);
    QCOMPARE(shown.label()->font(), labelFont);
    QCOMPARE(changes.size(), 0);
}

void tst_pucTextTip::fontAttributeChangeRefitsTheLabel()
{
    ShownTip shown(QSize(232, 200));
    shown.tip->setText(QStringLiteral("Some words to wrap over more than one line of the tip."));
    const int before = shown.label()->height();
    const int widthBefore = shown.label()->width();
    QSignalSpy changes(shown.tip, &pucTextTip::PropertyChanged);

    // Changing the shared font object in place reaches the tip: 16 points gives 21 pixels in both
    // parts, and 12 points gives 16 in the next test.
    shown.tip->sharedFont()->setSize(16);
    QCOMPARE(shown.label()->font().pixelSize(), 21);
    QCOMPARE(shown.box()->font().pixelSize(), 21);
    QVERIFY(shown.label()->height() > before);
    // Only the height is refitted; the width stays set by the column, so the larger font wraps
    // onto more lines.
    QCOMPARE(shown.label()->width(), widthBefore);
    QCOMPARE(changes.size(), 1);
    QCOMPARE(changes.first().at(0).toString(), QStringLiteral("Font"));
}

void tst_pucTextTip::fontReplacementStopsFollowingTheOldFont()
{
    ShownTip shown;
    const FontRef old = shown.tip->sharedFont();
    const FontRef replacement = SharedFont::create(QStringLiteral("Tahoma"), 12);
    // setSharedFont replaces the followed object; afterwards changes to the old one emit nothing
    // and leave the label at 16 pixels.
    shown.tip->setSharedFont(replacement);
    QCOMPARE(shown.label()->font().pixelSize(), 16);

    QSignalSpy changes(shown.tip, &pucTextTip::PropertyChanged);
    old->setSize(20);
    QCOMPARE(changes.size(), 0);
    QCOMPARE(shown.label()->font().pixelSize(), 16);
}

void tst_pucTextTip::panelIsRoundedOverTheWindowBehind()
{
    ShownTip shown(QSize(145, 80));
    shown.tip->setText(QStringLiteral("Tip"));
    const QImage image = shown.host.grab().toImage();
    const qreal ratio = image.devicePixelRatio();
    // Pixels of the tip, by its own coordinates.
    auto at = [&](int x, int y) { return image.pixelColor(int((20 + x) * ratio), int((20 + y) * ratio)); };
    const QPalette colors = shown.tip->palette();
    const QColor tooltip = OleColor::toQColor(OleColor::InfoBackground, colors);
    const QColor outline = OleColor::toQColor(OleColor::ButtonText, colors);

    // Outside the rounded corners: the host window's own colour.
    QCOMPARE(at(0, 0), QColor(0, 0, 255));
    QCOMPARE(at(144, 0), QColor(0, 0, 255));
    QCOMPARE(at(0, 79), QColor(0, 0, 255));
    QCOMPARE(at(144, 79), QColor(0, 0, 255));
    // The straight edges: one pixel of outline, then the tooltip colour.
    QCOMPARE(at(72, 0), outline);
    QCOMPARE(at(0, 40), outline);
    QCOMPARE(at(144, 40), outline);
    QCOMPARE(at(72, 79), outline);
    // The outline is one pixel wide: one pixel in from the edge is already the fill colour.
    QCOMPARE(at(72, 1), tooltip);
    QCOMPARE(at(2, 40), tooltip);
    // Beside and below the text the label shows the same colour.
    QCOMPARE(at(130, 8), tooltip);
    QCOMPARE(shown.label()->palette().color(QPalette::Window), tooltip);
    QCOMPARE(shown.label()->palette().color(QPalette::WindowText),
             OleColor::toQColor(OleColor::InfoText, colors));
    QCOMPARE(shown.box()->palette().color(QPalette::Base), tooltip);

    // A new desktop palette reaches the panel and both parts.
    QPalette dark = shown.tip->palette();
    dark.setColor(QPalette::ToolTipBase, QColor(40, 40, 40));
    dark.setColor(QPalette::ToolTipText, QColor(250, 250, 250));
    shown.tip->setPalette(dark);
    const QImage redrawn = shown.host.grab().toImage();
    QCOMPARE(redrawn.pixelColor(int((20 + 72) * ratio), int((20 + 1) * ratio)), QColor(40, 40, 40));
    QCOMPARE(shown.label()->palette().color(QPalette::Window), QColor(40, 40, 40));
    QCOMPARE(shown.box()->palette().color(QPalette::Text), QColor(250, 250, 250));
}

void tst_pucTextTip::tipsOfAnotherLookDrawTheirOwnPanel()
{
    // Panels are shared between tips that look alike; a tip of another
    // size or in other colours must never show one of theirs.
    const QColor dark(40, 40, 40);
    // The three tips share size or colours in pairs: plain and wider differ only in width, plain
    // and darker only in fill.
    ShownTip plain(QSize(145, 80));
    ShownTip wider(QSize(185, 80));
    ShownTip darker(QSize(145, 80));
    QPalette colors = darker.tip->palette();
    colors.setColor(QPalette::ToolTipBase, dark);
    darker.tip->setPalette(colors);
    const QColor tooltip = OleColor::toQColor(OleColor::InfoBackground, plain.tip->palette());
    // If the two fills were equal, the final checks could not tell a borrowed panel from an own
    // one.
    QVERIFY(tooltip != dark);

    // Grabs a fresh image for each pixel, so each tip is read as it is drawn at that moment.
    auto at = [](ShownTip &shown, int x, int y) {
        const QImage image = shown.host.grab().toImage();
        const qreal ratio = image.devicePixelRatio();
        return image.pixelColor(int((20 + x) * ratio), int((20 + y) * ratio));
    };
    const QColor outline = OleColor::toQColor(OleColor::ButtonText, plain.tip->palette());
    // Each right edge where its own width puts it, each fill its own.
    QCOMPARE(at(plain, 144, 40), outline);
    // x 160 is past plain's 145-pixel width but still inside its 185-pixel host, so it shows the
    // host's blue; in wider, x 144 is fill and x 184 is the outline.
    QCOMPARE(at(plain, 160, 40), QColor(0, 0, 255));
    QCOMPARE(at(wider, 144, 40), tooltip);
    QCOMPARE(at(wider, 184, 40), outline);
    QCOMPARE(at(darker, 72, 1), dark);
    QCOMPARE(at(plain, 72, 1), tooltip);
}

void tst_pucTextTip::propertiesRoundTripThroughTheBag()
{
    ShownTip original;
    PropertyBag defaults;
    original.tip->WriteProperties(defaults);
    // A tip still at its defaults writes nothing at all.
    QVERIFY2(defaults.isEmpty(), "defaults are not stored");

    const Picture picture = squarePicture(32);
    original.tip->setPicture(picture);
    original.tip->setText(QStringLiteral("First<CR>Second"));
    original.tip->sharedFont()->setBold(true);
    PropertyBag bag;
    original.tip->WriteProperties(bag);
    QCOMPARE(bag.names(), (QStringList{"Font", "Picture", "Text"}));
    QCOMPARE(bag.read(QStringLiteral("Text")).toString(), QStringLiteral("First<B>Second"));

    // What was saved does not follow later changes of the live font.
    original.tip->sharedFont()->setSize(20);
    // The bag holds the font as it was when written: the live font's later size of 20 does not
    // reach it, and 8.25 is the size it had then.
    QCOMPARE(bag.read(QStringLiteral("Font")).value<FontRef>()->Size(), 8.25);

    ShownTip copy;
    QSignalSpy changes(copy.tip, &pucTextTip::PropertyChanged);
    // Reading restores text, picture, the 48-pixel column, bold and size, and reports Font,
    // Picture and Text in that order.
    copy.tip->ReadProperties(bag);
    QCOMPARE(copy.tip->text(), QStringLiteral("First<B>Second"));
    QCOMPARE(copy.label()->text(), QStringLiteral("First\nSecond"));
    QVERIFY(copy.tip->picture() == picture);
    QCOMPARE(copy.label()->x(), 48);
    QVERIFY(copy.tip->sharedFont()->Bold());
    QCOMPARE(copy.tip->sharedFont()->Size(), 8.25);
    QVERIFY(copy.label()->font().bold());
    QStringList names;
    for (const QList<QVariant> &change : changes)
        names.append(change.at(0).toString());
    QCOMPARE(names, (QStringList{"Font", "Picture", "Text"}));
}

void tst_pucTextTip::savedPropertiesMatchWithoutCase()
{
    PropertyBag bag;
    // The name is written in lower case, and reading still fills Text, so names match regardless
    // of case.
    bag.write(QStringLiteral("text"), QStringLiteral("Saved"), QString());
    ShownTip shown;
    shown.tip->ReadProperties(bag);
    QCOMPARE(shown.tip->text(), QStringLiteral("Saved"));
    // Names not stored take their defaults: the container's font, no picture.
    QVERIFY(shown.tip->picture().isNull());
    QVERIFY(shown.tip->sharedFont()->sameAs(*SharedFont::fromQFont(shown.host.font())));

    PropertyBag empty;
    shown.tip->ReadProperties(empty);
    QCOMPARE(shown.tip->text(), QStringLiteral("pucSimpleTip1"));
}

void tst_pucTextTip::textBoxIsMadeWhenATextFirstNeedsIt()
{
    QWidget host;
    // Creation order sets the default focus chain: before, tip, after.
    auto *before = new QLineEdit(&host);
    auto *tip = new pucTextTip(&host);
    tip->setObjectName(QStringLiteral("pucSimpleTip1"));
    tip->setGeometry(20, 20, 145, 157);
    tip->InitProperties();
    auto *after = new QLineEdit(&host);
    host.show();
    QVERIFY(QTest::qWaitForWindowExposed(&host));

    // Text that fits shows in the label; no box is made for it.
    tip->setText(GeneralText);
    QVERIFY(tip->findChild<QLabel *>(QStringLiteral("lblTip"))->isVisible());
    QCOMPARE(tip->findChild<QPlainTextEdit *>(QStringLiteral("txtTip")), nullptr);

    // Too tall for the label: the box is made, shows the text, and stands
    // where one made with the tip would, right after the label in the focus
    // chain, so Tab reaches it between the editors around the tip.
    tip->resize(145, 40);
    auto *box = tip->findChild<QPlainTextEdit *>(QStringLiteral("txtTip"));
    QVERIFY(box);
    QVERIFY(box->isVisible());
    QCOMPARE(box->toPlainText(), QString(GeneralText).replace(QStringLiteral("<B>"), QStringLiteral("\n")));
    QCOMPARE(tip->findChild<QLabel *>(QStringLiteral("lblTip"))->nextInFocusChain(), box);
    before->setFocus();
    // Focus changes come through events, so QTRY_VERIFY waits for each to arrive before Tab is
    // pressed.
    QTRY_VERIFY(before->hasFocus());
    QTest::keyClick(before, Qt::Key_Tab);
    QTRY_VERIFY(box->hasFocus());
    QTest::keyClick(box, Qt::Key_Tab);
    QTRY_VERIFY(after->hasFocus());
}

// Makes the application, runs every private slot in declaration order, and the moc include
// supplies the meta-object for the Q_OBJECT class declared in this file.
QTEST_MAIN(tst_pucTextTip)
#include "tst_pucTextTip.moc"
