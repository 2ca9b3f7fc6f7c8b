#include "app/tillprompt.h"

#include "app/services.h"
#include "app/settings.h"
#include "data/dberror.h"
#include "data/recordset.h"
#include "ui/dialogs.h"

bool runTillPrompt(Services& services, QWidget* parent)
{
    Globals& g = services.globals;
    while (g.assignedTill == QStringLiteral("-1")) {
        RecordSet tills = RecordSet::onTable(services.db, QStringLiteral("tblTill"));
        const InputOrQuit answer = services.dialogs.inputOrQuit(
            parent,
            QStringLiteral("A till must be assigned.\nEnter the new till number:"),
            QStringLiteral("Assign Till"), QStringLiteral("End Program"));
        if (answer.quit)
            return false;
        if (!answer.text.isEmpty()) {
            if (tills.findFirst(Criteria::eq(QStringLiteral("empid"), answer.text)))
                g.assignedTill = answer.text;
            else
                services.dialogs.warn(parent, QStringLiteral("Till not on file."),
                                      QStringLiteral("Till Error"));
        }
        try {
            storeAssignedTill(services.db, g.assignedTill);
        } catch (const DbError& e) {
            services.dialogs.critical(parent, e.text(), QStringLiteral("Database Error"));
        }
    }
    return true;
}
