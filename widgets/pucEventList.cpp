// SPDX-License-Identifier: MIT
// Copyright (c) 2026 Veltor
#include "pucEventList.h"

#include "AppInfo.h"
#include "ErrorBoundary.h"
#include "EventLogModel.h"
#include "EventLogView.h"
#include "NumberText.h"
#include "PropertyBag.h"
#include "RuntimeError.h"
#include "WindowConventions.h"

#include <QAction>
#include <QCheckBox>
#include <QClipboard>
#include <QDir>
#include <QEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QPainter>
#include <QPushButton>

#include <algorithm>
#include <limits>
#include <utility>

namespace {

constexpr int ButtonWidth = 76;
constexpr int ButtonHeight = 22;
/// Gap between neighbouring buttons, and between the list and the buttons.
constexpr int ButtonGap = 3;
/// Added to a line's measured width so that it can be scrolled clear of
/// the list's right edge.
constexpr double ExtentMargin = 40;

const QString StandardColoursVisibleName = QStringLiteral("StandardColoursVisible");
const QString BackColorName = QStringLiteral("BackColor");
const QString StandardColoursValueName = QStringLiteral("StandardColoursValue");
const QString AboutVisibleName = QStringLiteral("AboutVisible");
const QString ExitVisibleName = QStringLiteral("ExitVisible");

QPushButton *makeButton(const QString &caption, const QString &name, const QRect &place, QWidget *parent)
{
    auto *button = new QPushButton(caption, parent);
    button->setObjectName(name);
    button->setGeometry(place);
    return button;
}

} // namespace

pucEventList::pucEventList(QWidget *parent)
    : QWidget(parent)
    , m_metrics(QFont())
{
    setFont(WindowConventions::tahoma());
    m_metrics = QFontMetricsF(font());

    // Created in tab order: the label, the list, the check box, About,
    // Clear, Exit.
    m_header = new QLabel(QStringLiteral("E&vents:"), this);
    m_header->setObjectName(QStringLiteral("lblHdr"));
    m_header->move(0, 0);

    m_model = new EventLogModel(this);
    m_list = new EventLogView(this);
    m_list->setObjectName(QStringLiteral("lstItems"));
    m_list->setModel(m_model);
    m_list->setGeometry(0, 15, 376, 68);
    // With its buddy set the label hides the "&" and measures without it.
    m_header->setBuddy(m_list);
    m_header->adjustSize();

    m_standard = new QCheckBox(QStringLiteral("Standard Colours"), this);
    m_standard->setObjectName(QStringLiteral("chkStandard"));
    m_standard->setGeometry(0, 102, 106, 19);
    m_standard->hide();

    m_about = makeButton(QStringLiteral("&About..."), QStringLiteral("cmdAbout"),
                         QRect(144, 93, ButtonWidth, ButtonHeight), this);
    m_about->hide();
    m_clear = makeButton(QStringLiteral("Clear"), QStringLiteral("cmdClear"),
                         QRect(222, 93, ButtonWidth, ButtonHeight), this);
    m_exit = makeButton(QStringLiteral("E&xit"), QStringLiteral("cmdExit"),
                        QRect(300, 93, ButtonWidth, ButtonHeight), this);
    m_exit->hide();

    setTabOrder(m_list, m_standard);
    setTabOrder(m_standard, m_about);
    setTabOrder(m_about, m_clear);
    setTabOrder(m_clear, m_exit);

    connect(m_standard, &QCheckBox::toggled, this,
            [this] { Q_EMIT StandardColoursClicked(m_standard->checkState() != Qt::Unchecked); });
    connect(m_about, &QPushButton::clicked, this, &pucEventList::AboutClicked);
    connect(m_clear, &QPushButton::clicked, this, &pucEventList::clearClicked);
    connect(m_exit, &QPushButton::clicked, this, &pucEventList::exitClicked);

    createContextActions();

    resize(386, 132);
}

pucEventList::~pucEventList() = default;

void pucEventList::setAboutVisible(bool visible)
{
    m_aboutVisible = visible;
    m_about->setVisible(visible);
    relayout();
    Q_EMIT PropertyChanged(AboutVisibleName);
}

void pucEventList::setExitVisible(bool visible)
{
    m_exitVisible = visible;
    m_exit->setVisible(visible);
    relayout();
    Q_EMIT PropertyChanged(ExitVisibleName);
}

bool pucEventList::standardColoursValue() const
{
    return m_standard->checkState() != Qt::Unchecked;
}

void pucEventList::setStandardColoursValue(bool value)
{
    // A change of state raises StandardColoursClicked, as a click would.
    m_standard->setChecked(value);
    Q_EMIT PropertyChanged(StandardColoursValueName);
}

void pucEventList::setBackColor(OleColor::Value color)
{
    OleColor::Value rgb = 0;
    if (!OleColor::translate(color, rgb, palette()))
        throw RuntimeError::invalidPropertyValue();
    // The label and the check box draw no background of their own, so the
    // colour painted here is theirs too; the list and the buttons keep
    // their own colours.
    m_backColor = color;
    update();
    Q_EMIT PropertyChanged(BackColorName);
}

void pucEventList::setStandardColoursVisible(bool visible)
{
    m_standardVisible = visible;
    m_standard->setVisible(visible);
    Q_EMIT PropertyChanged(StandardColoursVisibleName);
}

void pucEventList::AddValues(const QString &Procedure, const QList<LogValue> &Vars)
{
    if (m_counter == std::numeric_limits<qint32>::max())
        throw RuntimeError::overflow();

    QString line = QString::number(m_counter + 1);
    line += u'\t';
    line += Procedure;
    line += u'(';
    for (qsizetype i = 0; i < Vars.size(); ++i) {
        if (i > 0)
            line += QStringLiteral(", ");
        line += Vars.at(i).logText();
    }
    line += u')';

    ++m_counter;
    m_model->append(line);
    // Selected as Add returns, so that a click of the user's that follows
    // wins; selecting and scrolling only mark what to paint, so a burst of
    // lines still paints once.
    m_list->selectLast();

    // The tab is measured as one character of the font, not as a stop.
    QString measured = line;
    measured.replace(u'\t', u' ');
    const double wanted = m_metrics.horizontalAdvance(measured) + ExtentMargin;
    if (wanted > m_list->horizontalExtent()) {
        // No widget can be wider than this, so neither need the extent be.
        m_list->setHorizontalExtent(int(qMin(NumberText::roundHalfEven(wanted), double(QWIDGETSIZE_MAX))));
    }
}

void pucEventList::Clear()
{
    m_model->clear();
}

void pucEventList::clearClicked()
{
    m_counter = 0;
    m_model->clear();
}

void pucEventList::exitClicked()
{
    if (m_exitVisible)
        Q_EMIT ExitClicked();
}

void pucEventList::InitProperties()
{
    setStandardColoursVisible(false);
    setExitVisible(false);
    setAboutVisible(false);
    relayout();
}

void pucEventList::ReadProperties(const PropertyBag &bag)
{
    setStandardColoursVisible(bag.read(StandardColoursVisibleName, false).toBool());
    setBackColor(bag.read(BackColorName, quint32(OleColor::ButtonFace)).toUInt());
    setStandardColoursValue(bag.read(StandardColoursValueName, false).toBool());
    setAboutVisible(bag.read(AboutVisibleName, false).toBool());
    setExitVisible(bag.read(ExitVisibleName, false).toBool());
    relayout();
}

void pucEventList::WriteProperties(PropertyBag &bag) const
{
    bag.write(StandardColoursVisibleName, m_standardVisible, false);
    bag.write(BackColorName, quint32(m_backColor), quint32(OleColor::ButtonFace));
    bag.write(StandardColoursValueName, standardColoursValue(), false);
    bag.write(AboutVisibleName, m_aboutVisible, false);
    bag.write(ExitVisibleName, m_exitVisible, false);
}

int pucEventList::lineCount() const
{
    return m_model->rowCount();
}

QString pucEventList::lineText(int row) const
{
    return m_model->line(row);
}

int pucEventList::horizontalExtent() const
{
    return m_list->horizontalExtent();
}

void pucEventList::createContextActions()
{
    // The keys work while the list has the focus; the same entries make
    // the context menu, so the menu shows the keys beside them.
    auto addAction = [this](const QString &text, const QString &name, const QKeySequence &keys,
                            void (pucEventList::*slot)()) {
        auto *action = new QAction(text, this);
        action->setObjectName(name);
        action->setShortcut(keys);
        action->setShortcutContext(Qt::WidgetWithChildrenShortcut);
        m_list->addAction(action);
        connect(action, &QAction::triggered, this, [this, slot] { ErrorBoundary::guard([this, slot] { (this->*slot)(); }); });
        return action;
    };
    m_copy = addAction(QStringLiteral("&Copy"), QStringLiteral("actCopy"), QKeySequence::Copy,
                       &pucEventList::copySelectedLines);
    m_copyAll = addAction(QStringLiteral("Copy A&ll"), QStringLiteral("actCopyAll"), QKeySequence(),
                          &pucEventList::copyAllLines);
    m_selectAll = addAction(QStringLiteral("Select &All"), QStringLiteral("actSelectAll"), QKeySequence::SelectAll,
                            &pucEventList::selectAllLines);
    m_saveAs = addAction(QStringLiteral("&Save As..."), QStringLiteral("actSaveAs"), QKeySequence(),
                         &pucEventList::saveAs);
    m_hostSeparator = new QAction(this);
    m_hostSeparator->setSeparator(true);
    m_hostSeparator->setVisible(false);

    m_list->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(m_list, &QWidget::customContextMenuRequested, this, &pucEventList::showContextMenu);
    connect(m_model, &QAbstractItemModel::rowsInserted, this, &pucEventList::updateContextActions);
    connect(m_model, &QAbstractItemModel::rowsRemoved, this, &pucEventList::updateContextActions);
    connect(m_model, &QAbstractItemModel::modelReset, this, &pucEventList::updateContextActions);
    connect(m_list->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &pucEventList::updateContextActions);
    updateContextActions();
}

void pucEventList::updateContextActions()
{
    const bool hasLines = m_model->rowCount() > 0;
    m_copy->setEnabled(m_list->selectionModel()->hasSelection());
    m_copyAll->setEnabled(hasLines);
    m_selectAll->setEnabled(hasLines);
    m_saveAs->setEnabled(hasLines && m_saveDialog);
}

void pucEventList::setSaveDialog(SaveDialog dialog)
{
    m_saveDialog = std::move(dialog);
    updateContextActions();
}

void pucEventList::addContextAction(QAction *action)
{
    if (!action || m_hostActions.contains(action))
        return;
    m_hostActions.append(action);
    m_hostSeparator->setVisible(true);
    // An entry the host deletes leaves the menu.
    connect(action, &QObject::destroyed, this, [this, action] {
        m_hostActions.removeAll(action);
        m_hostSeparator->setVisible(!m_hostActions.isEmpty());
    });
}

QList<QAction *> pucEventList::contextActions() const
{
    QList<QAction *> actions{m_copy, m_copyAll, m_selectAll, m_saveAs};
    if (!m_hostActions.isEmpty()) {
        actions.append(m_hostSeparator);
        actions.append(m_hostActions);
    }
    return actions;
}

QMenu *pucEventList::createContextMenu(QWidget *parent)
{
    updateContextActions();
    auto *menu = new QMenu(parent);
    menu->setObjectName(QStringLiteral("mnuEvents"));
    menu->addActions(contextActions());
    return menu;
}

void pucEventList::showContextMenu(const QPoint &at)
{
    // The list reports the place in its viewport's coordinates.
    QMenu *menu = createContextMenu(this);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(m_list->viewport()->mapToGlobal(at));
}

void pucEventList::appendLines(QStringList &lines, int first, int last) const
{
    for (int row = first; row <= last; ++row)
        lines.append(m_model->line(row));
}

QStringList pucEventList::selectedLines() const
{
    // Ranges rather than one index per row: a selection of the whole log
    // is one range however long the log is.
    QList<std::pair<int, int>> ranges;
    for (const QItemSelectionRange &range : m_list->selectionModel()->selection()) {
        if (range.isValid())
            ranges.append({range.top(), range.bottom()});
    }
    std::sort(ranges.begin(), ranges.end());
    QStringList lines;
    int next = 0; // the first row not yet taken; ranges may overlap
    for (const auto &[top, bottom] : std::as_const(ranges)) {
        const int first = qMax(top, next);
        if (first <= bottom) {
            appendLines(lines, first, bottom);
            next = bottom + 1;
        }
    }
    return lines;
}

QStringList pucEventList::allLines() const
{
    QStringList lines;
    lines.reserve(m_model->rowCount());
    appendLines(lines, 0, m_model->rowCount() - 1);
    return lines;
}

void pucEventList::copySelectedLines()
{
    const QStringList lines = selectedLines();
    if (!lines.isEmpty())
        QGuiApplication::clipboard()->setText(EventLogExport::plainText(lines));
}

void pucEventList::copyAllLines()
{
    if (m_model->rowCount() > 0)
        QGuiApplication::clipboard()->setText(EventLogExport::plainText(allLines()));
}

void pucEventList::selectAllLines()
{
    const int rows = m_model->rowCount();
    if (rows == 0)
        return;
    const QItemSelection all(m_model->index(0, 0), m_model->index(rows - 1, 0));
    m_list->selectionModel()->select(all, QItemSelectionModel::ClearAndSelect);
}

bool pucEventList::saveTo(const QString &path, EventLogExport::Format format, QString *error) const
{
    return EventLogExport::writeFile(path, EventLogExport::text(allLines(), format), error);
}

void pucEventList::saveAs()
{
    if (!m_saveDialog || m_model->rowCount() == 0)
        return;
    const SaveChoice choice =
        m_saveDialog(this, EventLogExport::saveFileTypes(), EventLogExport::defaultExtension());
    if (choice.path.isEmpty())
        return;
    QString error;
    if (saveTo(choice.path, EventLogExport::formatFor(choice.path, choice.fileType), &error))
        return;
    // Nothing in the log changes: the user can pick another place and save
    // again.
    QMessageBox box(QMessageBox::Critical, AppInfo::title(),
                    QStringLiteral("The events could not be saved to %1.\n\n%2")
                        .arg(QDir::toNativeSeparators(choice.path), error),
                    QMessageBox::Ok, window());
    box.setObjectName(QStringLiteral("saveEventsErrorBox"));
    box.exec();
}

void pucEventList::relayout()
{
    const int w = width();
    const int h = height();
    const int labelHeight = m_header->height();

    // A widget too small for the list leaves the list where it was; the
    // buttons are placed all the same.
    const int listHeight = h - (labelHeight + 5 + m_clear->height());
    if (listHeight > 0)
        m_list->setGeometry(0, labelHeight + 2, w, listHeight);

    if (!m_exitVisible) {
        m_clear->move(w - m_clear->width(), h - m_clear->height());
    } else {
        m_exit->move(w - m_exit->width(), h - m_exit->height());
        m_clear->move(m_exit->x() - (m_clear->width() + ButtonGap), m_exit->y());
    }
    // Placed whether shown or not, so that showing it needs no re-layout.
    m_about->move(m_clear->x() - (m_about->width() + ButtonGap), m_clear->y());

    // Centred on the button row; a half pixel goes to the even neighbour.
    const double top = m_clear->y() + (m_clear->height() - m_standard->height()) / 2.0;
    m_standard->move(m_standard->x(), int(NumberText::roundHalfEven(top)));
}

void pucEventList::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), OleColor::toQColor(m_backColor, palette()));
}

void pucEventList::resizeEvent(QResizeEvent *)
{
    relayout();
}

void pucEventList::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::FontChange && m_header) {
        m_metrics = QFontMetricsF(font());
        m_header->adjustSize();
        relayout();
    } else if (event->type() == QEvent::PaletteChange || event->type() == QEvent::StyleChange) {
        update();
    }
    QWidget::changeEvent(event);
}
