#include "sale/saledisplay.h"

#include "core/services.h"
#include "devices/counterdevices.h"
#include "devices/customerdisplay.h"
#include "ui/moneytext.h"

namespace {

void show(Services& services, const QString& top, const QString& bottom)
{
    if (services.counter)
        services.counter->showOnDisplay(top, bottom);
}

} // namespace

void displayLineAdded(Services& services, const QString& description, const QString& quantity,
                      Currency linePrice, Currency subTotal)
{
    show(services,
         displayLine(QStringLiteral("%1 x%2").arg(description.trimmed(), quantity),
                     moneyText(linePrice)),
         displayLine(QStringLiteral("Sub-Total"), moneyText(subTotal)));
}

void displayLineRemoved(Services& services, const QString& description, Currency subTotal)
{
    show(services, displayLine(QStringLiteral("Void %1").arg(description.trimmed())),
         displayLine(QStringLiteral("Sub-Total"), moneyText(subTotal)));
}

void displayTotalDue(Services& services, Currency total)
{
    show(services, displayLine(QStringLiteral("Total"), moneyText(total)), QString());
}

void displayChange(Services& services, Currency total, Currency change)
{
    show(services, displayLine(QStringLiteral("Total"), moneyText(total)),
         displayLine(QStringLiteral("Change"), moneyText(change)));
}

void displayIdle(Services& services)
{
    const QString name = services.globals.businessName.left(kDisplayColumns);
    const qsizetype pad = (kDisplayColumns - name.size()) / 2;
    show(services, QString(pad, u' ') + name, QString());
}
