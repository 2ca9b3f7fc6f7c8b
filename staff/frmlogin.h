#pragma once

#include <QDialog>

#include "staff/authorization.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QTimer;
struct Services;

// The login dialog: an employee ID and a password, checked against the employee records
// for one right (right(), the design's requiredRight). Its answer is access(). Opened
// through authorize(); tests drive a shown instance directly.
class frmLogin : public QDialog
{
    Q_OBJECT
public:
    frmLogin(Services& services, QWidget* owner, qint16 right);

    // Refused until an employee holding the right has logged in.
    const Access& access() const { return m_access; }
    qint16 right() const { return m_right; }

    // OK and Cancel, as the buttons and the keys run them.
    void runOk();
    void reject() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void showError(const QString& text);
    void clearError();
    void userNameLeft();
    void refuseUnknownEmployee();
    void reportUnreadable(const QString& problem);
    void finish(const Access& access);

    Services& m_services;
    EmployeeCheck m_check;
    qint16 m_right;
    Access m_access;
    QLabel* m_lblError;
    QLineEdit* m_txtUserName;
    QLineEdit* m_txtPassword;
    QPushButton* m_cmdOK;
    QPushButton* m_cmdCancel;
    QTimer* m_timer1;
    bool m_closing = false;
};
