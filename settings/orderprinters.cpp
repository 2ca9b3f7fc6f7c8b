#include "settings/orderprinters.h"

#include <QCoreApplication>
#include <QSqlQuery>

#include "core/countersetup.h"
#include "data/audit.h"
#include "data/database.h"
#include "data/transaction.h"
#include "settings/settingsinput.h"

namespace {

struct Texts
{
    Q_DECLARE_TR_FUNCTIONS(orderprinters)
};

} // namespace

QList<OrderPrinterEntry> listOrderPrinters(Database& db)
{
    QSqlQuery q = db.read(QStringLiteral("SELECT itemGroup, printer FROM tblOrderPrinter "
                                         "ORDER BY itemGroup"));
    QList<OrderPrinterEntry> entries;
    while (q.next())
        entries.append({q.value(0).toString(), q.value(1).toString()});
    return entries;
}

OrderPrinterRefusal setOrderPrinter(Database& db, const AuditStamp& stamp,
                                    const QString& itemGroup, const QString& typedAddress)
{
    using Field = OrderPrinterRefusal::Field;
    const QString group = itemGroup.trimmed();
    if (group.isEmpty())
        return {Field::Group, Texts::tr("Please enter the item group whose tickets the printer prints.")};
    const std::optional<DeviceAddress> address =
        readTypedAddress(DeviceAddress::Kind::Network, typedAddress);
    if (!address)
        return {Field::Printer,
                Texts::tr("Please enter the order printer's host name or address, with "
                          "\":port\" when it is not 9100.")};
    const QString stored = addressText(*address);
    Transaction transaction(db);
    QSqlQuery before = db.read(QStringLiteral("SELECT printer FROM tblOrderPrinter "
                                              "WHERE itemGroup = ?"),
                               {group});
    const bool had = before.next();
    const QString old = had ? before.value(0).toString() : QString();
    before.finish();
    if (had)
        db.write(QStringLiteral("UPDATE tblOrderPrinter SET printer = ? WHERE itemGroup = ?"),
                 {stored, group});
    else
        db.write(QStringLiteral("INSERT INTO tblOrderPrinter (itemGroup, printer) VALUES (?, ?)"),
                 {group, stored});
    appendAudit(db, stamp, AuditAction::settingsChanged,
                QStringLiteral("order printer of %1 \"%2\" -> \"%3\"").arg(group, old, stored));
    transaction.commit();
    return {};
}

bool removeOrderPrinter(Database& db, const AuditStamp& stamp, const QString& itemGroup)
{
    Transaction transaction(db);
    if (db.write(QStringLiteral("DELETE FROM tblOrderPrinter WHERE itemGroup = ?"),
                 {itemGroup.trimmed()})
        == 0)
        return false;
    appendAudit(db, stamp, AuditAction::settingsChanged,
                QStringLiteral("order printer of %1 removed").arg(itemGroup.trimmed()));
    transaction.commit();
    return true;
}
