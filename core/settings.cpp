#include "core/settings.h"

#include "core/globals.h"
#include "data/database.h"
#include "data/dberror.h"
#include "data/recordset.h"

int loadSettings(Database& db, Globals& globals)
{
    RecordSet settings = RecordSet::onTable(db, QStringLiteral("tblSettings"));
    if (settings.eof())
        throw DbError(QStringLiteral("The settings row is missing."));
    globals.currentTaxRate = settings[QStringLiteral("hasTax")].toBool()
                                 ? settings[QStringLiteral("taxRate")].toDouble()
                                 : 0.0;
    globals.assignedTill = settings[QStringLiteral("currentTill")].toText();
    globals.businessName = settings[QStringLiteral("businessName")].toText().trimmed();
    globals.businessStreet = settings[QStringLiteral("businessStreet")].toText().trimmed();
    globals.businessCity = settings[QStringLiteral("businessCity")].toText().trimmed();
    globals.businessState = settings[QStringLiteral("businessState")].toText().trimmed();
    globals.businessZip = settings[QStringLiteral("businessZip")].toText().trimmed();
    globals.businessPhone = settings[QStringLiteral("businessPhone")].toText().trimmed();
    globals.businessMisc = settings[QStringLiteral("businessMisc")].toText().trimmed();
    globals.businessHeader = buildBusinessHeader(globals);
    return static_cast<int>(settings[QStringLiteral("layoutBackColor")].toInt());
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
    RecordSet settings = RecordSet::onTable(db, QStringLiteral("tblSettings"));
    if (settings.eof())
        throw DbError(QStringLiteral("The settings row is missing."));
    settings.edit();
    settings.setValue(QStringLiteral("currentTill"), till);
    settings.update();
}
