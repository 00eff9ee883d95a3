// SPDX-License-Identifier: MIT
// Copyright (c) 2026 Veltor
#pragma once

#include "ErrorBoundary.h"
#include "pucEventList.h"

#include <QDialog>
#include <QStringList>

#include <functional>

class QCheckBox;
class QAbstractButton;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QScrollBar;
class FocusWatcher;
class pucColorButton;
class pucLogoPane;
class pucTextTip;
namespace QuillonCtl {
class Quillon;
}

/// The base of every demonstration window: the program's window
/// conventions (caption, fixed inner size, Tahoma 8.25, the common icon,
/// centred on the screen, out of the task bar), the logo pane `LogoPane1`
/// docked to the top edge, and the focus on the first control in tab order
/// when the window is shown. Like the program's other windows it has no
/// default or cancel button: Enter and Escape do not close it; Enter on a
/// focused standard push button presses that button.
///
/// How a demonstration window is written:
/// - its constructor creates the controls in tab order with the factories
///   below, placed in twips as the layout tables give them, so the focus
///   chain is the tab order;
/// - it wires its editors with onClick()/onChange(), which run a handler on
///   every change, by the user or by the window's own code, inside the
///   error boundary: a value the control rejects is shown in a message box
///   and the window goes on;
/// - control arrays are fixed arrays of pointers whose one handler takes
///   the index;
/// - its load sequence runs at the end of the constructor, before the
///   window is shown;
/// - help texts: setTag() gives every control its Tag (also its accessible
///   description), linkLabel() names an editor after its label, and
///   onFocus() runs a handler when a control takes the focus;
/// - its destructor calls releaseControls() first.
class DemoWindow : public QDialog
{
    Q_OBJECT
public:
    /// A placement in twips, relative to the parent: left, top, width, height.
    struct Twips
    {
        int left;
        int top;
        int width;
        int height;
    };

    ~DemoWindow() override;

    pucLogoPane *logoPane() const { return m_logoPane; }

    /// Selects entry `index` of a drop-down list, running its Click handler
    /// when the selection changes. -1 clears the selection; any other index
    /// outside the list is error 380 and leaves the selection alone.
    static void selectEntry(QComboBox *list, int index);

    /// A check box's value as a Boolean property takes it: unchecked is
    /// False, checked or greyed True.
    static bool boxState(const QCheckBox *box);

    /// Stores the free help text `Tag` on any control: the Tag property of
    /// our own widgets, a dynamic property on Qt's. It is also the control's
    /// accessible description, so screen readers read the help text too.
    static void setTag(QWidget *control, const QString &tag);
    /// The Tag of a control; empty when it has none.
    static QString tagOf(const QWidget *control);

    /// The window's active control: the control on this window that holds
    /// the focus, walked up to the window's direct child (a combo's open
    /// list still counts as the combo). Null when no control has it.
    QWidget *activeControl() const;

protected:
    DemoWindow(const QString &name, const QString &caption, int innerWidthTwips, int innerHeightTwips,
               QWidget *parent);

    /// Disconnects every control from the window's handlers. A window that
    /// is destroyed while shown hides itself in the base class's destructor,
    /// and its controls still report the focus leaving them then, when the
    /// derived window's handlers are gone: call this first in the
    /// destructor of every demonstration window.
    void releaseControls();

    /// Names `editor` after `label` for screen readers and gives the
    /// label's access key to it.
    static void linkLabel(QLabel *label, QWidget *editor);

    void showEvent(QShowEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

    /// A frame with a bold caption; the controls inside keep the regular face.
    QGroupBox *addFrame(QWidget *parent, const QString &name, const QString &caption, Twips at);
    /// A label that sizes itself to its caption.
    QLabel *addLabel(QWidget *parent, const QString &name, const QString &caption, Twips at);
    /// A drop-down list of fixed entries that starts with no selection.
    QComboBox *addList(QWidget *parent, const QString &name, const QStringList &entries, Twips at);
    /// A check box that answers a click anywhere in its place.
    QCheckBox *addCheckBox(QWidget *parent, const QString &name, const QString &caption, bool checked, Twips at);
    /// An option button that answers a click anywhere in its place; option
    /// buttons with the same parent form one group.
    QRadioButton *addOptionButton(QWidget *parent, const QString &name, const QString &caption, bool checked,
                                  Twips at);
    /// A standard push button. It is never a default button.
    QPushButton *addPushButton(QWidget *parent, const QString &name, const QString &caption, Twips at);
    /// A horizontal scroll bar from `minimum` to `maximum` at `minimum`,
    /// reachable by Tab like every other editor.
    QScrollBar *addScrollBar(QWidget *parent, const QString &name, int minimum, int maximum, int smallStep,
                             int largeStep, Twips at);
    /// A colour button with default properties.
    pucColorButton *addColorButton(QWidget *parent, const QString &name, Twips at);
    /// A one-line text box that starts empty.
    QLineEdit *addTextBox(QWidget *parent, const QString &name, Twips at);
    /// A text box of several lines with a vertical scroll bar, empty.
    QPlainTextEdit *addMultiLineTextBox(QWidget *parent, const QString &name, Twips at);
    /// An instance of the demonstrated control with what every demonstration
    /// button shares: its own Tahoma 8.25 font and the drop-down arrow.
    QuillonCtl::Quillon *addDemoButton(QWidget *parent, const QString &name, Twips at);
    /// A text tip with default properties, Tahoma 8.25 and `text`.
    pucTextTip *addTextTip(const QString &name, const QString &text, Twips at);
    /// An event log with default properties, which saves through the
    /// program's file dialog.
    pucEventList *addEventList(const QString &name, Twips at);
    /// The save dialog every event log uses: the program's file dialog in
    /// save mode, asking before it replaces a file.
    static pucEventList::SaveChoice saveEventsDialog(QWidget *owner, const QString &fileTypes,
                                                     const QString &defaultExtension);

    /// Click of a drop-down list: an entry was selected.
    void onClick(QComboBox *list, std::function<void()> handler);
    /// Click of a check box: its state changed.
    void onClick(QCheckBox *box, std::function<void()> handler);
    /// Click of a demonstrated control.
    void onClick(QuillonCtl::Quillon *button, std::function<void()> handler);
    /// Click of a standard push button or an option button (by the user,
    /// mouse or keyboard; not when the window's code checks it).
    void onClick(QAbstractButton *button, std::function<void()> handler);
    /// Change of a scroll bar: its value changed, on every step while the
    /// thumb is dragged and on the final change.
    void onChange(QScrollBar *bar, std::function<void()> handler);
    /// GotFocus of any control: it took the focus, except when the focus
    /// comes back from a popup.
    void onFocus(QWidget *control, std::function<void()> handler);
    /// Change of a text box: its text changed.
    void onChange(QLineEdit *textBox, std::function<void()> handler);
    void onChange(QPlainTextEdit *textBox, std::function<void()> handler);
    /// Any other signal, whatever it carries.
    template<typename Sender, typename Signal>
    void on(Sender *sender, Signal signal, std::function<void()> handler)
    {
        connect(sender, signal, this, [handler = std::move(handler)] { ErrorBoundary::guard(handler); });
    }

private:
    pucLogoPane *m_logoPane = nullptr;
    FocusWatcher *m_focusWatcher = nullptr;
    bool m_shownOnce = false;
};
