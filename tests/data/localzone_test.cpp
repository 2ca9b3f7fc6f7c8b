#include <gtest/gtest.h>

#include <cstdio>
#include <ctime>

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>

#include "data/localzone.h"
#include "data/recordset.h"

namespace {

// A stored time's offset from UTC, in hours, as the program reads it.
int offsetHours()
{
    return fromStoredDateTime(QStringLiteral("2026-07-01 12:00:00")).offsetFromUtc() / 3600;
}

// Puts the zone file of a named zone at path, replacing what is there in one rename, as a
// change of the computer's zone does.
void placeZone(const QString& path, const char* zone)
{
    const QString next = path + QStringLiteral(".next");
    QFile::remove(next);
    ASSERT_TRUE(QFile::copy(QStringLiteral("/usr/share/zoneinfo/") + QLatin1String(zone), next));
    ASSERT_TRUE(::rename(QFile::encodeName(next).constData(),
                         QFile::encodeName(path).constData()) == 0);
}

// TZ unset for the test, as on a desk where no one set it, and put back afterwards.
class UnsetTimeZone
{
public:
    UnsetTimeZone() : m_old(qgetenv("TZ")), m_had(qEnvironmentVariableIsSet("TZ"))
    {
        qunsetenv("TZ");
        tzset();
    }
    ~UnsetTimeZone()
    {
        if (m_had)
            qputenv("TZ", m_old);
        else
            qunsetenv("TZ");
        tzset();
    }

private:
    QByteArray m_old;
    bool m_had;
};

} // namespace

// The zone is read once: a zone file replaced behind the program's back does not change a
// time read before the change is seen. Once the watch sees it, the new zone is read.
TEST(LocalZone, ReadOnceAndAgainAfterTheZoneChanges)
{
    const UnsetTimeZone unset;
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("localtime"));
    placeZone(file, "Europe/Berlin");
    LocalZone zone(file);
    ASSERT_TRUE(zone.active());
    EXPECT_EQ(offsetHours(), 2);

    QSignalSpy changed(&zone, &LocalZone::changed);
    placeZone(file, "America/New_York");
    EXPECT_EQ(offsetHours(), 2) << "the zone file was read again for one time";
    EXPECT_TRUE(changed.wait(30000));
    EXPECT_EQ(offsetHours(), -4);

    // And back: the watch goes on after a replacement.
    changed.clear();
    placeZone(file, "Europe/Berlin");
    EXPECT_TRUE(changed.wait(30000));
    EXPECT_EQ(offsetHours(), 2);
}

// A zone the user set in TZ is left as it is.
TEST(LocalZone, ATimeZoneSetByTheUserIsLeftAlone)
{
    const QByteArray old = qgetenv("TZ");
    const bool had = qEnvironmentVariableIsSet("TZ");
    qputenv("TZ", "America/New_York");
    tzset();
    {
        LocalZone zone(QStringLiteral("/nonexistent/localtime"));
        EXPECT_FALSE(zone.active());
        EXPECT_EQ(qgetenv("TZ"), QByteArray("America/New_York"));
        EXPECT_EQ(offsetHours(), -4);
    }
    EXPECT_EQ(qgetenv("TZ"), QByteArray("America/New_York"));
    if (had)
        qputenv("TZ", old);
    else
        qunsetenv("TZ");
    tzset();
}
