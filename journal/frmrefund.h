#pragma once

#include <functional>
#include <optional>

#include <QWidget>

#include "journal/refunds.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTreeWidget;
struct Services;

// The refund of a posted sale, opened by R in the sales journal: each line with what was sold
// and what is left of it, how many of it to refund and whether they go back to stock, the
// tender to pay back, and the reason. Refund asks the login of an employee with Refunds and
// Corrections, then posts the refund as its own record and prints its receipt as the settings
// say.
class frmRefund : public QWidget
{
    Q_OBJECT
public:
    frmRefund(Services& services, QWidget* owner, RefundableSale sale,
              std::function<void()> refunded);

    // What the refund as shown pays back.
    Currency amount() const;

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void showLines();
    void lineChosen();
    void quantityEdited();
    void restockToggled();
    void wholeSale();
    void refund();
    RefundRequest requestShown() const;

    Services& m_services;
    RefundableSale m_sale;
    std::function<void()> m_refunded;
    QList<RefundRequest::Line> m_lines; // one per line of the sale, in its order

    QLabel* m_lblSale = nullptr;
    QTreeWidget* m_lstLines = nullptr;
    QLineEdit* m_txtQuantity = nullptr;
    QCheckBox* m_chkRestock = nullptr;
    QComboBox* m_cboTender = nullptr;
    QLineEdit* m_txtReason = nullptr;
    QLabel* m_lblAmount = nullptr;
    QPushButton* m_cmdWhole = nullptr;
    QPushButton* m_cmdRefund = nullptr;
    QPushButton* m_cmdCancel = nullptr;
};

// R in the sales journal: the refund screen of the sale, or a box saying why it cannot be
// refunded (a refund itself, nothing left of it).
void openRefund(Services& services, QWidget* owner, qint64 transactionID,
                std::function<void()> refunded);
// V in the sales journal: the void of a sale of this desk's till before its count-down, after
// a question, the login and the reason.
bool voidSale(Services& services, QWidget* owner, qint64 transactionID);
