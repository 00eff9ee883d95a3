// SPDX-License-Identifier: MIT
// Copyright (c) 2026 Veltor
#include "DemoWindow.h"

#include "ErrorBoundary.h"
#include "FocusWatcher.h"
#include "FileDialogRecord.h"
#include "FullAreaButton.h"
#include "HorizontalScrollBar.h"
#include "Picture.h"
#include "Quillon.h"
#include "RuntimeError.h"
#include "SharedFont.h"
#include "TitledFrame.h"
#include "WindowConventions.h"
#include "modFileCommonDialogs.h"
#include "pucColorButton.h"
#include "pucEventList.h"
#include "pucLogoPane.h"
#include "pucTextTip.h"

#include <QAbstractScrollArea>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>

using QuillonCtl::Quillon;

namespace {

/// Height of the logo strip on every demonstration window, in twips.
constexpr int LogoPaneHeightTwips = 780;

void place(QWidget *widget, DemoWindow::Twips at)
{
    WindowConventions::place(widget, at.left, at.top, at.width, at.height);
}

/// Runs a handler inside the error boundary, whatever arguments the signal
/// carries.
auto guarded(std::function<void()> handler)
{
    return [handler = std::move(handler)] { ErrorBoundary::guard(handler); };
}

} // namespace

DemoWindow::DemoWindow(const QString &name, const QString &caption, int innerWidthTwips, int innerHeightTwips,
                       QWidget *parent)
    : QDialog(parent)
{
    setObjectName(name);
    WindowConventions::applyDialogConventions(this, caption, innerWidthTwips, innerHeightTwips);

    m_logoPane = new pucLogoPane(this);
    m_logoPane->setObjectName(QStringLiteral("LogoPane1"));
    WindowConventions::place(m_logoPane, 0, 0, innerWidthTwips, LogoPaneHeightTwips);
    m_logoPane->setAlign(pucLogoPane::Top);
    m_logoPane->setPicture(::Picture::fromResource(QStringLiteral(":/art/logo_strip.png"), ::Picture::Kind::Gif));

    m_focusWatcher = new FocusWatcher(this);
}

DemoWindow::~DemoWindow() = default;

void DemoWindow::releaseControls()
{
    m_focusWatcher->clear();
    for (QObject *control : findChildren<QObject *>())
        disconnect(control, nullptr, this, nullptr);
}

void DemoWindow::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    if (!m_shownOnce) {
        m_shownOnce = true;
        // A dialog makes the first auto-default push button after the focus
        // its default button once it is visible, so that Enter in any text
        // box would press it (the event log's About or Clear). These windows
        // have no default button.
        for (QPushButton *button : findChildren<QPushButton *>())
            button->setAutoDefault(false);
        WindowConventions::focusFirstInTabOrder(this);
    }
}

void DemoWindow::keyPressEvent(QKeyEvent *event)
{
    // Without default buttons a push button ignores Enter; pressing the
    // focused one is what every user expects of it.
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (enter && event->modifiers() == Qt::NoModifier) {
        if (auto *button = qobject_cast<QPushButton *>(focusWidget()); button && button->isEnabled()) {
            event->accept();
            button->click();
            return;
        }
    }
    // The window closes by its own buttons and its close box only; Escape
    // would otherwise throw away what the user has set up and logged.
    if (event->matches(QKeySequence::Cancel)) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

void DemoWindow::selectEntry(QComboBox *list, int index)
{
    if (index < -1 || index >= list->count())
        throw RuntimeError::invalidPropertyValue();
    list->setCurrentIndex(index);
}

bool DemoWindow::boxState(const QCheckBox *box)
{
    return box->checkState() != Qt::Unchecked;
}

void DemoWindow::setTag(QWidget *control, const QString &tag)
{
    control->setProperty("Tag", tag);
    control->setAccessibleDescription(tag);
}

QString DemoWindow::tagOf(const QWidget *control)
{
    return control->property("Tag").toString();
}

QWidget *DemoWindow::activeControl() const
{
    QWidget *control = focusWidget();
    while (control && control->parentWidget() != this)
        control = control->parentWidget();
    return control;
}

void DemoWindow::linkLabel(QLabel *label, QWidget *editor)
{
    label->setBuddy(editor);
    // The buddy relation names editors in Qt's accessibility only when the
    // label and the editor share a parent; the name is set outright so it
    // holds wherever the editor sits.
    QString name = label->text();
    name.remove(QLatin1Char('&'));
    if (editor->accessibleName().isEmpty())
        editor->setAccessibleName(name);
    // A text box of several lines shows its own scroll bar, which screen
    // readers list as an element of its own: it takes the editor's name.
    if (auto *area = qobject_cast<QAbstractScrollArea *>(editor)) {
        for (QScrollBar *bar : {area->verticalScrollBar(), area->horizontalScrollBar()}) {
            if (bar->accessibleName().isEmpty())
                bar->setAccessibleName(name + QStringLiteral(" scroll bar"));
        }
    }
}

QGroupBox *DemoWindow::addFrame(QWidget *parent, const QString &name, const QString &caption, Twips at)
{
    auto *frame = new TitledFrame(caption, parent);
    frame->setObjectName(name);
    place(frame, at);
    return frame;
}

QLabel *DemoWindow::addLabel(QWidget *parent, const QString &name, const QString &caption, Twips at)
{
    auto *label = new QLabel(caption, parent);
    label->setObjectName(name);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    place(label, at);
    WindowConventions::sizeLabelToText(label);
    return label;
}

QComboBox *DemoWindow::addList(QWidget *parent, const QString &name, const QStringList &entries, Twips at)
{
    auto *list = new QComboBox(parent);
    list->setObjectName(name);
    list->setEditable(false);
    list->addItems(entries);
    list->setCurrentIndex(-1);
    place(list, at);
    return list;
}

QCheckBox *DemoWindow::addCheckBox(QWidget *parent, const QString &name, const QString &caption, bool checked,
                                   Twips at)
{
    auto *box = new FullAreaCheckBox(caption, parent);
    box->setObjectName(name);
    box->setChecked(checked);
    place(box, at);
    return box;
}

QRadioButton *DemoWindow::addOptionButton(QWidget *parent, const QString &name, const QString &caption,
                                          bool checked, Twips at)
{
    auto *option = new FullAreaOptionButton(caption, parent);
    option->setObjectName(name);
    option->setChecked(checked);
    place(option, at);
    return option;
}

QPushButton *DemoWindow::addPushButton(QWidget *parent, const QString &name, const QString &caption, Twips at)
{
    auto *button = new QPushButton(caption, parent);
    button->setObjectName(name);
    button->setAutoDefault(false);
    place(button, at);
    return button;
}

QScrollBar *DemoWindow::addScrollBar(QWidget *parent, const QString &name, int minimum, int maximum, int smallStep,
                                     int largeStep, Twips at)
{
    auto *bar = new HorizontalScrollBar(parent);
    bar->setObjectName(name);
    bar->setRange(minimum, maximum);
    bar->setSingleStep(smallStep);
    bar->setPageStep(largeStep);
    bar->setValue(minimum);
    place(bar, at);
    return bar;
}

pucColorButton *DemoWindow::addColorButton(QWidget *parent, const QString &name, Twips at)
{
    auto *button = new pucColorButton(parent);
    button->setObjectName(name);
    place(button, at);
    button->InitProperties();
    return button;
}

QLineEdit *DemoWindow::addTextBox(QWidget *parent, const QString &name, Twips at)
{
    auto *textBox = new QLineEdit(parent);
    textBox->setObjectName(name);
    place(textBox, at);
    return textBox;
}

QPlainTextEdit *DemoWindow::addMultiLineTextBox(QWidget *parent, const QString &name, Twips at)
{
    auto *textBox = new QPlainTextEdit(parent);
    textBox->setObjectName(name);
    textBox->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    textBox->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    textBox->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    // Tab moves to the next control, as in every other text box.
    textBox->setTabChangesFocus(true);
    place(textBox, at);
    return textBox;
}

Quillon *DemoWindow::addDemoButton(QWidget *parent, const QString &name, Twips at)
{
    auto *button = new Quillon(parent);
    button->setObjectName(name);
    button->setSharedFont(SharedFont::create(QStringLiteral("Tahoma"), 8.25));
    button->setDropDownPicture(
        ::Picture::fromResource(QStringLiteral(":/art/dropdown_arrow.png"), ::Picture::Kind::Bitmap));
    place(button, at);
    return button;
}

pucTextTip *DemoWindow::addTextTip(const QString &name, const QString &text, Twips at)
{
    auto *tip = new pucTextTip(this);
    tip->setObjectName(name);
    place(tip, at);
    tip->InitProperties();
    tip->setSharedFont(SharedFont::create(QStringLiteral("Tahoma"), 8.25));
    tip->setText(text);
    return tip;
}

pucEventList::SaveChoice DemoWindow::saveEventsDialog(QWidget *owner, const QString &fileTypes,
                                                     const QString &defaultExtension)
{
    // Mode 2: the save dialog, asking before it replaces a file.
    const QString path = modFileCommonDialogs::ShowFileDialog(owner, fileTypes, defaultExtension, 2,
                                                              QStringLiteral("Save Events As"),
                                                              QStringLiteral("Events"), QString(), 1, 0);
    return {path, modFileCommonDialogs::LastDialogRecord().chosenFilterIndex};
}

pucEventList *DemoWindow::addEventList(const QString &name, Twips at)
{
    auto *log = new pucEventList(this);
    log->setObjectName(name);
    place(log, at);
    log->InitProperties();
    log->setSaveDialog(saveEventsDialog);
    return log;
}

void DemoWindow::onClick(QComboBox *list, std::function<void()> handler)
{
    // Only a selected entry is a Click; clearing the selection is not.
    connect(list, &QComboBox::currentIndexChanged, this, [handler = std::move(handler)](int index) {
        if (index >= 0)
            ErrorBoundary::guard(handler);
    });
}

void DemoWindow::onClick(QCheckBox *box, std::function<void()> handler)
{
    connect(box, &QCheckBox::stateChanged, this, guarded(std::move(handler)));
}

void DemoWindow::onClick(Quillon *button, std::function<void()> handler)
{
    connect(button, &Quillon::Click, this, guarded(std::move(handler)));
}

void DemoWindow::onClick(QAbstractButton *button, std::function<void()> handler)
{
    connect(button, &QAbstractButton::clicked, this, guarded(std::move(handler)));
}

void DemoWindow::onChange(QScrollBar *bar, std::function<void()> handler)
{
    connect(bar, &QScrollBar::valueChanged, this, guarded(std::move(handler)));
}

void DemoWindow::onFocus(QWidget *control, std::function<void()> handler)
{
    m_focusWatcher->watch(control, std::move(handler));
}

void DemoWindow::onChange(QLineEdit *textBox, std::function<void()> handler)
{
    connect(textBox, &QLineEdit::textChanged, this, guarded(std::move(handler)));
}

void DemoWindow::onChange(QPlainTextEdit *textBox, std::function<void()> handler)
{
    connect(textBox, &QPlainTextEdit::textChanged, this, guarded(std::move(handler)));
}
