// SPDX-License-Identifier: MIT
// Copyright (c) 2026 Veltor
#include "frmDropDown.h"

#include "AppInfo.h"
#include "EnumEntries.h"
#include "ErrorBoundary.h"
#include "NumberText.h"
#include "PictureLoader.h"
#include "PropertyAccess.h"
#include "Quillon.h"
#include "RuntimeError.h"
#include "modFileCommonDialogs.h"
#include "pucEventList.h"
#include "pucTextTip.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

#include <exception>
#include <functional>

using QuillonCtl::Quillon;

namespace {

const QString PictureFilter = QStringLiteral(
    "Pictures (*.bmp;*.dib;*.ico;*.gif;*.jpg;*.rle;*.wmf)|*.bmp;*.dib;*.gif;*.ico;*.jpg;*.rle;*.wmf|"
    "Bitmaps (*.bmp;*.dib;*.rle)|*.bmp;*.dib;*.rle|Icons (*.ico)|*.ico|Windows Metafiles (*.wmf)|*.wmf|"
    "Internet Images (*.gif;*.jpg)|*.gif;*.jpg");

/// The popup menu holds this many items, "Item &1" to "Item &9".
constexpr int PopupItemCount = 9;

/// Runs one step of a routine that must never stop or show anything: a
/// failure is dropped and the caller goes on with its next step. Returns
/// false when the step failed.
bool ignoringErrors(const std::function<void()> &step)
{
    try {
        step();
        return true;
    } catch (...) {
        return false;
    }
}

/// A value read from the control as the selection of a list: no selection
/// when the list has no entry for it (the ellipse border has none).
int entryOrNone(const QComboBox *list, int value)
{
    const int index = NumberText::toInt16(value);
    return index >= 0 && index < list->count() ? index : -1;
}

QString popupItemCaption(int index)
{
    return QStringLiteral("Item &%1").arg(index + 1);
}

} // namespace

frmDropDown::frmDropDown(QWidget *parent)
    : DemoWindow(QStringLiteral("frmDropDown"), QStringLiteral("DropDown Demonstration"), 6450, 5685, parent)
{
    // Controls are created in tab order, so the focus chain is the tab order.
    createEditors();
    createDemonstrationControls();
    createPopupMenu();
    linkLabels();
    connectHandlers();

    m_tmrUpdateTip = new QTimer(this);
    m_tmrUpdateTip->setObjectName(QStringLiteral("tmrUpdateTip"));
    m_tmrUpdateTip->setInterval(TipUpdateInterval);
    on(m_tmrUpdateTip, &QTimer::timeout, [this] { tmrUpdateTip_Timer(); });
    m_tmrUpdateTip->start();

    Form_Load();
}

frmDropDown::~frmDropDown()
{
    releaseControls();
}

QList<QAction *> frmDropDown::mnuPopupItems() const
{
    return m_mnuPopup->actions();
}

void frmDropDown::createEditors()
{
    m_lblHdr[1] = addLabel(this, QStringLiteral("lblHdr1"), QStringLiteral("BorderStyle:"), {135, 1845, 900, 195});
    // The ellipse cannot drop down, so it is not offered.
    m_cboBorderStyle = addList(this, QStringLiteral("cboBorderStyle"),
                               EnumEntries::of<Quillon::BorderStyleConstants>(Quillon::qlxbyEllipse),
                               {135, 2070, 1590, 315});
    setTag(m_cboBorderStyle,
           QStringLiteral("Allows you to preview how the drop down looks with different border styles. Please note "
                          "that you cannot use dropdowns if the border style is set to Ellipse"));

    m_lblHdr[0] =
        addLabel(this, QStringLiteral("lblHdr0"), QStringLiteral("DropDownStyle:"), {1890, 1845, 1170, 195});
    m_cboDropDownStyle = addList(this, QStringLiteral("cboDropDownStyle"),
                                 EnumEntries::of<Quillon::DropDownStyleConstants>(), {1890, 2070, 1860, 315});
    setTag(m_cboDropDownStyle,
           QStringLiteral("Allows you to change the drop down mode. Normal splits the button into two further "
                          "buttons, where NoSeperator keeps one button."));

    m_lblHdr[2] = addLabel(this, QStringLiteral("lblHdr2"), QStringLiteral("DropDownSize:"), {135, 2520, 1095, 195});
    // No validator: any text is accepted and read for its leading number.
    m_txtSize = addTextBox(this, QStringLiteral("txtSize"), {135, 2745, 1050, 285});
    setTag(m_txtSize, QStringLiteral("Allows you to change the size of the drop down button partition"));

    m_lblHdr[3] =
        addLabel(this, QStringLiteral("lblHdr3"), QStringLiteral("DropDownPicture:"), {1395, 2520, 1305, 195});
    m_cmdPicture[0] =
        addPushButton(this, QStringLiteral("cmdPicture0"), QStringLiteral("Change..."), {1395, 2745, 1140, 330});
    setTag(m_cmdPicture[0], QStringLiteral("Browses for a new picture file to replay the current image with"));
    m_cmdPicture[1] =
        addPushButton(this, QStringLiteral("cmdPicture1"), QStringLiteral("&Default"), {2610, 2745, 1140, 330});
    setTag(m_cmdPicture[1],
           QStringLiteral("Clears the DropDownPicture property, reverting it to the default down arrow."));

    for (QWidget *editor : {static_cast<QWidget *>(m_cboBorderStyle), static_cast<QWidget *>(m_cboDropDownStyle),
                            static_cast<QWidget *>(m_txtSize), static_cast<QWidget *>(m_cmdPicture[0]),
                            static_cast<QWidget *>(m_cmdPicture[1])})
        giveWindowHandle(editor);
}

void frmDropDown::createDemonstrationControls()
{
    m_qlnxDemo = addDemoButton(this, QStringLiteral("qlnxDemo"), {4005, 1800, 2310, 1275});
    m_qlnxDemo->setCaption(QStringLiteral("Demo DropDown"));
    m_qlnxDemo->setStyle(Quillon::qlxbsDropDown);
    // Everything else stays at the control's defaults, the drop-down part
    // included: it shows the control's own arrow until a picture is chosen.
    m_qlnxDemo->setDropDownPicture(::Picture());
    setTag(m_qlnxDemo, QStringLiteral("Quillon features a DropDownClick event, allowing popup menus to be "
                                      "automatically displayed if required."));

    m_evlDrop = addEventList(QStringLiteral("evlDrop"), {135, 4140, 6180, 1365});
    m_evlDrop->setExitVisible(true);

    m_pucSimpleTip1 = addTextTip(QStringLiteral("pucSimpleTip1"),
                                 QStringLiteral("The Quillon object features an extra style not shown in the General "
                                                "demonstration, which allow your buttons to act as dropdowns."),
                                 {135, 900, 6180, 735});
    m_tipDesc = addTextTip(QStringLiteral("tipDesc"), QStringLiteral("Colors Demonstration"), {135, 3240, 6180, 780});
}

void frmDropDown::createPopupMenu()
{
    // Never shown as a menu bar; the demonstration button shows it below
    // itself. The first item is part of the form, the others come at load.
    m_mnuPopup = new QMenu(QStringLiteral("{POPUP}"), this);
    m_mnuPopup->setObjectName(QStringLiteral("mnuPopup"));
    m_mnuPopup->setFont(font());
    QAction *first = m_mnuPopup->addAction(popupItemCaption(0));
    first->setObjectName(QStringLiteral("mnuPopupItem0"));
}

void frmDropDown::linkLabels()
{
    linkLabel(m_lblHdr[1], m_cboBorderStyle);
    linkLabel(m_lblHdr[0], m_cboDropDownStyle);
    linkLabel(m_lblHdr[2], m_txtSize);
}

void frmDropDown::connectHandlers()
{
    onClick(m_cboBorderStyle, [this] { cboBorderStyle_Click(); });
    onClick(m_cboDropDownStyle, [this] { cboDropDownStyle_Click(); });
    onChange(m_txtSize, [this] { txtSize_Change(); });
    for (int index = 0; index < int(m_cmdPicture.size()); ++index)
        onClick(m_cmdPicture[index], [this, index] { cmdPicture_Click(index); });

    onClick(m_qlnxDemo, [this] { qlnxDemo_Click(); });
    connect(m_qlnxDemo, &Quillon::DropDownClick, this,
            [this](QMenu *&Menu) { ErrorBoundary::guard([&] { qlnxDemo_DropDownClick(Menu); }); });
    on(m_evlDrop, &pucEventList::ExitClicked, [this] { evlDrop_ExitClicked(); });
}

void frmDropDown::giveWindowHandle(QWidget *control)
{
    control->setProperty("hWnd", QuillonCtl::nextWindowHandle());
}

void frmDropDown::Form_Load()
{
    // Nothing has the focus yet, so this empties the tip's design text.
    tmrUpdateTip_Timer();
    // Each step changes an editor from its empty design state, so the
    // editor's own handler writes the value back to the button.
    selectEntry(m_cboBorderStyle, entryOrNone(m_cboBorderStyle, m_qlnxDemo->borderStyle()));
    selectEntry(m_cboDropDownStyle, entryOrNone(m_cboDropDownStyle, m_qlnxDemo->dropDownStyle()));
    m_txtSize->setText(QString::number(m_qlnxDemo->dropDownSize()));
    for (int index = 1; index < PopupItemCount; ++index) {
        QAction *item = m_mnuPopup->addAction(popupItemCaption(index));
        item->setObjectName(QStringLiteral("mnuPopupItem%1").arg(index));
    }
}

void frmDropDown::tmrUpdateTip_Timer()
{
    // Four times a second: a failure here is dropped, never shown, and the
    // text changes only when another control has become active.
    QWidget *active = nullptr;
    ignoringErrors([&] { active = activeControl(); });
    if (!active) {
        ignoringErrors([&] {
            if (!m_tipDesc->text().isEmpty())
                m_tipDesc->setText(QString());
        });
        return;
    }
    qint32 handle = 0;
    const bool haveHandle =
        ignoringErrors([&] { handle = QuillonCtl::propertyByName(active, QStringLiteral("hWnd")).toInt(); });
    if (!haveHandle || handle == m_lastHandle)
        return;
    m_lastHandle = handle;
    ignoringErrors([&] { m_tipDesc->setText(QuillonCtl::propertyByName(active, QStringLiteral("Tag")).toString()); });
}

void frmDropDown::cboBorderStyle_Click()
{
    m_qlnxDemo->setBorderStyle(Quillon::BorderStyleConstants(m_cboBorderStyle->currentIndex()));
}

void frmDropDown::cboDropDownStyle_Click()
{
    m_qlnxDemo->setDropDownStyle(Quillon::DropDownStyleConstants(m_cboDropDownStyle->currentIndex()));
}

void frmDropDown::txtSize_Change()
{
    // The text stays as typed; a size the button refuses is reported and
    // the button keeps the last one it took.
    m_qlnxDemo->setDropDownSize(NumberText::toInt16(NumberText::leadingValue(m_txtSize->text())));
}

void frmDropDown::cmdPicture_Click(int Index)
{
    switch (Index) {
    case 0:
        browseForDropDownPicture();
        break;
    case 1:
        m_qlnxDemo->setDropDownPicture(::Picture());
        break;
    default:
        break;
    }
}

void frmDropDown::browseForDropDownPicture()
{
    const QString path = modFileCommonDialogs::ShowFileDialog(this, PictureFilter, QStringLiteral("bmp"), 0,
                                                              QStringLiteral("Browse Picture"), QString(),
                                                              QString(), 0, 0);
    if (path.isEmpty())
        return;
    // Loading and assigning are one step: a file that does not load leaves
    // the drop-down part as it was.
    QString failure;
    try {
        m_qlnxDemo->setDropDownPicture(PictureLoader::load(path));
    } catch (const RuntimeError &error) {
        failure = error.description();
    } catch (const std::exception &error) {
        failure = QString::fromLocal8Bit(error.what());
    }
    if (failure.isEmpty())
        return;
    QMessageBox box(QMessageBox::NoIcon, AppInfo::title(), failure, QMessageBox::Ok, this);
    box.setObjectName(QStringLiteral("pictureErrorBox"));
    box.exec();
}

void frmDropDown::qlnxDemo_Click()
{
    m_evlDrop->Add(QStringLiteral("Click"));
}

void frmDropDown::qlnxDemo_DropDownClick(QMenu *&Menu)
{
    m_evlDrop->Add(QStringLiteral("DropDownClick"));
    Menu = m_mnuPopup;
}

void frmDropDown::evlDrop_ExitClicked()
{
    close();
}
