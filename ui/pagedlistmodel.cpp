/*
 * Shows a long source through a movable window of rows. Pages come from the pager, and one shorter
 * than asked for marks that end of the source as reached. m_rows and m_lines run in parallel, one
 * text per row, and change together inside the model's begin and end calls. Growing one side past
 * the limit drops lines from the other, which can be read again later.
 */
#include "ui/pagedlistmodel.h"

PagedListModel::PagedListModel(QObject* parent) : QAbstractListModel(parent) {}

PagedListModel::~PagedListModel() = default;

void PagedListModel::setSource(std::unique_ptr<KeysetPager> source, LineOf line)
{
    // Emptying first, with both ends marked as reached, leaves a consistent empty model if the
    // read below throws.
    clear();
    m_source = std::move(source);
    m_lineOf = std::move(line);
    QList<KeysetPager::Row> rows = m_source->first(kPageLines);
    // A source of exactly 100 rows still counts as unfinished here; the next fetch returns none
    // and marks the end.
    const bool complete = rows.size() < kPageLines;
    replaceWith(std::move(rows), true, complete);
}

void PagedListModel::clear()
{
    replaceWith({}, true, true);
    m_source.reset();
}

void PagedListModel::replaceWith(QList<KeysetPager::Row> rows, bool atStart, bool atEnd)
{
    beginResetModel();
    m_rows = std::move(rows);
    m_lines.clear();
    for (const KeysetPager::Row& row : std::as_const(m_rows))
        m_lines << m_lineOf(row.values);
    m_atStart = atStart;
    m_atEnd = atEnd;
    endResetModel();
}

int PagedListModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(m_lines.size());
}

QVariant PagedListModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= m_lines.size() || role != Qt::DisplayRole)
        return QVariant();
    return m_lines[index.row()];
}

bool PagedListModel::canFetchMore(const QModelIndex& parent) const
{
    return !parent.isValid() && m_source && !m_atEnd;
}

void PagedListModel::fetchMore(const QModelIndex& parent)
{
    if (!canFetchMore(parent))
        return;
    QList<KeysetPager::Row> rows = m_rows.isEmpty() ? m_source->first(kPageLines)
                                                    : m_source->after(m_rows.last().key,
                                                                      kPageLines);
    if (rows.size() < kPageLines)
        m_atEnd = true;
    if (!rows.isEmpty()) {
        const int at = static_cast<int>(m_rows.size());
        // The last index is inclusive: 100 rows added to 100 announce 100 to 199.
        beginInsertRows(QModelIndex(), at, at + static_cast<int>(rows.size()) - 1);
        for (KeysetPager::Row& row : rows) {
            m_lines << m_lineOf(row.values);
            m_rows << std::move(row);
        }
        endInsertRows();
    }
    // With 2000 lines held, a full page makes 2100, so the first 100 go.
    dropFromStart(static_cast<int>(m_rows.size()) - kMostLines);
}

int PagedListModel::fetchBefore()
{
    if (!m_source || m_atStart)
        return 0;
    QList<KeysetPager::Row> rows = m_rows.isEmpty() ? m_source->last(kPageLines)
                                                    : m_source->before(m_rows.first().key,
                                                                       kPageLines);
    if (rows.size() < kPageLines)
        m_atStart = true;
    const int added = static_cast<int>(rows.size());
    if (added > 0) {
        beginInsertRows(QModelIndex(), 0, added - 1);
        QStringList lines;
        for (const KeysetPager::Row& row : std::as_const(rows))
            lines << m_lineOf(row.values);
        m_rows = rows + m_rows;
        m_lines = lines + m_lines;
        endInsertRows();
    }
    dropFromEnd(static_cast<int>(m_rows.size()) - kMostLines);
    // Counts the lines put in front, so a line formerly at row r is now at r + added, unless it
    // was dropped from the end.
    return added;
}

void PagedListModel::dropFromStart(int lines)
{
    if (lines <= 0)
        return;
    beginRemoveRows(QModelIndex(), 0, lines - 1);
    m_rows.remove(0, lines);
    m_lines.remove(0, lines);
    // Rows now exist before the window, so fetchBefore may read them back.
    m_atStart = false;
    endRemoveRows();
}

void PagedListModel::dropFromEnd(int lines)
{
    if (lines <= 0)
        return;
    const int from = static_cast<int>(m_rows.size()) - lines;
    beginRemoveRows(QModelIndex(), from, from + lines - 1);
    m_rows.remove(from, lines);
    m_lines.remove(from, lines);
    m_atEnd = false;
    endRemoveRows();
}

void PagedListModel::toStart()
{
    if (!m_source || m_atStart)
        return;
    QList<KeysetPager::Row> rows = m_source->first(kPageLines);
    const bool complete = rows.size() < kPageLines;
    replaceWith(std::move(rows), true, complete);
}

void PagedListModel::toEnd()
{
    if (!m_source || m_atEnd)
        return;
    QList<KeysetPager::Row> rows = m_source->last(kPageLines);
    // A short last page is the whole source, so the window also begins at its start.
    const bool complete = rows.size() < kPageLines;
    replaceWith(std::move(rows), complete, true);
}

int PagedListModel::lookUp(const QString& typed)
{
    if (!m_source || typed.isEmpty())
        return -1;
    const QList<KeysetPager::Row> found = m_source->from(typed, 1);
    if (found.isEmpty() || !m_lineOf(found.first().values).startsWith(typed, Qt::CaseInsensitive))
        return -1;
    const QVariantList& key = found.first().key;
    // A row already in the window is returned without a model reset, which would make a view lose
    // its selection.
    for (int i = 0; i < m_rows.size(); ++i) {
        if (m_rows[i].key == key)
            return i;
    }
    // Elsewhere in the source: the window starts a little before it.
    QList<KeysetPager::Row> before = m_source->before(key, kPageLines / 2);
    // With 50 rows in front, the found line is at row 50; with just 12, the window begins at the
    // source's start and the line is at row 12.
    const bool atStart = before.size() < kPageLines / 2;
    QList<KeysetPager::Row> rows = m_source->from(typed, kPageLines);
    const bool atEnd = rows.size() < kPageLines;
    const int row = static_cast<int>(before.size());
    replaceWith(before + rows, atStart, atEnd);
    return row;
}

QString PagedListModel::line(int row) const
{
    // Gives an empty text for a row outside the window.
    return m_lines.value(row);
}

QStringList PagedListModel::lines() const
{
    return m_lines;
}
