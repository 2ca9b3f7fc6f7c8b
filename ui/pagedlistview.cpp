/*
 * Moves a list view through a model that holds only some of its lines at a time. Stepping keys and
 * the scroll bar make the model read further lines before the view needs them, and the base class
 * then does the ordinary moving. Home, End and typed text instead reposition the model first and
 * select a row by its number among the lines now held. Such a number is good only until lines are
 * added above it.
 */
#include "ui/pagedlistview.h"

#include <QApplication>
#include <QKeyEvent>
#include <QScrollBar>

PagedListView::PagedListView(QWidget* parent) : QListView(parent), m_model(this)
{
    setModel(&m_model);
    setUniformItemSizes(true);
    setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
    setSelectionMode(QAbstractItemView::SingleSelection);
    connect(verticalScrollBar(), &QScrollBar::valueChanged, this, [this](int value) {
        if (value == verticalScrollBar()->minimum())
            readBeforeAtTop();
    });
}

// Lines added above keep the lines shown where they were.
void PagedListView::readBeforeAtTop()
{
    if (m_model.atStart())
        return;
    QScrollBar* bar = verticalScrollBar();
    // With per-item scrolling the value is the number of the row on top. If 50 lines arrive above
    // while it is 0, it must become 50 to keep the same line in place.
    const int value = bar->value();
    const int added = m_model.fetchBefore();
    if (added > 0) {
        executeDelayedItemsLayout(); // the scroll bar's range takes in the lines added
        bar->setValue(value + added);
    }
}

void PagedListView::selectRow(int row)
{
    // An empty list makes End ask for row -1, which is ignored here.
    if (row < 0 || row >= m_model.rowCount())
        return;
    const QModelIndex index = m_model.index(row);
    setCurrentIndex(index);
    scrollTo(index, QAbstractItemView::PositionAtCenter);
}

void PagedListView::keyPressEvent(QKeyEvent* event)
{
    const int row = currentIndex().isValid() ? currentIndex().row() : -1;
    const int rows = m_model.rowCount();
    // A viewport of 200 pixels with rows of 20 gives a page of 10. The inner maximum keeps the
    // divisor positive for an empty list, whose row hint is -1.
    const int page = std::max(1, viewport()->height() / std::max(1, sizeHintForRow(0)));
    switch (event->key()) {
    case Qt::Key_Home:
        m_model.toStart();
        selectRow(0);
        return;
    case Qt::Key_End:
        m_model.toEnd();
        selectRow(m_model.rowCount() - 1);
        return;
    case Qt::Key_Up:
    case Qt::Key_PageUp:
        // Lines added above move the current one down with them.
        if (row - (event->key() == Qt::Key_Up ? 1 : page) < 0 && !m_model.atStart())
            m_model.fetchBefore();
        break;
    case Qt::Key_Down:
    case Qt::Key_PageDown:
        // On row 95 of 100, Page Down by 10 aims at 105, so lines are read before the base class
        // moves.
        if (row + (event->key() == Qt::Key_Down ? 1 : page) >= rows
            && m_model.canFetchMore(QModelIndex()))
            m_model.fetchMore(QModelIndex());
        break;
    default:
        break;
    }
    QListView::keyPressEvent(event);
}

void PagedListView::keyboardSearch(const QString& search)
{
    if (search.isEmpty())
        return;
    // After a pause longer than the keyboard input interval the search text starts afresh; within
    // it, "a" and then "b" look up "ab".
    if (!m_sinceTyped.isValid()
        || m_sinceTyped.elapsed() > QApplication::keyboardInputInterval())
        m_typed.clear();
    m_sinceTyped.start();
    m_typed += search;
    selectRow(m_model.lookUp(m_typed));
}
