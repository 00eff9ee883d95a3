// SPDX-License-Identifier: MIT
// Copyright (c) 2026 Veltor
#include "CustomColorStore.h"
#include "HostileFiles.h"
#include "OleColor.h"
#include "PropertyBag.h"
#include "pucColorButton.h"

#include <QAccessible>
#include <QApplication>
#include <QColorDialog>
#include <QCryptographicHash>
#include <QDialogButtonBox>
#include <QDirIterator>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QProcess>
#include <QPushButton>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QVBoxLayout>

#include <future>
#include <memory>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr QSize ButtonSize(85, 28); // as the Colours window places them

/// What one run of the chooser should be put through, as a person would.
struct ChooserStep
{
    QString typedColor; ///< typed into the HTML field first, unless empty
    bool addToCustomColors = false;
    bool accept = false; ///< OK, or else Cancel
};

/// What the chooser showed when it opened.
struct ChooserVisit
{
    QColor initialColor;
    QList<QColor> customColors;
    // False whenever the driver was given no button.
    bool buttonPressed = false;
};

/// Watches for the colour chooser and works it through one step each time
/// it opens: types into its HTML field, presses "Add to Custom Colors",
/// and closes it with OK or Cancel.
class ChooserDriver : public QObject
{
public:
    // Polls every 10 ms, so it can act while the chooser runs its own modal loop and the test's
    // click has not yet returned.
    explicit ChooserDriver(QList<ChooserStep> steps, pucColorButton *button = nullptr)
        : m_steps(std::move(steps))
        , m_button(button)
    {
        connect(&m_timer, &QTimer::timeout, this, &ChooserDriver::poll);
        m_timer.start(10);
    }

    // One entry per opening, in order; its position picks the step used for it.
    QList<ChooserVisit> visits;

private:
    void poll()
    {
        auto *dialog = qobject_cast<QColorDialog *>(QApplication::activeModalWidget());
        // m_handled skips a dialog already worked on, so each opening is acted on once while it
        // closes.
        if (!dialog || !dialog->isVisible() || dialog == m_handled)
            return;
        m_handled = dialog;

        ChooserVisit visit;
        visit.initialColor = dialog->currentColor();
        for (int i = 0; i < QColorDialog::customCount(); ++i)
            visit.customColors.append(QColorDialog::customColor(i));
        // Read as the chooser appears, so it shows whether the button was already raised by then.
        visit.buttonPressed = m_button && m_button->isPressed();
        visits.append(visit);

        // value() gives a default step for openings past the list: nothing typed, nothing added,
        // and Cancel.
        const ChooserStep step = m_steps.value(visits.size() - 1);
        if (!step.typedColor.isEmpty()) {
            QLineEdit *html = htmlField(dialog);
            QVERIFY(html);
            // Selecting first makes the typed text replace the field's current value.
            html->selectAll();
            QTest::keyClicks(html, step.typedColor);
        }
        if (step.addToCustomColors) {
            QPushButton *add = buttonCalled(dialog, QStringLiteral("Add to Custom Colors"));
            QVERIFY(add);
            QTest::mouseClick(add, Qt::LeftButton);
        }
        // OK and Cancel are taken from the button box by standard role, so their label text does
        // not matter.
        auto *box = dialog->findChild<QDialogButtonBox *>();
        QVERIFY(box);
        QPushButton *close = box->button(step.accept ? QDialogButtonBox::Ok : QDialogButtonBox::Cancel);
        QVERIFY(close);
        QTest::mouseClick(close, Qt::LeftButton);
    }

    static QLineEdit *htmlField(QColorDialog *dialog)
    {
        const auto labels = dialog->findChildren<QLabel *>();
        for (QLabel *label : labels) {
            // Label text carries '&' mnemonic markers, stripped before the match; the field itself
            // is reached through the label's buddy.
            if (label->text().remove(u'&').startsWith(QStringLiteral("HTML")))
                return qobject_cast<QLineEdit *>(label->buddy());
        }
        return nullptr;
    }

    static QPushButton *buttonCalled(QColorDialog *dialog, const QString &text)
    {
        const auto buttons = dialog->findChildren<QPushButton *>();
        for (QPushButton *button : buttons) {
            // Mnemonic markers are stripped here too, so "&Add to Custom Colors" and "Add to
            // Custom Colors" both match.
            if (button->text().remove(u'&') == text)
                return button;
        }
        return nullptr;
    }

    QList<ChooserStep> m_steps;
    // Guarded pointers read as null once the button or the dialog is deleted.
    QPointer<pucColorButton> m_button;
    QPointer<QColorDialog> m_handled;
    QTimer m_timer;
};

/// A window with the button under test and a line edit that can take the
/// focus away from it.
struct Host
{
    Host()
    {
        // The line edit gives the tests a second place to move the focus to, away from the button.
        auto *layout = new QVBoxLayout(&window);
        other = new QLineEdit(&window);
        button = new pucColorButton(&window);
        button->setFixedSize(ButtonSize);
        button->InitProperties();
        layout->addWidget(other);
        layout->addWidget(button);
    }

    bool showActive()
    {
        window.show();
        window.activateWindow();
        // Later checks of the focus flag rely on the window being active.
        return QTest::qWaitForWindowActive(&window);
    }

    QWidget window;
    QLineEdit *other = nullptr;
    pucColorButton *button = nullptr;
};

QImage shot(QWidget *widget)
{
    // Converted to RGB32 so that comparisons see pixel values only, not differing formats.
    return widget->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

/// An ordinary push button of the same size, as the style draws it.
QImage plainButton(QSize size, bool down)
{
    QPushButton plain;
    // No focus, so the plain button never draws a focus frame; setDown gives the pressed look
    // without a click.
    plain.setFocusPolicy(Qt::NoFocus);
    plain.resize(size);
    plain.setDown(down);
    return shot(&plain);
}

/// Records every `Change` a button raises; a signal spy cannot hold the
/// argument, which is passed by reference.
class ChangeRecorder : public QObject
{
public:
    explicit ChangeRecorder(pucColorButton *button)
    {
        // The colour arrives by reference and is copied into the list at the moment of emission.
        connect(button, &pucColorButton::Change, this, [this](OleColor::Value &newColor) { values.append(newColor); });
    }

    QList<OleColor::Value> values;
};

/// The smallest rectangle that holds every pixel where two shots differ.
QRect differences(const QImage &a, const QImage &b)
{
    // Starts null; uniting a null QRect with a one-pixel one gives just that pixel, so the result
    // grows to cover each differing pixel. With differences at (3,3) and (82,25) it spans (3,3) to
    // (82,25). Both images must be the same size; the loops take their bounds from a.
    QRect found;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            if (a.pixel(x, y) != b.pixel(x, y))
                found |= QRect(x, y, 1, 1);
        }
    }
    return found;
}

QColor rgbColor(OleColor::Value rgb)
{
    // Red sits in the low byte, green next and blue above: 0x0000FF gives QColor(255, 0, 0), as in
    // the store tests.
    return QColor(int(rgb & 0xFF), int(rgb >> 8 & 0xFF), int(rgb >> 16 & 0xFF));
}

void sendSpace(QWidget *widget, QEvent::Type type, Qt::KeyboardModifiers modifiers, bool autoRepeat = false)
{
    // A hand-built event lets the caller set the autoRepeat flag and the modifiers directly.
    QKeyEvent event(type, Qt::Key_Space, modifiers, QStringLiteral(" "), autoRepeat);
    QApplication::sendEvent(widget, &event);
}

/// Every file below a folder with its size, time and content digest.
QMap<QString, QString> snapshot(const QString &folder)
{
    QMap<QString, QString> files;
    // Hidden and system entries are included, so a dot-file or a special file created anywhere
    // below would also show up.
    QDirIterator it(folder, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        QFile file(path);
        QByteArray digest;
        // A file that cannot be opened keeps an empty digest; its size and time still enter the
        // entry.
        if (file.open(QIODevice::ReadOnly))
            digest = QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha256).toHex();
        const QFileInfo info(path);
        // Each entry joins size, modification time in milliseconds and a SHA-256 hex digest, so
        // any rewrite or new file changes the map.
        files.insert(path, QStringLiteral("%1 %2 %3").arg(info.size()).arg(info.lastModified().toMSecsSinceEpoch()).arg(QString::fromLatin1(digest)));
    }
    return files;
}

void writeFile(const QString &path, const QByteArray &content)
{
    // Creates missing parent folders, since the store lies two levels below the config folder.
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(content);
    file.close();
    // Settings notice a changed file by its time and size; two writes of
    // the same length within one tick must still read as different.
    static int tick = 0;
    QVERIFY(file.open(QIODevice::ReadWrite));
    QVERIFY(file.setFileTime(QDateTime::currentDateTime().addSecs(++tick), QFileDevice::FileModificationTime));
}

QString storeFile(const QString &configFolder)
{
    // initTestCase checks that CustomColorStore::filePath() gives this same path.
    return configFolder + QStringLiteral("/Veltor/Veltor Non-VDL User Settings.conf");
}

/// The chooser session that the exit test runs in a process of its own:
/// one chooser where the user adds a custom colour and cancels, one where
/// the user picks green; then the program ends.
int chooserSession(int argc, char **argv)
{
    QApplication app(argc, argv);
    pucColorButton button;
    button.resize(ButtonSize);
    button.InitProperties();
    button.show();
    // Two runs: the first types a colour, adds it to the custom colours and cancels; the second
    // types green and accepts.
    ChooserDriver driver({{QStringLiteral("#123456"), true, false}, {QStringLiteral("#00ff00"), false, true}}, &button);
    QTest::mouseClick(&button, Qt::LeftButton);
    // The 1000 ms delay before the second click keeps it from counting as a double click with the
    // first.
    QTest::mouseClick(&button, Qt::LeftButton, {}, QPoint(10, 10), 1000);
    // Exit code 0 only if both choosers opened and green was kept; the parent test checks it.
    const bool done = driver.visits.size() == 2 && button.color() == OleColor::rgb(0, 255, 0);
    return done ? 0 : 1;
}

} // namespace

// Slots run in declaration order, and init() runs before each test, so every test starts from an
// empty configuration folder.
class tst_pucColorButton : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void init();

    void newInstanceIsWhiteOnARaisedFace();
    void swatchAndFocusGeometry_data();
    void swatchAndFocusGeometry();
    void systemColorDrawnAsPaletteColor_data();
    void systemColorDrawnAsPaletteColor();
    void colorThatNamesNothingLeavesTheFace();

    void customColorText_data();
    void customColorText();
    void hostileStoreReadsAsText();
    void storeThatIsNoPlainFileReadsAsEmpty_data();
    void storeThatIsNoPlainFileReadsAsEmpty();
    void chooserShowsStoredCustomColors_data();
    void chooserShowsStoredCustomColors();

    void pickRaisesChange_data();
    void pickRaisesChange();
    void cancelRaisesNoChange();

    void spaceOpensChooserOnRelease_data();
    void spaceOpensChooserOnRelease();
    void otherKeysDoNothing_data();
    void otherKeysDoNothing();
    void mouseButtons_data();
    void mouseButtons();
    void losingFocusRaisesTheButton();
    void escapeWhileSpaceIsHeldLetsTheButtonUp();
    void draggingOffAndBackOn();
    void assistiveTechnologySeesANamedPushButton();

    void colorSetFromOutside();
    void loadingRaisesAndMarksNothing_data();
    void loadingRaisesAndMarksNothing();
    void savingStoresNothingForWhite();

    void chooserWritesNothingAndRestoresQtColors();
    void nothingWrittenByTheEndOfTheProgram_data();
    void nothingWrittenByTheEndOfTheProgram();

private:
    // Holds both the custom-colour store and Qt's user settings for the whole run.
    QTemporaryDir m_config;
};

void tst_pucColorButton::initTestCase()
{
    QVERIFY(m_config.isValid());
    // Both the user's store and Qt's own settings resolve below here.
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(m_config.path()));
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, m_config.path());
    // Confirms the store path follows the redirected config folder before any test writes to it.
    QCOMPARE(CustomColorStore::filePath(), storeFile(m_config.path()));
}

void tst_pucColorButton::init()
{
    // Removed and made again, so no file from an earlier test can feed the next.
    QDir(m_config.path()).removeRecursively();
    QDir().mkpath(m_config.path());
}

void tst_pucColorButton::newInstanceIsWhiteOnARaisedFace()
{
    pucColorButton button;
    button.resize(ButtonSize);
    button.InitProperties();
    QCOMPARE(button.color(), OleColor::White);
    QVERIFY(!button.hasFocusFlag());
    QVERIFY(!button.isPressed());

    // Outside the swatch it looks exactly like an ordinary push button
    // that is neither pressed nor focused.
    const QImage expectedFace = plainButton(ButtonSize, false);
    // The pressed face is taken too, so the loop can show the raised look is not also the pressed
    // one.
    const QImage pressedFace = plainButton(ButtonSize, true);

    const QImage image = shot(&button);
    // Inclusive corners 5 in from the top-left and 6 in from the bottom-right: for 85×28 that is
    // (5,5) to (79,22), the "raised" row of the geometry test.
    const QRect swatch(QPoint(5, 5), QPoint(ButtonSize.width() - 6, ButtonSize.height() - 6));
    bool differsFromPressed = false;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (swatch.contains(x, y))
                continue;
            QCOMPARE(image.pixelColor(x, y), expectedFace.pixelColor(x, y));
            // A single pixel outside the swatch that differs from the pressed face is enough.
            differsFromPressed |= image.pixel(x, y) != pressedFace.pixel(x, y);
        }
    }
    QVERIFY(differsFromPressed);
    QCOMPARE(image.pixelColor(swatch.center()), QColor(Qt::white));
    // The fill reaches one pixel inside the swatch's corner, not only its middle.
    QCOMPARE(image.pixelColor(swatch.left() + 1, swatch.top() + 1), QColor(Qt::white));
}

void tst_pucColorButton::swatchAndFocusGeometry_data()
{
    QTest::addColumn<bool>("pressed");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QRect>("swatch");
    QTest::addColumn<QRect>("focusFrame");

    // Corners as the user sees them: swatch corners both included, the
    // focus rectangle's right and bottom edges excluded.
    QTest::newRow("raised") << false << ButtonSize << QRect(QPoint(5, 5), QPoint(79, 22))
                            << QRect(QPoint(3, 3), QPoint(82, 25));
    // Pressing shifts both rectangles by (1,1). The third row shows the insets follow the size:
    // for 40×60 the swatch runs from (6,6) to (40−5, 60−5) = (35,55).
    QTest::newRow("pressed moves one pixel right and down")
        << true << ButtonSize << QRect(QPoint(6, 6), QPoint(80, 23)) << QRect(QPoint(4, 4), QPoint(83, 26));
    QTest::newRow("pressed, another size") << true << QSize(40, 60) << QRect(QPoint(6, 6), QPoint(35, 55))
                                           << QRect(QPoint(4, 4), QPoint(38, 58));
}

void tst_pucColorButton::swatchAndFocusGeometry()
{
    QFETCH(bool, pressed);
    QFETCH(QSize, size);
    QFETCH(QRect, swatch);
    QFETCH(QRect, focusFrame);

    Host host;
    host.button->setFixedSize(size);
    QVERIFY(host.showActive());
    host.button->setColor(OleColor::rgb(255, 0, 0));
    const QColor border = OleColor::toQColor(OleColor::WindowText, host.button->palette());
    // Red must differ from the border colour, or the ring checks below could not tell them apart.
    QVERIFY(border != QColor(Qt::red));

    // The focus goes to the line edit first so the unfocused shot has no focus frame; QTRY waits
    // until the button has seen the change.
    host.other->setFocus();
    QTRY_VERIFY(!host.button->hasFocusFlag());
    if (pressed)
        sendSpace(host.button, QEvent::KeyPress, Qt::NoModifier);
    QCOMPARE(host.button->isPressed(), pressed);
    const QImage unfocused = shot(host.button);

    host.button->setFocus();
    QTRY_VERIFY(host.button->hasFocusFlag());
    // Pressed again after the focus change; the next check confirms the state either way.
    if (pressed)
        sendSpace(host.button, QEvent::KeyPress, Qt::NoModifier);
    QCOMPARE(host.button->isPressed(), pressed);
    const QImage focused = shot(host.button);

    for (const QImage &image : {unfocused, focused}) {
        // The dark ring is the swatch's outermost ring and nothing beyond.
        const int midX = swatch.center().x();
        const int midY = swatch.center().y();
        for (const QPoint &p : {QPoint(swatch.left(), midY), QPoint(swatch.right(), midY), QPoint(midX, swatch.top()),
                                QPoint(midX, swatch.bottom()), swatch.topLeft(), swatch.bottomRight()})
            QCOMPARE(image.pixelColor(p), border);
        // One step outside each edge must not carry the border colour, so the ring stays within
        // the swatch.
        for (const QPoint &p : {QPoint(swatch.left() - 1, midY), QPoint(swatch.right() + 1, midY),
                                QPoint(midX, swatch.top() - 1), QPoint(midX, swatch.bottom() + 1)})
            QVERIFY2(image.pixelColor(p) != border, qPrintable(QStringLiteral("border colour outside at %1,%2").arg(p.x()).arg(p.y())));
        // One pixel in from each corner, and the middle, carry the chosen red.
        for (const QPoint &p : {swatch.topLeft() + QPoint(1, 1), swatch.bottomRight() - QPoint(1, 1), swatch.center()})
            QCOMPARE(image.pixelColor(p), QColor(Qt::red));
    }

    // The focus rectangle is all that focus adds, along the given frame.
    const QRect focusMarks = differences(unfocused, focused);
    QCOMPARE(focusMarks.left(), focusFrame.left());
    QCOMPARE(focusMarks.top(), focusFrame.top());
    // differences() gives inclusive corners, while focusFrame's right and bottom are given one
    // past, hence the +1 on those two.
    QCOMPARE(focusMarks.right() + 1, focusFrame.right());
    QCOMPARE(focusMarks.bottom() + 1, focusFrame.bottom());
    // The focus rectangle must not cover the swatch's middle.
    QCOMPARE(focused.pixelColor(swatch.center()), QColor(Qt::red));
}

void tst_pucColorButton::systemColorDrawnAsPaletteColor_data()
{
    QTest::addColumn<OleColor::Value>("reference");
    QTest::addColumn<int>("role");

    // Each row sets one palette role to a known colour and expects the given system reference to
    // be drawn with it.
    QTest::newRow("button face") << OleColor::Value(OleColor::ButtonFace) << int(QPalette::Button);
    QTest::newRow("tooltip background") << OleColor::Value(OleColor::InfoBackground) << int(QPalette::ToolTipBase);
    QTest::newRow("desktop") << OleColor::Value(OleColor::Desktop) << int(QPalette::Dark);
}

void tst_pucColorButton::systemColorDrawnAsPaletteColor()
{
    QFETCH(OleColor::Value, reference);
    QFETCH(int, role);

    pucColorButton button;
    button.resize(ButtonSize);
    QPalette palette = button.palette();
    palette.setColor(QPalette::ColorRole(role), QColor(12, 34, 56));
    button.setPalette(palette);
    button.setColor(reference);
    QCOMPARE(button.color(), reference); // stored as given, not translated
    // (20,14) lies inside the swatch, which runs from (5,5) to (79,22) at this size, and off its
    // ring.
    const QPoint inside(20, 14);
    QCOMPARE(shot(&button).pixelColor(inside), QColor(12, 34, 56));

    // A new theme shows through at once.
    palette.setColor(QPalette::ColorRole(role), QColor(200, 100, 50));
    button.setPalette(palette);
    QCOMPARE(shot(&button).pixelColor(inside), QColor(200, 100, 50));
}

void tst_pucColorButton::colorThatNamesNothingLeavesTheFace()
{
    pucColorButton button;
    button.resize(ButtonSize);
    button.setColor(0x800000FFu); // a system colour index that does not exist
    const QImage image = shot(&button);
    // Inside, the plain raised face shows, so no fill was drawn; the ring at x=5 is still drawn in
    // the border colour.
    QCOMPARE(image.pixelColor(20, 14), plainButton(ButtonSize, false).pixelColor(20, 14));
    QCOMPARE(image.pixelColor(5, 14), OleColor::toQColor(OleColor::WindowText, button.palette()));
}

void tst_pucColorButton::customColorText_data()
{
    QTest::addColumn<QByteArray>("line"); // the slot's line in the file, or none
    QTest::addColumn<OleColor::Value>("expected");

    // A slot that is missing or empty falls back to this.
    const OleColor::Value white = 0xFFFFFF;
    QTest::newRow("missing key gives white") << QByteArray() << white;
    QTest::newRow("empty value gives white") << QByteArray("7=") << white;
    QTest::newRow("255 is pure red") << QByteArray("7=255") << OleColor::Value(0x0000FF);
    QTest::newRow("12.5 rounds down to even") << QByteArray("7=12.5") << OleColor::Value(12);
    QTest::newRow("13.5 rounds up to even") << QByteArray("7=13.5") << OleColor::Value(14);
    QTest::newRow("leading letter gives black") << QByteArray("7=abc") << OleColor::Value(0);
    QTest::newRow("text after the number is ignored") << QByteArray("7=65280 green") << OleColor::Value(0x00FF00);
    QTest::newRow("comma ends the number") << QByteArray("7=12,5") << OleColor::Value(12);
    // &H introduces hexadecimal, so &HFF00 is 65280, green in this byte layout.
    QTest::newRow("hexadecimal prefix") << QByteArray("7=&HFF00") << OleColor::Value(0x00FF00);
    // -1 is kept as its 32-bit pattern, while 4294967296, one past the 32-bit range, falls back to
    // white.
    QTest::newRow("negative value keeps its 32 bits") << QByteArray("7=-1") << OleColor::Value(0xFFFFFFFF);
    QTest::newRow("beyond 32 bits gives white") << QByteArray("7=4294967296") << white;
    QTest::newRow("exponent beyond 32 bits gives white") << QByteArray("7=1E20") << white;
    QTest::newRow("beyond any number gives white") << QByteArray("7=1E999") << white;
    QTest::newRow("quoted number") << QByteArray("7=\"255\"") << OleColor::Value(0x0000FF);
    QTest::newRow("blanks around key and value") << QByteArray("  7 =  255  ") << OleColor::Value(0x0000FF);
    // A value in QSettings' serialised form is read as plain text: with no leading digit it gives
    // 0, as "abc" does.
    QTest::newRow("serialised value is text without a number")
        << QByteArray("7=@Variant(\\0\\0\\0\\x7f\\0\\0\\0\\aQPoint\\0)") << OleColor::Value(0);
    // Only keys under [CustomColors] count; this line opens another section, so slot 7 is missing.
    QTest::newRow("key of another section") << QByteArray("[Other]\n7=255") << white;
    // Keys are matched as text, so "07" does not name slot 7.
    QTest::newRow("key with a leading zero is another key") << QByteArray("07=255") << white;
    QTest::newRow("carriage returns at line ends") << QByteArray("7=255\r") << OleColor::Value(0x0000FF);
}

void tst_pucColorButton::customColorText()
{
    QFETCH(QByteArray, line);
    QFETCH(OleColor::Value, expected);

    // Each row becomes a file of the section header plus the row's line; an empty line leaves the
    // section without keys.
    writeFile(storeFile(m_config.path()), "[CustomColors]\n" + line + "\n");
    const CustomColorStore::Table table = CustomColorStore::read();
    QCOMPARE(table[7], expected);
    // Only slot 7 was written, so every other slot must read as white.
    for (int slot = 0; slot < CustomColorStore::SlotCount; ++slot) {
        if (slot != 7)
            QCOMPARE(table[size_t(slot)], OleColor::White);
    }
}

void tst_pucColorButton::hostileStoreReadsAsText()
{
    // 30,000 nested lists in a serialised value: Qt's settings reader
    // overflowed the stack on it.
    const QByteArray hostile = HostileFiles::content(QStringLiteral("settings_nested_variant_segv.conf.gz"));
    // Checks the fixture really is large, so the read below goes through all of it.
    QVERIFY(hostile.size() > 700'000);
    writeFile(storeFile(m_config.path()), hostile);
    const CustomColorStore::Table table = CustomColorStore::read();
    QCOMPARE(table[0], OleColor::Value(0)); // no leading number: black
    // A plain number in the fixture's slot 1 is still read.
    QCOMPARE(table[1], OleColor::Value(255));
    for (int slot = 2; slot < CustomColorStore::SlotCount; ++slot)
        QCOMPARE(table[size_t(slot)], OleColor::White);
}

void tst_pucColorButton::storeThatIsNoPlainFileReadsAsEmpty_data()
{
    QTest::addColumn<QString>("kind");
    // Each kind puts something at the store's path that is not a plain file within the allowed
    // size.
    QTest::newRow("named pipe") << QStringLiteral("pipe");
    QTest::newRow("folder") << QStringLiteral("folder");
    QTest::newRow("larger than a store can be") << QStringLiteral("large");
}

void tst_pucColorButton::storeThatIsNoPlainFileReadsAsEmpty()
{
    QFETCH(QString, kind);
    const QString path = storeFile(m_config.path());
    QVERIFY(QDir().mkpath(QFileInfo(path).absolutePath()));
    const QByteArray native = QFile::encodeName(path);
    if (kind == QLatin1String("pipe")) {
        // A FIFO with no writer blocks an ordinary open for reading.
        QCOMPARE(::mkfifo(native.constData(), 0600), 0);
    } else if (kind == QLatin1String("folder")) {
        QVERIFY(QDir().mkpath(path));
    } else {
        QByteArray big = "[CustomColors]\n0=255\n";
        // The filler pushes the file past MaxFileBytes, so even the valid slot 0 line must come
        // back white.
        big.append(QByteArray(CustomColorStore::MaxFileBytes, ';'));
        writeFile(path, big);
    }
    // A read that waits for a writer would never come back: it is given
    // ten seconds, and then a writer to let it go.
    auto reading = std::async(std::launch::async, [] { return CustomColorStore::read(); });
    if (reading.wait_for(std::chrono::seconds(10)) != std::future_status::ready) {
        // Opening for writing without blocking releases a reader stuck in open() on the pipe; for
        // the other kinds it fails or does nothing, and a valid descriptor is closed.
        const int writer = ::open(native.constData(), O_WRONLY | O_NONBLOCK);
        if (writer >= 0)
            ::close(writer);
        // The read must end before QFAIL returns from the test.
        reading.wait();
        QFAIL("reading the store waited on it");
    }
    const CustomColorStore::Table table = reading.get();
    for (int slot = 0; slot < CustomColorStore::SlotCount; ++slot)
        QCOMPARE(table[size_t(slot)], OleColor::White);
}

void tst_pucColorButton::chooserShowsStoredCustomColors_data()
{
    QTest::addColumn<QByteArray>("file"); // empty: no store at all
    QTest::addColumn<QList<QColor>>("shown");

    // Sixteen slots, matching QColorDialog's custom colour count.
    QList<QColor> white(16, QColor(Qt::white));
    QTest::newRow("nothing stored: all white") << QByteArray() << white;

    QList<QColor> some = white;
    some[0] = QColor(255, 0, 0);
    // Slot 3 holds 12.5, rounded to 12, red only; slot 7 holds text, read as 0, black; 65280 is
    // green.
    some[3] = QColor(12, 0, 0);
    some[7] = QColor(Qt::black);
    some[15] = QColor(0, 255, 0);
    QTest::newRow("some slots stored") << QByteArray("[CustomColors]\n0=255\n3=12.5\n7=abc\n15=65280\n") << some;
}

void tst_pucColorButton::chooserShowsStoredCustomColors()
{
    QFETCH(QByteArray, file);
    QFETCH(QList<QColor>, shown);

    // The first row writes no file, so a missing store must also give white.
    if (!file.isEmpty())
        writeFile(storeFile(m_config.path()), file);
    Host host;
    QVERIFY(host.showActive());
    // One default step: the custom colours are recorded, then the chooser is cancelled.
    ChooserDriver driver({{}}, host.button);
    QTest::mouseClick(host.button, Qt::LeftButton);
    QCOMPARE(driver.visits.size(), 1);
    QCOMPARE(driver.visits.first().customColors, shown);
}

void tst_pucColorButton::pickRaisesChange_data()
{
    QTest::addColumn<OleColor::Value>("start");
    QTest::addColumn<QColor>("chooserStartsFrom");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<OleColor::Value>("picked");

    QTest::newRow("a new colour") << OleColor::rgb(255, 0, 0) << QColor(255, 0, 0) << QStringLiteral("#00ff00")
                                  << OleColor::rgb(0, 255, 0);
    QTest::newRow("the colour already set") << OleColor::rgb(255, 0, 0) << QColor(255, 0, 0) << QString()
                                            << OleColor::rgb(255, 0, 0);
    // The Button role is set to (10,20,30) below, so from ButtonFace the chooser opens on that
    // colour and OK hands back its plain RGB, not the system reference.
    QTest::newRow("from a system colour, plain RGB back")
        << OleColor::Value(OleColor::ButtonFace) << QColor(10, 20, 30) << QString() << OleColor::rgb(10, 20, 30);
    // 0x800000FF names no system colour, so the chooser opens on black and OK gives 0.
    QTest::newRow("an unknown system colour starts from black") << OleColor::Value(0x800000FF) << QColor(Qt::black)
                                                                << QString() << OleColor::Value(0);
}

void tst_pucColorButton::pickRaisesChange()
{
    QFETCH(OleColor::Value, start);
    QFETCH(QColor, chooserStartsFrom);
    QFETCH(QString, typed);
    QFETCH(OleColor::Value, picked);

    Host host;
    QPalette palette = host.button->palette();
    palette.setColor(QPalette::Button, QColor(10, 20, 30));
    host.button->setPalette(palette);
    QVERIFY(host.showActive());
    host.button->setColor(start);

    QList<OleColor::Value> changes;
    OleColor::Value colorDuringChange = 0;
    QColor swatchDuringChange;
    pucColorButton *button = host.button;
    // Inside the handler the new colour must already be stored and painted, which the checks on
    // colorDuringChange and swatchDuringChange require.
    connect(button, &pucColorButton::Change, button, [&](OleColor::Value &newColor) {
        changes.append(newColor);
        colorDuringChange = button->color();
        swatchDuringChange = shot(button).pixelColor(20, 14);
        newColor = 0x123456; // stays with the handler
    });
    // A pick made through the chooser must mark the property once, under the name Color.
    QSignalSpy marked(button, &pucColorButton::PropertyChanged);
    ChooserDriver driver({{typed, false, true}}, button);
    QTest::mouseClick(button, Qt::LeftButton);

    QCOMPARE(driver.visits.size(), 1);
    QCOMPARE(driver.visits.first().initialColor, chooserStartsFrom);
    QCOMPARE(changes, QList<OleColor::Value>{picked});
    QCOMPARE(colorDuringChange, picked);
    QCOMPARE(swatchDuringChange, rgbColor(picked));
    // The handler wrote another value through the reference, yet the button keeps the picked
    // colour.
    QCOMPARE(button->color(), picked);
    QCOMPARE(marked.count(), 1);
    QCOMPARE(marked.first().first().toString(), QStringLiteral("Color"));
}

void tst_pucColorButton::cancelRaisesNoChange()
{
    Host host;
    QVERIFY(host.showActive());
    host.button->setColor(OleColor::rgb(255, 0, 0));
    ChangeRecorder changed(host.button);
    QSignalSpy marked(host.button, &pucColorButton::PropertyChanged);
    // The user even tries another colour before cancelling.
    ChooserDriver driver({{QStringLiteral("#0000ff"), false, false}}, host.button);
    QTest::mouseClick(host.button, Qt::LeftButton);

    QCOMPARE(driver.visits.size(), 1);
    QVERIFY(changed.values.isEmpty());
    QCOMPARE(marked.count(), 0);
    QCOMPARE(host.button->color(), OleColor::rgb(255, 0, 0));
    // Still red on screen, so nothing was painted from the cancelled choice.
    QCOMPARE(shot(host.button).pixelColor(20, 14), QColor(Qt::red));
}

void tst_pucColorButton::spaceOpensChooserOnRelease_data()
{
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    // Space works with each of these modifiers.
    QTest::newRow("plain") << Qt::KeyboardModifiers();
    QTest::newRow("shift") << Qt::KeyboardModifiers(Qt::ShiftModifier);
    QTest::newRow("ctrl") << Qt::KeyboardModifiers(Qt::ControlModifier);
    QTest::newRow("shift and ctrl") << Qt::KeyboardModifiers(Qt::ShiftModifier | Qt::ControlModifier);
}

void tst_pucColorButton::spaceOpensChooserOnRelease()
{
    QFETCH(Qt::KeyboardModifiers, modifiers);

    Host host;
    QVERIFY(host.showActive());
    host.button->setFocus();
    QTRY_VERIFY(host.button->hasFocusFlag());
    const QImage raised = shot(host.button);
    ChangeRecorder changed(host.button);
    ChooserDriver driver({{QStringLiteral("#00ff00"), false, true}}, host.button);

    QTest::keyPress(host.button, Qt::Key_Space, modifiers);
    QVERIFY(host.button->isPressed());
    const QImage sunken = shot(host.button);
    QVERIFY(sunken != raised);
    // A held key repeats; on some systems as release-and-press pairs.
    sendSpace(host.button, QEvent::KeyRelease, modifiers, true);
    sendSpace(host.button, QEvent::KeyPress, modifiers, true);
    sendSpace(host.button, QEvent::KeyPress, modifiers, true);
    // The short wait lets the driver's timer run; the repeats must neither open the chooser nor
    // raise the button.
    QTest::qWait(50);
    QVERIFY(driver.visits.isEmpty());
    QVERIFY(host.button->isPressed());
    QCOMPARE(shot(host.button), sunken);

    // Only the final release, which is not a repeat, opens the chooser.
    QTest::keyRelease(host.button, Qt::Key_Space, modifiers);
    QCOMPARE(driver.visits.size(), 1);
    QVERIFY(!driver.visits.first().buttonPressed); // raised while the chooser is open
    QCOMPARE(changed.values, QList<OleColor::Value>{OleColor::rgb(0, 255, 0)});
    QCOMPARE(host.button->color(), OleColor::rgb(0, 255, 0));
}

void tst_pucColorButton::otherKeysDoNothing_data()
{
    QTest::addColumn<int>("key");
    QTest::newRow("return") << int(Qt::Key_Return);
    QTest::newRow("enter") << int(Qt::Key_Enter);
    QTest::newRow("escape") << int(Qt::Key_Escape);
    QTest::newRow("letter") << int(Qt::Key_A);
    // Qt's buttons move the focus with arrows; this one leaves them alone.
    QTest::newRow("right arrow") << int(Qt::Key_Right);
    QTest::newRow("down arrow") << int(Qt::Key_Down);
}

void tst_pucColorButton::otherKeysDoNothing()
{
    QFETCH(int, key);

    Host host;
    QVERIFY(host.showActive());
    host.button->setFocus();
    QTRY_VERIFY(host.button->hasFocusFlag());
    const QImage before = shot(host.button);
    ChooserDriver driver({{}}, host.button);

    // Left unhandled, so that the window still sees Return and Escape.
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
    QApplication::sendEvent(host.button, &press);
    // Not accepted, so the key goes on to the parent window.
    QVERIFY(!press.isAccepted());
    QVERIFY(!host.button->isPressed());
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier);
    QApplication::sendEvent(host.button, &release);
    QVERIFY(!release.isAccepted());
    QTest::qWait(50);
    QVERIFY(driver.visits.isEmpty());
    QCOMPARE(shot(host.button), before);
}

void tst_pucColorButton::mouseButtons_data()
{
    QTest::addColumn<int>("button");
    QTest::addColumn<QPoint>("releaseAt");
    QTest::addColumn<bool>("opensChooser");

    QTest::newRow("left click") << int(Qt::LeftButton) << QPoint(40, 14) << true;
    QTest::newRow("right button") << int(Qt::RightButton) << QPoint(40, 14) << false;
    QTest::newRow("middle button") << int(Qt::MiddleButton) << QPoint(40, 14) << false;
    // Released at x=200, beyond the 85-pixel width, so the click is cancelled.
    QTest::newRow("left released outside") << int(Qt::LeftButton) << QPoint(200, 14) << false;
}

void tst_pucColorButton::mouseButtons()
{
    QFETCH(int, button);
    QFETCH(QPoint, releaseAt);
    QFETCH(bool, opensChooser);

    Host host;
    QVERIFY(host.showActive());
    host.other->setFocus();
    QTRY_VERIFY(!host.button->hasFocusFlag());
    ChooserDriver driver({{}}, host.button);

    // Every mouse button sinks the button and takes the focus; only a left release inside opens
    // the chooser.
    QTest::mousePress(host.button, Qt::MouseButton(button), {}, QPoint(40, 14));
    QVERIFY(host.button->isPressed());
    QVERIFY(host.button->hasFocusFlag());
    QTest::mouseRelease(host.button, Qt::MouseButton(button), {}, releaseAt);
    // Every release raises it again, inside or outside.
    QVERIFY(!host.button->isPressed());
    QTest::qWait(50);
    QCOMPARE(driver.visits.size(), opensChooser ? 1 : 0);
    if (opensChooser)
        QVERIFY(!driver.visits.first().buttonPressed);
}

void tst_pucColorButton::losingFocusRaisesTheButton()
{
    Host host;
    QVERIFY(host.showActive());
    host.button->setFocus();
    QTRY_VERIFY(host.button->hasFocusFlag());
    const QImage raised = shot(host.button);
    QTest::keyPress(host.button, Qt::Key_Space);
    QVERIFY(host.button->isPressed());

    // The Space release goes to whatever has the focus by then.
    host.other->setFocus();
    QTRY_VERIFY(!host.button->hasFocusFlag());
    // Losing the focus raises it without waiting for the Space release.
    QVERIFY(!host.button->isPressed());
    host.button->setFocus();
    QTRY_VERIFY(host.button->hasFocusFlag());
    // Back with the focus it looks as before the press, so no pressed state lingered.
    QCOMPARE(shot(host.button), raised);
}

void tst_pucColorButton::escapeWhileSpaceIsHeldLetsTheButtonUp()
{
    Host host;
    QVERIFY(host.showActive());
    host.button->setFocus();
    QTRY_VERIFY(host.button->hasFocusFlag());
    const QImage raised = shot(host.button);
    ChangeRecorder changed(host.button);
    ChooserDriver driver({{QStringLiteral("#00ff00"), false, true}}, host.button);

    QTest::keyPress(host.button, Qt::Key_Space);
    QVERIFY(host.button->isPressed());
    // Escape cancels the held press; the later Space release opens nothing and the colour stays
    // white.
    QTest::keyClick(host.button, Qt::Key_Escape);
    QVERIFY(!host.button->isPressed());
    QCOMPARE(shot(host.button), raised);
    QTest::keyRelease(host.button, Qt::Key_Space);
    QTest::qWait(50);
    QVERIFY(driver.visits.isEmpty());
    QVERIFY(changed.values.isEmpty());
    QCOMPARE(host.button->color(), OleColor::White);
}

void tst_pucColorButton::draggingOffAndBackOn()
{
    Host host;
    QVERIFY(host.showActive());
    host.button->setFocus();
    QTRY_VERIFY(host.button->hasFocusFlag());
    const QImage raised = shot(host.button);
    ChooserDriver driver({{QStringLiteral("#00ff00"), false, true}}, host.button);
    // Builds a move with the left button reported as held and sends it straight to the button.
    auto moveHeld = [&host](QPoint at) {
        QMouseEvent move(QEvent::MouseMove, at, host.button->mapToGlobal(at), Qt::NoButton, Qt::LeftButton,
                         Qt::NoModifier);
        QApplication::sendEvent(host.button, &move);
    };

    QTest::mousePress(host.button, Qt::LeftButton, {}, QPoint(40, 14));
    const QImage sunken = shot(host.button);
    QVERIFY(sunken != raised);
    // Dragging outside shows the raised look; coming back inside sinks it again.
    moveHeld(QPoint(200, 14));
    QVERIFY(!host.button->isPressed());
    QCOMPARE(shot(host.button), raised);
    moveHeld(QPoint(41, 15));
    QVERIFY(host.button->isPressed());
    QCOMPARE(shot(host.button), sunken);
    // Released back inside, so the click completes and the chooser opens.
    QTest::mouseRelease(host.button, Qt::LeftButton, {}, QPoint(41, 15));
    QCOMPARE(driver.visits.size(), 1);
    QCOMPARE(host.button->color(), OleColor::rgb(0, 255, 0));
}

void tst_pucColorButton::assistiveTechnologySeesANamedPushButton()
{
    Host host;
    QVERIFY(host.showActive());
    QAccessibleInterface *face = QAccessible::queryAccessibleInterface(host.button);
    QVERIFY(face);
    QCOMPARE(face->role(), QAccessible::PushButton);
    // With no name set, the accessible name is "Color".
    QCOMPARE(face->text(QAccessible::Name), QStringLiteral("Color"));
    host.button->setAccessibleName(QStringLiteral("BackColor"));
    QCOMPARE(face->text(QAccessible::Name), QStringLiteral("BackColor"));
    // The face shows the swatch only, never the name.
    const QImage named = shot(host.button);
    // Clearing the text leaves the look unchanged, so no text is painted.
    host.button->setText(QString());
    QCOMPARE(shot(host.button), named);

    QAccessibleActionInterface *actions = face->actionInterface();
    QVERIFY(actions);
    QVERIFY(actions->actionNames().contains(QAccessibleActionInterface::pressAction()));
    ChangeRecorder changed(host.button);
    ChooserDriver driver({{QStringLiteral("#0000ff"), false, true}}, host.button);
    actions->doAction(QAccessibleActionInterface::pressAction());
    // The screen reader's call returns at once; the chooser opens after it.
    QVERIFY(driver.visits.isEmpty());
    // QTRY_COMPARE keeps the event loop running until the deferred chooser opens.
    QTRY_COMPARE(driver.visits.size(), 1);
    QCOMPARE(changed.values, QList<OleColor::Value>{OleColor::rgb(0, 0, 255)});
}

void tst_pucColorButton::colorSetFromOutside()
{
    pucColorButton button;
    button.resize(ButtonSize);
    button.InitProperties();
    ChangeRecorder changed(&button);
    QSignalSpy marked(&button, &pucColorButton::PropertyChanged);
    button.setColor(OleColor::rgb(0, 255, 0));
    // A colour set from code raises no Change but does mark the property.
    QVERIFY(changed.values.isEmpty());
    QCOMPARE(marked.count(), 1);
    QCOMPARE(marked.first().first().toString(), QStringLiteral("Color"));
    QCOMPARE(shot(&button).pixelColor(20, 14), QColor(0, 255, 0));

    // Through the meta-object system too, as windows set properties by name.
    QVERIFY(button.setProperty("Color", QVariant::fromValue(OleColor::rgb(0, 0, 255))));
    QCOMPARE(button.color(), OleColor::rgb(0, 0, 255));
    QCOMPARE(marked.count(), 2);
    QVERIFY(changed.values.isEmpty());
}

void tst_pucColorButton::loadingRaisesAndMarksNothing_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QVariant>("saved");
    QTest::addColumn<OleColor::Value>("expected");

    QTest::newRow("plain RGB") << QStringLiteral("Color") << QVariant::fromValue(OleColor::rgb(0, 0, 255))
                               << OleColor::rgb(0, 0, 255);
    QTest::newRow("name in another case") << QStringLiteral("COLOR") << QVariant::fromValue(OleColor::rgb(0, 255, 0))
                                          << OleColor::rgb(0, 255, 0);
    // A signed 32-bit value is accepted and read as the system colour the row expects.
    QTest::newRow("system colour saved as a signed value")
        << QStringLiteral("Color") << QVariant(qint32(-2147483633)) << OleColor::Value(OleColor::ButtonFace);
    // An empty name leaves the bag empty; loading from it gives white.
    QTest::newRow("nothing saved gives white") << QString() << QVariant() << OleColor::White;
}

void tst_pucColorButton::loadingRaisesAndMarksNothing()
{
    QFETCH(QString, name);
    QFETCH(QVariant, saved);
    QFETCH(OleColor::Value, expected);

    PropertyBag bag;
    if (!name.isEmpty())
        bag.write(name, saved, QVariant());
    pucColorButton button;
    button.resize(ButtonSize);
    // Starts from another colour, so loading has to replace it.
    button.setColor(OleColor::rgb(1, 2, 3));
    ChangeRecorder changed(&button);
    QSignalSpy marked(&button, &pucColorButton::PropertyChanged);
    button.ReadProperties(bag);
    QCOMPARE(button.color(), expected);
    // The swatch is painted from the loaded value at once, through the palette for system colours.
    QCOMPARE(shot(&button).pixelColor(20, 14), OleColor::toQColor(expected, button.palette()));
    QVERIFY(changed.values.isEmpty());
    QCOMPARE(marked.count(), 0);

    // InitProperties resets to white, again without marking the property.
    button.InitProperties();
    QCOMPARE(button.color(), OleColor::White);
    QCOMPARE(shot(&button).pixelColor(20, 14), QColor(Qt::white));
    QCOMPARE(marked.count(), 0);
}

void tst_pucColorButton::savingStoresNothingForWhite()
{
    pucColorButton button;
    button.InitProperties();
    PropertyBag bag;
    button.WriteProperties(bag);
    // White is the default, so nothing is written and the bag stays empty.
    QVERIFY(bag.isEmpty());

    button.setColor(OleColor::ButtonFace);
    // Writing again into the same bag leaves only Color in it.
    button.WriteProperties(bag);
    QCOMPARE(bag.names(), QStringList{QStringLiteral("Color")});
    pucColorButton restored;
    restored.ReadProperties(bag);
    QCOMPARE(restored.color(), OleColor::Value(OleColor::ButtonFace));

    button.setColor(OleColor::White);
    // Writing white into a bag that holds Color empties it, so no stale value survives.
    button.WriteProperties(bag);
    QVERIFY(bag.isEmpty());
}

void tst_pucColorButton::chooserWritesNothingAndRestoresQtColors()
{
    // A store and a Qt settings file with a custom colour are put in place, and every file below
    // the folder is recorded for the comparison at the end.
    writeFile(storeFile(m_config.path()), "[CustomColors]\n0=255\n");
    writeFile(m_config.path() + QStringLiteral("/QtProject.conf"), "[Qt]\ncustomColors\\0=4278190335\n");
    const QMap<QString, QString> before = snapshot(m_config.path());
    const QString xdgConfig = qEnvironmentVariable("XDG_CONFIG_HOME");
    // Snapshotted as well, in case the variable names a folder other than m_config.
    const QMap<QString, QString> xdgBefore = xdgConfig.isEmpty() ? QMap<QString, QString>() : snapshot(xdgConfig);

    QList<QColor> qtColors;
    // Qt's in-memory custom colours are set to a known pattern, (0,100,200), (10,100,200) and so
    // on; each chooser run must leave them as it found them.
    for (int i = 0; i < QColorDialog::customCount(); ++i) {
        qtColors.append(QColor(i * 10, 100, 200));
        QColorDialog::setCustomColor(i, qtColors.last());
    }

    Host host;
    QVERIFY(host.showActive());
    // Both runs add a custom colour; the first cancels and the second accepts #654321.
    ChooserDriver driver({{QStringLiteral("#123456"), true, false}, {QStringLiteral("#654321"), true, true}},
                         host.button);
    QTest::mouseClick(host.button, Qt::LeftButton);
    QList<QColor> afterRun;
    for (int i = 0; i < QColorDialog::customCount(); ++i)
        afterRun.append(QColorDialog::customColor(i));
    QCOMPARE(afterRun, qtColors);

    QTest::mouseClick(host.button, Qt::LeftButton, {}, QPoint(10, 10), 1000);
    QCOMPARE(driver.visits.size(), 2);
    // The second run starts again from the store, not from what the user
    // added to the custom colours in the first.
    QCOMPARE(driver.visits.at(1).customColors.at(0), QColor(255, 0, 0));
    QCOMPARE(driver.visits.at(1).customColors.at(1), QColor(Qt::white));
    // The accepted #654321 splits into red 0x65, green 0x43 and blue 0x21.
    QCOMPARE(host.button->color(), OleColor::rgb(0x65, 0x43, 0x21));
    afterRun.clear();
    for (int i = 0; i < QColorDialog::customCount(); ++i)
        afterRun.append(QColorDialog::customColor(i));
    QCOMPARE(afterRun, qtColors);

    // A dialog anywhere else in the program stores nothing either.
    delete new QColorDialog;
    // Each file's size, time and digest must match the earlier snapshot.
    QCOMPARE(snapshot(m_config.path()), before);
    if (!xdgConfig.isEmpty())
        QCOMPARE(snapshot(xdgConfig), xdgBefore);
}

void tst_pucColorButton::nothingWrittenByTheEndOfTheProgram_data()
{
    QTest::addColumn<bool>("withFiles");
    QTest::newRow("empty configuration") << false;
    QTest::newRow("store and Qt settings present") << true;
}

void tst_pucColorButton::nothingWrittenByTheEndOfTheProgram()
{
    QFETCH(bool, withFiles);

    // A separate folder for the child process, with HOME pointed into it, so anything it writes
    // below its home also shows in the snapshot.
    QTemporaryDir sandbox;
    QVERIFY(sandbox.isValid());
    const QString config = sandbox.path() + QStringLiteral("/config");
    QVERIFY(QDir().mkpath(config));
    if (withFiles) {
        writeFile(storeFile(config), "[CustomColors]\n0=255\n1=65280\n");
        writeFile(config + QStringLiteral("/QtProject.conf"), "[Qt]\ncustomColors\\0=4278190335\n");
    }
    const QMap<QString, QString> before = snapshot(sandbox.path());

    QProcess program;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), config);
    environment.insert(QStringLiteral("HOME"), sandbox.path());
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    program.setProcessEnvironment(environment);
    // Runs this same test program, whose main() turns to chooserSession() on --chooser-session, so
    // the check covers what is written as that program ends.
    program.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--chooser-session")});
    // Up to 60 s for both chooser runs and the exit.
    QVERIFY(program.waitForFinished(60000));
    QVERIFY2(program.exitStatus() == QProcess::NormalExit && program.exitCode() == 0,
             program.readAllStandardError().constData());

    QCOMPARE(snapshot(sandbox.path()), before);
}

int main(int argc, char **argv)
{
    // Checked before any QApplication exists, since chooserSession() makes its own.
    if (argc > 1 && qstrcmp(argv[1], "--chooser-session") == 0)
        return chooserSession(argc, argv);
    QApplication app(argc, argv);
    QTEST_SET_MAIN_SOURCE_PATH
    tst_pucColorButton test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_pucColorButton.moc"
