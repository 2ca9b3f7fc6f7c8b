#pragma once

#include <QString>

// The folder tavoro.mdb is kept in, or why there is none.
struct HallFolder
{
    QString path;    // empty when problem is set
    QString problem; // a message for the operator, naming the folder
};

// From a terminal the working folder; from the menu entry (homeFolder) the folder Tavoro in the
// home folder, created when it is missing.
HallFolder resolveHallFolder(bool homeFolder, const QString& homePath, const QString& workingPath);
