#include "app/tillprompt.h"

#include "core/services.h"
#include "core/workstationtill.h"
#include "data/clock.h"
#include "data/dberror.h"
#include "till/tillstore.h"
#include "ui/dialogs.h"

namespace {

// True when the till is in tblTill. A file that cannot be read is reported and counts as
// not on file, so the prompt comes again (and still offers its way out).
bool tillOnFile(Services& services, QWidget* parent, const QString& till)
{
    try {
        if (::tillOnFile(services.db, till))
            return true;
    } catch (const DbError& e) {
        services.dialogs.critical(parent, e.text(), QStringLiteral("Database Error"));
        return false;
    }
    services.dialogs.warn(parent, QStringLiteral("Till not on file."),
                          QStringLiteral("Till Error"));
    return false;
}

} // namespace

bool runTillPrompt(Services& services, QWidget* parent)
{
    Globals& g = services.globals;
    const QString kNoTill = QStringLiteral("-1");
    while (g.assignedTill == kNoTill) {
        const InputOrQuit answer = services.dialogs.inputOrQuit(
            parent,
            QStringLiteral("A till must be assigned.\nEnter the new till number:"),
            QStringLiteral("Assign Till"), QStringLiteral("End Program"));
        if (answer.quit)
            return false;
        QString chosen = kNoTill;
        if (!answer.text.isEmpty() && tillOnFile(services, parent, answer.text))
            chosen = answer.text;
        try {
            if (const QString refused = assignTill(services.db, services.clock.now(), chosen);
                !refused.isEmpty())
                services.dialogs.warn(parent, refused, QStringLiteral("Till Error"));
            else
                g.assignedTill = chosen;
        } catch (const FileDamagedError&) {
            return false; // the start-up has said so and ends the program
        } catch (const DbError& e) {
            services.dialogs.critical(parent, e.text(), QStringLiteral("Database Error"));
        }
    }
    return true;
}
