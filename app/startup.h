#pragma once

#include <functional>
#include <memory>
#include <optional>

#include <QSizeF>
#include <QString>

#include "app/firststart.h"
#include "data/database.h"

class Database;
class Dialogs;
struct ServerConfig;

// Opens the database file at path. When there is none yet, asks the set-up questions
// (askSetup; nothing when the operator cancelled) and creates it. Returns null when the
// program should end: set-up cancelled (nothing created), or a file that cannot be used,
// after a message naming the file and the problem (the file left as it was).
// check: the program's own start asks for the file's check in the background (see
// watchBackgroundCheck); a new file is checked as it is made.
std::unique_ptr<Database> openOrCreateDatabase(
    const QString& path, Dialogs& dialogs,
    const std::function<std::optional<FirstStartAnswers>()>& askSetup, const QSizeF& floorTwips,
    Database::Check check = Database::Check::BeforeOpening);

// For a file whose check runs in the background: when it fails, the "is damaged" box as soon
// as the check ends, *ended set and every event loop told to end (nothing was written, and
// the program ends without writing); when it passes, onPassed.
void watchBackgroundCheck(Database& db, Dialogs& dialogs, bool* ended,
                          std::function<void()> onPassed);

// The same for the shared server's database: an empty one gets the set-up questions and the
// tables; one that cannot be reached or used is reported.
std::unique_ptr<Database> openOrCreateServerDatabase(
    const ServerConfig& config, Dialogs& dialogs,
    const std::function<std::optional<FirstStartAnswers>()>& askSetup, const QSizeF& floorTwips);

// Where this workstation keeps the hall: the server it is configured for (see
// data/serverconfig.h), or else the file at path. Null after a message when the server
// configuration cannot be used or set-up was cancelled.
std::unique_ptr<Database> openConfiguredDatabase(
    const QString& path, Dialogs& dialogs,
    const std::function<std::optional<FirstStartAnswers>()>& askSetup, const QSizeF& floorTwips,
    Database::Check check = Database::Check::BeforeOpening);
