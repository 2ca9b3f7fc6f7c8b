#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>

class QFileSystemWatcher;

// The computer's time zone, read once rather than for every time converted. With TZ unset
// the C library looks at /etc/localtime again (one stat) for every local time it converts,
// and a posting converts hundreds of stored times. While a LocalZone lives, TZ names the zone
// file, so the library keeps what it read, and the file and its folder are watched: when the
// zone changes (the file replaced, the link pointed elsewhere) it is read again. A TZ the user
// set is left as it is. Lives on the window's thread; the watch needs its event loop.
class LocalZone : public QObject
{
    Q_OBJECT
public:
    explicit LocalZone(QString zoneFile = QStringLiteral("/etc/localtime"),
                       QObject* parent = nullptr);
    ~LocalZone() override; // TZ as it was

    // Whether this object pinned TZ (false when the user had set TZ).
    bool active() const { return m_active; }

signals:
    // The zone was read again after its file changed.
    void changed();

private:
    void readAgain();
    void watch();

    QString m_zoneFile;
    bool m_active = false;
    QFileSystemWatcher* m_watcher = nullptr;
};
