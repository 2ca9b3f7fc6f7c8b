#pragma once

#include <QGroupBox>
#include <QString>

struct Services;
class QLabel;
class QListWidget;
class QPushButton;

// The account of the member shown on the maintenance screen (`fraAccount`): his balance,
// credit and what is available, the hours left in his packages, his last entries, and the commands on it: a statement of a
// period (printed or as PDF), an adjustment and a new credit limit, both behind the right
// "Refunds and Corrections" and audited. The rules are accounts/ledger and accounts/statement.
class MemberAccountPanel : public QGroupBox
{
    Q_OBJECT
public:
    MemberAccountPanel(Services& services, QWidget* parent);

    // Shows the member's account as stored now; an empty number hides the panel.
    void showAccount(const QString& memberID);

    void printStatement();
    void adjustBalance();
    void changeCreditLimit();

private:
    // The login for a correction; the employee as stored, or empty when refused or cancelled.
    QString authorizedEmployee();

    static constexpr int kEntriesShown = 10;

    Services& m_services;
    QString m_memberID;
    QLabel* m_lblBalance = nullptr;
    QLabel* m_lblPackages = nullptr; // his packages of hours: left of each and until when
    QListWidget* m_lstEntries = nullptr;
    QPushButton* m_cmdStatement = nullptr;
    QPushButton* m_cmdAdjust = nullptr;
    QPushButton* m_cmdCreditLimit = nullptr;
};
