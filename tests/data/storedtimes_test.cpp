#include <gtest/gtest.h>

#include <ctime>

#include <QDateTime>

#include "data/recordset.h"

namespace {

// A zone with clock changes for the test (its spring gap and autumn repeat), put back after.
class ZoneWithClockChanges
{
public:
    ZoneWithClockChanges() : m_old(qgetenv("TZ")), m_had(qEnvironmentVariableIsSet("TZ"))
    {
        qputenv("TZ", "America/New_York");
        tzset();
    }
    ~ZoneWithClockChanges()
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

// A stored time reads as Qt's own parse of the stored form reads it, whatever the text: the
// same moment, the same local date and time and offset, valid or not alike.
TEST(StoredTimes, ReadAsQtsParseOfTheStoredFormReadsThem)
{
    const ZoneWithClockChanges zone;
    const char* const texts[] = {
        "2026-07-01 12:00:00",  // summer time
        "2026-01-15 00:00:00",  // winter time, midnight
        "2028-02-29 23:59:59",  // a leap day's last second
        "2026-03-08 02:30:00",  // the hour the clock skips in spring
        "2026-11-01 01:30:00",  // the hour the clock runs twice in autumn
        "2026-11-01 00:30:00",  // an hour before it
        "2026-11-01 03:15:00",  // just after it
        "2026-02-30 10:00:00",  // no such day
        "2026-13-01 10:00:00",  // no such month
        "2026-07-01 24:00:00",  // no such hour
        "2026-07-01 12:60:00",  // no such minute
        "0000-01-01 00:00:00",  // no year 0
        "2026-07-01 12:00",     // too short
        "2026-07-01T12:00:00",  // another separator
        "2026-07-01 1a:00:00",  // a letter among the digits
        " 2026-07-01 12:00:00", // a blank before
        "",
    };
    for (const char* text : texts) {
        SCOPED_TRACE(text);
        const QString stored = QString::fromLatin1(text);
        const QDateTime read = fromStoredDateTime(stored);
        const QDateTime expected =
            QDateTime::fromString(stored, QStringLiteral("yyyy-MM-dd HH:mm:ss"));
        ASSERT_EQ(read.isValid(), expected.isValid());
        if (!expected.isValid())
            continue;
        EXPECT_EQ(read, expected);
        EXPECT_EQ(read.date(), expected.date());
        EXPECT_EQ(read.time(), expected.time());
        EXPECT_EQ(read.offsetFromUtc(), expected.offsetFromUtc());
        EXPECT_EQ(read.timeSpec(), expected.timeSpec());
    }
}
