#pragma once

#include <QWidget>

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
struct Services;

// The time clock at the desk: an employee types his ID and password and punches (Enter), in
// when he is out, out when he is in; the box says which, and the list shows who is clocked in
// at any desk. "Corrections" opens the corrections of missed punches behind the right
// Refunds and Corrections. Esc or File > Quit closes it.
class frmTimeClock : public QWidget
{
    Q_OBJECT
public:
    frmTimeClock(Services& services, QWidget* owner);
    ~frmTimeClock() override;

    // Checks the ID and password and clocks the employee in or out.
    void punch();
    void openCorrections();
    // Re-reads who is clocked in.
    void showClockedIn();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void refuse(const QString& text, QLineEdit* field);

    Services& m_services;
    QLabel* m_lblError = nullptr;
    QLineEdit* m_txtEmployee = nullptr;
    QLineEdit* m_txtPassword = nullptr;
    QPushButton* m_cmdPunch = nullptr;
    QPushButton* m_cmdCorrections = nullptr;
    QPushButton* m_cmdCancel = nullptr;
    QListWidget* m_lstClockedIn = nullptr;
};

// Opens a new time clock owned by owner and makes it active. Needs no right.
frmTimeClock* openTimeClock(Services& services, QWidget* owner);
