// SPDX-License-Identifier: MIT
// Copyright (c) 2026 Veltor
#include "AccessibilityAudit.h"
#include "GuardedApplication.h"
#include "ModalScript.h"
#include "PictureLoader.h"
#include "Quillon.h"
#include "RuntimeError.h"
#include "TitledFrame.h"
#include "frmMenu.h"
#include "frmPictures.h"
#include "pucLogoPane.h"
#include "pucTextTip.h"
#include "WindowChecks.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QGroupBox>
#include <QLabel>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

using QuillonCtl::Quillon;

namespace {

// Expected tag of both buttons in the first row, and the text tipPicture shows while either of
// them has the focus; TagB to TagD do the same for rows 1 to 3.
const QString TagA = QStringLiteral("This picture is displayed when the button is in a normal state, and in other "
                                    "states if non of the other image properties have been set.");
const QString TagB = QStringLiteral("The Quillon control automatically generates a 3D disabled version of the "
                                    "picture, however you can override this image using this property if you wish.");
const QString TagC = QStringLiteral("This picture is used when either the button is checked, or if the mouse or "
                                    "keyboard is being used to press the button.");
const QString TagD = QStringLiteral("This picture is used when the mouse hovers over the button.");

// Joins a sample file name to the directory compiled in as QUILLON_SAMPLES_DIR; the same path is
// typed into the dialog and loaded directly for reference.
QString samplePath(const QString &file)
{
    return QDir(QStringLiteral(QUILLON_SAMPLES_DIR)).filePath(file);
}

/// The picture property of a row, read from the control.
Picture rowPicture(const Quillon *demo, int row)
{
    // Rows 0 to 3 follow the window's row order: Picture, DisabledPicture, DownPicture,
    // HoverPicture. Any other value, negative ones included, falls through to hoverPicture.
    switch (row) {
    case 0:
        return demo->picture();
    case 1:
        return demo->disabledPicture();
    case 2:
        return demo->downPicture();
    default:
        return demo->hoverPicture();
    }
}

/// All four picture properties, to see that one row changes only its own.
QList<Picture> allRowPictures(const Quillon *demo)
{
    // The list index equals the row, so before.at(row) is that row's property.
    return {rowPicture(demo, 0), rowPicture(demo, 1), rowPicture(demo, 2), rowPicture(demo, 3)};
}

} // namespace

// QTest runs the private slots in declaration order, each between init and cleanup, so every test
// starts from a freshly shown window and no script.
class tst_frmPictures : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // Runs once, before the first test.
    void initTestCase();
    // Runs before each test.
    void init();
    // Runs after each test, even one that failed.
    void cleanup();

    void windowConventions();
    void placement_data();
    void placement();
    void designState();
    void loadSelectsTheControlsAlignment();
    void alignmentListMovesThePicture();

    void eachRowChangesAndClearsItsProperty_data();
    void eachRowChangesAndClearsItsProperty();
    void everySampleLoads_data();
    void everySampleLoads();
    void changeOffersThePictureFilter();
    void cancelChangesNothing_data();
    void cancelChangesNothing();
    void badFileGivesOneMessageAndNoChange_data();
    void badFileGivesOneMessageAndNoChange();
    void folderIsEnteredNotLoaded();

    void thumbDragMovesThePictureOnEveryStep();
    void keysMoveBothOffsets();
    void enabledSwitchesTheControl();
    void tipFollowsTheFocusInTabOrder();
    void enterOnChangeOpensTheDialog();
    void closeClosesTheWindow();
    void everyInteractiveElementIsNamed();
    void openedFromTheMainWindowAfresh();

private:
    /// Clicks "Change..." of `row` and answers the file dialog with `action`.
    ModalScript *change(int row, std::function<void(QFileDialog *)> action);
    /// Clicks "Change..." of `row` and picks `path` by typing it.
    ModalScript *changeTo(int row, const QString &path);
    // Left click with no modifiers at the widget's centre, so press and release both land inside
    // it.
    void click(QWidget *button);

    // Owned here: created in init, deleted in cleanup.
    frmPictures *m_window = nullptr;
    // At most one script at a time. Each new one deletes the last, which stops its polling timer;
    // cleanup deletes the survivor.
    ModalScript *m_script = nullptr;
    // Holds the files and folders made by the bad-file and folder tests; removed with the test
    // object.
    QTemporaryDir m_files;
};

void tst_frmPictures::initTestCase()
{
    // Done once, before init builds any window.
    GuardedApplication::installProgramLook();
    // Stops the run early if the temporary directory is missing, since later tests write into it.
    QVERIFY(m_files.isValid());
}

void tst_frmPictures::init()
{
    m_window = new frmPictures;
    QVERIFY(WindowChecks::showActive(m_window));
}

void tst_frmPictures::cleanup()
{
    // Deleting a null pointer does nothing, so tests that never made a script are fine; both
    // pointers return to null for the next init.
    delete m_script;
    m_script = nullptr;
    delete m_window;
    m_window = nullptr;
}

void tst_frmPictures::click(QWidget *button)
{
    QTest::mouseClick(button, Qt::LeftButton, {}, button->rect().center());
}

ModalScript *tst_frmPictures::change(int row, std::function<void(QFileDialog *)> action)
{
    // The step is queued before the click, because the script's timer handles the dialog while the
    // click is still in progress.
    delete m_script;
    m_script = new ModalScript;
    m_script->fileDialog(std::move(action));
    // Row r's "Change..." is cmdAction(2r) and its "Clear" is cmdAction(2r+1); row 3, for example,
    // gives cmdAction(6) and cmdAction(7).
    click(m_window->cmdAction(2 * row));
    return m_script;
}

ModalScript *tst_frmPictures::changeTo(int row, const QString &path)
{
    // The path is captured by value because the script stores the action and runs it later from a
    // timer.
    return change(row, [path](QFileDialog *dialog) { ModalScript::typeNameAndReturn(dialog, path); });
}

void tst_frmPictures::windowConventions()
{
    // Checks the object name, the title and the fixed size of 407 by 433.
    WindowChecks::fixedDialogFrame(m_window, QStringLiteral("frmPictures"), QStringLiteral("Pictures Demonstration"),
                                   QSize(407, 433));
    // The logo pane spans the full width at the top, 52 pixels high.
    QCOMPARE(m_window->logoPane()->geometry(), QRect(0, 0, 407, 52));
    QCOMPARE(m_window->logoPane()->align(), int(pucLogoPane::Top));
}

void tst_frmPictures::placement_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("parentName");
    QTest::addColumn<QRect>("geometry");

    // Twips divided by 15, relative to the parent.
    QTest::newRow("Frame1") << "Frame1" << "frmPictures" << QRect(9, 111, 190, 220);
    // Change buttons sit at x 18 and Clear buttons at x 96, with rows 48 apart at y 39, 87, 135
    // and 183. cmdAction(5) is row 2's Clear, so it sits at (96, 135).
    QTest::newRow("cmdAction(0)") << "cmdAction0" << "Frame1" << QRect(18, 39, 76, 22);
    QTest::newRow("cmdAction(1)") << "cmdAction1" << "Frame1" << QRect(96, 39, 76, 22);
    QTest::newRow("cmdAction(2)") << "cmdAction2" << "Frame1" << QRect(18, 87, 76, 22);
    QTest::newRow("cmdAction(5)") << "cmdAction5" << "Frame1" << QRect(96, 135, 76, 22);
    QTest::newRow("cmdAction(7)") << "cmdAction7" << "Frame1" << QRect(96, 183, 76, 22);
    QTest::newRow("Frame2") << "Frame2" << "frmPictures" << QRect(207, 114, 190, 163);
    QTest::newRow("cboAlignmentEx") << "cboAlignmentEx" << "Frame2" << QRect(18, 39, 121, 21);
    QTest::newRow("hsbX") << "hsbX" << "Frame2" << QRect(18, 84, 154, 16);
    QTest::newRow("hsbY") << "hsbY" << "Frame2" << QRect(18, 126, 154, 16);
    QTest::newRow("qlnxDemo") << "qlnxDemo" << "frmPictures" << QRect(207, 288, 190, 100);
    QTest::newRow("chkEnabled") << "chkEnabled" << "frmPictures" << QRect(207, 402, 76, 19);
    QTest::newRow("cmdClose") << "cmdClose" << "frmPictures" << QRect(321, 399, 76, 25);
    QTest::newRow("tipPicture") << "tipPicture" << "frmPictures" << QRect(9, 342, 187, 79);
    QTest::newRow("pucSimpleTip1") << "pucSimpleTip1" << "frmPictures" << QRect(9, 63, 388, 40);
}

void tst_frmPictures::placement()
{
    QFETCH(QString, name);
    QFETCH(QString, parentName);
    QFETCH(QRect, geometry);

    // Compares the named widget's parent and its geometry within that parent.
    WindowChecks::placed(m_window, name, parentName, geometry);
}

void tst_frmPictures::designState()
{
    // Indexed by i / 2, so both buttons of a row share one heading. lblHdr 0 to 3 are the row
    // headings and 4 to 6 the positioning headings.
    const QStringList rowLabels = {"Picture:", "DisabledPicture:", "DownPicture:", "HoverPicture:"};
    const QStringList tags = {TagA, TagB, TagC, TagD};
    // Eight buttons: four rows of Change and Clear. For i = 5 this means row 2, the text "Clear",
    // TagC and "DownPicture:".
    for (int i = 0; i < 8; ++i) {
        QPushButton *button = m_window->cmdAction(i);
        QCOMPARE(button->text(), i % 2 == 0 ? QStringLiteral("Change...") : QStringLiteral("Clear"));
        QCOMPARE(DemoWindow::tagOf(button), tags.at(i / 2));
        QCOMPARE(m_window->lblHdr(i / 2)->text(), rowLabels.at(i / 2));
    }
    QCOMPARE(m_window->lblHdr(6)->text(), QStringLiteral("PictureAlignment:"));
    QCOMPARE(m_window->lblHdr(4)->text(), QStringLiteral("PictureOffsetX"));
    QCOMPARE(m_window->lblHdr(5)->text(), QStringLiteral("PictureOffsetY"));
    // Each heading must be exactly the size its text asks for.
    for (int i : {0, 1, 2, 3, 4, 5, 6})
        QCOMPARE(m_window->lblHdr(i)->size(), m_window->lblHdr(i)->sizeHint());
    // Frame1 is looked up twice: as TitledFrame for its title font and as QGroupBox for its title
    // text.
    QVERIFY(m_window->findChild<TitledFrame *>(QStringLiteral("Frame1"))->titleFont().bold());
    QCOMPARE(m_window->findChild<QGroupBox *>(QStringLiteral("Frame1"))->title(), QStringLiteral("Picture Properties:"));
    QCOMPARE(m_window->findChild<QGroupBox *>(QStringLiteral("Frame2"))->title(), QStringLiteral("Positioning:"));

    QComboBox *list = m_window->cboAlignmentEx();
    QStringList entries;
    for (int i = 0; i < list->count(); ++i)
        entries.append(list->itemText(i));
    // Nine entries, each starting with a space. Their order must match the alignment values, since
    // loadSelectsTheControlsAlignment compares the list index with int(pictureAlignment()).
    QCOMPARE(entries, (QStringList{" qlxaxTopLeft", " qlxaxTopCenter", " qlxaxTopRight", " qlxaxCenterLeft",
                                   " qlxaxCenterCenter", " qlxaxCenterRight", " qlxaxBottomLeft",
                                   " qlxaxBottomCenter", " qlxaxBottomRight"}));
    // Both offset bars run from -50 to 50 and start at 0. A page step of 1 makes PageUp move as
    // far as an arrow key.
    for (QScrollBar *bar : {m_window->hsbX(), m_window->hsbY()}) {
        QCOMPARE(bar->minimum(), -50);
        QCOMPARE(bar->maximum(), 50);
        QCOMPARE(bar->value(), 0);
        QCOMPARE(bar->singleStep(), 1);
        QCOMPARE(bar->pageStep(), 1);
    }

    Quillon *demo = m_window->qlnxDemo();
    QCOMPARE(demo->caption(), QString());
    QCOMPARE(demo->tag(), QString());
    // The demo starts with a 32 by 32 picture and a different hover picture; the disabled and down
    // pictures are empty.
    QCOMPARE(demo->picture().pixelSize(), QSize(32, 32));
    QCOMPARE(demo->hoverPicture().pixelSize(), QSize(32, 32));
    QVERIFY(demo->picture().image() != demo->hoverPicture().image());
    QVERIFY(demo->disabledPicture().isNull());
    QVERIFY(demo->downPicture().isNull());
    QCOMPARE(demo->pictureOffsetX(), qint16(0));
    QCOMPARE(demo->pictureOffsetY(), qint16(0));
    QVERIFY(demo->isEnabled());
    QVERIFY(m_window->chkEnabled()->isChecked());

    Quillon *close = m_window->cmdClose();
    // The & makes Alt+L the mnemonic, which closeClosesTheWindow uses.
    QCOMPARE(close->caption(), QStringLiteral("C&lose"));
    QCOMPARE(close->captionOffsetX(), qint16(8));
    QCOMPARE(close->pictureAlignment(), Quillon::qlxaxCenterLeft);
    QCOMPARE(close->picture().pixelSize(), QSize(16, 16));
    QCOMPARE(close->tag(), QStringLiteral("Close this demonstration window"));

    QCOMPARE(m_window->pucSimpleTip1()->text(),
             QStringLiteral("The Quillon control has nine properties for dealing with pictures, from hover effects "
                            "to image transparency."));
}

void tst_frmPictures::loadSelectsTheControlsAlignment()
{
    Quillon *demo = m_window->qlnxDemo();
    // A non-negative index means the window selected an entry on load.
    QVERIFY(m_window->cboAlignmentEx()->currentIndex() >= 0);
    QCOMPARE(m_window->cboAlignmentEx()->currentIndex(), int(demo->pictureAlignment()));
    // Compared with a newly built Quillon, so the window keeps the control's default alignment.
    QCOMPARE(int(demo->pictureAlignment()), int(Quillon().pictureAlignment()));
}

void tst_frmPictures::alignmentListMovesThePicture()
{
    QComboBox *list = m_window->cboAlignmentEx();
    // Needs the focus for the key clicks to reach the list. Home picks the first entry (TopLeft),
    // End the last (BottomRight), and Up from the last gives BottomCenter; each change must reach
    // the control at once.
    list->setFocus();
    QTest::keyClick(list, Qt::Key_Home);
    QCOMPARE(m_window->qlnxDemo()->pictureAlignment(), Quillon::qlxaxTopLeft);
    QTest::keyClick(list, Qt::Key_End);
    QCOMPARE(m_window->qlnxDemo()->pictureAlignment(), Quillon::qlxaxBottomRight);
    QTest::keyClick(list, Qt::Key_Up);
    QCOMPARE(m_window->qlnxDemo()->pictureAlignment(), Quillon::qlxaxBottomCenter);
}

void tst_frmPictures::eachRowChangesAndClearsItsProperty_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("file");

    // Each row gets a sample in a different format.
    QTest::newRow("Picture") << 0 << "house.bmp";
    QTest::newRow("DisabledPicture") << 1 << "mountains.rle";
    QTest::newRow("DownPicture") << 2 << "leaf.gif";
    QTest::newRow("HoverPicture") << 3 << "boat.wmf";
}

void tst_frmPictures::eachRowChangesAndClearsItsProperty()
{
    QFETCH(int, row);
    QFETCH(QString, file);

    Quillon *demo = m_window->qlnxDemo();
    const QList<Picture> before = allRowPictures(demo);
    const ModalScript *script = changeTo(row, samplePath(file));
    // finished() reports that every queued step was used, that is, the dialog was answered.
    QVERIFY(script->finished());
    QCOMPARE(script->boxes().size(), 0);
    QCOMPARE(script->unexpectedBoxes(), 0);

    const Picture loaded = rowPicture(demo, row);
    QVERIFY(!loaded.isNull());
    // Must differ even for rows 0 and 3, which already held a picture.
    QVERIFY(loaded != before.at(row));
    // The loaded image must equal a direct load of the same file.
    QCOMPARE(loaded.image(), PictureLoader::load(samplePath(file)).image());
    for (int other = 0; other < 4; ++other) {
        if (other != row)
            QVERIFY(rowPicture(demo, other) == before.at(other));
    }

    // Clear empties the row's property, and again on an empty one, silently.
    for (int time = 0; time < 2; ++time) {
        // A script with no steps: any message box the Clear click raises is recorded and counted
        // as unexpected.
        delete m_script;
        m_script = new ModalScript;
        // The first pass clears the property; the second clicks Clear on an already empty one.
        click(m_window->cmdAction(2 * row + 1));
        QVERIFY(rowPicture(demo, row).isNull());
        QCOMPARE(m_script->boxes().size(), 0);
    }
    for (int other = 0; other < 4; ++other) {
        if (other != row)
            QVERIFY(rowPicture(demo, other) == before.at(other));
    }
}

void tst_frmPictures::everySampleLoads_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<int>("kind");
    QTest::addColumn<QSize>("size");

    QTest::newRow("BMP") << "house.bmp" << int(Picture::Kind::Bitmap) << QSize(32, 32);
    QTest::newRow("DIB") << "apple.dib" << int(Picture::Kind::Bitmap) << QSize(32, 32);
    QTest::newRow("RLE") << "mountains.rle" << int(Picture::Kind::Bitmap) << QSize(32, 32);
    // An invalid QSize means the icon's size is not pinned; only a width of at least 16 is
    // required.
    QTest::newRow("ICO") << "star.ico" << int(Picture::Kind::Icon) << QSize();
    QTest::newRow("GIF") << "leaf.gif" << int(Picture::Kind::Gif) << QSize(32, 32);
    QTest::newRow("JPEG") << "sunset.jpg" << int(Picture::Kind::Jpeg) << QSize(64, 48);
    QTest::newRow("WMF") << "boat.wmf" << int(Picture::Kind::Metafile) << QSize(32, 32);
}

void tst_frmPictures::everySampleLoads()
{
    QFETCH(QString, file);
    QFETCH(int, kind);
    QFETCH(QSize, size);

    const ModalScript *script = changeTo(0, samplePath(file));
    QVERIFY(script->finished());
    QCOMPARE(script->boxes().size(), 0);
    const Picture picture = m_window->qlnxDemo()->picture();
    QCOMPARE(int(picture.kind()), kind);
    // A default QSize is invalid, which selects the looser check below.
    if (size.isValid())
        QCOMPARE(picture.pixelSize(), size);
    else
        QVERIFY(picture.pixelSize().width() >= 16);

    // Something is drawn: the picture is not blank.
    const QImage image = picture.image().convertToFormat(QImage::Format_ARGB32);
    // Counts pixels with any alpha. More than a quarter must be non-transparent: a 32 by 32
    // picture needs over 256 of its 1024 pixels.
    int opaque = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            opaque += qAlpha(image.pixel(x, y)) > 0 ? 1 : 0;
    QVERIFY2(opaque > image.width() * image.height() / 4, qPrintable(QString::number(opaque)));
}

void tst_frmPictures::changeOffersThePictureFilter()
{
    // The dialog opens in the current directory.
    const QString previous = QDir::currentPath();
    // The current directory is changed only around the click and restored after it, because the
    // dialog has already opened and closed by the time change returns.
    QDir::setCurrent(QStringLiteral(QUILLON_SAMPLES_DIR));
    const ModalScript *script = change(1, &ModalScript::cancel);
    QDir::setCurrent(previous);
    QVERIFY(script->finished());
    QCOMPARE(script->lastTitle, QStringLiteral("Browse Picture"));
    // Five filters, the first being "Pictures (...)". The selected filter is compared only on its
    // text before '(', so its pattern list is not checked.
    QCOMPARE(script->lastNameFilters.size(), 5);
    QVERIFY(script->lastNameFilters.first().startsWith(QStringLiteral("Pictures (")));
    QCOMPARE(script->lastSelectedFilter.section(QLatin1Char('('), 0, 0),
             script->lastNameFilters.first().section(QLatin1Char('('), 0, 0));
    // Compared as QDir values, not as strings.
    QCOMPARE(QDir(script->lastDirectory), QDir(QStringLiteral(QUILLON_SAMPLES_DIR)));
    // The file name field starts empty.
    QCOMPARE(script->lastNameText, QString());
}

void tst_frmPictures::cancelChangesNothing_data()
{
    QTest::addColumn<int>("row");
    // Covers rows with a picture and a row without one.
    QTest::newRow("Picture, which has one") << 0;
    QTest::newRow("DisabledPicture, which has none") << 1;
    QTest::newRow("HoverPicture, which has one") << 3;
}

void tst_frmPictures::cancelChangesNothing()
{
    QFETCH(int, row);
    const QList<Picture> before = allRowPictures(m_window->qlnxDemo());
    const ModalScript *script = change(row, &ModalScript::cancel);
    QVERIFY(script->finished());
    QCOMPARE(script->boxes().size(), 0);
    QCOMPARE(script->unexpectedBoxes(), 0);
    // Compared with Picture's operator==, so no row may change on cancel.
    QCOMPARE(allRowPictures(m_window->qlnxDemo()), before);
    QVERIFY(m_window->isVisible());
}

void tst_frmPictures::badFileGivesOneMessageAndNoChange_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<int>("row");

    // Each bad content goes to a different row.
    QTest::newRow("text named .bmp, Picture") << "notes.bmp" << QByteArray("These are not pixels.\n") << 0;
    QTest::newRow("empty file, HoverPicture") << "empty.bmp" << QByteArray() << 3;
    QTest::newRow("JPEG cut after its header, DownPicture")
        << "cut.jpg" << QByteArray::fromHex("ffd8ffe000104a46494600010100000100010000") << 2;
    QTest::newRow("metafile header only, DisabledPicture")
        << "header.wmf" << QByteArray::fromHex("d7cdc69a0000000000002000200060000000000061a3") << 1;
}

void tst_frmPictures::badFileGivesOneMessageAndNoChange()
{
    QFETCH(QString, file);
    QFETCH(QByteArray, content);
    QFETCH(int, row);

    // Written into the temporary directory so no sample is touched.
    const QString path = QDir(m_files.path()).filePath(file);
    QFile out(path);
    QVERIFY(out.open(QIODevice::WriteOnly | QIODevice::Truncate));
    out.write(content);
    out.close();
    // What the loader says about this file.
    QString description;
    // The loader is asked directly; the description of its RuntimeError is the text the window
    // must show. If it throws nothing, description stays empty and the check below fails.
    try {
        PictureLoader::load(path);
    } catch (const RuntimeError &error) {
        description = error.description();
    }
    QVERIFY(!description.isEmpty());

    const QList<Picture> before = allRowPictures(m_window->qlnxDemo());
    const ModalScript *script = changeTo(row, path);
    QVERIFY(script->finished());
    // Exactly one box, recorded by the script.
    QCOMPARE(script->boxes().size(), 1);
    const ModalScript::SeenBox &box = script->boxes().first();
    QCOMPARE(box.text, description);
    QCOMPARE(box.title, QStringLiteral("Veltor Quillon Demo"));
    // int(QMessageBox::NoIcon), the same form in which the script records a box's icon.
    QCOMPARE(box.icon, int(QMessageBox::NoIcon));
    // The window's own message, not the error boundary's "Run-time error".
    QCOMPARE(box.objectName, QStringLiteral("pictureErrorBox"));
    // A failed load leaves every row as it was.
    QCOMPARE(allRowPictures(m_window->qlnxDemo()), before);
    QVERIFY(m_window->isVisible());
}

void tst_frmPictures::folderIsEnteredNotLoaded()
{
    // The folder is named like a bitmap file, so the dialog gets a name that looks like a picture
    // but is a directory.
    const QString folder = QDir(m_files.path()).filePath(QStringLiteral("folder.bmp"));
    QVERIFY(QDir().mkpath(folder));
    const QList<Picture> before = allRowPictures(m_window->qlnxDemo());

    delete m_script;
    m_script = new ModalScript;
    QString enteredFolder;
    // The action runs while the click below is still in progress, so enteredFolder is filled in
    // before it is compared.
    m_script->fileDialog([folder, &enteredFolder](QFileDialog *dialog) {
        ModalScript::typeNameAndReturn(dialog, folder);
        // The dialog opened the folder and is still there.
        enteredFolder = dialog->directory().absolutePath();
        // Cancels once the folder has been entered, so nothing is loaded.
        ModalScript::cancel(dialog);
    });
    click(m_window->cmdAction(0));
    QVERIFY(m_script->finished());
    // The dialog's directory must now be the typed folder.
    QCOMPARE(enteredFolder, QDir(folder).absolutePath());
    QCOMPARE(m_script->boxes().size(), 0);
    QCOMPARE(allRowPictures(m_window->qlnxDemo()), before);
}

void tst_frmPictures::thumbDragMovesThePictureOnEveryStep()
{
    QScrollBar *bar = m_window->hsbX();
    Quillon *demo = m_window->qlnxDemo();
    // What the control holds each time the value changes: the window's
    // handler runs first, so each entry shows the offset after that step.
    QList<int> values;
    QList<int> offsets;
    // The context object is the bar, so the connection ends with it. It is made after the window's
    // own connection and therefore runs after it.
    connect(bar, &QScrollBar::valueChanged, bar, [&](int value) {
        values.append(value);
        offsets.append(demo->pictureOffsetX());
    });

    // The style needs the bar's orientation, range, position and steps to say where the thumb is
    // drawn, so they are copied from the bar.
    QStyleOptionSlider option;
    option.initFrom(bar);
    option.orientation = Qt::Horizontal;
    option.minimum = bar->minimum();
    option.maximum = bar->maximum();
    option.sliderPosition = bar->sliderPosition();
    option.sliderValue = bar->value();
    option.singleStep = bar->singleStep();
    option.pageStep = bar->pageStep();
    const QRect thumb = bar->style()->subControlRect(QStyle::CC_ScrollBar, &option, QStyle::SC_ScrollBarSlider, bar);
    QVERIFY(thumb.isValid());

    // The thumb centre is pressed, then 40 moves of 2 pixels each carry it 80 pixels right. After
    // every move the offset must already equal the bar's value, so the control is updated during
    // the drag and not only on release.
    QPoint at = thumb.center();
    QTest::mousePress(bar, Qt::LeftButton, {}, at);
    for (int step = 0; step < 40; ++step) {
        at.rx() += 2;
        QTest::mouseMove(bar, at);
        QVERIFY(bar->isSliderDown());
        QCOMPARE(demo->pictureOffsetX(), qint16(bar->value()));
    }
    QTest::mouseRelease(bar, Qt::LeftButton, {}, at);

    // How many values 80 pixels cover depends on the style, so only at least ten changes are
    // required; the count is printed on failure.
    QVERIFY2(values.size() >= 10, qPrintable(QString::number(values.size())));
    // Equal lists mean each value had reached the control before the next change.
    QCOMPARE(offsets, values);
    QVERIFY(bar->value() > 0);
    QCOMPARE(demo->pictureOffsetX(), qint16(bar->value()));
    QCOMPARE(demo->pictureOffsetY(), qint16(0));
}

void tst_frmPictures::keysMoveBothOffsets()
{
    Quillon *demo = m_window->qlnxDemo();
    QScrollBar *x = m_window->hsbX();
    x->setFocus();
    // Right adds a single step, 0 to 1; Home goes to the minimum, -50.
    QTest::keyClick(x, Qt::Key_Right);
    QCOMPARE(demo->pictureOffsetX(), qint16(1));
    QTest::keyClick(x, Qt::Key_Home);
    QCOMPARE(demo->pictureOffsetX(), qint16(-50));

    QScrollBar *y = m_window->hsbY();
    y->setFocus();
    // End gives the maximum, 50; PageUp subtracts the page step of 1, giving 49; X keeps its -50.
    QTest::keyClick(y, Qt::Key_End);
    QCOMPARE(demo->pictureOffsetY(), qint16(50));
    QTest::keyClick(y, Qt::Key_PageUp);
    QCOMPARE(demo->pictureOffsetY(), qint16(49));
    QCOMPARE(demo->pictureOffsetX(), qint16(-50));
}

void tst_frmPictures::enabledSwitchesTheControl()
{
    Quillon *demo = m_window->qlnxDemo();
    QCheckBox *box = m_window->chkEnabled();
    // Captured while enabled, for comparison after disabling.
    const QImage enabledLook = demo->grab().toImage();

    // Unchecking the box disables the control.
    click(box);
    QVERIFY(!box->isChecked());
    QVERIFY(!demo->isEnabled());
    // With no DisabledPicture the control draws its own 3-D version of the
    // picture: something other than the enabled picture, and not nothing.
    const QImage madeLook = demo->grab().toImage();
    QVERIFY(madeLook != enabledLook);
    // Emptying the picture gives a look of nothing to compare the generated one against.
    m_window->qlnxDemo()->setPicture(Picture());
    const QImage emptyLook = demo->grab().toImage();
    QVERIFY(madeLook != emptyLook);

    // A second click checks the box and enables the control again.
    click(box);
    QVERIFY(box->isChecked());
    QVERIFY(demo->isEnabled());
}

void tst_frmPictures::tipFollowsTheFocusInTabOrder()
{
    // Tag A as soon as the window is shown: the focus starts on cmdAction(0).
    QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget *>(m_window->cmdAction(0)));
    // The first row's tag.
    QCOMPARE(m_window->tipPicture()->text(), TagA);

    // One tab stop: the object name expected to take the focus, and the tip shown then.
    struct Stop
    {
        QString name;
        QString tip;
    };
    // Tab order from cmdAction1 to cmdClose, wrapping back to cmdAction0. qlnxDemo has an empty
    // tag, so the tip goes empty.
    const QList<Stop> expected = {
        {"cmdAction1", TagA},
        {"cmdAction2", TagB},
        {"cmdAction3", TagB},
        {"cmdAction4", TagC},
        {"cmdAction5", TagC},
        {"cmdAction6", TagD},
        {"cmdAction7", TagD},
        {"cboAlignmentEx", "Allows you to modify the default alignment position of the graphic"},
        {"hsbX", "Adjusts the left-right offset, allowing extra positioning control."},
        {"hsbY", "Adjusts the up-down offset, allowing extra positioning control."},
        {"qlnxDemo", ""},
        {"chkEnabled", "Enables or disables the demonstration control"},
        {"cmdClose", "Close this demonstration window"},
        {"cmdAction0", TagA},
    };
    for (const Stop &stop : expected) {
        // One Tab press, then the focus and the tip are checked.
        WindowChecks::pressTab();
        QCOMPARE(QApplication::focusWidget()->objectName(), stop.name);
        QCOMPARE(m_window->tipPicture()->text(), stop.tip);
    }
}

void tst_frmPictures::enterOnChangeOpensTheDialog()
{
    delete m_script;
    m_script = new ModalScript;
    m_script->fileDialog(&ModalScript::cancel);
    // Row 2's Change button.
    QPushButton *change = m_window->cmdAction(4);
    change->setFocus();
    // Waits until the focus has actually arrived, since Return goes to the focused button.
    QTRY_VERIFY(change->hasFocus());
    // Return, not a click, must open the dialog.
    QTest::keyClick(change, Qt::Key_Return);
    QVERIFY(m_script->finished());
    QCOMPARE(m_script->lastTitle, QStringLiteral("Browse Picture"));
    QCOMPARE(m_script->unexpectedBoxes(), 0);
    QVERIFY(m_window->isVisible());
}

void tst_frmPictures::closeClosesTheWindow()
{
    // A QPointer goes null if the window is deleted, unlike m_window.
    QPointer<frmPictures> window = m_window;
    // Alt+L, the mnemonic from "C&lose".
    QTest::keyClick(m_window, Qt::Key_L, Qt::AltModifier);
    QTRY_VERIFY(!window->isVisible());
    // Shown again so the Close button itself can be clicked.
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window));
    click(m_window->cmdClose());
    QTRY_VERIFY(!window->isVisible());
}

void tst_frmPictures::everyInteractiveElementIsNamed()
{
    // Any unnamed elements are listed in the failure message.
    const QStringList unnamed = AccessibilityAudit::unnamedInteractiveElements(m_window);
    QVERIFY2(unnamed.isEmpty(), qPrintable(unnamed.join(QLatin1String(", "))));
    // The four "Change..." buttons are told apart by their rows.
    QStringList names;
    // Even indices are Change buttons and odd ones Clear, each named after its row.
    for (int i = 0; i < 8; ++i)
        names.append(QAccessible::queryAccessibleInterface(m_window->cmdAction(i))->text(QAccessible::Name));
    QCOMPARE(names, (QStringList{"Change Picture...", "Clear Picture", "Change DisabledPicture...",
                                 "Clear DisabledPicture", "Change DownPicture...", "Clear DownPicture",
                                 "Change HoverPicture...", "Clear HoverPicture"}));
}

void tst_frmPictures::openedFromTheMainWindowAfresh()
{
    // A real main window, so the demo is opened the way the program opens it.
    frmMenu menu;
    menu.show();
    QVERIFY(QTest::qWaitForWindowExposed(&menu));

    // Inside each opening's modal loop: look, change the offset, close.
    QList<int> offsetsAtStart;
    QList<QPointer<frmPictures>> windows;
    for (int opening = 0; opening < 2; ++opening) {
        // Queued before cmdDemo_Click, which opens the window modally; the timer fires inside that
        // modal loop.
        QTimer::singleShot(0, &menu, [&] {
            // Null if the active modal widget is not a frmPictures. It is appended anyway, so a
            // miss shows up in the count.
            auto *window = qobject_cast<frmPictures *>(QApplication::activeModalWidget());
            windows.append(window);
            if (window) {
                offsetsAtStart.append(window->qlnxDemo()->pictureOffsetX());
                // Set to 30 before closing, so a second opening that starts at 0 proves it got a
                // new window.
                window->hsbX()->setValue(30);
                window->cmdClose()->click();
            }
            // Closes any modal window still open so the loop ends and the test cannot hang.
            if (QWidget *modal = QApplication::activeModalWidget())
                modal->close();
        });
        menu.cmdDemo_Click(3);
    }
    // Both openings started at offset 0.
    QCOMPARE(offsetsAtStart, (QList<int>{0, 0}));
    QCOMPARE(windows.size(), 2);
    // Both windows are gone once closed.
    for (const QPointer<frmPictures> &window : std::as_const(windows))
        QVERIFY(window.isNull());
}

// Creates the QApplication and runs the test slots.
QTEST_MAIN(tst_frmPictures)
#include "tst_frmPictures.moc"
