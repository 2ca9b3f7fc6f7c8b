// A start on a disk with no room left: the operator is told the cause, and the folder is left
// as it was found.
#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/mount.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "data/database.h"
#include "tests/support/testdb.h"

namespace {

// A folder on a small disk of its own (a tmpfs), unmounted again at the end. Mounting needs
// root; elsewhere the test says so and is skipped.
class SmallDisk
{
public:
    explicit SmallDisk(const char* size)
    {
        const QByteArray options = QByteArray("size=") + size + ",mode=0700";
        m_mounted = ::mount("tmpfs", QFile::encodeName(m_dir.path()).constData(), "tmpfs", 0,
                            options.constData())
                    == 0;
    }
    ~SmallDisk()
    {
        if (m_mounted)
            ::umount2(QFile::encodeName(m_dir.path()).constData(), MNT_DETACH);
    }
    bool mounted() const { return m_mounted; }
    QString filePath(const QString& name) const { return m_dir.filePath(name); }
    QStringList entries() const
    {
        return QDir(m_dir.path()).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot,
                                            QDir::Name);
    }

    // Writes a filler file until the disk refuses another byte.
    void fill() const
    {
        const int fd = ::open(QFile::encodeName(filePath(QStringLiteral("filler"))).constData(),
                              O_WRONLY | O_CREAT | O_TRUNC, 0600);
        ASSERT_GE(fd, 0);
        const QByteArray block(4096, 'x');
        while (::write(fd, block.constData(), block.size()) > 0) {
        }
        for (char c = 'x'; ::write(fd, &c, 1) == 1;) {
        }
        ::close(fd);
    }

private:
    QTemporaryDir m_dir;
    bool m_mounted = false;
};

TEST(FullDisk, AStartOnAFullDiskNamesTheCauseAndLeavesNothingBehind)
{
    SmallDisk disk("2m");
    if (!disk.mounted())
        GTEST_SKIP() << "mounting a small tmpfs needs root: " << std::strerror(errno);
    const QString path = disk.filePath(QStringLiteral("tavoro.mdb"));
    {
        auto db = Database::create(path, [](Database& d) {
            d.write(QStringLiteral("INSERT INTO tblSettings (currentTill) VALUES ('-1')"));
        });
        fixtureTill(*db, QStringLiteral("1"));
    }
    disk.fill();
    const QStringList before = disk.entries();
    ASSERT_EQ(before, (QStringList{"filler", "tavoro.mdb"}));

    const auto opened = Database::open(path);
    EXPECT_EQ(opened.db, nullptr);
    EXPECT_TRUE(opened.problem.contains(QLatin1String("no space is left on its disk")))
        << opened.problem.toStdString();
    EXPECT_FALSE(opened.problem.contains(QLatin1String("lock file")))
        << opened.problem.toStdString();
    EXPECT_EQ(disk.entries(), before) << "no -wal, -shm or lock file left behind";

    // Room made: the same file opens, and holds what it held.
    QFile::remove(disk.filePath(QStringLiteral("filler")));
    const auto again = Database::open(path);
    ASSERT_NE(again.db, nullptr) << again.problem.toStdString();
}

// The first start on a full disk: the new file cannot be made, the message says why, and no
// half-made file is left to be taken for the hall's.
TEST(FullDisk, ANewFileOnAFullDiskNamesTheCauseAndLeavesNothing)
{
    SmallDisk disk("1m");
    if (!disk.mounted())
        GTEST_SKIP() << "mounting a small tmpfs needs root: " << std::strerror(errno);
    disk.fill();
    const QString path = disk.filePath(QStringLiteral("tavoro.mdb"));
    try {
        Database::create(path);
        ADD_FAILURE() << "a file was made on a full disk";
    } catch (const DbError& e) {
        EXPECT_TRUE(e.text().contains(QLatin1String("no space is left on its disk")))
            << e.text().toStdString();
    }
    EXPECT_EQ(disk.entries(), QStringList{"filler"});
}

} // namespace
