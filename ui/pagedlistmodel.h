#pragma once

#include <functional>
#include <memory>

#include <QAbstractListModel>
#include <QStringList>

#include "data/keysetpager.h"

// The lines of a long list, read a page at a time as they are shown: a window of consecutive
// lines of the source, grown at its end as the view scrolls down (fetchMore) and at its
// start as it scrolls up, moved to the start, the end or a looked-up line at once. It keeps
// at most kMostLines lines, so neither the time to show the list nor its memory depends on
// how many rows the source holds. Throws DbError from the source.
class PagedListModel : public QAbstractListModel
{
    Q_OBJECT
public:
    using LineOf = std::function<QString(const QVariantList& values)>;
    static constexpr int kPageLines = 100;
    static constexpr int kMostLines = 2000;

    explicit PagedListModel(QObject* parent = nullptr);
    ~PagedListModel() override;

    // Shows the first page of a new source.
    void setSource(std::unique_ptr<KeysetPager> source, LineOf line);
    void clear();

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    bool canFetchMore(const QModelIndex& parent) const override;
    void fetchMore(const QModelIndex& parent) override;

    bool atStart() const { return m_atStart; }
    bool atEnd() const { return m_atEnd; }
    // Adds the page before the first line; returns the lines added (0 at the start).
    int fetchBefore();
    // The window moves to the first page, or to the last page of the source.
    void toStart();
    void toEnd();
    // The row of the first line whose first order column is at or after typed, when that
    // line starts with typed (letter case aside), the window moved there when it lies
    // outside; -1, the window left as it is, when no line starts so.
    int lookUp(const QString& typed);

    QString line(int row) const;
    QStringList lines() const; // the lines now in the window

private:
    void replaceWith(QList<KeysetPager::Row> rows, bool atStart, bool atEnd);
    void dropFromStart(int lines);
    void dropFromEnd(int lines);

    std::unique_ptr<KeysetPager> m_source;
    LineOf m_lineOf;
    QList<KeysetPager::Row> m_rows;
    QStringList m_lines;
    bool m_atStart = true;
    bool m_atEnd = true;
};
