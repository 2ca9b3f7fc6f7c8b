/*
 * Loads, saves and compares the devices wired to one workstation's counter, held in a single table
 * row per workstation. Addresses travel as short texts: addressText writes them for
 * storeCounterSetup and readAddressText parses them for readCounterSetup, so a change to the form
 * of one needs the same change in the other. addressShown is for display only and is not parsed
 * back. counterSetupChanges uses the stored form too, so the audit trail shows what the row holds.
 */
#include "core/countersetup.h"

#include <QSqlQuery>
#include <QStringList>

#include "data/database.h"

namespace {

// A host or a device name with the port or speed after the last colon.
std::optional<std::pair<QString, int>> withNumber(const QString& text, int lowest, int highest)
{
    const qsizetype colon = text.lastIndexOf(u':');
    if (colon <= 0)
        return std::nullopt;
    bool ok = false;
    const int number = text.mid(colon + 1).toInt(&ok);
    if (!ok || number < lowest || number > highest)
        return std::nullopt;
    return std::make_pair(text.left(colon), number);
}

} // namespace

QString addressText(const DeviceAddress& a)
{
    // There is no default case, so a compiler that checks switches over enums can point here when
    // a new Kind is added.
    switch (a.kind) {
    case DeviceAddress::Kind::None:
        return QStringLiteral(""); // stored as empty text, never as no value
    case DeviceAddress::Kind::Network:
        return QStringLiteral("tcp:%1:%2").arg(a.target).arg(a.port);
    case DeviceAddress::Kind::UsbDevice:
        return QStringLiteral("usb:") + a.target;
    case DeviceAddress::Kind::Serial:
        return QStringLiteral("serial:%1:%2").arg(a.target).arg(a.baud);
    }
    return QStringLiteral("");
}

std::optional<DeviceAddress> readAddressText(const QString& text)
{
    DeviceAddress a;
    // Empty text is a valid address of kind None, unlike text that cannot be parsed, which gives
    // nullopt. Callers can so tell "no device" from a damaged row.
    if (text.isEmpty())
        return a;
    // The size check refuses a bare "usb:" with no device file after it. The rest is taken whole,
    // colons included, as this kind carries no number.
    if (text.startsWith(QLatin1String("usb:")) && text.size() > 4) {
        a.kind = DeviceAddress::Kind::UsbDevice;
        a.target = text.mid(4);
        return a;
    }
    if (text.startsWith(QLatin1String("tcp:"))) {
        // Only the number that belongs to the kind is read; baud keeps its default here, as port
        // does for a serial address.
        const auto parts = withNumber(text.mid(4), 1, 65535);
        if (!parts || parts->first.isEmpty())
            return std::nullopt;
        a.kind = DeviceAddress::Kind::Network;
        a.target = parts->first;
        a.port = parts->second;
        return a;
    }
    if (text.startsWith(QLatin1String("serial:"))) {
        const auto parts = withNumber(text.mid(7), 300, 921600);
        if (!parts || parts->first.isEmpty())
            return std::nullopt;
        a.kind = DeviceAddress::Kind::Serial;
        a.target = parts->first;
        a.baud = parts->second;
        return a;
    }
    return std::nullopt;
}

QString addressShown(const DeviceAddress& a)
{
    switch (a.kind) {
    case DeviceAddress::Kind::None:
        return QString();
    case DeviceAddress::Kind::Network:
        return QStringLiteral("%1 port %2").arg(a.target).arg(a.port);
    case DeviceAddress::Kind::UsbDevice:
        return a.target;
    case DeviceAddress::Kind::Serial:
        return QStringLiteral("%1 at %2 baud").arg(a.target).arg(a.baud);
    }
    return QString();
}

// The dots divided by 12 give the columns: 384 / 12 = 32 and 576 / 12 = 48. Any width other than
// 58 is treated as 80 mm.
int receiptColumns(int paperWidth)
{
    // Font A is 12 dots wide: 384 dots print on a 58 mm roll, 576 on an 80 mm one.
    return paperWidth == 58 ? 32 : 48;
}

CounterSetup readCounterSetup(Database& db)
{
    CounterSetup setup;
    QSqlQuery q = db.read(QStringLiteral("SELECT receiptPrinter, paperWidth, codePage, "
                                         "tillReportOnPrinter, customerDisplay, scanAddsOne "
                                         "FROM tblWorkstationDevice WHERE workstation = ?"),
                          {db.workstation()});
    // The values below are read by position, so their indexes must follow the order of the columns
    // in the SELECT.
    if (!q.next())
        return setup;
    // A stored address that does not read is taken as nothing attached.
    setup.receiptPrinter = readAddressText(q.value(0).toString()).value_or(DeviceAddress());
    // Forces the width to one of the two known rolls: a stored 0, NULL or 76 becomes 80.
    setup.paperWidth = q.value(1).toInt() == 58 ? 58 : 80;
    setup.codePageTable = q.value(2).toInt();
    setup.tillReportOnReceiptPrinter = q.value(3).toInt() != 0;
    setup.customerDisplay = readAddressText(q.value(4).toString()).value_or(DeviceAddress());
    setup.scanAddsOne = q.value(5).toInt() != 0;
    return setup;
}

void storeCounterSetup(Database& db, const CounterSetup& s)
{
    // One list serves both statements below, which is why the INSERT names its columns in the
    // order of the UPDATE, with workstation last to match the WHERE. A new column must go into the
    // same place in all three.
    const QVariantList values = {addressText(s.receiptPrinter), s.paperWidth, s.codePageTable,
                                 s.tillReportOnReceiptPrinter ? 1 : 0,
                                 addressText(s.customerDisplay), s.scanAddsOne ? 1 : 0,
                                 db.workstation()};
    const int changed = db.write(QStringLiteral("UPDATE tblWorkstationDevice SET "
                                                "receiptPrinter = ?, paperWidth = ?, "
                                                "codePage = ?, tillReportOnPrinter = ?, "
                                                "customerDisplay = ?, scanAddsOne = ? "
                                                "WHERE workstation = ?"),
                                 values);
    if (changed == 0)
        db.write(QStringLiteral("INSERT INTO tblWorkstationDevice (receiptPrinter, paperWidth, "
                                "codePage, tillReportOnPrinter, customerDisplay, scanAddsOne, "
                                "workstation) VALUES (?, ?, ?, ?, ?, ?, ?)"),
                 values);
}

// Each field of CounterSetup is compared by hand, so a field added there goes unreported until it
// gets its own test here. Going from 80 to 58 mm and turning scanAddsOne on gives "paper 80 mm ->
// 58 mm; a scanned code adds one no -> yes".
QString counterSetupChanges(const CounterSetup& a, const CounterSetup& b)
{
    QStringList parts;
    // The quotes make an address of kind None visible as "" instead of a gap.
    const auto quoted = [](const QString& t) { return u'"' + t + u'"'; };
    const auto yesNo = [](bool v) { return v ? QStringLiteral("yes") : QStringLiteral("no"); };
    if (!(a.receiptPrinter == b.receiptPrinter))
        parts << QStringLiteral("receipt printer %1 -> %2")
                     .arg(quoted(addressText(a.receiptPrinter)),
                          quoted(addressText(b.receiptPrinter)));
    if (a.paperWidth != b.paperWidth)
        parts << QStringLiteral("paper %1 mm -> %2 mm").arg(a.paperWidth).arg(b.paperWidth);
    if (a.codePageTable != b.codePageTable)
        parts << QStringLiteral("code page %1 -> %2").arg(a.codePageTable).arg(b.codePageTable);
    if (a.tillReportOnReceiptPrinter != b.tillReportOnReceiptPrinter)
        parts << QStringLiteral("till report on the receipt printer %1 -> %2")
                     .arg(yesNo(a.tillReportOnReceiptPrinter), yesNo(b.tillReportOnReceiptPrinter));
    if (!(a.customerDisplay == b.customerDisplay))
        parts << QStringLiteral("customer display %1 -> %2")
                     .arg(quoted(addressText(a.customerDisplay)),
                          quoted(addressText(b.customerDisplay)));
    if (a.scanAddsOne != b.scanAddsOne)
        parts << QStringLiteral("a scanned code adds one %1 -> %2")
                     .arg(yesNo(a.scanAddsOne), yesNo(b.scanAddsOne));
    return parts.join(QStringLiteral("; "));
}
