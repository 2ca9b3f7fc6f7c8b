#include "settings/settingsinput.h"

#include <QCoreApplication>
#include <QRegularExpression>

#include "core/mainscreenapi.h"
#include "core/services.h"
#include "data/retry.h"
#include "data/transaction.h"
#include "devices/counterdevices.h"
#include "data/typedtext.h"
#include "devices/escposcodepage.h"
#include "ui/moneytext.h"
#include "ui/weekdays.h"

namespace {

// This file's texts in the operator's language.
struct Texts
{
    Q_DECLARE_TR_FUNCTIONS(settingsinput)
};

// One backup field: its text, the range it takes, where a refusal puts the focus and what it
// says.
struct BackupField
{
    const QString* text;
    int least;
    int most;
    const char* field;
    QString refusal;
    int* into;
};

constexpr int kMostReservationMinutes = 24 * 60;

// Gives the objectName of one field in a numbered row: "txtOpens" and 3 make "txtOpens(3)",
// Wednesday's opening time.
QString indexed(const char* name, int i)
{
    return QStringLiteral("%1(%2)").arg(QString::fromLatin1(name)).arg(i);
}

} // namespace

std::optional<QString> readTimeOfDay(const QString& typed)
{
    // The colon and both minute digits are required, so "930" and "9:5" are refused, while " 9:30
    // " passes and comes back as "09:30".
    static const QRegularExpression form(QStringLiteral("^(\\d{1,2}):(\\d{2})$"));
    const QRegularExpressionMatch m = form.match(typed.trimmed());
    if (!m.hasMatch())
        return std::nullopt;
    const int hours = m.captured(1).toInt();
    const int minutes = m.captured(2).toInt();
    if (hours > 23 || minutes > 59)
        return std::nullopt;
    return QStringLiteral("%1:%2").arg(hours, 2, 10, QChar(u'0')).arg(minutes, 2, 10, QChar(u'0'));
}

std::optional<DeviceAddress> readTypedAddress(DeviceAddress::Kind kind, const QString& typed)
{
    const QString text = typed.trimmed();
    DeviceAddress address;
    address.kind = kind;
    if (kind == DeviceAddress::Kind::None)
        return DeviceAddress();
    if (text.isEmpty() || text.contains(u' '))
        return std::nullopt;
    // A number after the last colon is the port or the speed.
    const auto split = [&](int lowest, int highest, int& number) -> std::optional<QString> {
        const qsizetype colon = text.lastIndexOf(u':');
        if (colon < 0)
            return text;
        bool ok = false;
        const int value = text.mid(colon + 1).toInt(&ok);
        if (!ok || value < lowest || value > highest || colon == 0)
            return std::nullopt;
        number = value;
        return text.left(colon);
    };
    std::optional<QString> target;
    switch (kind) {
    case DeviceAddress::Kind::None:
        break;
    case DeviceAddress::Kind::Network:
        target = split(1, 65535, address.port);
        break;
    case DeviceAddress::Kind::UsbDevice:
        target = text;
        break;
    case DeviceAddress::Kind::Serial:
        target = split(300, 921600, address.baud);
        break;
    }
    if (!target || target->isEmpty())
        return std::nullopt;
    if (kind != DeviceAddress::Kind::Network && !target->startsWith(u'/'))
        return std::nullopt;
    address.target = *target;
    return address;
}

SettingsCheck checkSettings(const SettingsInput& in)
{
    SettingsCheck check;
    auto refuse = [&check](const QString& problem, const QString& field) {
        check.problem = problem;
        check.field = field;
        return check;
    };
    const HallFormatCheck format = checkHallFormat(in.format);
    if (!format.format)
        return refuse(format.problem, format.field);
    // The tax rate is read the way the hall is about to write numbers.
    const ScopedHallFormat typedIn(*format.format);
    HallSettings s;
    s.format = *format.format;
    s.businessName = in.businessName.trimmed();
    s.businessStreet = in.businessStreet.trimmed();
    s.businessCity = in.businessCity.trimmed();
    s.businessState = in.businessState.trimmed();
    s.businessZip = in.businessZip.trimmed();
    s.businessPhone = in.businessPhone.trimmed();
    s.businessMisc = in.businessMisc.trimmed();
    s.hasTax = in.hasTax;
    if (in.taxRate.trimmed().isEmpty() && !in.hasTax) {
        s.taxRate = 0.0;
    } else {
        QString rateText = in.taxRate.trimmed();
        if (rateText.endsWith(u'%'))
            rateText.chop(1);
        const std::optional<double> rate = readTypedNumber(rateText);
        if (!rate || *rate < 0.0 || *rate > 100.0)
            return refuse(Texts::tr("The tax rate is a percentage from 0 to 100."),
                          QStringLiteral("txtTaxRate"));
        s.taxRate = *rate;
    }
    s.layoutBackColor = in.layoutBackColor;
    for (int i = 0; i < 7; ++i) {
        const SettingsInput::Day& day = in.hours[i];
        OpeningHours& hours = s.hours[i];
        hours.weekday = i + 1;
        hours.closed = day.closed;
        const std::optional<QString> opens = readTimeOfDay(day.opens);
        if (!opens)
            return refuse(Texts::tr("Please enter the opening time of %1 as HH:MM, from "
                                    "00:00 to 23:59.")
                              .arg(weekdayName(i + 1)),
                          indexed("txtOpens", i + 1));
        const std::optional<QString> closes = readTimeOfDay(day.closes);
        if (!closes)
            return refuse(Texts::tr("Please enter the closing time of %1 as HH:MM, from "
                                    "00:00 to 23:59.")
                              .arg(weekdayName(i + 1)),
                          indexed("txtCloses", i + 1));
        hours.opens = *opens;
        hours.closes = *closes;
    }
    s.printReceipt = in.printReceipt;
    s.receiptPrinter = in.receiptPrinter.trimmed();
    s.reportPrinter = in.reportPrinter.trimmed();
    s.alwaysPdf = in.alwaysPdf;
    s.pdfFolder = in.pdfFolder.trimmed();
    s.applyMinimumCharge = in.applyMinimumCharge;
    s.backupsEnabled = in.backupsEnabled;
    const BackupField backupFields[] = {
        {&in.backupsDays, 0, 366, "txtBackupsDays",
         Texts::tr("Please keep the copies of from 0 to 366 days."), &s.backupsKept.days},
        {&in.backupsWeeks, 0, 260, "txtBackupsWeeks",
         Texts::tr("Please keep the copies of from 0 to 260 weeks."), &s.backupsKept.weeks},
        {&in.backupsMonths, 0, 600, "txtBackupsMonths",
         Texts::tr("Please keep the copies of from 0 to 600 months."),
         &s.backupsKept.months},
        {&in.backupsDiskShare, 1, 90, "txtBackupsDiskShare",
         Texts::tr("Please let the backups take from 1 to 90 percent of the disk."),
         &s.backupsKept.diskSharePercent},
    };
    for (const BackupField& f : backupFields) {
        const std::optional<qint64> n = readTypedInteger(*f.text, f.least, f.most);
        if (!n || f.text->contains(u'.'))
            return refuse(f.refusal, QString::fromLatin1(f.field));
        *f.into = static_cast<int>(*n);
    }
    const std::optional<qint64> lead =
        readTypedInteger(in.reservationLead, 0, kMostReservationMinutes);
    if (!lead || in.reservationLead.contains(u'.'))
        return refuse(Texts::tr("Please enter how many minutes ahead a reservation shows on its "
                                "table, from 0 to %1.")
                          .arg(kMostReservationMinutes),
                      QStringLiteral("txtReservationLead"));
    const std::optional<qint64> grace =
        readTypedInteger(in.noShowGrace, 0, kMostReservationMinutes);
    if (!grace || in.noShowGrace.contains(u'.'))
        return refuse(Texts::tr("Please enter how many minutes late a party may come before it "
                                "is a no-show, from 0 to %1.")
                          .arg(kMostReservationMinutes),
                      QStringLiteral("txtNoShowGrace"));
    check.reservationTimes = {static_cast<int>(*lead), static_cast<int>(*grace)};

    const std::optional<DeviceAddress> printer =
        readTypedAddress(in.receiptConnection, in.receiptAddress);
    if (!printer) {
        QString how;
        switch (in.receiptConnection) {
        case DeviceAddress::Kind::Network:
            how = Texts::tr("the printer's host name or address, with \":port\" when it is "
                            "not 9100");
            break;
        case DeviceAddress::Kind::UsbDevice:
            how = Texts::tr("the printer's device file, such as /dev/usb/lp0");
            break;
        default:
            how = Texts::tr("the serial port, such as /dev/ttyS0, with \":baud\" when it is "
                            "not 9600");
            break;
        }
        return refuse(Texts::tr("Please enter the receipt printer's address: %1.").arg(how),
                      QStringLiteral("txtReceiptAddress"));
    }
    s.counter.receiptPrinter = *printer;
    s.counter.paperWidth = in.paperWidth == 58 ? 58 : 80;
    const std::optional<CodePage> page = codePageOfTable(in.codePageTable);
    const QString sign = s.format.currencySymbol;
    if (!page || !canEncode(sign, *page))
        return refuse(Texts::tr("The printer's code page has no %1 sign. Please choose one "
                                "that has the hall's currency sign.")
                          .arg(sign),
                      QStringLiteral("cboCodePage"));
    s.counter.codePageTable = in.codePageTable;
    s.counter.tillReportOnReceiptPrinter = in.tillReportOnReceiptPrinter;
    if (in.customerDisplay.trimmed().isEmpty()) {
        s.counter.customerDisplay = DeviceAddress();
    } else {
        const std::optional<DeviceAddress> display =
            readTypedAddress(DeviceAddress::Kind::Serial, in.customerDisplay);
        if (!display)
            return refuse(Texts::tr("Please enter the customer display's serial port, such "
                                    "as /dev/ttyUSB0, with \":baud\" when it is not 9600; "
                                    "or leave it empty."),
                          QStringLiteral("txtCustomerDisplay"));
        s.counter.customerDisplay = *display;
    }
    s.counter.scanAddsOne = in.scanAddsOne;
    check.settings = s;
    return check;
}

void applyHallSettings(Services& services, const AuditStamp& stamp, const HallSettings& settings,
                       const ReservationTimes& reservationTimes)
{
    retryingConflicts(services.db, [&] {
        Transaction transaction(services.db);
        storeHallSettings(services.db, stamp, settings);
        storeReservationTimes(services.db, stamp, reservationTimes);
        transaction.commit();
    });
    const int backColor = loadSettings(services.db, services.globals);
    if (services.counter)
        services.counter->reconfigure(settings.counter);
    if (services.main)
        services.main->settingsChanged(backColor);
}
