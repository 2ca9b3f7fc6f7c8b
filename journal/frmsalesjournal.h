#pragma once

#include <optional>

#include <QDate>
#include <QWidget>

#include "ui/listscreen.h"

class QLabel;
class QLineEdit;
class QTreeWidget;
struct Services;

// The sales journal: the sales posted on one day (today when it opens), newest first, with
// time, transaction number, total and tenders, the refunds and voids among them. Enter on a
// sale shows its lines; P prints a copy of its receipt; R refunds it, V voids it. Page Up and Page Down step a day back and forward. Reads only.
class frmSalesJournal : public QWidget
{
    Q_OBJECT
public:
    frmSalesJournal(Services& services, QWidget* owner);

    // Lists the sales of that day.
    void showDay(const QDate& day);
    QDate day() const { return m_day; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void dayTyped();
    void showLines();
    void reprint();
    qint64 selectedSale() const;

    Services& m_services;
    QDate m_day;
    QLineEdit* m_txtDay = nullptr;
    QLabel* m_lblDaySummary = nullptr;
    QTreeWidget* m_lstSales = nullptr;
    QTreeWidget* m_lstLines = nullptr;
    QLabel* m_lblHelp = nullptr;
    std::optional<ListScreenKeys> m_listKeys;
};

// Opens a new sales journal owned by owner on today's sales and makes it active.
void openSalesJournal(Services& services, QWidget* owner);
