#pragma once

#include <optional>

#include <QWidget>

#include "reports/reportrun.h"
#include "ui/listscreen.h"

class QChartView;
class QComboBox;
class QLabel;
class QLineEdit;
class QTreeWidget;
struct Services;

// The owner's reports: a report and a period (a day, its week, its month, or from-to;
// today's day report first), shown as a list with its notes and, where it has them, its
// charts. Enter moves on and shows the report, Page Up and Page Down step the period, P or
// File > Print prints it with its charts (or writes a PDF file), E or File > Export CSV writes
// it as a CSV file beside the PDF files. Reads only.
class frmReports : public QWidget
{
    Q_OBJECT
public:
    frmReports(Services& services, QWidget* owner);

    // Works the report out and shows it.
    void showReport(ReportKind kind, ReportPeriod::Kind periodKind, const ReportPeriod& period);
    const ReportResult& shown() const { return m_result; }
    void print();
    void exportToCsv();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    // Reads the fields; false (with the message shown) when a date is wrong.
    bool applyTyped();
    void stepPeriod(int direction);
    // A report or period chosen in its box is shown at once, from the period shown.
    void reportKindChosen();
    void periodKindChosen();
    // Enables To for a range of days, and empties it otherwise.
    void periodKindChanged();
    void showCharts();

    Services& m_services;
    ReportResult m_result;
    ReportPeriod::Kind m_periodKind = ReportPeriod::Kind::Day;
    bool m_showing = false; // showReport is setting the boxes itself
    QComboBox* m_cboReport = nullptr;
    QComboBox* m_cboPeriod = nullptr;
    QLineEdit* m_txtFrom = nullptr;
    QLineEdit* m_txtTo = nullptr;
    QTreeWidget* m_lstReport = nullptr;
    QLabel* m_lblNotes = nullptr;
    QChartView* m_chtReport = nullptr;
    QLabel* m_picGrid = nullptr;
    std::optional<ListScreenKeys> m_listKeys;
};

// Opens a new reports screen owned by owner on today's day report and makes it active. The
// caller has checked the settings right.
void openReports(Services& services, QWidget* owner);
