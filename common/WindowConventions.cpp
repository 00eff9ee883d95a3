// SPDX-License-Identifier: MIT
// Copyright (c) 2026 Veltor
#include "WindowConventions.h"

#include "Picture.h"

#include <QDialog>
#include <QFile>
#include <QFontDatabase>
#include <QHash>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QLabel>
#include <QPixmap>
#include <QScreen>
#include <QStyle>

namespace WindowConventions {
namespace {

/// Where Debian's fonts-wine package keeps the classic faces.
const char *const FontFolder = "/usr/share/wine/fonts/";

/// The faces installed, read once: the list is built afresh by every call
/// of QFontDatabase::families(), and each window asks for Tahoma dozens of
/// times. Emptied when the program adds faces of its own.
QStringList &knownFamilies()
{
    static QStringList families;
    return families;
}

bool familyAvailable(const QString &family)
{
    QStringList &families = knownFamilies();
    if (families.isEmpty())
        families = QFontDatabase::families();
    return families.contains(family, Qt::CaseInsensitive);
}

QFont sizedFont(const QString &family, bool bold)
{
    QFont font(familyAvailable(family) ? family : QFontDatabase::systemFont(QFontDatabase::GeneralFont).family());
    // 8.25 points at the 96 pixels to the inch the program lays out at.
    font.setPixelSize(11);
    font.setBold(bold);
    return font;
}

/// What the size of a label's text depends on.
struct LabelKey
{
    LabelMeasure measure;
    QString text;
    QFont font;
    int width; // -1 unless the label wraps its words
    int minimumWidth; // a wrapping label's hints keep within these two
    int maximumWidth;
    int alignment;
    int format;
    bool buddy; // "&" is then an access key, not a character
    int margin;
    int indent;
    int frame;
    qreal ratio;
    const QStyle *style;

    bool operator==(const LabelKey &other) const
    {
        return measure == other.measure && text == other.text && width == other.width
            && minimumWidth == other.minimumWidth && maximumWidth == other.maximumWidth && alignment == other.alignment && format == other.format
            && buddy == other.buddy && margin == other.margin && indent == other.indent && frame == other.frame
            && ratio == other.ratio && style == other.style && font == other.font
            && font.styleStrategy() == other.font.styleStrategy();
    }
};

size_t qHash(const LabelKey &key, size_t seed = 0)
{
    return qHashMulti(seed, int(key.measure), key.text, key.font, key.width, key.alignment, key.buddy);
}

/// The pixel ratio that fonts are made for: the highest of the screens.
qreal screenRatio()
{
    return qobject_cast<QGuiApplication *>(QCoreApplication::instance()) ? qApp->devicePixelRatio() : 1.0;
}

} // namespace

QRect twipsRect(int left, int top, int width, int height)
{
    return QRect(px(left), px(top), px(width), px(height));
}

void place(QWidget *widget, int left, int top, int width, int height)
{
    widget->setGeometry(twipsRect(left, top, width, height));
}

void loadProgramFonts()
{
    static bool loaded = false;
    if (loaded)
        return;
    loaded = true;
    // Tahoma Bold's outlines are hardly heavier than the regular face's;
    // its weight is in the bitmaps drawn for small sizes at ratio 1 (see
    // tahoma()). On a screen of any other ratio the bold face is left out,
    // so that Qt makes bold by emboldening the regular outlines, which
    // reads as bold at every size.
    const bool boldBitmapsFit = screenRatio() == 1.0;
    for (const char *file : {"tahoma.ttf", "tahomabd.ttf", "ms_sans_serif.ttf"}) {
        if (qstrcmp(file, "tahomabd.ttf") == 0 && !boldBitmapsFit)
            continue;
        const QString path = QString::fromLatin1(FontFolder) + QString::fromLatin1(file);
        if (QFile::exists(path))
            QFontDatabase::addApplicationFont(path);
    }
    knownFamilies().clear();
}

QFont tahoma(bool bold)
{
    QFont font = sizedFont(QStringLiteral("Tahoma"), bold);
    // Tahoma Bold carries its weight in the bitmaps drawn by hand for small
    // sizes; its outlines are hardly heavier than the regular face's. Those
    // bitmaps are used only without antialiasing, and only fit at ratio 1.
    // The regular face says so explicitly, so that it does not take the
    // bold face's strategy from a bold parent such as a frame.
    font.setStyleStrategy(bold && screenRatio() == 1.0 ? QFont::NoAntialias : QFont::PreferDefault);
    return font;
}

QFont msSansSerif()
{
    // MS Sans Serif holds bitmaps of a few pixel sizes only: at any other
    // ratio its glyphs would keep their size while the layout scales.
    if (screenRatio() != 1.0)
        return tahoma();
    return sizedFont(QStringLiteral("MS Sans Serif"), false);
}

QIcon windowIcon()
{
    // One icon for every window: each new QIcon has its own cache key, so
    // an icon made afresh for each window opened would leave another copy
    // of its pictures in the pixmap cache every time. The icon goes with
    // the application object, before Qt's painting is torn down.
    static QIcon icon;
    if (icon.isNull()) {
        // As every other picture of the program: from the packed artwork,
        // at double size on a high-DPI screen. Reading the PNGs would
        // decode them here, on the way to the first window.
        for (const char *path : {":/icons/window16.png", ":/icons/window32.png"})
            icon.addPixmap(QPixmap::fromImage(::Picture::fromResource(QString::fromLatin1(path)).image()));
        qAddPostRoutine([] { icon = QIcon(); });
    }
    return icon;
}

void applyDialogConventions(QDialog *dialog, const QString &caption, int innerWidthTwips, int innerHeightTwips)
{
    dialog->setWindowTitle(caption);
    dialog->setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    dialog->setFixedSize(px(innerWidthTwips), px(innerHeightTwips));
    dialog->setFont(tahoma());
    dialog->setWindowIcon(windowIcon());
    centreOnScreen(dialog);
}

void centreOnScreen(QWidget *window)
{
    QScreen *screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect available = screen->availableGeometry();
    window->move(available.center() - QPoint(window->width() / 2, window->height() / 2));
}

QSize rememberedLabelSize(const QLabel *label, LabelMeasure measure, int width, const std::function<QSize()> &measured)
{
    // Measuring lays the text out, the dearest step of creating a window;
    // the same labels come back each time a window opens, so each size is
    // measured once. The key holds everything the measure depends on.
    const LabelKey key{measure,
                       label->text(),
                       label->font(),
                       width,
                       label->minimumWidth(),
                       label->maximumWidth(),
                       int(label->alignment()),
                       int(label->textFormat()),
                       label->buddy() != nullptr,
                       label->margin(),
                       label->indent(),
                       label->frameWidth(),
                       label->devicePixelRatioF(),
                       label->style()};
    static QHash<LabelKey, QSize> remembered;
    auto known = remembered.constFind(key);
    if (known == remembered.constEnd()) {
        const QSize size = measured();
        // Texts set at run time (a tip's) may each be new: the sizes kept
        // stay a handful.
        if (remembered.size() >= 256)
            remembered.clear();
        known = remembered.insert(key, size);
    }
    return *known;
}

void sizeLabelToText(QLabel *label)
{
    const bool wrapped = label->wordWrap();
    const int width = wrapped ? label->width() : -1;
    label->resize(rememberedLabelSize(label, LabelMeasure::FittedSize, width, [&] {
        return wrapped ? QSize(width, qMax(label->heightForWidth(width), label->fontMetrics().height()))
                       : label->sizeHint();
    }));
}

void focusFirstInTabOrder(QWidget *window)
{
    QWidget *candidate = window->nextInFocusChain();
    while (candidate && candidate != window) {
        if ((candidate->focusPolicy() & Qt::TabFocus) && candidate->isVisibleTo(window) && candidate->isEnabled()
            && !candidate->focusProxy()) {
            candidate->setFocus(Qt::TabFocusReason);
            return;
        }
        candidate = candidate->nextInFocusChain();
    }
}

} // namespace WindowConventions
