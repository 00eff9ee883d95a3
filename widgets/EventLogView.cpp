// SPDX-License-Identifier: MIT
// Copyright (c) 2026 Veltor
#include "EventLogView.h"

#include "EventLogAccessible.h"

#include <QAccessible>
#include <QEvent>
#include <QKeyEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QScrollBar>
#include <QStyleOptionFocusRect>

#include <QHash>

#include <cmath>

namespace {

/// Space between the row's left edge and its text, as a list box leaves it.
constexpr int TextMargin = 2;

/// What a log's rows need to know of its font.
struct RowMetrics
{
    int rowHeight;
    qreal tabStopDistance;
};

/// Measures a font for a log's rows. Every log of a window shares one
/// font, and each window makes several logs: measuring the alphabet for
/// each of them was a visible part of opening a window, so each face is
/// measured once per process.
RowMetrics rowMetricsFor(const QFont &font)
{
    static QHash<QFont, RowMetrics> measured;
    const auto found = measured.constFind(font);
    if (found != measured.constEnd())
        return *found;
    const QFontMetrics metrics(font);
    RowMetrics result;
    // One blank pixel above and below the text keeps descenders of one
    // line clear of the highlight of the next.
    result.rowHeight = qMax(1, metrics.height() + 2);
    // Column stops every eight average characters, the alphabet's mean
    // width being the average as a classic list box measures it.
    const double average =
        QFontMetricsF(font).horizontalAdvance(QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"))
        / 52.0;
    result.tabStopDistance = qMax(1.0, std::round(average) * 8);
    // A program uses a handful of faces; the bound only guards against one
    // that makes fonts without end.
    if (measured.size() >= 64)
        measured.clear();
    measured.insert(font, result);
    return result;
}

} // namespace

EventLogView::EventLogView(QWidget *parent)
    : QAbstractItemView(parent)
{
    // Several lines can be selected to copy them; a click or a new line
    // still selects one alone.
    setSelectionMode(ExtendedSelection);
    setSelectionBehavior(SelectRows);
    setEditTriggers(NoEditTriggers);
    setHorizontalScrollMode(ScrollPerPixel);
    setVerticalScrollMode(ScrollPerItem);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    m_textOption.setWrapMode(QTextOption::NoWrap);
    m_textOption.setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    updateMetrics();
    EventLogAccessible::install();

    m_followTimer.setSingleShot(true);
    m_followTimer.setInterval(0);
    connect(&m_followTimer, &QTimer::timeout, this, &EventLogView::followLastLine);
    m_geometryTimer.setSingleShot(true);
    m_geometryTimer.setInterval(0);
    connect(&m_geometryTimer, &QTimer::timeout, this, &EventLogView::updateGeometries);
}

void EventLogView::setHorizontalExtent(int extent)
{
    extent = qMax(0, extent);
    if (extent == m_extent)
        return;
    m_extent = extent;
    updateGeometries();
    viewport()->update();
}

void EventLogView::selectLast()
{
    const int rows = rowCount();
    if (rows == 0 || !selectionModel())
        return;
    const QModelIndex last = model()->index(rows - 1, 0, rootIndex());
    // The view would scroll to a new current line on its own; that waits
    // for followLastLine().
    const bool autoScrolls = hasAutoScroll();
    setAutoScroll(false);
    selectionModel()->setCurrentIndex(last, QItemSelectionModel::ClearAndSelect);
    setAutoScroll(autoScrolls);
    if (!m_followTimer.isActive())
        m_followTimer.start();
}

void EventLogView::followLastLine()
{
    const int rows = rowCount();
    const QModelIndex current = currentIndex();
    if (rows > 0 && current.isValid() && current.row() == rows - 1)
        scrollTo(current);
}

int EventLogView::topRow() const
{
    return verticalScrollBar()->value();
}

int EventLogView::fullyVisibleRows() const
{
    return qMax(1, viewport()->height() / m_rowHeight);
}

int EventLogView::rowCount() const
{
    return model() ? model()->rowCount(rootIndex()) : 0;
}

QRect EventLogView::rowRect(int row) const
{
    // Rows span the extent when it is wider than the view, so a selected
    // line stays highlighted while the list is scrolled sideways.
    const int width = qMax(m_extent, viewport()->width());
    return QRect(-horizontalOffset(), (row - topRow()) * m_rowHeight, width, m_rowHeight);
}

void EventLogView::setModel(QAbstractItemModel *newModel)
{
    if (model())
        disconnect(model(), &QAbstractItemModel::rowsRemoved, this, nullptr);
    QAbstractItemView::setModel(newModel);
    if (newModel) {
        connect(newModel, &QAbstractItemModel::rowsRemoved, this, [this](const QModelIndex &parent) {
            if (parent == rootIndex())
                rowsRemovedFromModel();
        });
    }
    updateGeometries();
}

QRect EventLogView::visualRect(const QModelIndex &index) const
{
    if (!index.isValid() || index.parent() != rootIndex() || index.column() != 0)
        return {};
    return rowRect(index.row());
}

void EventLogView::scrollTo(const QModelIndex &index, ScrollHint hint)
{
    if (!index.isValid() || index.parent() != rootIndex())
        return;
    // Lines added in this turn may lie beyond the scroll range yet.
    if (m_geometryTimer.isActive())
        updateGeometries();
    const int row = index.row();
    const int top = topRow();
    const int page = fullyVisibleRows();
    int newTop = top;
    switch (hint) {
    case EnsureVisible:
        if (row < top)
            newTop = row;
        else if (row >= top + page)
            newTop = row - page + 1;
        break;
    case PositionAtTop:
        newTop = row;
        break;
    case PositionAtBottom:
        newTop = row - page + 1;
        break;
    case PositionAtCenter:
        newTop = row - page / 2;
        break;
    }
    verticalScrollBar()->setValue(newTop);
}

QModelIndex EventLogView::indexAt(const QPoint &point) const
{
    if (point.y() < 0 || !model())
        return {};
    const int row = topRow() + point.y() / m_rowHeight;
    if (row >= rowCount())
        return {};
    return model()->index(row, 0, rootIndex());
}

void EventLogView::reset()
{
    QAbstractItemView::reset();
    updateGeometries();
    viewport()->update();
    linesMoved();
}

QModelIndex EventLogView::moveCursor(CursorAction cursorAction, Qt::KeyboardModifiers)
{
    const int rows = rowCount();
    if (rows == 0)
        return {};
    const QModelIndex current = currentIndex();
    if (!current.isValid())
        return model()->index(cursorAction == MoveEnd ? rows - 1 : 0, 0, rootIndex());
    int row = current.row();
    const int page = fullyVisibleRows();
    switch (cursorAction) {
    // A single-column list box treats left and right as up and down.
    case MoveUp:
    case MoveLeft:
    case MovePrevious:
        --row;
        break;
    case MoveDown:
    case MoveRight:
    case MoveNext:
        ++row;
        break;
    case MovePageUp:
        row -= qMax(1, page - 1);
        break;
    case MovePageDown:
        row += qMax(1, page - 1);
        break;
    case MoveHome:
        row = 0;
        break;
    case MoveEnd:
        row = rows - 1;
        break;
    }
    return model()->index(qBound(0, row, rows - 1), 0, rootIndex());
}

int EventLogView::horizontalOffset() const
{
    return horizontalScrollBar()->value();
}

int EventLogView::verticalOffset() const
{
    return topRow() * m_rowHeight;
}

bool EventLogView::isIndexHidden(const QModelIndex &) const
{
    return false;
}

void EventLogView::setSelection(const QRect &rect, QItemSelectionModel::SelectionFlags command)
{
    const int rows = rowCount();
    if (!selectionModel())
        return;
    const QRect normal = rect.normalized();
    const int first = qMax(0, topRow() + int(std::floor(double(normal.top()) / m_rowHeight)));
    const int last = qMin(rows - 1, topRow() + int(std::floor(double(normal.bottom()) / m_rowHeight)));
    QItemSelection selection;
    if (first <= last)
        selection.select(model()->index(first, 0, rootIndex()), model()->index(last, 0, rootIndex()));
    selectionModel()->select(selection, command);
}

QRegion EventLogView::visualRegionForSelection(const QItemSelection &selection) const
{
    // Only the rows in view matter; clipping keeps a selection of many
    // rows as cheap as one.
    const int firstShown = topRow();
    const int lastShown = firstShown + fullyVisibleRows();
    QRegion region;
    for (const QItemSelectionRange &range : selection) {
        if (!range.isValid() || range.parent() != rootIndex())
            continue;
        const int top = qMax(range.top(), firstShown);
        const int bottom = qMin(range.bottom(), lastShown);
        if (top <= bottom)
            region += rowRect(top).united(rowRect(bottom));
    }
    return region;
}

void EventLogView::updateGeometries()
{
    m_geometryTimer.stop();
    const int page = fullyVisibleRows();
    QScrollBar *vertical = verticalScrollBar();
    vertical->setSingleStep(1);
    vertical->setPageStep(page);
    vertical->setRange(0, qMax(0, rowCount() - page));

    QScrollBar *horizontal = horizontalScrollBar();
    horizontal->setSingleStep(qMax(1, fontMetrics().averageCharWidth()));
    horizontal->setPageStep(qMax(1, viewport()->width()));
    horizontal->setRange(0, qMax(0, m_extent - viewport()->width()));

    QAbstractItemView::updateGeometries();
}

void EventLogView::rowsInserted(const QModelIndex &parent, int start, int end)
{
    QAbstractItemView::rowsInserted(parent, start, end);
    if (parent != rootIndex())
        return;
    // Every change of the scroll range leaves queued work behind in the
    // scroll area until the event loop runs; a burst of lines in one turn
    // changes it once.
    m_geometryTimer.start();
    // Rows from the first new one down move or appear; rows above keep
    // their pixels. Appending below the view paints at most the strip at
    // the bottom.
    const int top = qMax(0, rowRect(start).top());
    if (end >= topRow() && top < viewport()->height())
        viewport()->update(0, top, viewport()->width(), viewport()->height() - top);
    // Screen readers hear of new lines only while one listens.
    if (QAccessible::isActive()) {
        for (int row = start; row <= end; ++row) {
            QAccessibleEvent created(this, QAccessible::ObjectCreated);
            created.setChild(row);
            QAccessible::updateAccessibility(&created);
        }
    }
}

void EventLogView::rowsRemovedFromModel()
{
    // A full log drops its oldest line right before it appends a new one.
    // The scroll range is brought up to date once, when control returns to
    // the event loop; shrinking it at once would move the view up a row
    // only for it to follow the new line down again.
    m_geometryTimer.start();
    viewport()->update();
    linesMoved();
}

void EventLogView::linesMoved()
{
    if (!QAccessible::isActive())
        return;
    // The lines' interfaces stand for rows, which now hold other lines.
    if (auto *accessible = dynamic_cast<EventLogAccessible *>(QAccessible::queryAccessibleInterface(this)))
        accessible->forgetLines();
    QAccessibleEvent reordered(this, QAccessible::ObjectReorder);
    QAccessible::updateAccessibility(&reordered);
}

void EventLogView::selectionChanged(const QItemSelection &selected, const QItemSelection &deselected)
{
    QAbstractItemView::selectionChanged(selected, deselected);
    if (!QAccessible::isActive() || selected.isEmpty())
        return;
    QAccessibleEvent event(this, QAccessible::Selection);
    event.setChild(selected.first().top());
    QAccessible::updateAccessibility(&event);
}

void EventLogView::paintEvent(QPaintEvent *event)
{
    QPainter painter(viewport());
    const int rows = rowCount();
    if (rows == 0)
        return;

    QStyleOptionViewItem option;
    initViewItemOption(&option);
    const QStyle::State baseState = option.state;
    const QPalette::ColorGroup group = !isEnabled()         ? QPalette::Disabled
                                       : isActiveWindow() ? QPalette::Active
                                                          : QPalette::Inactive;
    const QModelIndex current = currentIndex();
    const QItemSelectionModel *selection = selectionModel();

    const int first = topRow() + qMax(0, event->rect().top()) / m_rowHeight;
    const int last = qMin(rows - 1, topRow() + event->rect().bottom() / m_rowHeight);
    painter.setFont(font());
    for (int row = first; row <= last; ++row) {
        const QModelIndex index = model()->index(row, 0, rootIndex());
        const bool selected = selection && selection->isSelected(index);
        option.rect = rowRect(row);
        option.index = index;
        option.state = baseState;
        option.state.setFlag(QStyle::State_Selected, selected);
        style()->drawPrimitive(QStyle::PE_PanelItemViewItem, &option, &painter, this);

        painter.setPen(palette().color(group, selected ? QPalette::HighlightedText : QPalette::Text));
        const QRectF textRect = option.rect.adjusted(TextMargin, 0, 0, 0);
        painter.drawText(textRect, index.data(Qt::DisplayRole).toString(), m_textOption);

        if (index == current && hasFocus()) {
            QStyleOptionFocusRect focus;
            focus.initFrom(this);
            focus.rect = option.rect;
            focus.state |= QStyle::State_KeyboardFocusChange;
            focus.backgroundColor = palette().color(group, selected ? QPalette::Highlight : QPalette::Base);
            style()->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, &painter, this);
        }
    }
}

void EventLogView::scrollContentsBy(int, int)
{
    // Only the rows in view are painted, so painting them all again costs
    // no more than moving pixels (measured) and never leaves stale ones.
    viewport()->update();
}

void EventLogView::updateMetrics()
{
    const RowMetrics metrics = rowMetricsFor(font());
    m_rowHeight = metrics.rowHeight;
    m_textOption.setTabStopDistance(metrics.tabStopDistance);
}

void EventLogView::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::FontChange) {
        updateMetrics();
        updateGeometries();
        viewport()->update();
    }
    QAbstractItemView::changeEvent(event);
}

void EventLogView::keyPressEvent(QKeyEvent *event)
{
    if (event->matches(QKeySequence::Copy)) {
        event->ignore();
        return;
    }
    QAbstractItemView::keyPressEvent(event);
}
