#pragma once

#include <optional>

#include <QList>
#include <QWidget>

#include "audit/audittrail.h"
#include "ui/listscreen.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QTreeWidget;
struct Services;

// The audit trail: what was recorded, newest first, with when, who (the employee authorized,
// else the till), the action and its detail. Filtered by a day (empty: every day) and a kind
// (or every kind); Enter in either field applies them, Page Up and Page Down step the day.
// P or File > Print sends the list as shown to the report printer (or a PDF file). Reads only.
class frmAuditTrail : public QWidget
{
    Q_OBJECT
public:
    frmAuditTrail(Services& services, QWidget* owner);

    // Shows the rows the filter lets through.
    void showFiltered(const AuditFilter& filter);
    const AuditFilter& filter() const { return m_filter; }
    const QList<AuditRow>& shownRows() const { return m_rows; }
    void print();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    // Reads the two fields; false (with the message shown) when the day is not a date.
    bool applyTypedFilter();
    void stepDay(int days);

    Services& m_services;
    AuditFilter m_filter;
    QList<AuditRow> m_rows;
    QLineEdit* m_txtDay = nullptr;
    QComboBox* m_cboKind = nullptr;
    QLabel* m_lblCount = nullptr;
    QTreeWidget* m_lstAudit = nullptr;
    QLabel* m_lblDetail = nullptr; // the chosen row's detail whole, however long
    std::optional<ListScreenKeys> m_listKeys;
};

// Opens a new audit trail screen owned by owner, on today's rows, and makes it active. The
// caller has checked the employeeManagement right.
void openAuditTrail(Services& services, QWidget* owner);
