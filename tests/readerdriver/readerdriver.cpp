// Another program reading tavoro.mdb while the desk runs, as a backup script or an SQLite
// browser would: it opens the file named on its command line read-only and answers one line
// on standard output for each command line on standard input:
//   count   the number of sales (tblTransaction rows) it sees now
//   begin   starts a read transaction and answers the count inside it
//   commit  ends the read transaction ("ok")
//   quit    ends the program
// Errors are answered as "error: <text>".
#include <cstdio>
#include <iostream>
#include <string>

#include <QCoreApplication>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>

namespace {

std::string countSales(QSqlDatabase& db)
{
    QSqlQuery q(db);
    if (!q.exec(QStringLiteral("SELECT COUNT(*) FROM tblTransaction")) || !q.next())
        return "error: " + q.lastError().text().toStdString();
    return std::to_string(q.value(0).toLongLong());
}

std::string run(QSqlDatabase& db, const QString& sql)
{
    QSqlQuery q(db);
    if (!q.exec(sql))
        return "error: " + q.lastError().text().toStdString();
    return "ok";
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    if (argc < 2)
        return 2;
    int result = 0;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("r"));
        db.setDatabaseName(QString::fromLocal8Bit(argv[1]));
        db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
        if (!db.open()) {
            std::cout << "error: " << db.lastError().text().toStdString() << std::endl;
            result = 3;
        }
        for (std::string line; result == 0 && std::getline(std::cin, line);) {
            std::string answer;
            if (line == "count") {
                answer = countSales(db);
            } else if (line == "begin") {
                answer = run(db, QStringLiteral("BEGIN"));
                if (answer == "ok")
                    answer = countSales(db);
            } else if (line == "commit") {
                answer = run(db, QStringLiteral("COMMIT"));
            } else if (line == "quit") {
                break;
            } else {
                answer = "error: unknown command";
            }
            std::cout << answer << std::endl;
        }
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("r"));
    return result;
}
