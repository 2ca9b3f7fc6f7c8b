#include "data/localzone.h"

#include <cstdlib>
#include <ctime>

#include <QFileInfo>
#include <QFileSystemWatcher>

namespace {

void pinZone(const QString& zoneFile)
{
    qputenv("TZ", QByteArray(":") + QFile::encodeName(zoneFile));
    tzset();
}

} // namespace

LocalZone::LocalZone(QString zoneFile, QObject* parent)
    : QObject(parent), m_zoneFile(std::move(zoneFile))
{
    if (qEnvironmentVariableIsSet("TZ"))
        return;
    m_active = true;
    pinZone(m_zoneFile);
    m_watcher = new QFileSystemWatcher(this);
    connect(m_watcher, &QFileSystemWatcher::fileChanged, this, &LocalZone::readAgain);
    connect(m_watcher, &QFileSystemWatcher::directoryChanged, this, &LocalZone::readAgain);
    watch();
}

LocalZone::~LocalZone()
{
    if (!m_active)
        return;
    qunsetenv("TZ");
    tzset();
}

void LocalZone::watch()
{
    // A file replaced by a rename leaves the watch; its folder sees the replacement.
    if (QFileInfo::exists(m_zoneFile) && !m_watcher->files().contains(m_zoneFile))
        m_watcher->addPath(m_zoneFile);
    const QString folder = QFileInfo(m_zoneFile).absolutePath();
    if (!m_watcher->directories().contains(folder))
        m_watcher->addPath(folder);
}

void LocalZone::readAgain()
{
    // The library reads the zone again only when TZ changes: unset it for one reading, then
    // name the file again.
    qunsetenv("TZ");
    tzset();
    pinZone(m_zoneFile);
    watch();
    emit changed();
}
