#include "app/startup.h"

#include <QCoreApplication>

#include "data/database.h"
#include "data/dberror.h"
#include "data/serverconfig.h"
#include "ui/dialogs.h"

std::unique_ptr<Database> openOrCreateDatabase(
    const QString& path, Dialogs& dialogs,
    const std::function<std::optional<FirstStartAnswers>()>& askSetup, const QSizeF& floorTwips,
    Database::Check check)
{
    Database::OpenResult opened = Database::open(path, check);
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

std::unique_ptr<Database> openOrCreateServerDatabase(
    const ServerConfig& config, Dialogs& dialogs,
    const std::function<std::optional<FirstStartAnswers>()>& askSetup, const QSizeF& floorTwips)
{
    Database::OpenResult opened = Database::openServer(config);
    if (opened.status == Database::OpenStatus::Missing) {
        const std::optional<FirstStartAnswers> answers = askSetup();
        if (!answers)
            return nullptr;
        try {
            return Database::createOnServer(
                config, [&](Database& fresh) { seedNewDatabase(fresh, *answers, floorTwips); });
        } catch (const DbError& e) {
            dialogs.critical(nullptr, e.text(), QStringLiteral("Database Error"));
            return nullptr;
        }
    }
    if (!opened.db) {
        dialogs.critical(nullptr, opened.problem, QStringLiteral("Database Error"));
        return nullptr;
    }
    return std::move(opened.db);
}

std::unique_ptr<Database> openConfiguredDatabase(
    const QString& path, Dialogs& dialogs,
    const std::function<std::optional<FirstStartAnswers>()>& askSetup, const QSizeF& floorTwips,
    Database::Check check)
{
    QString problem;
    const std::optional<ServerConfig> server = ServerConfig::configured(&problem);
    if (!problem.isEmpty()) {
        dialogs.critical(nullptr, problem, QStringLiteral("Database Error"));
        return nullptr;
    }
    if (server)
        return openOrCreateServerDatabase(*server, dialogs, askSetup, floorTwips);
    return openOrCreateDatabase(path, dialogs, askSetup, floorTwips, check);
}

void watchBackgroundCheck(Database& db, Dialogs& dialogs, bool* ended,
                          std::function<void()> onPassed)
{
    db.whenChecked([&dialogs, ended, onPassed = std::move(onPassed)](const QString& problem) {
        if (problem.isEmpty()) {
            if (onPassed)
                onPassed();
            return;
        }
        *ended = true;
        dialogs.critical(nullptr, problem, QStringLiteral("Database Error"));
        QCoreApplication::exit(1);
    });
}
