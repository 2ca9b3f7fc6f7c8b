#pragma once

#include <initializer_list>
#include <utility>

#include <QStringList>

#include "sale/frmpurchase.h"
#include "tests/support/screendriver.h"

// Drives the sale screen that is open, by its keys.
class SaleDriver : public ScreenDriver
{
public:
    // Finds the visible sale screen and makes it the active window. False when none is open.
    bool attach();
    frmPurchase* screen() const { return qobject_cast<frmPurchase*>(screenWidget()); }

    // Enter (unless item entry is on), then each code and quantity with Enter; the items stay
    // in the bag.
    void sell(std::initializer_list<std::pair<const char*, const char*>> lines);
    // The empty code: on to payment, past the discount type to the payment method.
    void toPayment();
    void pay(const QString& method, const QString& amount);
    QStringList bag() const;
};
