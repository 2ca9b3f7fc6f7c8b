#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QFile>
#include <QProcess>

#include "data/database.h"
#include "sale/pendinglines.h"
#include "sale/posting.h"
#include "tests/support/testdb.h"
#include "data/clock.h"

namespace {

// Another program holding tavoro.mdb open read-only (tests/readerdriver).
class Reader
{
public:
    explicit Reader(const QString& path)
    {
        m_process.start(QStringLiteral(TAVORO_READERDRIVER), {path});
        m_started = m_process.waitForStarted(5000);
    }
    ~Reader()
    {
        if (m_process.state() != QProcess::NotRunning) {
            m_process.write("quit\n");
            m_process.waitForFinished(5000);
        }
    }
    bool started() const { return m_started; }
    QString ask(const char* command)
    {
        m_process.write(command);
        m_process.write("\n");
        while (!m_process.canReadLine()) {
            if (!m_process.waitForReadyRead(10000))
                return QStringLiteral("no answer");
        }
        return QString::fromUtf8(m_process.readLine()).trimmed();
    }

private:
    QProcess m_process;
    bool m_started = false;
};

void postOneSale(Database& db, qint32 purchaseID)
{
    ManualClock clock(QDateTime(QDate(2026, 12, 22), QTime(10, 0, 0)));
    addItemLine(db, purchaseID, QStringLiteral("COKE"), 1, Currency::fromCents(150),
                QStringLiteral("1"));
    SaleToPost sale;
    sale.purchaseID = purchaseID;
    sale.till = QStringLiteral("1");
    sale.saleTotal = Currency::fromCents(150);
    sale.paid[PaymentMethod::Cash] = Currency::fromCents(200);
    postSale(db, clock, sale);
}

} // namespace

// A backup script or an SQLite browser may open the file while the desk runs: it sees every
// committed sale, its read transaction never fails a sale, and the program's close does not
// wait for it. A second copy of the program is still refused.
TEST(Sharing, AReaderSeesEverySaleAndNeverStopsOne)
{
    TestDatabase s;
    fixtureTill(s.db(), QStringLiteral("1"));
    fixtureItem(s.db(), QStringLiteral("COKE"), QStringLiteral("Coke"), Currency::fromCents(150));
    postOneSale(s.db(), 1001);

    Reader reader(s.path());
    ASSERT_TRUE(reader.started());
    EXPECT_EQ(reader.ask("count"), QStringLiteral("1"));

    EXPECT_EQ(reader.ask("begin"), QStringLiteral("1"));
    postOneSale(s.db(), 1002); // while the reader is inside its read transaction
    EXPECT_EQ(reader.ask("count"), QStringLiteral("1")) << "a read transaction sees one moment";
    EXPECT_EQ(reader.ask("commit"), QStringLiteral("ok"));
    EXPECT_EQ(reader.ask("count"), QStringLiteral("2"));

    // A second copy of the program, in a process of its own, is refused.
    QProcess second;
    second.start(QStringLiteral(TAVORO_KILLDRIVER), {s.path()});
    ASSERT_TRUE(second.waitForFinished(10000));
    EXPECT_EQ(second.exitCode(), 3) << "the second copy opened the file";
    EXPECT_EQ(Database::open(s.path()).status, Database::OpenStatus::InUse);

    // Closing with the reader still inside a read transaction holds back the checkpoint:
    // no error, no wait, and the sales are all there when the program comes back.
    EXPECT_EQ(reader.ask("begin"), QStringLiteral("2"));
    postOneSale(s.db(), 1003);
    QElapsedTimer closing;
    closing.start();
    s.close();
    EXPECT_LT(closing.elapsed(), Database::kBusyTimeoutMs / 2);
    EXPECT_EQ(reader.ask("commit"), QStringLiteral("ok"));
    EXPECT_EQ(reader.ask("count"), QStringLiteral("3"));
    auto again = Database::open(s.path());
    ASSERT_NE(again.db, nullptr) << again.problem.toStdString();
    QSqlQuery q = again.db->read(QStringLiteral("SELECT COUNT(*) FROM tblTransaction"));
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.value(0).toInt(), 3);
}
