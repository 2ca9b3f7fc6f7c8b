/*
 * Restarts the test binary for one test with a JSON screen layout for Qt's offscreen platform, and
 * turns the child's exit and output into a text that is empty only on a pass. The size travels
 * twice: in the layout file, which sets the screen, and in an environment variable, which
 * screenUnderTest() reads in the child. That variable also tells a test whether it runs in the
 * child.
 */
#include "tests/support/screensize.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>

namespace {
const char* const kScreenVariable = "TAVORO_TEST_SCREEN";
}

QString sizeName(const QSize& size)
{
    return QStringLiteral("%1x%2").arg(size.width()).arg(size.height());
}

QSize screenUnderTest()
{
    // An unset variable reads as an empty string, which splits into one part and gives the empty
    // size; "1366x768" gives two parts and QSize(1366, 768).
    const QStringList parts = qEnvironmentVariable(kScreenVariable).split(u'x');
    if (parts.size() != 2)
        return QSize();
    return QSize(parts[0].toInt(), parts[1].toInt());
}

QString runAtScreenSize(const QSize& size, const QString& testName)
{
    // Deleted with this object, so it has to outlive the child that reads the layout from it.
    QTemporaryDir folder;
    if (!folder.isValid())
        return QStringLiteral("no temporary folder");
    const QString config = folder.filePath(QStringLiteral("screen.json"));
    QFile file(config);
    if (!file.open(QIODevice::WriteOnly))
        return QStringLiteral("cannot write ") + config;
    const QJsonObject screen{{QStringLiteral("name"), QStringLiteral("desk")},
                             {QStringLiteral("x"), 0},
                             {QStringLiteral("y"), 0},
                             {QStringLiteral("width"), size.width()},
                             {QStringLiteral("height"), size.height()},
                             {QStringLiteral("logicalDpi"), 96},
                             {QStringLiteral("logicalBaseDpi"), 96},
                             {QStringLiteral("dpr"), 1}};
    file.write(QJsonDocument(QJsonObject{{QStringLiteral("screens"), QJsonArray{screen}},
                                         {QStringLiteral("windowFrameMargins"), true}})
                   .toJson());
    // Closing flushes the buffered text, so the child finds the whole layout.
    file.close();

    QProcess child;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen:configfile=") + config);
    env.insert(QString::fromLatin1(kScreenVariable), sizeName(size));
    // The child runs the one test whole, whatever shard of the suite this run is.
    env.remove(QStringLiteral("GTEST_TOTAL_SHARDS"));
    env.remove(QStringLiteral("GTEST_SHARD_INDEX"));
    env.remove(QStringLiteral("GTEST_SHARD_STATUS_FILE"));
    child.setProcessEnvironment(env);
    child.setProcessChannelMode(QProcess::MergedChannels);
    child.start(QCoreApplication::applicationFilePath(),
                {QStringLiteral("--gtest_filter=") + testName});
    if (!child.waitForFinished(110000)) {
        // The second wait lets the killed child be gone before its QProcess and the folder are
        // destroyed.
        child.kill();
        child.waitForFinished();
        return QStringLiteral("the run at %1 did not end").arg(sizeName(size));
    }
    const QString output = QString::fromLocal8Bit(child.readAll());
    if (child.exitStatus() != QProcess::NormalExit || child.exitCode() != 0)
        return output.isEmpty() ? QStringLiteral("the run failed") : output;
    // A filter that matched nothing passes too: the run must have run the test.
    if (!output.contains(QStringLiteral("[  PASSED  ] 1 test")))
        return QStringLiteral("the test did not run at %1:\n%2").arg(sizeName(size), output);
    return QString();
}
