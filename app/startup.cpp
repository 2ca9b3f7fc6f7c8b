#include "app/startup.h"

#include "data/database.h"
#include "data/dberror.h"
#include "ui/dialogs.h"

std::unique_ptr<Database> openOrCreateDatabase(
    const QString& path, Dialogs& dialogs,
    const std::function<std::optional<FirstStartAnswers>()>& askSetup, const QSizeF& floorTwips)
{
    Database::OpenResult opened = Database::open(path);
    if (opened.status == Database::OpenStatus::Missing) {
        const std::optional<FirstStartAnswers> answers = askSetup();
        if (!answers)
            return nullptr;
        try {
            return Database::create(
                path, [&](Database& fresh) { seedNewDatabase(fresh, *answers, floorTwips); });
        } catch (const DbError& e) {
            dialogs.critical(nullptr, e.text(), QStringLiteral("Database Error"));
            return nullptr;
        }
    }
    if (!opened.db) {
        dialogs.critical(nullptr, opened.problem, QStringLiteral("Database Error"));
        return nullptr;
    }
    if (!opened.notice.isEmpty())
        dialogs.inform(nullptr, opened.notice, QStringLiteral("Database Upgraded"));
    return std::move(opened.db);
}
