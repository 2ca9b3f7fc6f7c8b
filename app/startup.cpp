/*
 * Opens the hall's database, from a file or from a server, and makes a new one when none is there.
 * openConfiguredDatabase chooses between the two; both ways then hand their open result, the
 * set-up questions and a matching create function to takeOpened, which settles the outcome. A null
 * result means the operator has cancelled or has already seen a message, so the caller only has to
 * end. watchBackgroundCheck is called later, on a database that is already open.
 */
#include "app/startup.h"

#include <QCoreApplication>

#include "data/database.h"
#include "data/dberror.h"
#include "data/serverconfig.h"
#include "ui/dialogs.h"

namespace {

// This file's texts in the operator's language.
struct Texts
{
    Q_DECLARE_TR_FUNCTIONS(startup)
};

// What both kinds of database do with the outcome of opening one: a missing one is made after
// the first-start questions (Cancel makes nothing), a refused one is told in a box, and an
// upgrade is told to the operator.
std::unique_ptr<Database> takeOpened(
    Database::OpenResult opened, Dialogs& dialogs,
    const std::function<std::optional<FirstStartAnswers>()>& askSetup,
    const std::function<std::unique_ptr<Database>(const FirstStartAnswers&)>& create)
{
    // Missing is tested before the null check below, so an absent database leads to the questions
    // and not to an error box.
    if (opened.status == Database::OpenStatus::Missing) {
        const std::optional<FirstStartAnswers> answers = askSetup();
        if (!answers)
            return nullptr;
        try {
            return create(*answers);
        } catch (const DbError& e) {
            dialogs.critical(nullptr, e.text(), Texts::tr("Database Error"));
            return nullptr;
        }
    }
    if (!opened.db) {
        dialogs.critical(nullptr, opened.problem, Texts::tr("Database Error"));
        return nullptr;
    }
    if (!opened.notice.isEmpty())
        dialogs.inform(nullptr, opened.notice, Texts::tr("Database Upgraded"));
    // The move is needed: a member of a parameter is not moved by itself on return, and a
    // unique_ptr cannot be copied.
    return std::move(opened.db);
}

} // namespace

std::unique_ptr<Database> openOrCreateDatabase(
    const QString& path, Dialogs& dialogs,
    const std::function<std::optional<FirstStartAnswers>()>& askSetup, const QSizeF& floorTwips,
    Database::Check check)
{
    return takeOpened(Database::open(path, check), dialogs, askSetup,
                      [&](const FirstStartAnswers& answers) {
                          return Database::create(path, [&](Database& fresh) {
                              seedNewDatabase(fresh, answers, floorTwips);
                          });
                      });
}

std::unique_ptr<Database> openOrCreateServerDatabase(
    const ServerConfig& config, Dialogs& dialogs,
    const std::function<std::optional<FirstStartAnswers>()>& askSetup, const QSizeF& floorTwips)
{
    return takeOpened(Database::openServer(config), dialogs, askSetup,
                      [&](const FirstStartAnswers& answers) {
                          return Database::createOnServer(config, [&](Database& fresh) {
                              seedNewDatabase(fresh, answers, floorTwips);
                          });
                      });
}

std::unique_ptr<Database> openConfiguredDatabase(
    const QString& path, Dialogs& dialogs,
    const std::function<std::optional<FirstStartAnswers>()>& askSetup, const QSizeF& floorTwips,
    Database::Check check)
{
    QString problem;
    const std::optional<ServerConfig> server = ServerConfig::configured(&problem);
    // Tested before server, so an unusable configuration ends the start and does not fall through
    // to the local file.
    if (!problem.isEmpty()) {
        dialogs.critical(nullptr, problem, Texts::tr("Database Error"));
        return nullptr;
    }
    if (server)
        return openOrCreateServerDatabase(*server, dialogs, askSetup, floorTwips);
    return openOrCreateDatabase(path, dialogs, askSetup, floorTwips, check);
}

void watchBackgroundCheck(Database& db, Dialogs& dialogs, bool* ended,
                          std::function<void()> onPassed)
{
    // The callback keeps dialogs by reference and ended as a bare pointer; both must live until it
    // has run or been replaced, as main does with whenChecked({}).
    db.whenChecked([&dialogs, ended, onPassed = std::move(onPassed)](const QString& problem) {
        if (problem.isEmpty()) {
            if (onPassed)
                onPassed();
            return;
        }
        *ended = true;
        dialogs.critical(nullptr, problem, Texts::tr("Database Error"));
        // Exit acts only on loops already running. A check that fails earlier is known by *ended
        // alone, so the caller tests it before starting its loop.
        QCoreApplication::exit(1);
    });
}
