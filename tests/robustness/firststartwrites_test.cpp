#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "app/firststart.h"
#include "data/database.h"
#include "data/dberror.h"

// The first start writes the settings, the till, the first employee and the starter floor
// into a new file. Failed at any one of its writes, it leaves no file behind, so the next
// start asks again; with nothing failing the file is there and opens.
TEST(FirstStartWrites, AFailedWriteLeavesNoFile)
{
    FirstStartAnswers a;
    a.businessName = QStringLiteral("Corner Pocket");
    a.tillNumber = QStringLiteral("1");
    a.startingCash = QStringLiteral("100");
    a.employeeId = QStringLiteral("boss");
    a.firstName = QStringLiteral("Pat");
    a.lastName = QStringLiteral("Owner");
    a.password = QStringLiteral("s3cret");
    a.passwordAgain = QStringLiteral("s3cret");
    a.starterTables = 4;
    a.hourlyRate = QStringLiteral("8.00");
    ASSERT_EQ(validateFirstStart(a), QString());

    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("tavoro.mdb"));
    int failed = 0;
    for (int n = 1; n < 200; ++n) {
        bool armedAndHit = false;
        try {
            auto db = Database::create(path, [&](Database& fresh) {
                fresh.failNthWrite(n);
                try {
                    seedNewDatabase(fresh, a, QSizeF(24000, 11000));
                } catch (const DbError&) {
                    armedAndHit = true;
                    throw;
                }
                fresh.failNthWrite(0);
            });
            ASSERT_NE(db, nullptr);
            EXPECT_FALSE(armedAndHit);
            break;
        } catch (const DbError&) {
            ++failed;
            EXPECT_TRUE(armedAndHit) << "write " << n;
            EXPECT_FALSE(QFile::exists(path)) << "write " << n << " failed and left a file";
            EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList())
                << "write " << n << " left files behind";
        }
    }
    EXPECT_GE(failed, 4); // settings, till, employee rows and at least one table
    auto opened = Database::open(path);
    ASSERT_EQ(opened.status, Database::OpenStatus::Ok) << opened.problem.toStdString();
}
