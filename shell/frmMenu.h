// SPDX-License-Identifier: MIT
// Copyright (c) 2026 Veltor
#pragma once

#include <QWidget>

#include <array>

class QGroupBox;
class QLabel;
class pucLogoPane;
namespace QuillonCtl {
class Quillon;
}

/// The program's main window: a list of six demonstrations, each a button
/// with a one-line description, plus About and Exit. All eight buttons are
/// instances of the Quillon control in one array with one Click handler.
/// Closing the window ends the program.
class frmMenu : public QWidget
{
    Q_OBJECT
public:
    explicit frmMenu(QWidget *parent = nullptr);
    ~frmMenu() override;

    /// cmdDemo(0) .. cmdDemo(7).
    QuillonCtl::Quillon *cmdDemo(int index) const { return m_cmdDemo.at(index); }
    QLabel *lblDemo(int index) const { return m_lblDemo.at(index); }
    QLabel *lblHdr(int index) const { return m_lblHdr.at(index); }
    pucLogoPane *logoPane() const { return m_logoPane; }

    /// Runs the Click handler of cmdDemo(index).
    void cmdDemo_Click(int index);

protected:
    void showEvent(QShowEvent *event) override;

private:
    void createHeader();
    void createDemoList();
    void createCommandButtons();
    QuillonCtl::Quillon *createButton(QWidget *parent, int index, const QString &caption, const QString &pictureName);
    void openDemonstration(int index);
    /// Each demonstration window is created afresh, shown modally and
    /// destroyed when it closes.
    template<typename Window>
    void runModally()
    {
        Window window(this);
        window.exec();
    }

    pucLogoPane *m_logoPane = nullptr;
    std::array<QLabel *, 2> m_lblHdr{};
    QGroupBox *m_frame = nullptr;
    std::array<QuillonCtl::Quillon *, 8> m_cmdDemo{};
    std::array<QLabel *, 6> m_lblDemo{};
    bool m_shownOnce = false;
};
