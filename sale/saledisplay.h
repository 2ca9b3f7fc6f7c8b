#pragma once

#include <QString>

#include "data/currency.h"

struct Services;

// What the customer display shows of the sale at the counter, two lines of twenty columns:
// each line as it is added with the running sub-total under it, the total to pay, the change
// once the sale is posted, and the business name while no sale is under way. Nothing when the
// workstation has no display.

void displayLineAdded(Services& services, const QString& description, const QString& quantity,
                      Currency linePrice, Currency subTotal);
void displayLineRemoved(Services& services, const QString& description, Currency subTotal);
void displayTotalDue(Services& services, Currency total);
void displayChange(Services& services, Currency total, Currency change);
void displayIdle(Services& services);
