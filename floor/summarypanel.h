#pragma once

#include <QWidget>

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

    QStringList lines() const;

private:
    Services& m_services;
    FloorShell& m_shell;
    QLabel* m_title;
    QListWidget* m_list;
    int m_rebuilds = 0;
};
