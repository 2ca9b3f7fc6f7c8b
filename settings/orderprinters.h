#pragma once

#include <QList>
#include <QString>

class Database;
struct AuditStamp;

// Which order printer each item group's tickets go to (tblOrderPrinter), for the whole hall:
// the bar and the kitchen print what every desk sells.
struct OrderPrinterEntry
{
    QString itemGroup;
    QString printer; // the stored address ("tcp:10.0.0.9:9100")
};

// In group order. Throws DbError.
QList<OrderPrinterEntry> listOrderPrinters(Database& db);

// Why an order printer was not stored: the message, and which field is wrong.
struct OrderPrinterRefusal
{
    enum class Field { None, Group, Printer };
    Field field = Field::None; // None: stored
    QString problem;
};

// Sends the group's tickets to the network printer typed (host[:port]), replacing the one it
// had, with the audit trail's "Settings Changed" row, as one transaction. Refused, storing
// nothing, without a group or with an address that is none. Throws DbError.
OrderPrinterRefusal setOrderPrinter(Database& db, const AuditStamp& stamp,
                                    const QString& itemGroup, const QString& typedAddress);
// The group sends no tickets any more; false when it had no printer. Throws DbError.
bool removeOrderPrinter(Database& db, const AuditStamp& stamp, const QString& itemGroup);
