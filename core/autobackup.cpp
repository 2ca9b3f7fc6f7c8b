#include "core/autobackup.h"

#include <QCoreApplication>

#include "core/services.h"
#include "data/backup.h"
#include "data/database.h"
#include "data/clock.h"
#include "ui/dialogs.h"

namespace {

// This file's texts in the operator's language.
struct Texts
{
    Q_DECLARE_TR_FUNCTIONS(autobackup)
};

} // namespace

bool takeAutomaticBackup(Services& services, QWidget* parent)
{
    Globals& g = services.globals;
    // On the shared server the backups are the server's own business.
    if (!g.backupsEnabled || services.db.engine() == Database::Engine::Server)
        return false;
    const BackupResult result = writeBackup(services.db, services.clock.now(), g.backupsToKeep);
    if (result.ok)
        return true;
    if (!g.backupProblemShown) {
        g.backupProblemShown = true;
        services.dialogs.warn(parent,
                              Texts::tr("The automatic backup failed: %1.\nThe database "
                                        "itself is unchanged; work goes on as usual.")
                                  .arg(result.problem),
                              Texts::tr("Backup Failed"));
    }
    return false;
}
