#pragma once

#include <QDialog>

#include "staff/authorization.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QTimer;
struct Services;

// The login dialog: an employee ID and a password, checked against the employee records
// for the right in Globals::requiredRight. The answer goes into Globals::accessGranted.
// Opened through authorize(); tests drive a shown instance directly.
class frmLogin : public QDialog
{
    Q_OBJECT
public:
    frmLogin(Services& services, QWidget* owner);

    // OK and Cancel, as the buttons and the keys run them.
    void runOk();
    void reject() override;
    // The employee ID typed for a granted check (spaces around it removed); empty otherwise.
    QString grantedEmployee() const { return m_grantedEmployee; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void showError(const QString& text);
    void clearError();
    void userNameLeft();
    void refuseUnknownEmployee();
    void reportUnreadable(const QString& problem);
    void finish(bool granted);

    Services& m_services;
    EmployeeCheck m_check;
    QLabel* m_lblError;
    QLineEdit* m_txtUserName;
    QLineEdit* m_txtPassword;
    QPushButton* m_cmdOK;
    QPushButton* m_cmdCancel;
    QTimer* m_timer1;
    bool m_closing = false;
    QString m_grantedEmployee;
};
