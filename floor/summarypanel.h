#pragma once

#include <QDate>
#include <QList>
#include <QWidget>

#include "floor/summary.h"

class QLabel;
class QListWidget;
struct Services;
class FloorShell;

// The table summary column picSummary: title lblSummary and the list lstSummary.
class SummaryPanel : public QWidget
{
    Q_OBJECT
public:
    SummaryPanel(Services& services, FloorShell& shell, QWidget* parent);

    // Accrues all running table time, lists every table and tests each busy table's alarm.
    void buildSummary();
    // Places the title and the list inside the column (sizes in pixels of the column).
    void arrange();

    // The design's lines ("Table 5   2      $12.50"), without the time played shown beside.
    QStringList lines() const;
    // The lines as shown.
    QStringList shownLines() const;

signals:
    // The tables as this rebuild found them, before their alarms are tested.
    void rebuilt(const QList<SummaryRow>& rows);

private:
    Services& m_services;
    FloorShell& m_shell;
    QLabel* m_title;
    QListWidget* m_list;
    int m_rebuilds = 0;
    QDate m_expiriesWrittenOff; // the day the expired package hours were last written off
};
