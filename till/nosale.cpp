/*
 * Opens the cash drawer without a sale and keeps a record of why. runNoSale checks for a drawer,
 * has the right authorised, asks the reason and hands it to recordNoSale, which writes one audit
 * row in its own transaction. The drawer opens only after that row is committed, so a failed store
 * leaves it shut.
 */
#include "till/nosale.h"

#include <QCoreApplication>

#include "core/services.h"
#include "data/audit.h"
#include "data/clock.h"
#include "data/database.h"
#include "data/dberror.h"
#include "data/transaction.h"
#include "devices/counterdevices.h"
#include "staff/authorization.h"
#include "ui/dialogs.h"

namespace {

// This file's texts in the operator's language.
struct Texts
{
    Q_DECLARE_TR_FUNCTIONS(nosale)
};

QString title()
{
    return Texts::tr("No Sale");
}

} // namespace

bool recordNoSale(Database& db, const AuditStamp& stamp, const QString& reason)
{
    // Trimmed before it is cut, so leading blanks do not use up the 120 characters; a reason of
    // 130 is kept as its first 120 without a message.
    const QString kept = reason.trimmed().left(kNoSaleReasonLength);
    if (kept.isEmpty())
        return false;
    Transaction transaction(db);
    appendAudit(db, stamp, AuditAction::noSale, kept);
    transaction.commit();
    return true;
}

void runNoSale(Services& services, QWidget* parent)
{
    // Tested before the login, so nobody is asked to sign in for a drawer that is not there. The
    // pointer may be null, so it is checked first.
    if (!services.counter || !services.counter->hasReceiptPrinter()) {
        services.dialogs.inform(parent,
                                Texts::tr("No cash drawer is connected to this "
                                          "workstation.\nThe receipt printer it is "
                                          "attached to is chosen in the settings."),
                                title());
        return;
    }
    const Access access = authorize(services, parent, Right::openAllCashDrawers);
    if (!access)
        return;
    const QString reason = services.dialogs.input(
        parent, Texts::tr("Why is the cash drawer opened without a sale?"), title());
    try {
        if (!recordNoSale(services.db, {services.clock.now(), access.empid}, reason))
            return;
    } catch (const DbError& e) {
        services.dialogs.warn(parent,
                              Texts::tr("The drawer was not opened: the reason could not "
                                        "be stored.\n\n")
                                  + e.text(),
                              Texts::tr("Database Error"));
        return;
    }
    services.counter->openCashDrawer();
}
