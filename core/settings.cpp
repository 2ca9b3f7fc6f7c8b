#include "core/settings.h"

#include <QDir>
#include <QFileInfo>

#include "core/globals.h"
#include "data/database.h"
#include "data/dberror.h"
#include "data/recordset.h"
#include "data/transaction.h"

namespace {

RecordSet settingsRow(Database& db)
{
    RecordSet settings = RecordSet::onTable(db, QStringLiteral("tblSettings"));
    if (settings.eof())
        throw DbError(QStringLiteral("The settings row is missing."));
    return settings;
}

QString text(const RecordSet& row, const char* column)
{
    return row[QString::fromLatin1(column)].toText();
}

bool yes(const RecordSet& row, const char* column)
{
    return row[QString::fromLatin1(column)].toBool();
}

} // namespace

int loadSettings(Database& db, Globals& globals)
{
    const RecordSet settings = settingsRow(db);
    globals.currentTaxRate = yes(settings, "hasTax")
                                 ? settings[QStringLiteral("taxRate")].toDouble()
                                 : 0.0;
    globals.assignedTill = text(settings, "currentTill");
    globals.businessName = text(settings, "businessName").trimmed();
    globals.businessStreet = text(settings, "businessStreet").trimmed();
    globals.businessCity = text(settings, "businessCity").trimmed();
    globals.businessState = text(settings, "businessState").trimmed();
    globals.businessZip = text(settings, "businessZip").trimmed();
    globals.businessPhone = text(settings, "businessPhone").trimmed();
    globals.businessMisc = text(settings, "businessMisc").trimmed();
    globals.businessHeader = buildBusinessHeader(globals);
    globals.printReceipt = yes(settings, "printReceipt");
    globals.receiptPrinter = text(settings, "receiptPrinter").trimmed();
    globals.reportPrinter = text(settings, "reportPrinter").trimmed();
    globals.alwaysPdf = yes(settings, "alwaysPdf");
    globals.pdfFolder = text(settings, "pdfFolder").trimmed();
    globals.applyMinimumCharge = yes(settings, "applyMinimumCharge");
    globals.backupsEnabled = yes(settings, "backupsEnabled");
    globals.backupsToKeep =
        static_cast<qint16>(settings[QStringLiteral("backupsToKeep")].toInt());
    return static_cast<int>(settings[QStringLiteral("layoutBackColor")].toInt());
}

std::array<OpeningHours, 7> readOpeningHours(Database& db)
{
    std::array<OpeningHours, 7> hours;
    for (int i = 0; i < 7; ++i)
        hours[i].weekday = i + 1;
    RecordSet rows = RecordSet::onTable(db, QStringLiteral("tblOpeningHours"));
    for (; !rows.eof(); rows.moveNext()) {
        const auto weekday = static_cast<int>(rows[QStringLiteral("weekday")].toInt());
        if (weekday < 1 || weekday > 7)
            continue;
        OpeningHours& day = hours[weekday - 1];
        day.opens = text(rows, "opens");
        day.closes = text(rows, "closes");
        day.closed = yes(rows, "closed");
    }
    return hours;
}

HallSettings readHallSettings(Database& db)
{
    const RecordSet row = settingsRow(db);
    HallSettings s;
    s.businessName = text(row, "businessName");
    s.businessStreet = text(row, "businessStreet");
    s.businessCity = text(row, "businessCity");
    s.businessState = text(row, "businessState");
    s.businessZip = text(row, "businessZip");
    s.businessPhone = text(row, "businessPhone");
    s.businessMisc = text(row, "businessMisc");
    s.hasTax = yes(row, "hasTax");
    s.taxRate = row[QStringLiteral("taxRate")].toDouble();
    s.layoutBackColor = static_cast<int>(row[QStringLiteral("layoutBackColor")].toInt());
    s.printReceipt = yes(row, "printReceipt");
    s.receiptPrinter = text(row, "receiptPrinter");
    s.reportPrinter = text(row, "reportPrinter");
    s.alwaysPdf = yes(row, "alwaysPdf");
    s.pdfFolder = text(row, "pdfFolder");
    s.applyMinimumCharge = yes(row, "applyMinimumCharge");
    s.backupsEnabled = yes(row, "backupsEnabled");
    s.backupsToKeep = static_cast<int>(row[QStringLiteral("backupsToKeep")].toInt());
    s.hours = readOpeningHours(db);
    return s;
}

void storeHallSettings(Database& db, const HallSettings& s)
{
    Transaction transaction(db);
    RecordSet row = settingsRow(db);
    row.edit();
    row.setValue(QStringLiteral("businessName"), s.businessName);
    row.setValue(QStringLiteral("businessStreet"), s.businessStreet);
    row.setValue(QStringLiteral("businessCity"), s.businessCity);
    row.setValue(QStringLiteral("businessState"), s.businessState);
    row.setValue(QStringLiteral("businessZip"), s.businessZip);
    row.setValue(QStringLiteral("businessPhone"), s.businessPhone);
    row.setValue(QStringLiteral("businessMisc"), s.businessMisc);
    row.setValue(QStringLiteral("hasTax"), s.hasTax);
    row.setValue(QStringLiteral("taxRate"), s.taxRate);
    row.setValue(QStringLiteral("layoutBackColor"), s.layoutBackColor);
    row.setValue(QStringLiteral("printReceipt"), s.printReceipt);
    row.setValue(QStringLiteral("receiptPrinter"), s.receiptPrinter);
    row.setValue(QStringLiteral("reportPrinter"), s.reportPrinter);
    row.setValue(QStringLiteral("alwaysPdf"), s.alwaysPdf);
    row.setValue(QStringLiteral("pdfFolder"), s.pdfFolder);
    row.setValue(QStringLiteral("applyMinimumCharge"), s.applyMinimumCharge);
    row.setValue(QStringLiteral("backupsEnabled"), s.backupsEnabled);
    row.setValue(QStringLiteral("backupsToKeep"), s.backupsToKeep);
    row.update();

    // Every weekday has its row afterwards, whatever rows an edited file held.
    for (const OpeningHours& day : s.hours) {
        RecordSet rows = RecordSet::onQuery(db, QStringLiteral("tblOpeningHours"),
                                            Criteria::eq(QStringLiteral("weekday"), day.weekday));
        if (rows.eof()) {
            rows.addNew();
            rows.setValue(QStringLiteral("weekday"), day.weekday);
        } else {
            rows.edit();
        }
        rows.setValue(QStringLiteral("opens"), day.opens);
        rows.setValue(QStringLiteral("closes"), day.closes);
        rows.setValue(QStringLiteral("closed"), day.closed);
        rows.update();
    }
    transaction.commit();
}

QString buildBusinessHeader(const Globals& g)
{
    QString header;
    if (!g.businessName.isEmpty())
        header += g.businessName + u'\n';
    if (!g.businessStreet.isEmpty())
        header += g.businessStreet + u'\n';
    if (!g.businessCity.isEmpty() && !g.businessState.isEmpty() && !g.businessZip.isEmpty())
        header += g.businessCity + QStringLiteral(", ") + g.businessState + u' ' + g.businessZip
                  + u'\n';
    if (!g.businessPhone.isEmpty())
        header += g.businessPhone + u'\n';
    if (!g.businessMisc.isEmpty())
        header += g.businessMisc + QStringLiteral("\n\n\n");
    return header;
}

void storeAssignedTill(Database& db, const QString& till)
{
    RecordSet settings = settingsRow(db);
    settings.edit();
    settings.setValue(QStringLiteral("currentTill"), till);
    settings.update();
}

QString pdfFolderPath(const Database& db, const Globals& globals)
{
    // On the shared server there is no file to be beside: the working folder takes its place.
    const QDir beside = db.engine() == Database::Engine::File
                            ? QFileInfo(db.path()).absoluteDir()
                            : QDir(QDir::currentPath());
    if (globals.pdfFolder.isEmpty())
        return beside.filePath(QStringLiteral("reports"));
    return QDir::cleanPath(beside.absoluteFilePath(globals.pdfFolder));
}
