#pragma once

#include <QElapsedTimer>
#include <QListView>

#include "ui/pagedlistmodel.h"

// A list view over a PagedListModel that behaves as a list holding every line: the arrows,
// Page Up and Page Down go on past the lines read so far, Home and Ctrl+Home go to the first
// line, End and Ctrl+End to the last, scrolling up to the top reads the lines before, and
// typing the start of a line goes to the first line at or after it in the list's order.
class PagedListView : public QListView
{
    Q_OBJECT
public:
    explicit PagedListView(QWidget* parent = nullptr);

    PagedListModel& pagedModel() { return m_model; }
    void keyboardSearch(const QString& search) override;

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void readBeforeAtTop();
    void selectRow(int row);

    PagedListModel m_model;
    QString m_typed;
    QElapsedTimer m_sinceTyped;
};
