// history_file YEARS OUTPUT [--end "YYYY-MM-DD HH:MM:SS"]
// Writes a tavoro.mdb holding YEARS years of a busy hall's history (see historyfile.h).
#include <chrono>
#include <cstdio>

#include <QCoreApplication>
#include <QSqlQuery>
#include <QStringList>

#include "bench/historyfile.h"
#include "data/database.h"
#include "data/dberror.h"
#include "data/recordset.h"
#include "staff/passwords.h"

namespace {

// Returns 2 for main to pass on as the exit code, which tells a wrong command line from a database
// error, 1.
int usage()
{
    std::fprintf(stderr, "usage: history_file YEARS OUTPUT [--end \"YYYY-MM-DD HH:MM:SS\"]\n"
                         "  YEARS  whole years of history, 0 or more\n"
                         "  OUTPUT the file to write; it must not exist\n"
                         "  --end  the last moment of the history (default "
                         "2026-12-22 12:00:00)\n");
    return 2;
}

qint64 count(Database& db, const char* table)
{
    // A table name cannot be a bound value, so it is put into the text; main passes only its own
    // literals.
    QSqlQuery q = db.read(QStringLiteral("SELECT COUNT(*) FROM %1").arg(QLatin1String(table)));
    return q.next() ? q.value(0).toLongLong() : 0;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QStringList args = app.arguments().mid(1);
    HistoryShape shape;
    // The option and its value are taken out first, so they may stand anywhere. From "10 out.mdb
    // --end X", with --end at index 2, the two positional arguments remain.
    if (const qsizetype at = args.indexOf(QStringLiteral("--end")); at >= 0) {
        if (at + 1 >= args.size())
            return usage();
        shape.end = fromStoredDateTime(args[at + 1]);
        if (!shape.end.isValid())
            return usage();
        args.remove(at, 2);
    }
    if (args.size() != 2)
        return usage();
    // toInt clears ok for text, fractions such as 1.5 and numbers too large for an int; 0 is
    // accepted.
    bool ok = false;
    shape.years = args[0].toInt(&ok);
    if (!ok || shape.years < 0)
        return usage();
    // The file's own password cost is not what the history is for.
    setPasswordHashCost(PasswordCost::Minimal);
    try {
        // The clock covers the writing alone, not the row counts that follow.
        const auto started = std::chrono::steady_clock::now();
        auto db = writeHistoryFile(args[1], shape);
        const std::chrono::duration<double> took = std::chrono::steady_clock::now() - started;
        std::printf("%s: %d years in %.1f s\n", qPrintable(args[1]), shape.years, took.count());
        for (const char* table : {"tblTransaction", "tblLineItem", "tblClosedTill", "tblMember",
                                  "tblItem", "tblPoolTable", "tblPlayer"})
            std::printf("  %-15s %lld rows\n", table, static_cast<long long>(count(*db, table)));
        db->close();
    } catch (const DbError& e) {
        // Reached by a DbError from the writing or from the counting, so the timing line may
        // already have been printed.
        std::fprintf(stderr, "history_file: %s\n", qPrintable(e.text()));
        return 1;
    }
    return 0;
}
