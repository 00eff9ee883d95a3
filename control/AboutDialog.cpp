// SPDX-License-Identifier: MIT
// Copyright (c) 2026 Veltor
#include "AboutDialog.h"

#include "MeasuredLabel.h"
#include "WindowConventions.h"

#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

namespace QuillonCtl {
namespace {

/// The emblem beside the text: a raised button face carrying a large "5".
class Emblem : public QWidget
{
public:
    explicit Emblem(QWidget *parent)
        : QWidget(parent)
    {
        // A fixed 48 × 48 size keeps the layout from stretching the emblem.
        setFixedSize(48, 48);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        const QPalette &p = palette();
        const QRect r = rect();
        painter.fillRect(r, p.color(QPalette::Button));
        // Raised 3-D bevel from the palette's shades.
        painter.fillRect(QRect(r.left(), r.top(), r.width() - 1, 1), p.color(QPalette::Light));
        painter.fillRect(QRect(r.left(), r.top(), 1, r.height() - 1), p.color(QPalette::Light));
        painter.fillRect(QRect(r.left(), r.bottom(), r.width(), 1), p.color(QPalette::Shadow));
        painter.fillRect(QRect(r.right(), r.top(), 1, r.height()), p.color(QPalette::Shadow));
        // The dark lines lie one pixel inside the shadow lines, giving the lower and right edges a
        // two-pixel depth.
        painter.fillRect(QRect(r.left() + 1, r.bottom() - 1, r.width() - 2, 1), p.color(QPalette::Dark));
        painter.fillRect(QRect(r.right() - 1, r.top() + 1, 1, r.height() - 2), p.color(QPalette::Dark));
        // The digit starts from the widget's inherited face and is enlarged to 30 pixels in bold,
        // so it keeps the dialog's family.
        QFont font = this->font();
        font.setPixelSize(30);
        font.setBold(true);
        painter.setFont(font);
        painter.setPen(p.color(QPalette::Highlight));
        // Taking two pixels off the bottom of the rectangle moves its centre, and so the digit, up
        // by one pixel.
        painter.drawText(r.adjusted(0, 0, 0, -2), Qt::AlignCenter, QStringLiteral("5"));
    }
};

} // namespace

QString AboutDialog::description()
{
    return QStringLiteral("An extended push-button control: six border styles, pictures for every state, "
                          "multi-line captions with access keys, drop-down menus, a push timer and "
                          "OLE drag and drop.");
}

AboutDialog::AboutDialog(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("quillonAboutBox"));
    setWindowTitle(QStringLiteral("About %1").arg(productName()));
    // The title bar gets a close box only, with no minimise or maximise box.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setModal(true);
    // Every label inherits this regular face unless given its own, as the product name is below.
    setFont(WindowConventions::tahoma());

    auto *emblem = new Emblem(this);

    auto *name = new MeasuredLabel(productName(), this);
    name->setObjectName(QStringLiteral("productName"));
    QFont nameFont = WindowConventions::tahoma(true);
    // The name is the same bold Tahoma as the rest of the box, enlarged to 19 pixels to stand as a
    // heading.
    nameFont.setPixelSize(19);
    name->setFont(nameFont);

    auto *version = new MeasuredLabel(versionText(), this);
    version->setObjectName(QStringLiteral("version"));

    auto *about = new MeasuredLabel(description(), this);
    about->setObjectName(QStringLiteral("description"));
    about->setWordWrap(true);

    auto *copyright = new MeasuredLabel(QStringLiteral("Copyright \u00A9 2026 Veltor. All rights reserved."), this);
    copyright->setObjectName(QStringLiteral("copyright"));

    // A plain OK, as every other button of the program. A standard Ok
    // button would look its icon up in the desktop's icon theme, which was
    // half the cost of opening the box, and render it afresh (and cache it
    // again) for every box.
    auto *buttons = new QDialogButtonBox(this);
    // The box makes a push button with this caption; its accept role makes the box emit accepted,
    // which closes the dialog with an accepted result.
    buttons->addButton(QStringLiteral("OK"), QDialogButtonBox::AcceptRole);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);

    auto *text = new QVBoxLayout;
    text->setSpacing(4);
    text->addWidget(name);
    text->addWidget(version);
    text->addSpacing(6);
    text->addWidget(about);
    text->addSpacing(6);
    text->addWidget(copyright);

    // The emblem stays at the top of its row while the text column takes the stretch.
    auto *top = new QHBoxLayout;
    top->setSpacing(12);
    top->addWidget(emblem, 0, Qt::AlignTop);
    top->addLayout(text, 1);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(12, 12, 12, 12);
    layout->addLayout(top);
    layout->addSpacing(8);
    layout->addWidget(buttons);

    // The description's width is fixed before the size hint is taken, so its wrapped height is
    // worked out at 260 pixels; setFixedSize then keeps the box at exactly that size.
    about->setFixedWidth(260);
    setFixedSize(sizeHint());
}

} // namespace QuillonCtl
