/*
 * Composes the customer display's two lines for the stages of a sale: line added, line removed,
 * total due, change and idle. Each function formats its texts and passes both to show in one call,
 * and none keeps state, so the caller supplies the running sub-total.
 */
#include "sale/saledisplay.h"

#include <QCoreApplication>

#include "core/services.h"
#include "devices/counterdevices.h"
#include "devices/customerdisplay.h"
#include "ui/moneytext.h"

namespace {

// The customer's lines in the operator's language.
struct Texts
{
    Q_DECLARE_TR_FUNCTIONS(saledisplay)
};

void show(Services& services, const QString& top, const QString& bottom)
{
    // Without counter devices the call does nothing, so callers need not check.
    if (services.counter)
        services.counter->showOnDisplay(top, bottom);
}

} // namespace

void displayLineAdded(Services& services, const QString& description, const QString& quantity,
                      Currency linePrice, Currency subTotal)
{
    // The description is trimmed so that stray blanks do not use up display columns.
    show(services,
         displayLine(QStringLiteral("%1 x%2").arg(description.trimmed(), quantity),
                     moneyText(linePrice)),
         displayLine(Texts::tr("Sub-Total"), moneyText(subTotal)));
}

void displayLineRemoved(Services& services, const QString& description, Currency subTotal)
{
    show(services, displayLine(Texts::tr("Void %1").arg(description.trimmed())),
         displayLine(Texts::tr("Sub-Total"), moneyText(subTotal)));
}

void displayTotalDue(Services& services, Currency total)
{
    show(services, displayLine(Texts::tr("Total"), moneyText(total)), QString());
}

void displayChange(Services& services, Currency total, Currency change)
{
    show(services, displayLine(Texts::tr("Total"), moneyText(total)),
         displayLine(Texts::tr("Change"), moneyText(change)));
}

void displayIdle(Services& services)
{
    // Cutting the name first keeps the padding from going negative. With 20 columns a name of 9
    // letters gets 5 spaces.
    const QString name = services.globals.businessName.left(kDisplayColumns);
    const qsizetype pad = (kDisplayColumns - name.size()) / 2;
    show(services, QString(pad, u' ') + name, QString());
}
