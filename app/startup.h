#pragma once

#include <functional>
#include <memory>
#include <optional>

#include <QSizeF>
#include <QString>

#include "app/firststart.h"

class Database;
class Dialogs;

// Opens the database file at path. When there is none yet, asks the set-up questions
// (askSetup; nothing when the operator cancelled) and creates it. Returns null when the
// program should end: set-up cancelled (nothing created), or a file that cannot be used,
// after a message naming the file and the problem (the file left as it was).
std::unique_ptr<Database> openOrCreateDatabase(
    const QString& path, Dialogs& dialogs,
    const std::function<std::optional<FirstStartAnswers>()>& askSetup, const QSizeF& floorTwips);
