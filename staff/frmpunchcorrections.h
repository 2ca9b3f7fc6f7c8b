#pragma once

#include <QList>
#include <QWidget>

#include "staff/timeclock.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QTreeWidget;
struct Services;

// A manager's corrections of the time clock: an employee's shifts of the last weeks, newest
// first; Enter (or "Correct") sets a shift's punches as typed, Insert ("Add Shift") adds a shift
// that was never punched, Delete ("Remove") removes one punched by mistake. Each change goes
// into the audit trail with the shift before and after it and the manager who logged in.
class frmPunchCorrections : public QWidget
{
    Q_OBJECT
public:
    frmPunchCorrections(Services& services, QWidget* owner, const QString& managerId);

    // Shows the shifts of the employee typed in the ID field.
    void showEmployee();
    void correctSelected();
    void addShift();
    void removeSelected();

    const QList<Shift>& shown() const { return m_shifts; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    // Asks for a shift's two punches, offering the ones given; false when the manager
    // cancelled or typed no moment (told why).
    bool askPunches(const QString& title, QDateTime* in, QDateTime* out);
    const Shift* selected() const;
    // Shows the outcome of a change: the refusal, or the employee's shifts again.
    void finish(const QString& refusal, const QString& title);

    Services& m_services;
    QString m_managerId;
    QString m_empid; // the employee shown, as stored
    QList<Shift> m_shifts;
    QLineEdit* m_txtEmployee = nullptr;
    QLabel* m_lblEmployee = nullptr;
    QTreeWidget* m_lstShifts = nullptr;
    QPushButton* m_cmdCorrect = nullptr;
    QPushButton* m_cmdAdd = nullptr;
    QPushButton* m_cmdRemove = nullptr;
    QPushButton* m_cmdClose = nullptr;
};

// Opens the corrections for the manager who logged in, on the employee given (none: the
// field waits for an ID).
frmPunchCorrections* openPunchCorrections(Services& services, QWidget* owner,
                                          const QString& managerId, const QString& empid);
