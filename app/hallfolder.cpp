/*
 * Picks the absolute folder that holds the hall's file and creates the one in the home folder when
 * it is missing. A failure comes back as text for the caller to show; no box is opened here.
 */
#include "app/hallfolder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include "data/owneronly.h"

namespace {

// This file's texts in the operator's language.
struct Texts
{
    Q_DECLARE_TR_FUNCTIONS(hallfolder)
};

} // namespace

HallFolder resolveHallFolder(bool homeFolder, const QString& homePath, const QString& workingPath)
{
    if (!homeFolder)
        return {QDir(workingPath).absolutePath(), {}};
    const QString path = QDir(homePath).absoluteFilePath(QStringLiteral("Tavoro"));
    const QFileInfo info(path);
    // Only an existing non-folder stops here; a missing path passes on to be created, and an
    // existing folder is used as it is.
    if (info.exists() && !info.isDir())
        return {{},
                Texts::tr("%1 is a file, not a folder; Tavoro keeps the hall's file in "
                          "a folder of that name. Rename or move it and start again.")
                    .arg(QDir::toNativeSeparators(path))};
    if (!info.exists() && !makeOwnerOnlyFolder(path))
        return {{},
                Texts::tr("The folder %1 for the hall's file cannot be created.")
                    .arg(QDir::toNativeSeparators(path))};
    return {path, {}};
}
