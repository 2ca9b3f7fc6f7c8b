#pragma once

#include <initializer_list>
#include <utility>

#include <QPointer>
#include <QString>
#include <QStringList>

#include "sale/frmpurchase.h"

// Drives the sale screen that is open by its keys, as an operator at the desk would.
class SaleDriver
{
public:
    // Finds the visible sale screen and makes it the active window. False when none is open.
    bool attach();
    frmPurchase* screen() const { return m_screen.data(); }
    bool closed();

    void key(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
    void type(const QString& text);
    // Enter (unless item entry is on), then each code and quantity with Enter.
    void sell(std::initializer_list<std::pair<const char*, const char*>> lines);
    // The empty code: on to payment, past the discount type to the payment method.
    void toPayment();
    void pay(const QString& method, const QString& amount);
    QStringList bag() const;
    QString text(const char* name) const;
    bool isShown(const char* name) const;
    // The objectName of the control with the focus (a combo box for its own line edit).
    static QString focused();

private:
    QWidget* control(const char* name) const;
    QPointer<frmPurchase> m_screen;
};
