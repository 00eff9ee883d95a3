// SPDX-License-Identifier: MIT
// Copyright (c) 2026 Veltor
#pragma once

#include <QAbstractItemView>
#include <QTextOption>
#include <QTimer>

/// A single-column list of one-line entries of equal height, as an event
/// log needs it. Every row has the same height, so finding, placing and
/// scrolling rows costs the same however long the list is; only the rows
/// in view are ever painted. A tab in a line is shown as a column stop.
///
/// Like a classic list box the view keeps a horizontal extent: the width
/// in pixels over which it scrolls sideways, independent of the lines'
/// own widths. While the extent is wider than the view a horizontal scroll
/// bar appears.
class EventLogView : public QAbstractItemView
{
    Q_OBJECT
public:
    explicit EventLogView(QWidget *parent = nullptr);

    /// Width over which the list scrolls sideways; 0 until set.
    int horizontalExtent() const { return m_extent; }
    void setHorizontalExtent(int extent);

    /// Makes the last line the selected, current one at once, so that a
    /// selection the user makes afterwards stands. The view scrolls it into
    /// view when control returns to the event loop, unless the user has
    /// picked another line by then: a click that a new line interrupts
    /// lands on the line under the pointer. A burst of lines in one turn
    /// costs one scroll and one repaint.
    void selectLast();

    /// Height of every row in pixels.
    int rowHeight() const { return m_rowHeight; }
    /// First row shown at the top of the view.
    int topRow() const;
    /// Rows that fit the view completely (at least 1).
    int fullyVisibleRows() const;

    void setModel(QAbstractItemModel *model) override;
    QRect visualRect(const QModelIndex &index) const override;
    void scrollTo(const QModelIndex &index, ScrollHint hint = EnsureVisible) override;
    QModelIndex indexAt(const QPoint &point) const override;
    void reset() override;

protected:
    QModelIndex moveCursor(CursorAction cursorAction, Qt::KeyboardModifiers modifiers) override;
    int horizontalOffset() const override;
    int verticalOffset() const override;
    bool isIndexHidden(const QModelIndex &index) const override;
    void setSelection(const QRect &rect, QItemSelectionModel::SelectionFlags command) override;
    QRegion visualRegionForSelection(const QItemSelection &selection) const override;
    void updateGeometries() override;
    void rowsInserted(const QModelIndex &parent, int start, int end) override;
    void selectionChanged(const QItemSelection &selected, const QItemSelection &deselected) override;
    void paintEvent(QPaintEvent *event) override;
    void scrollContentsBy(int dx, int dy) override;
    void changeEvent(QEvent *event) override;
    /// Leaves the copy key to the log that owns the list, which copies
    /// the selected lines; the view alone would copy the current one.
    void keyPressEvent(QKeyEvent *event) override;

private:
    int rowCount() const;
    QRect rowRect(int row) const;
    void updateMetrics();
    void rowsRemovedFromModel();
    /// Tells a listening screen reader that the rows hold other lines now.
    void linesMoved();
    /// Scrolls the last line into view if it is still the current one.
    void followLastLine();

    int m_extent = 0;
    int m_rowHeight = 1;
    QTextOption m_textOption;
    QTimer m_followTimer;
    /// Brings the scroll range up to date once lines were added or
    /// removed, when control returns to the event loop (or before the view
    /// scrolls, if that comes first).
    QTimer m_geometryTimer;
};
