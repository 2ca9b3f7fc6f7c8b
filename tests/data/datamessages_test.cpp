// What the file and the server say to the operator goes through the translation, so a desk
// in German reads why its file cannot be opened in German.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QTemporaryDir>
#include <QTranslator>

#include "data/database.h"
#include "data/serverconfig.h"

namespace {

// Marks every text of the data layer's context it is asked for.
class MarkingTranslator : public QTranslator
{
public:
    QString translate(const char* context, const char* source, const char*, int) const override
    {
        if (QLatin1String(context) != QLatin1String("Database"))
            return QString();
        return QStringLiteral("<") + QString::fromUtf8(source) + QStringLiteral(">");
    }
    bool isEmpty() const override { return false; }
};

} // namespace

TEST(DataMessages, TheFilesAndTheServersWordsAreTranslated)
{
    MarkingTranslator marking;
    QCoreApplication::installTranslator(&marking);
    QTemporaryDir dir;
    const Database::OpenResult missing = Database::open(dir.filePath(QStringLiteral("none.mdb")));
    EXPECT_EQ(missing.status, Database::OpenStatus::Missing);
    EXPECT_TRUE(missing.problem.startsWith(QStringLiteral("<The file "))) << missing.problem.toStdString();

    QString problem;
    EXPECT_FALSE(ServerConfig::fromWords(QStringLiteral("host=hall port=99999 dbname=hall"), &problem));
    EXPECT_TRUE(problem.startsWith(QStringLiteral("<The server"))) << problem.toStdString();
    QCoreApplication::removeTranslator(&marking);
}
