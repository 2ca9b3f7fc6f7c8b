#include "app/tillprompt.h"

#include <QCoreApplication>

#include "core/services.h"
#include "core/workstationtill.h"
#include "data/clock.h"
#include "data/dberror.h"
#include "till/tillstore.h"
#include "ui/dialogs.h"

namespace {

// This file's texts in the operator's language.
struct Texts
{
    Q_DECLARE_TR_FUNCTIONS(tillprompt)
};

// True when the till is in tblTill. A file that cannot be read is reported and counts as
// not on file, so the prompt comes again (and still offers its way out).
bool tillOnFile(Services& services, QWidget* parent, const QString& till)
{
    try {
        if (::tillOnFile(services.db, till))
            return true;
    } catch (const DbError& e) {
        services.dialogs.critical(parent, e.text(), Texts::tr("Database Error"));
        return false;
    }
    services.dialogs.warn(parent, Texts::tr("Till not on file."), Texts::tr("Till Error"));
    return false;
}

} // namespace

bool runTillPrompt(Services& services, QWidget* parent)
{
    Globals& g = services.globals;
    const QString kNoTill = QStringLiteral("-1");
    while (g.assignedTill == kNoTill) {
        const InputOrQuit answer = services.dialogs.inputOrQuit(
            parent, Texts::tr("A till must be assigned.\nEnter the new till number:"),
            Texts::tr("Assign Till"), Texts::tr("End Program"));
        if (answer.quit)
            return false;
        QString chosen = kNoTill;
        if (!answer.text.isEmpty() && tillOnFile(services, parent, answer.text))
            chosen = answer.text;
        try {
            if (const QString refused = assignTill(services.db, services.clock.now(), chosen);
                !refused.isEmpty())
                services.dialogs.warn(parent, refused, Texts::tr("Till Error"));
            else
                g.assignedTill = chosen;
        } catch (const FileDamagedError&) {
            return false; // the start-up has said so and ends the program
        } catch (const DbError& e) {
            services.dialogs.critical(parent, e.text(), Texts::tr("Database Error"));
        }
    }
    return true;
}
