#pragma once

#include <QList>
#include <QWidget>

#include "sale/discounts.h"

class QComboBox;
class QLineEdit;
class QPushButton;
class QTreeWidget;
struct Services;

// The settings screen's list of discounts the sale screen offers: each with its name, whether
// it takes a percent, an amount (an amount of 0: typed at the sale) or everything (a comp),
// what it applies to, and the amount above which it needs the login of an employee with
// Refunds and Corrections. The list changes on the screen; Save stores it as one transaction.
class frmDiscounts : public QWidget
{
    Q_OBJECT
public:
    frmDiscounts(Services& services, QWidget* owner, const QString& employeeID = QString());

    void load();
    bool save();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void showList();
    void discountChosen();
    void kindChosen();
    void putDiscount();
    void removeDiscount();
    bool refuse(const QString& problem, QWidget* field);

    Services& m_services;
    QString m_employeeID;
    QList<Discount> m_list;   // as the list shows it
    QList<Discount> m_loaded; // as stored when the screen was filled
    bool m_saved = false;

    QTreeWidget* m_lstDiscounts = nullptr;
    QLineEdit* m_txtName = nullptr;
    QComboBox* m_cboKind = nullptr;
    QLineEdit* m_txtValue = nullptr;
    QComboBox* m_cboAppliesTo = nullptr;
    QLineEdit* m_txtLimit = nullptr;
    QPushButton* m_cmdPut = nullptr;
    QPushButton* m_cmdRemove = nullptr;
    QPushButton* m_cmdSave = nullptr;
    QPushButton* m_cmdClose = nullptr;
};

void openDiscounts(Services& services, QWidget* owner, const QString& employeeID);
