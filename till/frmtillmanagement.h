#pragma once

#include <QWidget>

class QAction;
class QLabel;
class QPushButton;
struct Services;
class frmTillCountDown;

// Till management: shows the workstation's till and its sales since its last count-down,
// reads it in the middle of a shift, records money paid into it or out of it, signs the till out (optionally assigning another at
// once) and opens the count-down.
// One instance, kept by the main screen; closing it only hides it.
class frmTillManagement : public QWidget
{
    Q_OBJECT
public:
    frmTillManagement(Services& services, QWidget* owner);
    ~frmTillManagement() override;

    // Shows the screen and makes it the active one.
    void showScreen();
    // Runs on every activation: the assigned till and its total sales, or the "Till Error"
    // box and the screen closes when the till is not on file.
    void displayTill();
    // Signs the current till out, then asks for the next one.
    void signOutTill();
    // Shows the one count-down screen: brought to the front when it is open already.
    void showCountDown();
    // Prints the running totals of the workstation's till (or writes them as a PDF file),
    // marked as a read; nothing stored changes.
    void readTill();
    // Money put into the drawer or taken out of it for a reason, behind the right Refunds and
    // Corrections: asks for the amount and the reason and stores them against the till.
    void paidIn();
    void paidOut();

    frmTillCountDown& countDown() { return *m_countDown; }

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void recordPaidMoney(bool in);

private:
    Services& m_services;
    frmTillCountDown* m_countDown = nullptr;
    QLabel* m_lblCurrentTill = nullptr;
    QLabel* m_lblCurrentSales = nullptr;
    QPushButton* m_cmdCancel = nullptr;
    QPushButton* m_cmdSignOut = nullptr;
    QPushButton* m_cmdCountDown = nullptr;
    QPushButton* m_cmdReadTill = nullptr;
    QPushButton* m_cmdPaidIn = nullptr;
    QPushButton* m_cmdPaidOut = nullptr;
    QAction* m_mnuQuit = nullptr;
};
